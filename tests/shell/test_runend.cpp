// The end of a run: the exitstatus lines, the final page, and what a run that
// ends writes and exits with (run in a child process).
#include <QtTest>
#include <QApplication>
#include <QTextBrowser>

#include "shell/runend.h"

#include <cstdio>
#include <cstdlib>

// QTest::addColumn and QFETCH carry the outcome in a QVariant, which needs the type declared.
Q_DECLARE_METATYPE(RunOutcome)

namespace {

void noteExitHandler()
{
    std::printf("exit handler ran\n");
}

// The child: ends the run named by KVL_RUNEND_CHILD with two lines on
// standard error, one of them with control characters.
int childRun()
{
    // Registered before endRun(), so its line in the output proves that the process left through
    // exit(), which runs such handlers, and not through _exit() or abort().
    std::atexit(noteExitHandler);
    const QByteArray which = qgetenv("KVL_RUNEND_CHILD");
    // An unmatched name falls through to InstallFailed; the "install" row gets its outcome this
    // way.
    const RunOutcome outcome = which == "success" ? RunOutcome::Success
        : which == "complete"                     ? RunOutcome::DownloadComplete
        : which == "download"                     ? RunOutcome::DownloadFailed
                                                  : RunOutcome::InstallFailed;
    std::printf("before\n");
    // There is no return statement here, so endRun() must end the process. The escape and bell
    // bytes have to come out as visible \x1b and \x07, while tab and newline pass unchanged.
    endRun(outcome, {QStringLiteral("first\x1b]0;title\x07 line"), QStringLiteral("second\tline\nwith a break")});
}

}  // namespace

class RunEndTest : public QObject
{
    Q_OBJECT

private slots:
    void outcomes_data();
    void outcomes();
    void finalPageShowsPlainText();
};

void RunEndTest::outcomes_data()
{
    QTest::addColumn<RunOutcome>("outcome");
    QTest::addColumn<QString>("child");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("status");
    QTest::newRow("success") << RunOutcome::Success << "success" << QByteArray("exitstatus:success") << 0;
    QTest::newRow("install failed") << RunOutcome::InstallFailed << "install" << QByteArray("exitstatus:installfailed")
                                    << 1;
    QTest::newRow("download complete") << RunOutcome::DownloadComplete << "complete"
                                       << QByteArray("exitstatus:downloadcomplete") << 0;
    QTest::newRow("download failed") << RunOutcome::DownloadFailed << "download"
                                     << QByteArray("exitstatus:downloadfailed") << 1;
}

// Compares the two mappings in this process, then starts this same executable as a child, because
// endRun() would end the test itself.
void RunEndTest::outcomes()
{
    QFETCH(RunOutcome, outcome);
    QFETCH(QString, child);
    QFETCH(QByteArray, line);
    QFETCH(int, status);
    QCOMPARE(QByteArray(exitStatusLine(outcome)), line);
    QCOMPARE(exitStatusCode(outcome), status);

    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KVL_RUNEND_CHILD", child);
    run.setProcessEnvironment(env);
    run.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(run.waitForFinished(30000));
    // After a crash the exit code means nothing, so the way the child ended is checked first.
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), status);
    // The exit handlers run, after the exitstatus line.
    QCOMPARE(run.readAllStandardOutput(), "before\n" + line + "\nexit handler ran\n");
    QCOMPARE(run.readAllStandardError(), QByteArray("first\\x1b]0;title\\x07 line\nsecond\tline\nwith a break\n"));
}

void RunEndTest::finalPageShowsPlainText()
{
    QWidget progress;
    QWidget final;
    // Declared after its parent, so it is destroyed first and is no longer among the children that
    // final deletes.
    QTextBrowser message(&final);
    // Shown first, as a page that was never visible would pass the check below anyway.
    progress.show();
    showFinalPage(&progress, &final, &message, QStringLiteral("<b>not bold</b>"));
    QVERIFY(!progress.isVisible() && !progress.isEnabled());
    QVERIFY(final.isVisible() && final.isEnabled());
    // Read as HTML, the message would come back as "not bold", without its tags.
    QCOMPARE(message.toPlainText(), QStringLiteral("<b>not bold</b>"));
}

int main(int argc, char **argv)
{
    // Decided before any test starts: the child would otherwise run the tests again and start
    // children of its own.
    if (qEnvironmentVariableIsSet("KVL_RUNEND_CHILD")) {
        // No window system: nothing else reaches standard error.
        QCoreApplication app(argc, argv);
        return childRun();
    }
    QApplication app(argc, argv);
    RunEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_runend.moc"
