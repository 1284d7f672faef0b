#pragma once

#include "ui/forms/TKvRegistryForm.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace kv::registries {

// The taxes that payables withhold (IMPOSTO_CPAGAR), shared by all companies:
// the expense booked for the withholding and the one of the generated
// payment, the collection code, rate and limits, how the tax is computed, the
// kind of tax form and the supplier to be paid.
class TFrmImposto_CPagar : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TFrmImposto_CPagar(QWidget* parent = nullptr);
    ~TFrmImposto_CPagar() override;

    db::DataSet* QuImpostos = nullptr;
    QLineEdit* EdDespesa = nullptr;
    QToolButton* SbDespesa = nullptr;
    QLabel* LbDespesa = nullptr;
    QLineEdit* EdNovaDespesa = nullptr;
    QToolButton* SbNovaDespesa = nullptr;
    QLabel* LbNovaDespesa = nullptr;
    QLineEdit* DBEdCodRecolhimento = nullptr;
    QLineEdit* DBEdPercentual = nullptr;
    QLineEdit* DBEdValRecolhimentoGuia = nullptr;
    QLineEdit* DBEdValLimiteBaseCalc = nullptr;
    QRadioButton* RbNotaFiscal = nullptr;
    QRadioButton* RbTotalMes = nullptr;
    QRadioButton* RbDarf = nullptr;
    QRadioButton* RbGps = nullptr;
    QRadioButton* RbDarm = nullptr;
    QLineEdit* EdFornecedor = nullptr;
    QToolButton* SbFornecedor = nullptr;
    QLabel* LbFornecedor = nullptr;

public slots:
    void DespesaExit(QLineEdit* edit);
    void DespesaPesquisa(QLineEdit* edit);
    void EdFornecedorExit();
    void SbFornecedorClick();
    void ExcluirClick();

protected:
    void novoRegistro() override;
    bool validar() override;
    void aposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void limpar();
    void buscarDespesa(QLineEdit* edit);
    void mostrarFornecedor();
    void mostrarRadios();
    QString empresaFornecedores() const;
};

}  // namespace kv::registries
