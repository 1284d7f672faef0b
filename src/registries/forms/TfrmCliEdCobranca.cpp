#include "registries/forms/TfrmCliEdCobranca.h"

namespace kv::registries {

namespace {

ClientAddressForm::Variante variante()
{
    ClientAddressForm::Variante v{TipoEnderecoCliente::Cobranca, "frmCliEdCobranca", "Endereço de Cobrança"};
    v.navegacaoNaEdicao = false;
    v.manterLinha = true;
    return v;
}

}  // namespace

TfrmCliEdCobranca::TfrmCliEdCobranca(QWidget* parent) : ClientAddressForm(variante(), parent) {}

}  // namespace kv::registries
