/*
 * Carries SIGTERM and SIGINT from the signal handler into the Qt event loop. The handler writes
 * the signal number as one byte to a socket pair; a notifier reads it at the other end and runs
 * the callback there, free of the limits on handler code.
 */
#include "platform/ShutdownSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kv {

namespace {

int sockets[2] = {-1, -1};
// Set by the signal handler itself, so that a long job running on the main
// thread (which the notifier cannot interrupt) can see it and stop.
volatile std::sig_atomic_t signalled = 0;

std::function<void(int)>& handler()
{
    static std::function<void(int)> h;
    return h;
}

extern "C" void writeSignal(int number)
{
    // write() may change errno, which the interrupted code could be about to read.
    const int saved = errno;
    signalled = 1;
    const unsigned char byte = static_cast<unsigned char>(number);
    // The socket is non-blocking: when it is full the byte is dropped rather than hanging the
    // handler, and signalled still holds.
    [[maybe_unused]] const ssize_t n = ::write(sockets[0], &byte, 1);
    errno = saved;
}

void setHandlers()
{
    struct sigaction action {};
    action.sa_handler = writeSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

}  // namespace

void ShutdownSignals::install(std::function<void(int)> onSignal)
{
    handler() = std::move(onSignal);
    // Made once; a later call swaps the callback and sets the handlers again.
    if (sockets[0] < 0) {
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sockets) != 0)
            return;
        ::fcntl(sockets[0], F_SETFL, O_NONBLOCK);
        auto* notifier = new QSocketNotifier(sockets[1], QSocketNotifier::Read);
        QObject::connect(notifier, &QSocketNotifier::activated, [] {
            unsigned char byte = 0;
            if (::read(sockets[1], &byte, 1) == 1 && handler())
                handler()(byte);
        });
    }
    setHandlers();
}

void ShutdownSignals::reinstall()
{
    if (installed())
        setHandlers();
}

bool ShutdownSignals::requested()
{
    return signalled != 0;
}

bool ShutdownSignals::installed()
{
    return sockets[0] >= 0;
}

}  // namespace kv
