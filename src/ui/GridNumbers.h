#pragma once

#include <QStringList>

#include <span>
#include <vector>

namespace kv::ui {

// A grid's number in GRIDPERFUSU, under which each user's column layout of
// that grid is kept. Every subsystem keeps the numbers of its grids in one
// table; two grids with one number share their users' layouts, so a grid
// that is meant to share names the grid whose layout it takes.
struct GridNumber {
    int number = 0;
    const char* name = "";
    const char* sharesLayoutWith = nullptr;  // the name of another grid with the same number
};

struct RegisteredGrid {
    const char* subsystem;
    GridNumber grid;
};

// Registers a subsystem's table of grids; registering the subsystem again replaces it.
void registerGridNumbers(const char* subsystem, std::span<const GridNumber> grids);
// Every registered grid, subsystem by subsystem in registration order.
std::vector<RegisteredGrid> registeredGridNumbers();

// The grids whose number another grid also has, when neither names the
// other as the layout it shares (or names one that has another number),
// described as "subsystem/name (number)".
QStringList gridNumberClashes(const std::vector<RegisteredGrid>& grids);

}  // namespace kv::ui
