/*
 * Decides how the seven rights check boxes look for a menu item. forItem starts from the default
 * captions, enables boxes by the item's kind, then lets particular form names change which boxes
 * are enabled and what they are called. The order matters, since later steps write over the states
 * left by earlier ones.
 */
#include "users/RightsBoxLayout.h"

namespace kv::users {

namespace {

// The values index enabled, captions and widths, so their order must match the caption list in
// defaults() and the true/false lists in forItem().
enum Box { Visivel, Habilitado, Incluir, Editar, Excluir, Localizar, VisualizaLog };

void setEnabled(RightsBoxLayout& layout, std::array<bool, kRightsCount> states)
{
    layout.enabled = states;
}

void relabel(RightsBoxLayout& layout, Box box, const QString& caption, int width = 0)
{
    layout.captions[box] = caption;
    layout.widths[box] = width;
}

}  // namespace

RightsBoxLayout RightsBoxLayout::defaults()
{
    RightsBoxLayout layout;
    layout.captions = {QStringLiteral("Visivel"),      QStringLiteral("Habilitado"),
                       QStringLiteral("Incluir"),      QStringLiteral("Editar"),
                       QStringLiteral("Excluir"),      QStringLiteral("Localizar"),
                       QStringLiteral("Visualiza Log")};
    return layout;
}

RightsBoxLayout RightsBoxLayout::forItem(int meTipo, const QString& meNomeForm)
{
    RightsBoxLayout layout = defaults();
    if (meTipo == 1)
        layout.enabled.fill(true);
    else
        setEnabled(layout, {true, true, false, false, false, false, false});

    // Form names are compared in upper case, so "frmBaixaCliente" matches too.
    const QString form = meNomeForm.toUpper();
    if (meTipo != 1) {
        if (form == QLatin1String("FRMBAIXAFORNECEDOR") || form == QLatin1String("FRMBAIXACLIENTE")) {
            // Replaces all seven states at once: Visivel, Habilitado and Excluir are on and the
            // rest off.
            setEnabled(layout, {true, true, false, false, true, false, false});
            relabel(layout, Excluir, QStringLiteral("Cancelar Baixa"));
        } else if (form == QLatin1String("FRMCONSULTAESTOQUE")) {
            setEnabled(layout, {false, false, false, false, true, false, false});
            relabel(layout, Excluir, QStringLiteral("Vis. Valor Compra"));
        } else if (form == QLatin1String("FRMCONSULTAPEDIDOS")) {
            setEnabled(layout, {false, false, false, true, true, false, false});
            relabel(layout, Excluir, QStringLiteral("Aprova Pedidos"));
            relabel(layout, Editar, QStringLiteral("Cons. Duplicatas"));
        } else if (form == QLatin1String("FRMCONSULTAPEDIDOCOMPRA")) {
            setEnabled(layout, {false, false, false, false, true, false, false});
            relabel(layout, Excluir, QStringLiteral("Aprova Ord. Compra"));
        }
    }

    // Unlike the block above, this one also covers kind 1; a kind outside these four, such as 3,
    // keeps the plain layout for these forms.
    if (meTipo == 0 || meTipo == 1 || meTipo == 2 || meTipo == 9) {
        if (form == QLatin1String("FRMCONSULTAREQUISICAO") ||
            form == QLatin1String("FRMAPROVACAOPEDCOMPRA")) {
            layout.enabled.fill(true);
            relabel(layout, Incluir, QStringLiteral("Comprar"), 70);
            relabel(layout, Editar, QStringLiteral("Rejeitar"), 70);
            relabel(layout, Excluir, QStringLiteral("Atender"), 70);
            relabel(layout, Localizar, QStringLiteral("Estorno Compra"), 120);
            relabel(layout, VisualizaLog, QStringLiteral("Estorno Atendimento"), 120);
        } else if (form == QLatin1String("FRMGERAPEDIDOCOT")) {
            // Adds to the states already set: kind 2 ends with Visivel, Habilitado and Incluir on,
            // while kind 1 keeps all seven.
            layout.enabled[Visivel] = layout.enabled[Habilitado] = layout.enabled[Incluir] = true;
            relabel(layout, Incluir, QStringLiteral("Gerar"), 70);
        }
    }
    return layout;
}

}  // namespace kv::users
