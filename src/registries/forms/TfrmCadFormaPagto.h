#pragma once

#include "ui/forms/TKvRegistryForm.h"

#include <memory>

namespace Ui {
class TfrmCadFormaPagtoPagina;
}

namespace kv::registries {

// Payment terms (FORMAPAGTO), shared by all companies: instalments, days to
// the first due date, equal or per-instalment intervals, the start rule and
// the handling of due dates on weekends and holidays. The key comes from
// SP_GENERATOR_FORMAPAGTO at the first save; the code is typed or proposed.
class TfrmCadFormaPagto : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadFormaPagto(QWidget* parent = nullptr);
    ~TfrmCadFormaPagto() override;

    db::DataSet* QuFoPagto = nullptr;
    Ui::TfrmCadFormaPagtoPagina* pagina() const { return ui_.get(); }

public slots:
    void DBEdCodigoExit();
    // The check box's click and every change of the instalment count.
    void AtualizarIntervalos();

protected:
    QVariant proporChave() override;
    void novoRegistro() override;
    bool validar() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& transaction) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    bool codigoCadastrado() const;
    std::unique_ptr<Ui::TfrmCadFormaPagtoPagina> ui_;
};

}  // namespace kv::registries
