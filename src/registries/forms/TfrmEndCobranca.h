#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <memory>

namespace Ui {
class TfrmEndCobrancaPagina;
}

namespace kv::registries {

// The current company's collection addresses (EMP_COBRANCA), keyed by a
// number the form draws. An address keeps the company it was created for.
class TfrmEndCobranca : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmEndCobranca(QWidget* parent = nullptr);
    ~TfrmEndCobranca() override;

    db::DataSet* QuEndCobranca = nullptr;

public slots:
    void EstadoChange();

protected:
    QVariant proporChave() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant chaveAposGravar(bool novo) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;
    void mostrarFalhaGravar(bool inclusao, const QString& erro) override;
    void mostrarFalhaExcluir(const QString& erro) override;

private:
    std::unique_ptr<Ui::TfrmEndCobrancaPagina> ui_;
};

}  // namespace kv::registries
