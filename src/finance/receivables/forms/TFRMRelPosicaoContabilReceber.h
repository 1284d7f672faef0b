#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kv::ui {
class ReportPrinterBox;
}

namespace kv::finance::receivables {

class ReportCompanyBox;

// "Relatório Posição Contábil - Contas Receber": the period, the date it
// applies to, open titles or titles received late, one client or all and
// the companies; the layout (TFRMRltPosicaoContabilReceberPrint) is the
// root's.
class TFRMRelPosicaoContabilReceber : public QWidget {
    Q_OBJECT
public:
    explicit TFRMRelPosicaoContabilReceber(QWidget* parent = nullptr);

    QLineEdit *MaskEditDtaIni, *MaskEditDtaFin, *EditFornecedor;
    QRadioButton *rbEmissao, *rbVencimento, *rbEmAberto, *rbPagosEmAtraso, *RadioButtonSemSelecao,
        *RadioButtonCliente;
    QToolButton* SpClientes;
    QLabel* StaticTextClientes;
    ReportCompanyBox* companias;
    ui::ReportPrinterBox* impressora;
    QPushButton *BtnImprimir, *BtnSair;

public slots:
    void EditFornecedorExit();
    void SpClientesClick();
    void BtnImprimirClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Enter moves to the next field.
    void keyPressEvent(QKeyEvent* evento) override;
};

}  // namespace kv::finance::receivables
