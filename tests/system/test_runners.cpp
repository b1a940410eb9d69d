// External command runners (capped output, time limit) and the required-command
// lookup, on real commands.
#include <QtTest>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "system/externalcommand.h"
#include "shell/korvalinth.h"
#include "testsupport.h"

class RunnersTest : public QObject
{
    Q_OBJECT

private slots:
    void argumentsArriveUnchanged();
    void outputStopsAtNul();
    void outputIsUtf8();
    void missingProgram();
    void exitStatusReported();
    void environmentSettings();
    void inputOnStdin();
    void keptOutputIsCapped();
    void timeLimitKills();
    void windowKeepsHandlingEvents();
    void findRequiredCommand();
};

void RunnersTest::argumentsArriveUnchanged()
{
    const QStringList args = {"a b", "", "q'uote", "d\"quote", "$HOME", "`id`", "-n", "*", "x\ty"};
    const QString out = runExternalCommand("/usr/bin/printf", QStringList{"[%s]\\n"} + args);
    QStringList expected;
    for (const QString &a : args)
        expected << "[" + a + "]";
    QCOMPARE(out, expected.join('\n') + '\n');
    // An empty argument list runs the bare program.
    QCOMPARE(runExternalCommand("sync"), QString());
}

void RunnersTest::outputStopsAtNul()
{
    QCOMPARE(runExternalCommand("/usr/bin/printf", {"ab\\0cd"}), QString("ab"));
}

void RunnersTest::outputIsUtf8()
{
    // Mount points and file names with letters beyond ASCII survive.
    QCOMPARE(runExternalCommand("/usr/bin/printf", {"%s", "/media/Gr\u00fc\u00dfe \u65e5\u672c"}),
             QString("/media/Gr\u00fc\u00dfe \u65e5\u672c"));
}

void RunnersTest::missingProgram()
{
    QCOMPARE(runExternalCommand("/nonexistent/program", {"x"}), QString());
    const CommandResult r = runCommand("/nonexistent/program");
    QVERIFY(!r.started);
    QVERIFY(!r.succeeded());
}

void RunnersTest::exitStatusReported()
{
    const CommandResult r = runCommand("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"});
    QVERIFY(r.started);
    QCOMPARE(r.exitCode, 3);
    QVERIFY(!r.succeeded());
    QCOMPARE(r.output, QString("out\n"));
    QCOMPARE(r.errorOutput, QString("err\n"));
    QCOMPARE(r.combinedOutput(), QString("out\nerr"));
    QVERIFY(runCommand("/bin/true").succeeded());
}

void RunnersTest::environmentSettings()
{
    // A setting of the command's own goes over this process's environment,
    // which it otherwise keeps; a text without "=" sets nothing.
    qputenv("KVL_KEPT", "kept");
    qputenv("TZ", "Europe/Berlin");
    CommandOptions options;
    options.environment << "TZ=UTC0"
                        << "KVL_NEW=a=b"
                        << "NOVALUE";
    const CommandResult r = runCommand("/bin/sh", {"-c", "echo \"$TZ|$KVL_KEPT|$KVL_NEW|${NOVALUE-unset}\""}, options);
    QCOMPARE(r.output, QString("UTC0|kept|a=b|unset\n"));
    QCOMPARE(runCommand("/bin/sh", {"-c", "echo \"$TZ\""}).output, QString("Europe/Berlin\n"));
    qunsetenv("TZ");
    qunsetenv("KVL_KEPT");
}

void RunnersTest::inputOnStdin()
{
    // Every line arrives, then end of file; text goes out in the local
    // encoding, and nothing after a NUL is sent.
    QCOMPARE(runExternalCommandWithInput("/bin/cat", {}, "n\np\n1\n\nw\n"), QString("n\np\n1\n\nw\n"));
    QCOMPARE(runExternalCommandWithInput("/usr/bin/wc", {"-l"}, "a\nb\nc\n").trimmed(), QString("3"));
    QCOMPARE(runExternalCommandWithInput("/bin/cat", {}, QString::fromUtf8("caf\u00e9 \u20ac") + QChar(0) + "gone"),
             QString::fromUtf8("caf\u00e9 \u20ac"));
    // Without input a command that reads its standard input sees end of file.
    QCOMPARE(runExternalCommand("/bin/cat"), QString());
}

void RunnersTest::keptOutputIsCapped()
{
    // More error output than is kept: the command still runs to its end (it
    // never blocks on a full pipe) and the rest of what it says arrives.
    const CommandResult r = runCommand("/bin/sh", {"-c", "head -c 3000000 /dev/zero | tr '\\0' e >&2; echo done"});
    QVERIFY(r.succeeded());
    QVERIFY(r.truncated);
    QCOMPARE(r.errorOutput.size(), maxKeptErrorBytes);
    QCOMPARE(r.output, QString("done\n"));
    QVERIFY(!runCommand("/bin/echo", {"short"}).truncated);
}

void RunnersTest::timeLimitKills()
{
    CommandOptions options;
    options.timeoutMs = 3000;
    QElapsedTimer clock;
    clock.start();
    const CommandResult r = runCommand("/bin/sh", {"-c", "echo early; exec sleep 60"}, options);
    QVERIFY2(clock.elapsed() < 30000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(r.started);
    QVERIFY(r.crashed);
    QVERIFY(!r.succeeded());
    QCOMPARE(r.output, QString("early\n"));
}

void RunnersTest::windowKeepsHandlingEvents()
{
    int ticks = 0;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    runExternalCommand("/bin/sleep", {"0.5"});
    QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
}

void RunnersTest::findRequiredCommand()
{
    korvalinth w;
    QVERIFY(QFile::exists(w.findRequiredCommand("sh", "either", "dash")));
    QCOMPARE(w.findRequiredCommand("no-such-command-kvl", "either", "silent"), QString());

    // A missing command that is not silent: one warning, then the bare name.
    MessageBoxAnswer seen;
    answerNextMessageBox(QMessageBox::Ok, &seen);
    QCOMPARE(w.findRequiredCommand("no-such-command-kvl", "either", "util-linux"), QString("no-such-command-kvl"));
    QVERIFY(seen.seen);
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.title, QString("no-such-command-kvl not found"));
    QCOMPARE(
        seen.text,
        QString(
            "no-such-command-kvl not found. This is required for either install mode.\nInstall the \"util-linux\" package or your distribution's equivalent."));
}

QTEST_MAIN(RunnersTest)
#include "test_runners.moc"
