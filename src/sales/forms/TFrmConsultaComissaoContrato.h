#pragma once

#include "sales/ContractCommissions.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kv::sales {

// "Consulta Comissões Contratos": the commissions of the contracts' billing,
// filtered, totalled and printed in one of two layouts.
class TFrmConsultaComissaoContrato : public QWidget {
    Q_OBJECT
public:
    explicit TFrmConsultaComissaoContrato(QWidget* parent = nullptr);

    ContractCommissionFilter filtro() const;
    void localizar();
    void imprimir();
    const QList<OrderRow>& linhas() const { return linhas_; }

    QLineEdit* MaEmpresa = nullptr;
    QLineEdit* MaVendedor = nullptr;
    QComboBox* CoData = nullptr;
    QLineEdit* MaDataI = nullptr;
    QLineEdit* MaDataF = nullptr;
    QCheckBox* ckbPagos = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QLabel* lbEmpresa = nullptr;
    QLabel* lbAbertos[3] = {};
    QLabel* lbPagos[3] = {};
    QLabel* lbTotal[3] = {};
    QPushButton* btLocalizar = nullptr;
    QPushButton* btImprimir = nullptr;
    QPushButton* btSair = nullptr;

private:
    void empresaSaiu();
    void vendedorSaiu();
    void mostrarEmpresaDaLinha(int row);
    QList<OrderRow> linhas_;
    int vendedor_ = 0;
};

}  // namespace kv::sales
