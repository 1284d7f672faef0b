#include "ui/forms/StandardIcons.h"

#include <QHash>
#include <QObject>
#include <QWidget>

namespace kv::ui {

QIcon iconePadrao(const QWidget* widget, QStyle::StandardPixmap pixmap)
{
    QStyle* style = widget->style();
    // One style's icons a style; forgotten when the style goes (a new one may
    // come at the same address).
    static QHash<const QStyle*, QHash<int, QIcon>> porEstilo;
    auto estilo = porEstilo.find(style);
    if (estilo == porEstilo.end()) {
        estilo = porEstilo.insert(style, {});
        QObject::connect(style, &QObject::destroyed, [style] { porEstilo.remove(style); });
    }
    auto icone = estilo->constFind(int(pixmap));
    if (icone != estilo->constEnd())
        return *icone;
    const QIcon novo = style->standardIcon(pixmap);
    estilo->insert(int(pixmap), novo);
    return novo;
}

}  // namespace kv::ui
