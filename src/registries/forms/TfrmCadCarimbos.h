#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <memory>

namespace Ui {
class TfrmCadCarimbosPagina;
}

namespace kv::registries {

// Invoice stamps (CARIMBOSNF): a title and five lines; the key comes from
// the database. The form loads its own rights by its form name.
class TfrmCadCarimbos : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadCarimbos(QWidget* parent = nullptr);
    ~TfrmCadCarimbos() override;

    db::DataSet* QuCarimbos = nullptr;

protected:
    QVariant pesquisar() override;

private:
    std::unique_ptr<Ui::TfrmCadCarimbosPagina> ui_;
};

}  // namespace kv::registries
