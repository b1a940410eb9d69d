// Running external programs on a worker thread while the caller's thread keeps
// handling events in a nested event loop.
//
// A command is always a program plus an argument list; nothing is ever passed
// through a shell, so every argument reaches the program exactly as given.
#ifndef EXTERNALCOMMAND_H
#define EXTERNALCOMMAND_H

#include <QString>
#include <QStringList>
#include <QThread>

// What one command did.
struct CommandResult
{
    QString output;       // standard output, up to the first NUL byte
    QString errorOutput;  // standard error
    int exitCode = -1;
    bool started = false;
    bool crashed = false;

    bool succeeded() const { return started && !crashed && exitCode == 0; }
    // Standard output and error together, for messages about a failure.
    QString combinedOutput() const;
};

class CommandThread : public QThread
{
public:
    QString program;
    QStringList arguments;
    QString output;
    CommandResult result;

protected:
    void run() override;
};

class callexternappWriteToStdinT : public QThread
{
public:
    QString program;
    QStringList arguments;
    QString inputText;
    QString output;
    CommandResult result;

protected:
    void run() override;
};

// Runs the command and returns its standard output ("" when it could not start).
QString runExternalCommand(const QString &program, const QStringList &arguments = QStringList());
// The same, writing inputText to the command's standard input first.
QString runExternalCommandWithInput(const QString &program, const QStringList &arguments,
                                    const QString &inputText);

// The same runs, for callers that must know whether the command succeeded.
CommandResult runCommand(const QString &program, const QStringList &arguments = QStringList());
CommandResult runCommandWithInput(const QString &program, const QStringList &arguments,
                                  const QString &inputText);

// Command output as text: the local 8-bit encoding, cut at the first NUL byte.
QString decodeCommandOutput(const QByteArray &bytes);

#endif
