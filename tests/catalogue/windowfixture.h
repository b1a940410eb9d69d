// Shared by the catalogue tests: a window initialised from a command line,
// a watch for message boxes that nobody expected, and running the program.
#ifndef WINDOWFIXTURE_H
#define WINDOWFIXTURE_H

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QtTest>

#include "shell/korvalinth.h"
#include "shell/startup.h"

// Closes every modal message box that shows up and remembers its text, so a
// box that a test did not ask for fails the test instead of hanging it.
class BoxWatch : public QObject
{
public:
    QStringList seen;
    BoxWatch()
    {
        timer.setInterval(50);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                seen << box->windowTitle() + QStringLiteral(": ") + box->text();
                box->done(QMessageBox::Ok);
            }
        });
        timer.start();
    }

private:
    QTimer timer;
};

// The option pairs of a command line "korvalinth ARGS...".
inline OptionPairs pairsFor(const QStringList &args)
{
    return buildOptionPairs(QStringList{QStringLiteral("/usr/bin/korvalinth")} + args);
}

// The program under test, run with arguments; returns its standard output.
struct ProgramRun
{
    QString out;
    QString err;
    int exitCode = -1;
    bool finished = false;
};

inline ProgramRun runProgram(const QString &program, const QStringList &args,
                             const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    ProgramRun run;
    QProcess p;
    QProcessEnvironment e = env;
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(e);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return run;
    run.finished = p.waitForFinished(60000);
    if (!run.finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    run.exitCode = p.exitCode();
    return run;
}

inline QString programPath()
{
    return QString::fromLocal8Bit(qgetenv("KVL_PROGRAM"));
}

#endif
