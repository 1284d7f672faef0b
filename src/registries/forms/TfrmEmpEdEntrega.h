#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <memory>

namespace Ui {
class TfrmEmpEdEntregaPagina;
}

namespace kv::registries {

// The current company's delivery addresses (EMP_EDENTREGA), six-digit codes.
// The tool bar follows the data set's state alone; a saved address stays shown.
class TfrmEmpEdEntrega : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmEmpEdEntrega(QWidget* parent = nullptr);
    ~TfrmEmpEdEntrega() override;

    db::DataSet* QuEndEntrega = nullptr;

protected:
    QVariant proporChave() override;
    void novoRegistro() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant chaveAposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    void mostrarFalhaGravar(bool inclusao, const QString& erro) override;

private:
    std::unique_ptr<Ui::TfrmEmpEdEntregaPagina> ui_;
};

}  // namespace kv::registries
