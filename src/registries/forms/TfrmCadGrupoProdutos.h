#pragma once

#include "ui/forms/TKvRegistryForm.h"

class QLineEdit;

namespace kv::registries {

// Product groups (GRUPOPRODUTO) of the product-registry company: a code
// proposed within the company, a name and the fiscal export's group code;
// the key comes from SP_GENERATOR_GRUPOPRODUTO at the first save.
class TfrmCadGrupoProdutos : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadGrupoProdutos(QWidget* parent = nullptr);

    QLineEdit* DBEdCodigo = nullptr;
    QLineEdit* DBEdDescricao = nullptr;
    QLineEdit* DBEdCodGrupo = nullptr;
    db::DataSet* QuGrupoProduto = nullptr;

protected:
    QVariant proporChave() override;
    bool validar() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant pesquisar() override;
};

}  // namespace kv::registries
