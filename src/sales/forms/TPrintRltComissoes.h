#pragma once

#include "sales/SellerCommissionReport.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace kv::ui {
class TfrmListFilt;
}

namespace kv::sales {

class TRltComissoes;

// "Relatório de Comissão de Vendedores": what commissions are earned on and
// which percentage applies; "&Imprimir" previews the report.
class TPrintRltComissoes : public QWidget {
    Q_OBJECT
public:
    explicit TPrintRltComissoes(QWidget* parent = nullptr);

    SellerCommissionSettings configuracao() const;
    void imprimir();

    QRadioButton* RadioButtonLiquidez = nullptr;
    QRadioButton* RadioButtonFaturamento = nullptr;
    QRadioButton* RadioButtonPedido = nullptr;
    QRadioButton* RadioButtonAberto = nullptr;
    QLineEdit* MaskEditDataInicial = nullptr;
    QLineEdit* MaskEditDataFinal = nullptr;
    QLineEdit* MaskEditEmissaoInicial = nullptr;
    QLineEdit* MaskEditEmissaoFinal = nullptr;
    QCheckBox* CheckBoxQuebra = nullptr;
    QCheckBox* CheckBoxResumo = nullptr;
    QCheckBox* CheckBoxPendentes = nullptr;
    QRadioButton* RadioButtonPercCadastro = nullptr;
    QRadioButton* RadioButtonPercLancamento = nullptr;
    QRadioButton* RadioButtonTabela = nullptr;
    QLineEdit* MaTabela = nullptr;
    ui::TfrmListFilt* frmListFiltVe = nullptr;
    QPushButton* btImprimir = nullptr;
    QPushButton* btSair = nullptr;
    // The report window, created with this form and freed with it.
    TRltComissoes* RltComissoes = nullptr;

private:
    void tipoMudou();
    void resumoMudou();
    bool dataConfere(QLineEdit* edit);
};

}  // namespace kv::sales
