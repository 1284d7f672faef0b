#pragma once

#include "registries/SellerRules.h"
#include "ui/forms/TKvRegistryForm.h"

#include <QByteArray>

#include <memory>

class QPlainTextEdit;

namespace Ui {
class TfrmCadVendedoresPagina;
}

namespace kv::registries {

class RegistryLink;
class SellerDataSet;

// Sellers of the current company (VENDEDORES) with their notes, manager,
// bound user, signature and commission. What a user sees of the commission
// depends on whether he administers sellers and on his links to sellers.
class TfrmCadVendedores : public ui::TKvRegistryForm {
    Q_OBJECT
public:
    explicit TfrmCadVendedores(QWidget* parent = nullptr);
    ~TfrmCadVendedores() override;

    SellerDataSet* QuVendedores = nullptr;
    QPlainTextEdit* MeObs = nullptr;
    Ui::TfrmCadVendedoresPagina* pagina() const { return ui_.get(); }

    void LocalizarRegistro(const QVariant& chave) override;

    // The user facts worked out at creation.
    bool administrador() const { return administrador_; }
    bool irrestrito() const { return irrestrito_; }
    const SellerRules::Comissao& comissao() const { return comissao_; }
    // The signature about to be saved (empty: none shown).
    const QByteArray& assinatura() const { return assinatura_; }

public slots:
    void EdUsuarioExit();
    void DBEdVE_CNPJExit();
    void DBEdVE_CPFExit();
    void SbCarregaAssinaturaClick();
    void SbLimpaAssinaturaClick();
    void ExcluirClick();
    // Loads a picture file as the signature; false when it is refused.
    bool carregarAssinatura(const QString& arquivo);

protected:
    QVariant proporChave() override;
    void novoRegistro() override;
    bool chaveLivre() override;
    void antesDoPost(db::Transaction& transacao) override;
    QVariant pesquisar() override;
    void atualizarRotulos() override;

private:
    void aplicarComissao(const SellerRules::Comissao& c, const QString& mascaraBox);
    void aplicarBotoes();
    void mostrarUsuario(const QVariant& id, bool escrever);
    void mostrarAssinatura();
    int usuario() const;

    std::unique_ptr<Ui::TfrmCadVendedoresPagina> ui_;
    RegistryLink* gerencia_ = nullptr;
    bool administrador_ = false;
    bool irrestrito_ = false;
    SellerRules::Comissao comissao_;
    QByteArray assinatura_;
};

}  // namespace kv::registries
