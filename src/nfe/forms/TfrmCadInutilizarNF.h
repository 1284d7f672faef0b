#pragma once

#include "nfe/InutilizacaoNfe.h"

#include <QDialog>

#include <memory>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace kv::nfe {

class TdmNfe;

// "Inutilizar Numerção NF": voids a range of NF-e numbers of one series at
// the authority through the data module and records it.
class TfrmCadInutilizarNF : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCadInutilizarNF(QWidget* parent = nullptr);
    ~TfrmCadInutilizarNF() override;

    TdmNfe* modulo = nullptr;  // none: the shared module
    InutilizacaoNfe* inutilizacao() const { return inutilizacao_.get(); }

    void btnOkClick();
    void edtNFInicialExit();

    QLineEdit *edtSerie = nullptr, *edtNFInicial = nullptr, *edtNFFinal = nullptr;
    QPlainTextEdit *mmJustificativa = nullptr, *mmRetorno = nullptr;
    QPushButton *btnOk = nullptr, *btnSair = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    std::unique_ptr<InutilizacaoNfe> inutilizacao_;
};

}  // namespace kv::nfe
