#include "registries/forms/TfrmCliEdEntrega.h"

namespace kv::registries {

namespace {

ClientAddressForm::Variante varianteEntrega()
{
    ClientAddressForm::Variante v{TipoEnderecoCliente::Entrega, "frmCliEdEntrega", "Endereço de Entrega"};
    v.navegacaoNaEdicao = true;
    v.focoApelido = true;
    v.legendaCodigo = "Supervisor";
    v.clienteDoCadastro = true;
    v.ocultarAoFechar = true;
    v.limparAoFechar = true;
    v.listaAbreEdicao = false;
    return v;
}

}  // namespace

TfrmCliEdEntrega::TfrmCliEdEntrega(QWidget* parent) : ClientAddressForm(varianteEntrega(), parent) {}

}  // namespace kv::registries
