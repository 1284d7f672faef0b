#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TFrm_ObsItemNotaSaida;
}

namespace kv::db {
class DataSet;
}

namespace kv::invoicing {

// "Observações do Item da Nota Fiscal": the three observation lines (OBS1 to
// OBS3) of the invoice item the item form is editing, written straight into
// the item; "&Fechar" closes. The item form creates it, shows it modally and
// frees it.
class TFrm_ObsItemNotaSaida : public QDialog {
    Q_OBJECT
public:
    TFrm_ObsItemNotaSaida(db::DataSet* item, QWidget* parent = nullptr);
    ~TFrm_ObsItemNotaSaida() override;

    Ui::TFrm_ObsItemNotaSaida* ui() const { return ui_.get(); }

private:
    std::unique_ptr<Ui::TFrm_ObsItemNotaSaida> ui_;
};

}  // namespace kv::invoicing
