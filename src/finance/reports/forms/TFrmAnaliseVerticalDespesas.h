#pragma once

#include "finance/reports/VerticalAnalysis.h"
#include "ui/ReportDocument.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace kv::ui {
class ReportPrinterBox;
class TfrmListFilt;
}

namespace kv::finance::reports {

// "Analise Vertical de Despesas": the expenses of a period by group and
// item with their shares of the group, of the company (or of every company)
// and of a typed revenue figure. The run covers every company; the lists of
// companies, groups and cost centres filter what the layouts read.
class TFrmAnaliseVerticalDespesas : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAnaliseVerticalDespesas(QWidget* parent = nullptr);
    ~TFrmAnaliseVerticalDespesas() override;

    QComboBox* CoData;
    QLineEdit *MaDataI, *MaDataF, *edtFatur;
    QGroupBox* RadioGroup_Tipo;
    QRadioButton* tipos[3];
    ui::TfrmListFilt *frmEmpresa, *frmGrupo, *frmCentroCusto;
    QCheckBox *CheckBox_Empresa, *CheckBox_Detalhe, *CheckBox_CentroCusto;
    QPlainTextEdit* Memo_Comentario;
    ui::ReportPrinterBox* impressora;
    QPushButton *BitBtnImprimir, *BitBtnSair;

    void CoDataChange();
    void CheckBox_EmpresaClick();
    void CheckBox_CentroCustoClick();
    void BitBtnImprimirClick();

    // The layout of the last run, before it is handed to the preview.
    std::optional<ui::ReportDocument> ultimoRelatorio;

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void filtrarCodigos();
    bool mostrada_ = false;
};

}  // namespace kv::finance::reports
