#pragma once

#include <QString>
#include <functional>

namespace kv::ui {

// The shared e-mail form of the collection subsystem, reached by the
// previews without linking it: that subsystem registers how the form opens.
struct PedidoEmail {
    int TipoAnexo = 2;  // 1 attach Anexo1, 2 attach nothing
    QString Anexo1;
};

class FormularioEmail {
public:
    using Abrir = std::function<void(const PedidoEmail&)>;
    static void registrar(Abrir abrir);
    static bool registrado();
    // Shows the form modally; does nothing when none is registered.
    static void abrir(const PedidoEmail& pedido);
};

}  // namespace kv::ui
