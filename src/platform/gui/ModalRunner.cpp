#include "platform/gui/ModalRunner.h"

#include "platform/gui/ScreenFit.h"

#include <QDialog>

namespace kv {

namespace {
ModalRunner::Driver& driverSlot()
{
    static ModalRunner::Driver driver;
    return driver;
}
}  // namespace

int ModalRunner::exec(QDialog& dialog)
{
    caberNaTela(&dialog);
    if (driverSlot())
        return driverSlot()(dialog);
    return dialog.exec();
}

void ModalRunner::setDriver(Driver driver)
{
    driverSlot() = std::move(driver);
}

}  // namespace kv
