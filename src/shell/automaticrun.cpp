// Automatic runs in place of message boxes, and the removal of the private
// temporary directory at every end of the process.
#include "shell/automaticrun.h"

#include "catalogue/catalogue.h"
#include "shell/runend.h"
#include "shell/startup.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegExp>
#include <QSocketNotifier>
#include <QTextDocumentFragment>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

bool automaticRunRequested(const OptionPairs &optionPairs)
{
    for (const auto &pair : optionPairs) {
        if (windowOptionForKey(pair.first) == QLatin1String("autoinstall") && isYesValue(pair.second))
            return true;
    }
    return false;
}

QString plainBoxText(const QString &text)
{
    // Text without a "<" holds no tag and returns as it is, so an entity such as "&amp;" stays
    // undecoded.
    if (!text.contains(QLatin1Char('<')))
        return text;
    QString t = text;
    t.replace(QRegExp(QStringLiteral("<br\\s*/?>"), Qt::CaseInsensitive), QStringLiteral("\n"));
    return QTextDocumentFragment::fromHtml(t).toPlainText();
}

QString escapeControlCharacters(const QString &text, bool keepLineBreaks)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const bool lineBreak = c == QLatin1Char('\n') || c == QLatin1Char('\t');
        // Other_Control ends at U+009F, so two hex digits are enough: ESC becomes \x1b. A carriage
        // return is escaped even with keepLineBreaks.
        if (c.category() == QChar::Other_Control && !(keepLineBreaks && lineBreak))
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QByteArray terminalText(const QString &text)
{
    return escapeControlCharacters(text, true).toLocal8Bit();
}

void failAutomaticRun(const QString &title, const QString &text)
{
    endRun(RunOutcome::InstallFailed, {plainBoxText(title), plainBoxText(text)});
}

namespace {

// Self-pipe: the handler writes to [1], and the event loop wakes on [0].
int signalPipe[2] = {-1, -1};
// Set by the handler; read by the loops that work without the event loop.
volatile std::sig_atomic_t endSignal = 0;
pthread_t signalThread;

// Runs in signal context, so it may only use async-signal-safe calls such as write and _exit.
void forwardSignal(int sig)
{
    // write can change errno under the code that was interrupted.
    const int saved = errno;
    // The first signal decides the exit status; later ones only write another byte.
    if (endSignal == 0)
        endSignal = sig;
    const unsigned char c = static_cast<unsigned char>(sig);
    // EAGAIN means a full pipe, whose unread bytes already wake the notifier.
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
    // The notifier needs the application object. Without one nothing is marked installed, so a
    // later call can still do the setup.
    if (installed || !QCoreApplication::instance())
        return;
    // Non-blocking, so that a full pipe cannot hang the handler.
    if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    installed = true;
    // The pipe, thread and notifier must be in place before sigaction lets the handler run.
    signalThread = pthread_self();
    auto *notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] {
        unsigned char c = 0;
        // The byte is only a wake-up; the signal number comes from endSignal.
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
    // Other threads return here and have to poll pendingEndSignal() to stop.
    if (sig == 0 || !pthread_equal(pthread_self(), signalThread))
        return;
    // Shell convention: SIGINT (2) gives 130, SIGTERM (15) gives 143.
    endProcess(128 + sig);
}
