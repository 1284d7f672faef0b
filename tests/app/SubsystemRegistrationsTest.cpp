/*
 * Checks the clash finder for grid numbers on small hand-made lists, then runs the program's own
 * registrations through it. The first test calls ui::gridNumberClashes directly; the other two
 * must call registerSubsystems first, because they read the global tables behind
 * ui::registeredGridNumbers and ui::lookupKind.
 */
#include "app/SubsystemRegistrations.h"
#include "ui/GridNumbers.h"
#include "ui/LookupKinds.h"

#include <gtest/gtest.h>

#include <set>

namespace kv::app {
namespace {

using ui::GridNumber;
using ui::RegisteredGrid;

TEST(GridNumberClashes, SharedNumbersMustNameTheLayoutTheyShare)
{
    struct Case {
        const char* name;
        std::vector<RegisteredGrid> grids;
        int clashes;
    };
    // The third GridNumber field names the layout a grid shares. One declaring side settles a
    // pair: 'Outro' naming 'Cinco' on number 5 gives 0. When both name each other neither is the
    // owner, so both are reported, and an undeclared third grid brings the other two into the
    // count, giving 3.
    const Case cases[] = {
        {"distinct numbers", {{"a", {1, "Um"}}, {"b", {2, "Dois"}}}, 0},
        {"same number, nothing declared", {{"a", {5, "Cinco"}}, {"b", {5, "Outro"}}}, 2},
        {"declared across subsystems", {{"a", {5, "Cinco"}}, {"b", {5, "Outro", "Cinco"}}}, 0},
        {"names a grid of another number",
         {{"a", {5, "Cinco"}}, {"a", {6, "Seis"}}, {"b", {5, "X", "Seis"}}},
         2},
        {"every grid claims to share", {{"a", {5, "Cinco", "Outro"}}, {"b", {5, "Outro", "Cinco"}}}, 2},
        {"a third grid on a shared number",
         {{"a", {5, "Cinco"}}, {"b", {5, "Outro", "Cinco"}}, {"c", {5, "Novo"}}},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::gridNumberClashes(c.grids).size(), c.clashes)
            << ui::gridNumberClashes(c.grids).join(", ").toStdString();
    }
}

TEST(SubsystemRegistrations, NoTwoGridsOfTheProgramShareANumberUnlessDeclared)
{
    registerSubsystems();
    registerSubsystems();  // a second call replaces, it adds nothing
    const std::vector<RegisteredGrid> grids = ui::registeredGridNumbers();
    ASSERT_FALSE(grids.empty());
    EXPECT_TRUE(ui::gridNumberClashes(grids).isEmpty())
        << ui::gridNumberClashes(grids).join(", ").toStdString();
}

TEST(SubsystemRegistrations, EveryLookupKindIsRegisteredAndSearchesOnARegisteredGrid)
{
    registerSubsystems();
    std::set<int> numbers;
    for (const RegisteredGrid& g : ui::registeredGridNumbers())
        numbers.insert(g.grid.number);
    // The kinds that neither look up nor search in the base form.
    const std::set<ui::TTipPesq> none{ui::tpNaoPesquisar, ui::tpItensVistoria, ui::tpTecnicos};
    // The walk goes by enum value, so a kind appended after tpModeloVistoria stays untested until
    // this bound moves.
    for (int k = ui::tpNaoPesquisar; k <= ui::tpModeloVistoria; ++k) {
        SCOPED_TRACE(k);
        const ui::LookupKind& kind = ui::lookupKind(ui::TTipPesq(k));
        EXPECT_EQ(kind.kind, k);
        EXPECT_EQ(kind.searches(), !none.count(ui::TTipPesq(k)));
        if (kind.searchGrid != 0)
            EXPECT_TRUE(numbers.count(kind.searchGrid)) << kind.searchGrid;
    }
}

}  // namespace
}  // namespace kv::app
