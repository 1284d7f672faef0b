/*
 * Enters the header's six form calls in ui::FormCalls; a call added to the header needs its own
 * line here.
 */
#include "registries/RegistriesFormCalls.h"

namespace kv::registries::formcalls {

void declare()
{
    ui::FormCalls::declare(kTrocaReceitaTitulos);
    ui::FormCalls::declare(kConsultaPedidos);
    ui::FormCalls::declare(kPedidoVendas);
    ui::FormCalls::declare(kConsultaCliTitulos);
    ui::FormCalls::declare(kFichaFinanceiraCliente);
    ui::FormCalls::declare(kFixosReceitas);
}

}  // namespace kv::registries::formcalls
