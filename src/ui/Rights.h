#pragma once

namespace kv::ui {

// A user's rights on one form or menu item, as the users layer loads them
// (TConfigModulos): callers copy the seven flags in, so that the shared
// components need not know where rights come from.
struct Rights {
    bool Incluir = false;
    bool Editar = false;
    bool Excluir = false;
    bool Localizar = false;
    bool VisualizaLog = false;
    bool Visible = false;
    bool Enable = false;
};

}  // namespace kv::ui
