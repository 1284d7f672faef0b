#pragma once

#include "ui/forms/TKvRegistryForm.h"

class QLineEdit;

namespace kv::registries {

// Stock operations (OPESTOQUE), shared by all companies: a number proposed as
// the highest plus one and a description. Several operations may share a
// number. The form loads its own rights by its form name.
class TfrmCadOpEstoque : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadOpEstoque(QWidget* parent = nullptr);

    QLineEdit* DBEdit_Codigo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    db::DataSet* QuOPestoque = nullptr;

protected:
    QVariant proporChave() override;
    QVariant pesquisar() override;
};

}  // namespace kv::registries
