/*
 * Checks the function that turns a data set state, a user's rights and a form's policy into the
 * flags for a form's buttons, pages and key field. The rules are called directly, with no window
 * or database behind them. One test builds the whole expected result for a grid of states and
 * rights under a fixed policy. The other two change the policy, for the log button and for gates
 * that take the place of the right.
 */
#include "ui/RegistryStateRules.h"

#include <gtest/gtest.h>

namespace kv::ui {
namespace {

using State = db::DataSet::State;
using Gate = RegistryStateRules::Gate;

users::Rights todos()
{
    users::Rights r;
    r.Incluir = r.Editar = r.Excluir = r.Localizar = r.VisualizaLog = true;
    return r;
}

// Each right taken away alone disables its own button only, and only while
// not editing: while editing every tool-bar button is off whatever the rights.
TEST(RegistryStateRules, GridOfStatesAndRights)
{
    // Both member pointers are null in the row that takes nothing away, so they are tested before
    // use.
    struct Caso {
        const char* sem;  // the right taken away
        bool users::Rights::*direito;
        bool RegistryStateRules::Controls::*botao;
    };
    const Caso casos[] = {
        {"nenhum", nullptr, nullptr},
        {"Incluir", &users::Rights::Incluir, &RegistryStateRules::Controls::incluir},
        {"Editar", &users::Rights::Editar, &RegistryStateRules::Controls::editar},
        {"Excluir", &users::Rights::Excluir, &RegistryStateRules::Controls::excluir},
        {"Localizar", &users::Rights::Localizar, &RegistryStateRules::Controls::localizar},
    };
    RegistryStateRules::Policy politica;
    // Without this flag the key field stays disabled even in Insert, and the grid's key
    // expectation would not hold.
    politica.chaveDigitada = true;
    politica.temVerLog = true;
    for (const State estado : {State::Inactive, State::Browse, State::Insert, State::Edit}) {
        const bool editando = estado == State::Insert || estado == State::Edit;
        for (const Caso& caso : casos) {
            users::Rights r = todos();
            if (caso.direito)
                r.*caso.direito = false;
            const auto c = RegistryStateRules::controles(estado, r, politica);
            // A failed EXPECT does not stop the loops, so the trace tells which of the twenty
            // combinations failed.
            SCOPED_TRACE(testing::Message() << "state " << int(estado) << " without " << caso.sem);
            RegistryStateRules::Controls esperado;
            esperado.incluir = esperado.editar = esperado.excluir = esperado.localizar = !editando;
            // In Browse without Editar only editar turns false here. In Insert or Edit the flag is
            // already false and nothing changes.
            if (caso.botao)
                esperado.*caso.botao = false;
            esperado.gravar = esperado.cancelar = editando;
            esperado.sair = !editando;
            esperado.paginaEdicao = editando;
            esperado.listaVisivel = false;
            esperado.verLogVisivel = true;
            // A typed key is open in Inactive, Browse and Insert, and closed in Edit alone.
            esperado.chaveHabilitada = estado != State::Edit;
            EXPECT_EQ(c.incluir, esperado.incluir);
            EXPECT_EQ(c.editar, esperado.editar);
            EXPECT_EQ(c.excluir, esperado.excluir);
            EXPECT_EQ(c.localizar, esperado.localizar);
            EXPECT_EQ(c.gravar, esperado.gravar);
            EXPECT_EQ(c.cancelar, esperado.cancelar);
            EXPECT_EQ(c.sair, esperado.sair);
            EXPECT_EQ(c.paginaEdicao, esperado.paginaEdicao);
            EXPECT_EQ(c.listaVisivel, esperado.listaVisivel);
            EXPECT_EQ(c.verLogVisivel, esperado.verLogVisivel);
            EXPECT_EQ(c.chaveHabilitada, esperado.chaveHabilitada);
        }
    }
}

TEST(RegistryStateRules, LogButtonNeedsTheFormAndTheRight)
{
    RegistryStateRules::Policy comLog;
    comLog.temVerLog = true;
    users::Rights semLog = todos();
    semLog.VisualizaLog = false;
    EXPECT_TRUE(RegistryStateRules::controles(State::Browse, todos(), comLog).verLogVisivel);
    EXPECT_FALSE(RegistryStateRules::controles(State::Browse, semLog, comLog).verLogVisivel);
    // The default policy has no log button, so the right by itself does not show it.
    EXPECT_FALSE(RegistryStateRules::controles(State::Browse, todos(), {}).verLogVisivel);
}

TEST(RegistryStateRules, GatesOtherThanTheRight)
{
    RegistryStateRules::Policy p;
    p.incluir = Gate::Never;
    p.localizar = Gate::Always;
    // Default-built rights grant nothing, which is what the editar check below relies on.
    const users::Rights nenhum;
    const auto browse = RegistryStateRules::controles(State::Browse, todos(), p);
    EXPECT_FALSE(browse.incluir);  // never, whatever the rights
    const auto semDireitos = RegistryStateRules::controles(State::Browse, nenhum, p);
    EXPECT_TRUE(semDireitos.localizar);  // the state alone
    EXPECT_FALSE(semDireitos.editar);
    // An Always gate lifts the need for the right, not the state rule: editing still turns the
    // button off.
    EXPECT_FALSE(RegistryStateRules::controles(State::Edit, nenhum, p).localizar);
    // A key the user does not type is never enabled by the rules.
    EXPECT_FALSE(RegistryStateRules::controles(State::Insert, todos(), {}).chaveHabilitada);
}

}  // namespace
}  // namespace kv::ui
