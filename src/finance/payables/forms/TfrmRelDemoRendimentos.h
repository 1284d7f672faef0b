#pragma once

#include "finance/payables/IncomeStatement.h"
#include "ui/ReportDocument.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace kv::finance::payables {

// "Demonstrativo de Rendimentos": the parameters of the statement of income
// paid and tax withheld per supplier; the report opens in the preview.
class TfrmRelDemoRendimentos : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRelDemoRendimentos(QWidget* parent = nullptr);

    QRadioButton* RbEmissao;
    QRadioButton* RbVencimento;
    QRadioButton* RbApuracao;
    QLineEdit* MaDataInicial;
    QLineEdit* MaDataFinal;
    QLineEdit* EdCodReceita;
    QLineEdit* EdFornecedor;
    QToolButton* SpFornecedor;
    QLabel* LbFornecedor;
    QRadioButton* RbSintetico;
    QRadioButton* RbAnalitico;
    QCheckBox* ChBoVisualiza;
    QPushButton* BtnImprimir;
    QPushButton* BtnSair;

    int fornecedor() const { return fornecedor_; }
    const std::optional<ui::ReportDocument>& ultimoRelatorio() const { return ultimo_; }

public slots:
    void BtnImprimirClick();
    void SpFornecedorClick();
    void EdFornecedorExit();
    void RbAnaliticoClick();

private:
    int fornecedor_ = 0;  // CFCODIGO of the chosen supplier
    std::optional<ui::ReportDocument> ultimo_;
};

}  // namespace kv::finance::payables
