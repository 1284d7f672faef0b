#pragma once

#include <QString>

#include <array>

namespace kv::db {
class DataSet;
}

namespace kv::users {

// The six three-digit levels of a catalogue item, ME_NIVEL1 to ME_NIVEL6.
using MenuLevels = std::array<QString, 6>;

// The rules of the menu catalogue's code: the code proposed for a new item,
// and the form in which a typed level is kept.
class MenuCodeRules {
public:
    // The proposal for the item that follows `last`.
    struct NextCode {
        MenuLevels levels;
        // The level (0-based) that was incremented.
        int level = 0;
        // False when that level is already "999": there is no next number at
        // that depth, and levels[level] is left empty for the user to fill.
        bool available = true;
    };

    // The level to increment is the one before the first of levels 2 to 6
    // that is "000" (level 6 when none is); it goes up by one, written with
    // three digits, or becomes "001" when it is not a number. The other
    // levels are kept.
    static NextCode nextCode(const MenuLevels& last);

    // A level as typed, trimmed and read as a whole number from 0 to 999,
    // with three digits ("7" gives "007"). Anything else gives `invalid`:
    // for the first level "" (it must be typed), for the others "000".
    static QString normalizeLevel(int level, const QString& typed);

    // The row of the catalogue whose item was registered last: the highest
    // ME_CODIGO (the database hands the codes out in increasing order), ties
    // by the highest ME_REGISTRO. Returns its record number (1-based), 0 when
    // the catalogue is empty. The catalogue must be open.
    static int latestRow(const db::DataSet& catalogue);

    // The levels of the current row of a data set over MENUS.
    static MenuLevels levelsOf(const db::DataSet& menus);
    static QString levelField(int level);  // 0-based: "ME_NIVEL1" ...

    // Shown when the level to increment is full.
    static QString noNextCodeMessage();
};

}  // namespace kv::users
