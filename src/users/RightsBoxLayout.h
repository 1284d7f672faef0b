#pragma once

#include "users/GroupRightsFlags.h"

#include <QString>

#include <array>

namespace kv::users {

// How the seven rights check boxes look for the selected node: which are
// enabled, their captions, and the width a relabelled box needs (0 = its
// natural width).
struct RightsBoxLayout {
    std::array<bool, kRightsCount> enabled{};
    std::array<QString, kRightsCount> captions;
    std::array<int, kRightsCount> widths{};

    // The default captions, all boxes disabled.
    static RightsBoxLayout defaults();

    // A node that stands for a menu item with a rights row: kind 1 (a data
    // form) offers all seven rights, any other kind only the first two, and a
    // few forms use some of the rights for something else under another
    // caption.
    static RightsBoxLayout forItem(int meTipo, const QString& meNomeForm);
};

}  // namespace kv::users
