#pragma once

#include <functional>

namespace kv {

// SIGTERM and SIGINT delivered into the event loop. The signal handler only
// writes the signal's number to a socket pair; a notifier on the other end
// runs the program's handler on the main thread, where it may close
// connections and leave the event loop.
//
// The embedded database engine installs handlers of its own for both signals
// when it first attaches a database (and would then shut its attachments down
// and leave the program running with dead connections), so the connection
// layer calls reinstall() after every attach.
class ShutdownSignals {
public:
    // Installs the handlers; `onSignal` receives the signal's number. Needs
    // the application object. A second call replaces the handler.
    static void install(std::function<void(int)> onSignal);
    // Puts this class's handlers back in place, when install() was called.
    static void reinstall();
    static bool installed();
    // Whether SIGTERM or SIGINT has arrived since install(): a long job on the
    // main thread asks between its steps and stops.
    static bool requested();
};

}  // namespace kv
