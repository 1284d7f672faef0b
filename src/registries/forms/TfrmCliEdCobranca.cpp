#include "registries/forms/TfrmCliEdCobranca.h"

namespace kv::registries {

namespace {

ClientAddressForm::Variante varianteCobranca()
{
    ClientAddressForm::Variante v{TipoEnderecoCliente::Cobranca, "frmCliEdCobranca", "Endereço de Cobrança"};
    v.navegacaoNaEdicao = false;
    v.manterLinha = true;
    return v;
}

}  // namespace

TfrmCliEdCobranca::TfrmCliEdCobranca(QWidget* parent) : ClientAddressForm(varianteCobranca(), parent) {}

}  // namespace kv::registries
