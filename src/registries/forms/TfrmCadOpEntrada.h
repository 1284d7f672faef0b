#pragma once

#include "registries/forms/OperationForm.h"

#include <memory>

namespace Ui {
class TfrmCadOpEntradaPagina;
}

namespace kv::registries {

// Incoming operations of the current company (OPENTRADA): how an incoming
// invoice, a purchase order or a goods entry naming the operation is booked.
class TfrmCadOpEntrada : public OperationForm {
    Q_OBJECT
public:
    explicit TfrmCadOpEntrada(QWidget* parent = nullptr);
    ~TfrmCadOpEntrada() override;

    db::DataSet* QuOpEntrada = nullptr;
    Ui::TfrmCadOpEntradaPagina* pagina() const { return ui_.get(); }

public slots:
    void DBEd_CodExit() { codigoExit(); }

protected:
    QVariant proporChave() override;
    void novoRegistro() override;
    bool validar() override;
    void antesDoPost(db::Transaction& transacao) override;

private:
    std::unique_ptr<Ui::TfrmCadOpEntradaPagina> ui_;
};

}  // namespace kv::registries
