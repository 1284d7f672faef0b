#pragma once

#include "ui/forms/TKvRegistryForm.h"

class QCheckBox;
class QLineEdit;

namespace kv::registries {

// Activities (ATIVIDADE), shared by all companies: a four-digit code typed
// or proposed, a name and the public-utility flag.
class TfrmCadAtividade : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadAtividade(QWidget* parent = nullptr);

    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    QCheckBox* DBCkConcessionaria = nullptr;
    db::DataSet* QuAtividades = nullptr;

protected:
    QVariant proporChave() override;
    bool chaveLivre() override;
    QVariant pesquisar() override;
};

}  // namespace kv::registries
