#pragma once

#include "registries/forms/OperationLinks.h"
#include "ui/forms/TKvRegistryForm.h"

#include <memory>

namespace Ui {
class TfrmCadOpEntradaPagina;
}

namespace kv::registries {

// Incoming operations of the current company (OPENTRADA): how an incoming
// invoice, a purchase order or a goods entry naming the operation is booked.
class TfrmCadOpEntrada : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadOpEntrada(QWidget* parent = nullptr);
    ~TfrmCadOpEntrada() override;

    db::DataSet* QuOpEntrada = nullptr;
    Ui::TfrmCadOpEntradaPagina* pagina() const { return ui_.get(); }
    OperationLinks& links() { return links_; }

    void LocalizarRegistro(const QVariant& chave) override;

public slots:
    void DaSoPadraoDataChange();
    void DBEd_CodExit();

protected:
    QVariant proporChave() override;
    void novoRegistro() override;
    bool validar() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& transacao) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    std::unique_ptr<Ui::TfrmCadOpEntradaPagina> ui_;
    OperationLinks links_;
};

}  // namespace kv::registries
