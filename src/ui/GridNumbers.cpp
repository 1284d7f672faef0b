/*
 * Keeps the grid tables that subsystems register and finds grids that hold one number without a
 * proper declaration of sharing. registeredGridNumbers flattens the registry into a list, and
 * gridNumberClashes judges whatever list it is given without reading the registry itself. Entries
 * copy the pointers to names, not their text, so those strings must live as long as the registry,
 * as literals do.
 */
#include "ui/GridNumbers.h"

#include <QMap>

#include <cstring>
#include <utility>

namespace kv::ui {

namespace {

std::vector<std::pair<const char*, std::vector<GridNumber>>>& gridTables()
{
    static std::vector<std::pair<const char*, std::vector<GridNumber>>> registered;
    return registered;
}

QString describe(const RegisteredGrid& g)
{
    return QStringLiteral("%1/%2 (%3)")
        .arg(QString::fromUtf8(g.subsystem), QString::fromUtf8(g.grid.name))
        .arg(g.grid.number);
}

}  // namespace

void registerGridNumbers(const char* subsystem, std::span<const GridNumber> grids)
{
    std::vector<GridNumber> copy(grids.begin(), grids.end());
    for (auto& table : gridTables()) {
        // Compared by text because equal literals may have different addresses. A replaced table
        // keeps its place in the registration order.
        if (std::strcmp(table.first, subsystem) == 0) {
            table.second = std::move(copy);
            return;
        }
    }
    gridTables().emplace_back(subsystem, std::move(copy));
}

std::vector<RegisteredGrid> registeredGridNumbers()
{
    std::vector<RegisteredGrid> all;
    for (const auto& table : gridTables())
        for (const GridNumber& grid : table.second)
            all.push_back({table.first, grid});
    return all;
}

QStringList gridNumberClashes(const std::vector<RegisteredGrid>& grids)
{
    // The groups point into the caller's vector. QMap walks its keys in ascending order, so
    // clashes come out sorted by number.
    QMap<int, std::vector<const RegisteredGrid*>> byNumber;
    for (const RegisteredGrid& g : grids)
        byNumber[g.grid.number].push_back(&g);

    QStringList clashes;
    for (const auto& group : byNumber) {
        if (group.size() < 2)
            continue;
        // One grid owns the number; every other one names a grid of the group.
        int owners = 0;
        // Say A, B and C share number 7. If A names nobody, B names A and C names B, there is one
        // owner and the group passes. If B names nobody either, owners is 2 and all three are
        // listed. With no owner at all, the group is listed too.
        bool named = true;
        for (const RegisteredGrid* g : group) {
            if (!g->grid.sharesLayoutWith) {
                ++owners;
                continue;
            }
            bool found = false;
            for (const RegisteredGrid* other : group)
                found = found || (other != g && std::strcmp(other->grid.name, g->grid.sharesLayoutWith) == 0);
            named = named && found;
        }
        if (owners == 1 && named)
            continue;
        for (const RegisteredGrid* g : group)
            clashes << describe(*g);
    }
    return clashes;
}

}  // namespace kv::ui
