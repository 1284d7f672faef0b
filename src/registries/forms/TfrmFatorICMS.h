#pragma once

#include "ui/forms/TKvRegistryForm.h"

class QLineEdit;

namespace kv::registries {

// The price factor of each ICMS rate (FATORICMS), shared by all companies.
class TfrmFatorICMS : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmFatorICMS(QWidget* parent = nullptr);

    db::DataSet* QuFatorICMS = nullptr;
    QLineEdit* DBEdAliquota = nullptr;
    QLineEdit* DBEdFator = nullptr;

protected:
    QVariant pesquisar() override;
};

}  // namespace kv::registries
