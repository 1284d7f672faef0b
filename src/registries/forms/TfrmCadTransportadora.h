#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <memory>

namespace Ui {
class TfrmCadTransportadoraPagina;
}

namespace kv::registries {

// Carriers (TRANSPORTADORA), shared by all companies: name, CNPJ or CPF,
// state registration checked before every save, address and vehicle. A
// saved new carrier leaves the form inserting the next one.
class TfrmCadTransportadora : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadTransportadora(QWidget* parent = nullptr);
    ~TfrmCadTransportadora() override;

    db::DataSet* QuTransp = nullptr;
    Ui::TfrmCadTransportadoraPagina* pagina() const { return ui_.get(); }

public slots:
    // False when the typed CNPJ is refused (the save stops then).
    bool DBEdCnpjExit();
    void RadiosClick();

protected:
    QVariant proporChave() override;
    bool validar() override;
    bool chaveLivre() override;
    void aposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    std::unique_ptr<Ui::TfrmCadTransportadoraPagina> ui_;
};

}  // namespace kv::registries
