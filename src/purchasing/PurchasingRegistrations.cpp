/*
 * Hands the purchasing subsystem's constants to the shared ui registries: grid numbers, typed form
 * calls, one column's search rule and two lookup kinds. Nothing is kept here; the registries hold
 * the result.
 */
#include "purchasing/PurchasingRegistrations.h"

#include "purchasing/PurchasingFormCalls.h"
#include "purchasing/PurchasingGrids.h"
#include "ui/GridNumbers.h"
#include "ui/LookupKinds.h"
#include "ui/SearchRules.h"

namespace kv::purchasing {

using namespace kv::ui;

void registerExtensions()
{
    registerGridNumbers("purchasing", grids::kAll);
    ui::FormCalls::declare(formcalls::kGerarTitulo);
    ui::FormCalls::declare(formcalls::kPagarTit);

    // Purchase order codes are numbers: "12A" searches for 0.
    registerColumnSearchRules({QStringLiteral("OC_CODIGO"), true, QString()});

    // Both lookup kinds take their grid number from the constants registered above, so a number
    // changed in grids reaches the lookup and the grid registration together.
    registerLookupKind(makeLookupKind(
        {tpMotivoCompra, "Codigo de motivo de compra inválido !", 0, "motivo_requisicao", "mr_registro",
         false, "mr_descricao", "Motivo de compra não encotrado !", "Motivo Requisição", "Motivo_Requisicao",
         grids::kMotivoRequisicao.number, "mr_codigo", true}));
    registerLookupKind(
        makeLookupKind({tpRequisicao, "Código da requisição inválido !", 0, "REQUISICAO", "RQ_NUMERO", false,
                        "RQ_NUMERO", "Requisição não encontrada !", "Requisição", "Requisicao",
                        grids::kRequisicao.number, "rq_numero", false}));
}

}  // namespace kv::purchasing
