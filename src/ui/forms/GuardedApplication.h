#pragma once

#include <QApplication>

namespace kv::ui {

// The program's application object. Every event reaches the widgets through
// notify(), so this is the one place where an error a handler let escape
// (a statement the engine refused while a button's slot ran, a value the
// engine could not take ...) is stopped: the action's pending work is rolled
// back, "Ocorreu o seguinte erro." is shown with the error's text, any wait
// cursor the action set is taken down, and the event loop goes on. Without it
// such an exception would end the program.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace kv::ui
