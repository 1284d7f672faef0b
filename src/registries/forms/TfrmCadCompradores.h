#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <memory>

namespace Ui {
class TfrmCadCompradoresPagina;
}

namespace kv::registries {

// Buyers of the current company (COMPRADORES): code, name, documents,
// address and whether the buyer approves orders. The key comes from the
// database's generator procedure at the first save.
class TfrmCadCompradores : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadCompradores(QWidget* parent = nullptr);
    ~TfrmCadCompradores() override;

    db::DataSet* QuCompradores = nullptr;
    Ui::TfrmCadCompradoresPagina* pagina() const { return ui_.get(); }

public slots:
    void DbEdFo_CnpjExit();
    void DBEDFo_CPFExit();

protected:
    QVariant proporChave() override;
    void novoRegistro() override;
    bool validar() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& transacao) override;
    QVariant pesquisar() override;

private:
    std::unique_ptr<Ui::TfrmCadCompradoresPagina> ui_;
};

}  // namespace kv::registries
