#pragma once

#include <QStringList>

class QWidget;

namespace kv::tools {

// What a clerk cannot read whole in a window shown at its own size: every
// label, check box and radio button whose text is wider (or, word-wrapped,
// taller) than the room it has, counting what its parents cut off; every
// column title of a grid narrower than its title; every cell of the rows in
// view narrower than its text. Each page of every tab is looked at in turn.
// One entry per text: `<widget>: "<text>" needs N px, has M`. `tried` grows
// by the texts measured.
QStringList elidedTexts(QWidget& form, int& tried);

}  // namespace kv::tools
