// The run's report: failures with their command output, entries named once,
// and the lines as the final page shows them.
#include <QtTest>

#include "shell/runreport.h"

class TestRunReport : public QObject
{
    Q_OBJECT

private slots:
    void failuresCarryTheirOutput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no output") << QString() << QStringLiteral("syslinux failed");
        // Output of nothing but whitespace counts as none, so no empty line follows the message.
        QTest::newRow("blank output") << QStringLiteral(" \n\t") << QStringLiteral("syslinux failed");
        QTest::newRow("output trimmed") << QStringLiteral("\n  bad sector\n")
                                        << QStringLiteral("syslinux failed\nbad sector");
    }
    void failuresCarryTheirOutput()
    {
        QFETCH(QString, output);
        QFETCH(QString, expected);
        RunReport report;
        // A fresh report counts as completed; a single failure turns that round.
        QVERIFY(report.completed());
        report.addFailure(QStringLiteral("syslinux failed"), output);
        QCOMPARE(report.failures, QStringList{expected});
        QVERIFY(!report.completed());
    }

    void entriesAreNamedOnce()
    {
        RunReport report;
        // The second a/x must be dropped and the order of first mention kept. Each name goes to
        // all three lists, so being in one must not keep it out of another.
        for (const char *entry : {"a/x", "b/y", "a/x"}) {
            report.addUnplacedEntry(QLatin1String(entry));
            report.addRefusedEntry(QLatin1String(entry));
            report.addSkippedSystemFile(QLatin1String(entry));
        }
        QCOMPARE(report.unplacedEntries, (QStringList{"a/x", "b/y"}));
        QCOMPARE(report.refusedEntries, (QStringList{"a/x", "b/y"}));
        QCOMPARE(report.skippedSystemFiles, (QStringList{"a/x", "b/y"}));
    }

    void linesAreShownAsText()
    {
        // Escaping has to come before the newline becomes a line break tag, or that tag would be
        // escaped as well.
        QCOMPARE(reportLineHtml(QStringLiteral("<b>a&b</b>\n\"c\"")),
                 QStringLiteral("&lt;b&gt;a&amp;b&lt;/b&gt;<br/>&quot;c&quot;"));
    }
};

// No widget is made here, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestRunReport)
#include "test_runreport.moc"
