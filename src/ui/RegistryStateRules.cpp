/*
 * Combines a record's state, the user's rights and a form's policy into one set of enabled and
 * visible flags, worked out afresh on each call with nothing kept in between.
 */
#include "ui/RegistryStateRules.h"

namespace kv::ui {

namespace {

bool liberado(RegistryStateRules::Gate gate, bool direito)
{
    switch (gate) {
    case RegistryStateRules::Gate::Right:
        return direito;
    case RegistryStateRules::Gate::Always:
        return true;
    case RegistryStateRules::Gate::Never:
        break;
    }
    return false;
}

}  // namespace

RegistryStateRules::Controls RegistryStateRules::controles(db::DataSet::State state,
                                                           const users::Rights& rights, const Policy& policy)
{
    const bool edicao = editando(state);
    Controls c;
    c.incluir = !edicao && liberado(policy.incluir, rights.Incluir);
    c.editar = !edicao && liberado(policy.editar, rights.Editar);
    c.excluir = !edicao && liberado(policy.excluir, rights.Excluir);
    c.localizar = !edicao && liberado(policy.localizar, rights.Localizar);
    c.gravar = edicao;
    c.cancelar = edicao;
    c.sair = !edicao;
    c.paginaEdicao = edicao;
    c.listaVisivel = policy.listaAoNavegar && !edicao;
    c.verLogVisivel = policy.temVerLog && rights.VisualizaLog;
    // Insert and Edit differ here alone: a typed key stays enabled in Insert, and also in browse
    // or inactive, but is locked once an existing row is being edited.
    c.chaveHabilitada = policy.chaveDigitada && state != db::DataSet::State::Edit;
    return c;
}

}  // namespace kv::ui
