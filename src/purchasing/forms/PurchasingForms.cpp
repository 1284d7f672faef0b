#include "purchasing/forms/PurchasingForms.h"

#include "purchasing/forms/TfrmConsProdForn.h"
#include "purchasing/forms/TfrmPedidoCompra.h"
#include "ui/forms/RegisterForms.h"

namespace kv::purchasing {

void installPurchasingForms()
{
    ui::RegisterForms::addEntryPoint<TfrmConsProdForn>(QString::fromLatin1(kClasseConsProdForn),
                                                       [](const ui::MenuRights&) { return new TfrmConsProdForn; });
    ui::RegisterForms::Entry pedido;
    pedido.create = [](const ui::MenuRights&) -> QWidget* { return new TfrmPedidoCompra; };
    ui::RegisterForms::add(QStringLiteral("TfrmPedidoCompra"), pedido);
}

}  // namespace kv::purchasing
