#include "registries/forms/TfrmCliEdFaturamento.h"

namespace kv::registries {

namespace {

ClientAddressForm::Variante varianteFaturamento()
{
    ClientAddressForm::Variante v{TipoEnderecoCliente::Faturamento, "frmCliEdFaturamento",
                                  "Endereço de Faturamento"};
    v.legendaCodigo = "Supervisor";
    v.ocultarAoFechar = true;
    return v;
}

}  // namespace

TfrmCliEdFaturamento::TfrmCliEdFaturamento(QWidget* parent) : ClientAddressForm(varianteFaturamento(), parent)
{
}

}  // namespace kv::registries
