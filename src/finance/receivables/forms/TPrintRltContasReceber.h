#pragma once

#include "finance/receivables/reports/ReceivablesReportPrint.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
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

// "Títulos a Receber": the receivables report's parameters. Printing
// prepares the chosen listing and summaries through the root
// (imprimirContasReceber) and shows them; nothing is written.
class TPrintRltContasReceber : public QWidget {
    Q_OBJECT
public:
    explicit TPrintRltContasReceber(QWidget* parent = nullptr);

    // The form's choices as the print reads them.
    ReceivablesReportChoice escolha() const;

    QRadioButton *RadioButtonSimplificado, *RadioButtonCompleto, *RadioButtonCompacto;
    QRadioButton *RadioButtonEmissao, *RadioButtonVencimento, *RadioButtonPagamento, *RadioButtonDocumento;
    QLabel *LabelDtaIni, *LabelDtaFin;
    QLineEdit *MaskEditDtaIni, *MaskEditDtaFin, *maDocInicial, *maDocFinal;
    QCheckBox *CheckBoxPagos, *CheckBoxAtrasados, *CheckBoxDia, *CheckBoxDetalhado;
    QCheckBox *CheckBoxResumo, *CheckBoxResCliente, *CheckBoxResContas, *CheckBoxResTipo, *CheckBoxResCusto;
    QRadioButton *RadioButtonSemSelecao, *RadioButtonCliente, *RadioButtonConta, *RadioButtonReceita,
        *RadioButtonAtividade, *RadioButtonDep;
    QLineEdit *EditCliente, *EditConta, *EditReceita, *EditAtividade, *meDep, *EditTipo;
    QToolButton *SpCliente, *SpConta, *SpReceita, *SpAtividade, *SpDep, *SpTipo;
    QLabel *StaticTextCliente, *StaticTextConta, *StaticTextReceita, *StaticTextAtividade, *StaticTextDep,
        *StaticTextTipo, *lblTipo;
    ReportCompanyBox* companias;
    ui::ReportPrinterBox* impressora;
    QPushButton *BtnImprimir, *BtnSair;

    int CFCODIGO = 0;
    int CT_REGISTRO = 0;
    int TP_REGISTRO = 0;
    int RE_REGISTRO = 0;

public slots:
    void RadioButtonSimplificadoClick();
    void RadioButtonSemSelecaoClick();
    void RadioButtonEmissaoClick();
    void RadioButtonPagamentoClick();
    void CheckBoxPagosClick();
    void rotularPeriodo();
    void MaskEditDtaIniExit();
    void EditClienteExit();
    void EditContaExit();
    void EditTipoExit();
    void EditReceitaExit();
    void EditAtividadeExit();
    void meDepExit();
    void SpClienteClick();
    void SpContaClick();
    void SpTipoClick();
    void SpReceitaClick();
    void SpAtividadeClick();
    void SpDepClick();
    void BtnImprimirClick();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    // Enter moves to the next field.
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void montar();
};

}  // namespace kv::finance::receivables
