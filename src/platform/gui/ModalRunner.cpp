#include "platform/gui/ModalRunner.h"

#include "platform/gui/ScreenFit.h"

#include <QDialog>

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
}  // namespace

int ModalRunner::exec(QDialog& dialog)
{
    for (const Preparo& preparo : preparos())
        preparo(dialog);
    caberNaTela(&dialog);
    if (driverSlot())
        return driverSlot()(dialog);
    return dialog.exec();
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
