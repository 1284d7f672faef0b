#include "ui/forms/WriteRightsGate.h"

#include "ui/forms/TKvPanelFerramentas.h"

#include <QAbstractButton>
#include <QEvent>

namespace kv::ui {

namespace {

// Holds one button disabled whatever the window's state handler says.
class HeldDisabled : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::EnabledChange) {
            auto* button = static_cast<QAbstractButton*>(watched);
            if (button->isEnabled())
                button->setEnabled(false);
        }
        return false;
    }
};

bool granted(const QString& caption, const users::Rights& rights)
{
    const QString texto = QString(caption).remove(QLatin1Char('&')).trimmed();
    if (texto.compare(QLatin1String("Incluir"), Qt::CaseInsensitive) == 0)
        return rights.Incluir;
    if (texto.compare(QLatin1String("Editar"), Qt::CaseInsensitive) == 0)
        return rights.Editar;
    if (texto.compare(QLatin1String("Excluir"), Qt::CaseInsensitive) == 0)
        return rights.Excluir;
    return true;
}

}  // namespace

void gateWriteButtons(QWidget& window, const users::Rights& rights)
{
    if (rights.Incluir && rights.Editar && rights.Excluir)
        return;
    auto* hold = new HeldDisabled(&window);
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (qobject_cast<TKvPanelFerramentas*>(b->parentWidget()) || granted(b->text(), rights))
            continue;
        b->setEnabled(false);
        b->installEventFilter(hold);
    }
}

}  // namespace kv::ui
