#pragma once

#include "registries/forms/OperationLinks.h"
#include "ui/forms/TKvRegistryForm.h"

#include <memory>

namespace Ui {
class TfrmCadOpSaidaPagina;
}

namespace kv::registries {

// Outgoing operations of the current company (OPSAIDA): how an invoice or a
// sales order naming the operation is booked. Its linked registries are
// typed by code and stored by key.
class TfrmCadOpSaida : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadOpSaida(QWidget* parent = nullptr);
    ~TfrmCadOpSaida() override;

    db::DataSet* QuOpSaida = nullptr;
    Ui::TfrmCadOpSaidaPagina* pagina() const { return ui_.get(); }
    OperationLinks& links() { return links_; }
    RegistryLink* linkTipo() const { return tipo_; }

    void LocalizarRegistro(const QVariant& chave) override;

public slots:
    void DaSoPadraoDataChange();
    void DBEdOD_CODIGOExit();
    void ChIntegraClick();
    // False (after the message) when the sequence is outside 0 to 5.
    bool QuOpSaidaOD_SEQCARIMBO1Validate();
    bool QuOpSaidaOD_SEQCARIMBO2Validate();

protected:
    QVariant proporChave() override;
    void novoRegistro() override;
    bool validar() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& transacao) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    bool validarSequencia(const char* campo, QLineEdit* edit);

    std::unique_ptr<Ui::TfrmCadOpSaidaPagina> ui_;
    OperationLinks links_;
    RegistryLink* tipo_ = nullptr;
    RegistryLink* conta_ = nullptr;
    RegistryLink* divisao_ = nullptr;
    bool atualizando_ = false;
};

}  // namespace kv::registries
