#include "ui/forms/OpenForms.h"

#include <QApplication>
#include <QWidget>

namespace kv {

int IndiceFormularioAberto(const QMetaObject& classe)
{
    const QWidgetList formularios = QApplication::topLevelWidgets();
    for (int i = 0; i < formularios.size(); ++i)
        if (formularios.at(i)->metaObject() == &classe)
            return i;
    return -1;
}

}  // namespace kv
