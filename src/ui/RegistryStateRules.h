#pragma once

#include "db/DataSet.h"
#include "users/Rights.h"

namespace kv::ui {

// What the registry forms enable and show on each state of their record.
//
// "Editing" is the insert or edit state; inactive and browse are not. The four
// tool-bar buttons need not editing and, unless the form says otherwise, the
// user's right on them; the save and cancel buttons are enabled only while
// editing and the close button only while not, so an edit cannot be left
// through it. The edit pages follow editing; the list page stays hidden; the
// log button shows only with the log right.
class RegistryStateRules {
public:
    // How one tool-bar button is gated besides the state.
    enum class Gate {
        Right,   // the user's right on it
        Always,  // the state alone
        Never,   // disabled in every state
    };

    struct Policy {
        Gate incluir = Gate::Right;
        Gate editar = Gate::Right;
        Gate excluir = Gate::Right;
        Gate localizar = Gate::Right;
        bool temVerLog = false;       // the form offers "Ver Log"
        bool chaveDigitada = false;   // the user types the key (enabled while browsing or inserting)
        bool listaAoNavegar = false;  // the list page shows while not editing (hidden otherwise)
    };

    struct Controls {
        bool incluir = false;
        bool editar = false;
        bool excluir = false;
        bool localizar = false;
        bool gravar = false;
        bool cancelar = false;
        bool sair = false;
        bool paginaEdicao = false;  // TaShPadrao and the other edit pages
        bool listaVisivel = false;  // TaSh02
        bool verLogVisivel = false;
        bool chaveHabilitada = false;  // the key edit, where the key is typed
        bool operator==(const Controls&) const = default;
    };

    static bool editando(db::DataSet::State state)
    {
        return state == db::DataSet::State::Insert || state == db::DataSet::State::Edit;
    }

    static Controls controles(db::DataSet::State state, const users::Rights& rights, const Policy& policy);
};

}  // namespace kv::ui
