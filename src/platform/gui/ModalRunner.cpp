#include "platform/gui/ModalRunner.h"

#include "platform/gui/ScreenFit.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QSignalBlocker>

#include <vector>

namespace kv {

namespace {
ModalRunner::Driver& driverSlot()
{
    static ModalRunner::Driver driver;
    return driver;
}
std::vector<ModalRunner::Preparo>& preparos()
{
    static std::vector<ModalRunner::Preparo> lista;
    return lista;
}
// A dialog that has closed can keep the application's focus in one of its
// edits until the windows' activation catches up; when the dialog is then
// freed the edit loses it in the base destructor, and its exit reaches a
// form already destroyed, which ends the program. The edit is let go here,
// quietly: the clerk closed the window, he did not leave the field for
// another one.
void releaseFocus(QDialog& dialog)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !dialog.isAncestorOf(focused))
        return;
    const QSignalBlocker quiet(focused);
    focused->clearFocus();
}

}  // namespace

int ModalRunner::exec(QDialog& dialog)
{
    for (const Preparo& preparo : preparos())
        preparo(dialog);
    caberNaTela(&dialog);
    const QPointer<QDialog> alive(&dialog);
    const int result = driverSlot() ? driverSlot()(dialog) : dialog.exec();
    if (alive)  // a dialog freed on closing is gone already
        releaseFocus(dialog);
    return result;
}

void ModalRunner::aoExecutar(Preparo preparo)
{
    if (preparo)
        preparos().push_back(std::move(preparo));
}

void ModalRunner::setDriver(Driver driver)
{
    driverSlot() = std::move(driver);
}

}  // namespace kv
