// Running external programs on a worker thread while the caller's thread keeps
// handling events in a nested event loop.
//
// A command is always a program plus an argument list; nothing is ever passed
// through a shell, so every argument reaches the program exactly as given.
// Every external program of Korvalinth runs through runCommand, which alone
// captures output, error output and exit status, and keeps at most
// maxKeptOutputBytes / maxKeptErrorBytes of them (the rest is read and dropped,
// so the program never blocks on a full pipe).  The one exception is the 7-Zip
// run that extracts entries one after another (StagedExtraction in
// image/archive.h): it reads 7-Zip's output while the run goes on, to place
// each file as soon as it is complete, so it runs its own QProcess, with the
// same argument list, and marks it with killAtExit like the others.
#ifndef EXTERNALCOMMAND_H
#define EXTERNALCOMMAND_H

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QThread>

#include "system/exitcleanup.h"

const int maxKeptOutputBytes = 256 * 1024 * 1024;
const int maxKeptErrorBytes = 1024 * 1024;

// How a command runs, beyond its program and arguments.
struct CommandOptions
{
    QString workingDirectory;  // "": this process's own
    bool writesInput = false;  // standard input: input, then end of file (else the null device)
    QByteArray input;
    int timeoutMs = -1;         // killed after this long; -1: no limit
    bool killAtExit = false;    // killed when this program ends while the command still runs
    bool outputIsUtf8 = false;  // standard output read as UTF-8 (else the local encoding)
    QStringList environment;    // NAME=VALUE set for the command over this process's environment
};

// What one command did.
struct CommandResult
{
    QString output;       // standard output, up to the first NUL byte
    QString errorOutput;  // standard error
    int exitCode = -1;
    bool started = false;
    bool crashed = false;    // also when killed after its time limit
    bool truncated = false;  // more output or error output came than was kept

    bool succeeded() const { return started && !crashed && exitCode == 0; }
    // Standard output and error together, for messages about a failure.
    QString combinedOutput() const;
};

// The worker thread of one command.
class CommandThread : public QThread
{
public:
    QString program;
    QStringList arguments;
    CommandOptions options;
    CommandResult result;

protected:
    void run() override;
};

// Runs the command and waits for it in a nested event loop.
CommandResult runCommand(const QString &program, const QStringList &arguments = QStringList(),
                         const CommandOptions &options = CommandOptions());
// The same, writing inputText (in the local encoding, up to its first NUL) to
// the command's standard input first.
CommandResult runCommandWithInput(const QString &program, const QStringList &arguments, const QString &inputText);

// The standard output of those runs ("" when the command could not start).
QString runExternalCommand(const QString &program, const QStringList &arguments = QStringList());
QString runExternalCommandWithInput(const QString &program, const QStringList &arguments, const QString &inputText);

// Command output as text: the local 8-bit encoding, cut at the first NUL byte.
QString decodeCommandOutput(const QByteArray &bytes);

#endif
