#include "invoicing/forms/TFrm_ObsItemNotaSaida.h"

#include "db/DataSet.h"
#include "db/forms/FieldBinder.h"
#include "ui_TFrm_ObsItemNotaSaida.h"

#include <QPushButton>

namespace kv::invoicing {

TFrm_ObsItemNotaSaida::TFrm_ObsItemNotaSaida(db::DataSet* item, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TFrm_ObsItemNotaSaida>())
{
    ui_->setupUi(this);
    setObjectName(QStringLiteral("Frm_ObsItemNotaSaida"));
    setWindowTitle(QString::fromUtf8("Observações do Item da Nota Fiscal"));
    new db::FieldBinder(item, QStringLiteral("OBS1"), ui_->DBEdit1);
    new db::FieldBinder(item, QStringLiteral("OBS2"), ui_->DBEdit2);
    new db::FieldBinder(item, QStringLiteral("OBS3"), ui_->DBEdit3);
    connect(ui_->BtnFechar, &QPushButton::clicked, this, &QDialog::accept);
}

TFrm_ObsItemNotaSaida::~TFrm_ObsItemNotaSaida() = default;

}  // namespace kv::invoicing
