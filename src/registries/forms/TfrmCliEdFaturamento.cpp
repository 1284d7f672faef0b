#include "registries/forms/TfrmCliEdFaturamento.h"

namespace kv::registries {

namespace {

ClientAddressForm::Variante variante()
{
    ClientAddressForm::Variante v{TipoEnderecoCliente::Faturamento, "frmCliEdFaturamento",
                                  "Endereço de Faturamento"};
    v.legendaCodigo = "Supervisor";
    v.ocultarAoFechar = true;
    return v;
}

}  // namespace

TfrmCliEdFaturamento::TfrmCliEdFaturamento(QWidget* parent) : ClientAddressForm(variante(), parent) {}

}  // namespace kv::registries
