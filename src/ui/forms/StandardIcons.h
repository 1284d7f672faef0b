#pragma once

#include <QIcon>
#include <QStyle>

class QWidget;

namespace kv::ui {

// The standard icon for `pixmap` of `widget`'s style. A style decodes its
// icon images again at every request and a form builds dozens of buttons, so
// each style's icons are made once and shared while the style lives.
QIcon iconePadrao(const QWidget* widget, QStyle::StandardPixmap pixmap);

}  // namespace kv::ui
