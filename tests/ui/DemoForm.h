#pragma once

#include "db/DataSet.h"
#include "ui/forms/TKvForm.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kv::ui {

class TKvDBGrid;
class TKvPanelFerramentas;

// A small salesman registry built from the shared parts, as a business form
// would be: the record toolbar, the per-user grid and two lookup fields.
class DemoForm : public TKvForm {
    Q_OBJECT
public:
    DemoForm(int codUsu, QWidget* parent = nullptr);

    db::DataSet QuVendedores;
    TKvPanelFerramentas* PnFerramentas;
    TKvDBGrid* GrVendedores;
    QLineEdit* EdEmpresa;
    QLabel* LbEmpresa;
    QLineEdit* EdVendedor;
    QLabel* LbVendedor;
    QLineEdit* EdDescricao;
    QPushButton* BtnGravar;

public slots:
    // Posts the record with the company chosen in the company lookup.
    void BtnGravarClick();
};

}  // namespace kv::ui
