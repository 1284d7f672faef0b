#pragma once

#include <functional>

class QDialog;

namespace kv {

// Every modal form is shown through here, so that tests can drive a dialog
// (fill its widgets, press its buttons) instead of blocking in exec().
class ModalRunner {
public:
    using Driver = std::function<int(QDialog&)>;

    static int exec(QDialog& dialog);

    // Runs `preparo` on every dialog before it shows (or before the driver
    // takes it): what every dialog of the suite must do whoever opens it.
    using Preparo = std::function<void(QDialog&)>;
    static void aoExecutar(Preparo preparo);

    // Installs a driver in place of the real modal loop; an empty one restores it.
    static void setDriver(Driver driver);
};

}  // namespace kv
