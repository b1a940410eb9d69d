/*
 * Runs a program on a worker thread while the calling thread keeps handling events. The run
 * functions fill in a worker object and pass it to runAndWait, which starts it and returns once
 * its thread has ended. The worker's run() calls execute, which blocks on QProcess and gathers
 * output, errors and exit state in a CommandResult. Since events are handled meanwhile, a caller
 * can be entered again before its command returns.
 */
#include "shell/externalcommand.h"

#include <QEventLoop>
#include <QProcess>

QString CommandResult::combinedOutput() const
{
    // Output "a\n" with errors "b\n" gives "a\nb"; with no output it is just "b", without a
    // leading line break.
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

namespace {

// Runs one process to its end on the calling (worker) thread.
CommandResult execute(const QString &program, const QStringList &arguments,
                      const QByteArray *input)
{
    CommandResult result;
    QProcess process;
    // A program that reads its input meets the end at once instead of waiting for data.
    if (!input)
        process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, arguments, QIODevice::ReadWrite);
    if (input) {
        process.write(*input);
        // Closing takes effect after the buffered data is written. Without it, a program reading
        // to the end of its input would never finish, and the unlimited wait below would hang.
        process.closeWriteChannel();
    }
    // On failure exitCode stays -1 and started stays false; only errorOutput is set, with Qt's
    // reason.
    if (!process.waitForStarted(-1)) {
        result.errorOutput = process.errorString();
        return result;
    }
    result.started = true;
    process.waitForFinished(-1);
    result.output = decodeCommandOutput(process.readAllStandardOutput());
    result.errorOutput = QString::fromLocal8Bit(process.readAllStandardError());
    result.crashed = process.exitStatus() != QProcess::NormalExit;
    result.exitCode = result.crashed ? -1 : process.exitCode();
    return result;
}

// Starts the worker and waits for it in a nested event loop.  After the loop
// returns (also when it returns at once because the application is quitting)
// the thread is waited for, so its results are complete.
template <class Worker>
void runAndWait(Worker &worker)
{
    QEventLoop loop;
    // Connected before the start so that no finish is missed: if the worker ends between the check
    // and exec(), the queued quit still ends the loop.
    QObject::connect(&worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker.start(QThread::InheritPriority);
    if (!worker.isFinished())
        loop.exec();
    worker.wait();
}

} // namespace

void CommandThread::run()
{
    result = execute(program, arguments, nullptr);
    output = result.output;
}

void callexternappWriteToStdinT::run()
{
    QString text = inputText;
    const int nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    const QByteArray bytes = text.toLocal8Bit();
    // The pointer is non-null even for empty text, so the program then gets a closed pipe, not the
    // null device.
    result = execute(program, arguments, &bytes);
    output = result.output;
}

CommandResult runCommand(const QString &program, const QStringList &arguments)
{
    CommandThread worker;
    worker.program = program;
    worker.arguments = arguments;
    runAndWait(worker);
    return worker.result;
}

CommandResult runCommandWithInput(const QString &program, const QStringList &arguments,
                                  const QString &inputText)
{
    callexternappWriteToStdinT worker;
    worker.program = program;
    worker.arguments = arguments;
    worker.inputText = inputText;
    runAndWait(worker);
    return worker.result;
}

QString runExternalCommand(const QString &program, const QStringList &arguments)
{
    // Only the output survives here: "" can mean a failed start or a command that printed nothing.
    return runCommand(program, arguments).output;
}

QString runExternalCommandWithInput(const QString &program, const QStringList &arguments,
                                    const QString &inputText)
{
    return runCommandWithInput(program, arguments, inputText).output;
}
