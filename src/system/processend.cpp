// The process's end through exit(), and the signals that ask for it.
#include "system/processend.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

void endProcess(int status)
{
    std::fflush(stdout);
    // The event loop is told to end too; exit() follows at once.
    QCoreApplication::exit(status);
    std::exit(status);
}

namespace {

int signalPipe[2] = {-1, -1};
// Set by the handler; read by the loops that work without the event loop.
volatile std::sig_atomic_t endSignal = 0;
pthread_t signalThread;

void forwardSignal(int sig)
{
    const int saved = errno;
    if (endSignal == 0)
        endSignal = sig;
    const unsigned char c = static_cast<unsigned char>(sig);
    if (::write(signalPipe[1], &c, 1) < 0 && errno != EAGAIN) {
        // Nobody reads the pipe: end at once, the exit handlers cannot run.
        ::_exit(128 + sig);
    }
    errno = saved;
}

}  // namespace

void endProcessCleanlyOnSignals()
{
    static bool installed = false;
    if (installed || !QCoreApplication::instance())
        return;
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    installed = true;
    signalThread = pthread_self();
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        unsigned char c = 0;
        if (::read(signalPipe[0], &c, 1) == 1)
            endOnPendingSignal();
    });
    struct sigaction sa = {};
    sa.sa_handler = forwardSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        sigaction(sig, &sa, nullptr);
}

int pendingEndSignal()
{
    return int(endSignal);
}

void endOnPendingSignal()
{
    const int sig = int(endSignal);
    if (sig == 0 || !pthread_equal(pthread_self(), signalThread))
        return;
    endProcess(128 + sig);
}
