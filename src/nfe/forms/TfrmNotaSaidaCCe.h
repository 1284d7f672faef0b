#pragma once

#include "nfe/CartaCorrecaoNfe.h"

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kv::nfe {

class TdmNfe;

// "Carta de Correção": the correction letters of one authorised NF-e, a new
// one written, sent and stored, and the latest printed. The caller sets the
// five properties and, when it has one, the data module before showing.
class TfrmNotaSaidaCCe : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNotaSaidaCCe(QWidget* parent = nullptr);
    ~TfrmNotaSaidaCCe() override;

    int Lancamento = 0;
    QString cOrgao, CNPJ_CPF, chNFe, Destinatario;
    TdmNfe* modulo = nullptr;  // none: the shared module

    CartaCorrecaoNfe* carta() const { return carta_.get(); }

    void btnNovoClick();
    void btnEnviarClick();
    void btnAbortarClick();
    void btnImprimirClick();
    void edtSeqExit();

    QPushButton *btnNovo = nullptr, *btnEnviar = nullptr, *btnAbortar = nullptr, *btnImprimir = nullptr,
                *btnFechar = nullptr;
    QLineEdit *edtDataHora = nullptr, *edtCodEvento = nullptr, *edtChaveCCe = nullptr, *edtSeq = nullptr;
    QListWidget* lstHistorico = nullptr;
    QLabel* lblMensagem = nullptr;
    QPlainTextEdit* mmTexto = nullptr;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void HabilitarBotoes(bool editando);
    void mostrarCaixas();
    void mostrarHistorico();
    std::unique_ptr<CartaCorrecaoNfe> carta_;
};

}  // namespace kv::nfe
