#pragma once

#include <QHash>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace kv::fiscal {

// "Integração com Escrita Fiscal": the period, the record families and the
// destination of the fiscal text file for the tax-bookkeeping module.
class TfrmFiscalTexto : public QWidget {
    Q_OBJECT
public:
    explicit TfrmFiscalTexto(QWidget* parent = nullptr);

private:
    void edtDataFinalExit();
    void btnGerarClick();
    void atualizarDestino();

    QHash<QString, QCheckBox*> opcoes_;
    QLineEdit* edtDataInicial = nullptr;
    QLineEdit* edtDataFinal = nullptr;
    QLineEdit* edtDestino = nullptr;
    QHash<QString, QProgressBar*> barras_;
    QPushButton* btnGerar = nullptr;
    QPushButton* btnSair = nullptr;
};

}  // namespace kv::fiscal
