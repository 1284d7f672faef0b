#pragma once

#include "registries/forms/OperationForm.h"

#include <memory>

namespace Ui {
class TfrmCadOpSaidaPagina;
}

namespace kv::registries {

// Outgoing operations of the current company (OPSAIDA): how an invoice or a
// sales order naming the operation is booked. Its linked registries are
// typed by code and stored by key.
class TfrmCadOpSaida : public OperationForm {
    Q_OBJECT
public:
    explicit TfrmCadOpSaida(QWidget* parent = nullptr);
    ~TfrmCadOpSaida() override;

    db::DataSet* QuOpSaida = nullptr;
    Ui::TfrmCadOpSaidaPagina* pagina() const { return ui_.get(); }
    RegistryLink* linkTipo() const { return tipo(); }

public slots:
    void DBEdOD_CODIGOExit() { codigoExit(); }
    void ChIntegraClick();
    // False (after the message) when the sequence is outside 0 to 5.
    bool QuOpSaidaOD_SEQCARIMBO1Validate();
    bool QuOpSaidaOD_SEQCARIMBO2Validate();

protected:
    QVariant proporChave() override;
    void novoRegistro() override;
    bool validar() override;
    void antesDoPost(db::Transaction& transacao) override;
    // The integration box and its choice follow the shown operation.
    void mostrarOutros() override;

private:
    bool validarSequencia(const char* campo, QLineEdit* edit);

    std::unique_ptr<Ui::TfrmCadOpSaidaPagina> ui_;
    bool atualizando_ = false;
};

}  // namespace kv::registries
