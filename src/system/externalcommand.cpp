// The one runner of external programs: a worker thread per command, output
// capped, the caller waiting in a nested event loop.
#include "system/externalcommand.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>

#include <csignal>
#include <cstdlib>
#include <sys/types.h>

QString CommandResult::combinedOutput() const
{
    QString text = output.trimmed();
    const QString err = errorOutput.trimmed();
    if (!err.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + err;
    return text;
}

QString decodeCommandOutput(const QByteArray &bytes)
{
    const int nul = bytes.indexOf('\0');
    return QString::fromLocal8Bit(nul < 0 ? bytes : bytes.left(nul));
}

// ---- running ------------------------------------------------------------------

namespace {

void appendCapped(QByteArray &kept, const QByteArray &more, int cap, bool *truncated)
{
    const int room = cap - kept.size();
    if (more.size() > room) {
        *truncated = true;
        if (room > 0)
            kept += more.left(room);
    } else {
        kept += more;
    }
}

// Sets up what options ask for before the process starts: its working
// directory, the NAME=VALUE settings over this process's environment, and the
// null device as standard input unless input is written.
void prepareProcess(QProcess &process, const CommandOptions &options)
{
    if (!options.workingDirectory.isEmpty())
        process.setWorkingDirectory(options.workingDirectory);
    if (!options.environment.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &setting : options.environment) {
            const int eq = setting.indexOf(QLatin1Char('='));
            if (eq > 0)
                environment.insert(setting.left(eq), setting.mid(eq + 1));
        }
        process.setProcessEnvironment(environment);
    }
    if (!options.writesInput)
        process.setStandardInputFile(QProcess::nullDevice());
}

// Reads the started process's output and error output as they come, keeping at
// most maxKeptOutputBytes / maxKeptErrorBytes, until it ends, or until
// timeoutMs (-1: no limit) has passed and it is killed.  Returns whether the
// time ran out.
bool collectOutput(QProcess &process, int timeoutMs, QByteArray *out, QByteArray *err, bool *truncated)
{
    auto drain = [&] {
        appendCapped(*out, process.readAllStandardOutput(), maxKeptOutputBytes, truncated);
        appendCapped(*err, process.readAllStandardError(), maxKeptErrorBytes, truncated);
    };
    QElapsedTimer clock;
    clock.start();
    bool timedOut = false;
    // Read as it comes, so that what is not kept never piles up.
    while (!process.waitForFinished(100) && process.state() != QProcess::NotRunning) {
        drain();
        if (timeoutMs >= 0 && clock.elapsed() >= timeoutMs) {
            timedOut = true;
            break;
        }
    }
    drain();
    if (timedOut) {
        process.kill();
        process.waitForFinished(1000);
    }
    return timedOut;
}

// Runs one process to its end on the calling (worker) thread.
CommandResult execute(const QString &program, const QStringList &arguments, const CommandOptions &options)
{
    CommandResult result;
    QProcess process;
    prepareProcess(process, options);
    process.start(program, arguments, QIODevice::ReadWrite);
    if (options.writesInput) {
        process.write(options.input);
        process.closeWriteChannel();
    }
    if (!process.waitForStarted(-1)) {
        result.errorOutput = process.errorString();
        return result;
    }
    result.started = true;
    const qint64 pid = process.processId();
    if (options.killAtExit)
        killAtExit(pid);

    QByteArray out, err;
    const bool timedOut = collectOutput(process, options.timeoutMs, &out, &err, &result.truncated);
    if (options.killAtExit)
        forgetAtExit(pid);

    if (options.outputIsUtf8) {
        const int nul = out.indexOf('\0');
        result.output = QString::fromUtf8(nul < 0 ? out : out.left(nul));
    } else {
        result.output = decodeCommandOutput(out);
    }
    result.errorOutput = QString::fromLocal8Bit(err);
    result.crashed = timedOut || process.exitStatus() != QProcess::NormalExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
    return result;
}

}  // namespace

void CommandThread::run()
{
    result = execute(program, arguments, options);
}

CommandResult runCommand(const QString &program, const QStringList &arguments, const CommandOptions &options)
{
    // The loop quits when the worker ends.  After the loop returns (also when
    // it returns at once because the application is quitting) the thread is
    // waited for, so its result is complete.
    CommandThread worker;
    worker.program = program;
    worker.arguments = arguments;
    worker.options = options;
    QEventLoop loop;
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker.start(QThread::InheritPriority);
    if (!worker.isFinished())
        loop.exec();
    worker.wait();
    return worker.result;
}

CommandResult runCommandWithInput(const QString &program, const QStringList &arguments, const QString &inputText)
{
    QString text = inputText;
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    CommandOptions options;
    options.writesInput = true;
    options.input = text.toLocal8Bit();
    return runCommand(program, arguments, options);
}

QString runExternalCommand(const QString &program, const QStringList &arguments)
{
    return runCommand(program, arguments).output;
}

QString runExternalCommandWithInput(const QString &program, const QStringList &arguments, const QString &inputText)
{
    return runCommandWithInput(program, arguments, inputText).output;
}
