#include "ui/FormularioEmail.h"

namespace kv::ui {

namespace {
FormularioEmail::Abrir& registered()
{
    static FormularioEmail::Abrir abrir;
    return abrir;
}
}  // namespace

void FormularioEmail::registrar(Abrir abrir)
{
    registered() = std::move(abrir);
}

bool FormularioEmail::registrado()
{
    return bool(registered());
}

void FormularioEmail::abrir(const PedidoEmail& pedido)
{
    if (registered())
        registered()(pedido);
}

}  // namespace kv::ui
