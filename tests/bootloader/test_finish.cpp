// The finishing step: persistence file formatted by the real mke2fs, the
// size limit of FAT, and the final page with and without failures.
#include <QtTest>

#include "system/externalcommand.h"
#include "shell/korvalinth.h"
#include "bootloader/records.h"
#include "bootloader/finish.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

namespace {

// Runs the finishing step of a korvalinth object on a temporary directory that takes the place of
// the target drive. The helper sets the fields and step labels that earlier steps would have left,
// so it has to run before a test adjusts the size, kind or failures and starts the step. Results
// are then read from three places: the run report, the texts and enabled layers of the form, and
// the files on disk.
void prepare(korvalinth &w, const QString &dir)
{
    w.bootFilesDir = dir + "/";
    w.targetKind = w.tr("USB Drive");
    w.targetIsExtFs = true;
    w.targetDevice = "/dev/sdz1";
    w.mke2fsPath = "/usr/sbin/mke2fs";
    w.currentStepMarker = "(Current)";
    w.doneStepMarker = "(Done)";
    w.form()->sdesc3->setText("<b>3. Installing Bootloader (Current)</b>");
    w.form()->sdesc4->setText("4. Installation Complete");
}

}  // namespace

class FinishTest : public QObject
{
    Q_OBJECT

private slots:
    void persistenceFileIsFormatted();
    void persistenceNames();
    void fatSizeLimitRefusedBeforeWriting();
    void failedWriteNamesItsReason();
    void finalPage_data();
    void finalPage();
    void finalPageNamesKeptSystemFiles();
};

void FinishTest::persistenceFileIsFormatted()
{
    QTemporaryDir dir;
    korvalinth w;
    prepare(w, dir.path());
    w.persistenceSizeMiB = 8;
    // An existing file is replaced, never extended.
    {
        // The old file is 12 MiB, larger than the 8 MiB asked for, so the size check further down
        // fails if old content survives. The block closes the file and flushes it before the step
        // starts.
        QFile old(dir.path() + "/casper-rw");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(12 * 1048576, 'x'));
    }
    w.finishInstallation();
    QVERIFY2(w.runReport.failures.isEmpty(), qPrintable(w.runReport.failures.join('\n')));
    const QString file = dir.path() + "/casper-rw";
    QCOMPARE(QFileInfo(file).size(), qint64(8 * 1048576));
    // With /dev/null as its cache file, blkid has to probe the file itself instead of repeating an
    // earlier answer.
    const CommandResult r = runCommand("blkid", {"-c", "/dev/null", "-o", "value", "-s", "TYPE", file});
    QCOMPARE(r.output.trimmed(), QString("ext2"));
    QCOMPARE(w.form()->sdesc3->text(), QString("3. Installing Bootloader (Done)"));
    QCOMPARE(w.form()->sdesc4->text(), QString("<b>4. Installation Complete (Current)</b>"));
}

void FinishTest::persistenceNames()
{
    // A folder name counts only together with the flag: without the flag "slax" is ignored, and
    // with the flag an empty name falls back to casper-rw.
    QCOMPARE(persistenceFileName(false, "slax"), QString("casper-rw"));
    QCOMPARE(persistenceFileName(true, ""), QString("casper-rw"));
    QCOMPARE(persistenceFileName(true, "slax"), QString("slax/persistence/slax.save"));
}

void FinishTest::fatSizeLimitRefusedBeforeWriting()
{
    QTemporaryDir dir;
    korvalinth w;
    prepare(w, dir.path());
    w.targetIsExtFs = false;  // a FAT stick
    // 4096 MiB are 4294967296 bytes, one more than the largest file FAT32 can hold, which makes
    // 4095 the largest whole number of MiB.
    w.persistenceSizeMiB = 4096;
    QVERIFY(!w.writePersistenceFile());
    QCOMPARE(w.runReport.failures.size(), 1);
    QVERIFY(w.runReport.failures.first().contains("4096"));
    QVERIFY(!QFileInfo::exists(dir.path() + "/casper-rw"));
    QCOMPARE(largestPersistenceMiB(true), 4095);
    QCOMPARE(largestPersistenceMiB(false), 0);
}

// A write that fails (here beyond the process's file-size limit, as on a
// full drive) is reported with its reason, and the partial file goes.
void FinishTest::failedWriteNamesItsReason()
{
    QTemporaryDir dir;
    korvalinth w;
    prepare(w, dir.path());
    w.persistenceSizeMiB = 8;
    struct rlimit old;
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &old) == 0);
    // The default action of SIGXFSZ ends the process. Once it is ignored, the write beyond the
    // limit fails with EFBIG instead, so this has to come before the write.
    const sighandler_t oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit goes down. The hard limit stays, so the process may raise the soft one
    // again afterwards without privileges.
    small.rlim_cur = 3 * 1048576;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    // The result is kept and checked only after limit and handler are restored, because a failing
    // QVERIFY returns at once and would leave the small limit to the tests that follow.
    const bool ok = w.writePersistenceFile();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    QVERIFY(!ok);
    QCOMPARE(w.runReport.failures.size(), 1);
    const QString failure = w.runReport.failures.first();
    QVERIFY2(failure.contains("(3 of 8 MiB)") && failure.contains(QString::fromLocal8Bit(strerror(EFBIG)))
                 && !failure.contains("Unknown error"),
             qPrintable(failure));
    QVERIFY(!QFileInfo::exists(dir.path() + "/casper-rw"));
}

void FinishTest::finalPage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("expected");
    QTest::newRow("usb") << "USB Drive"
                         << ""
                         << "After rebooting, select the USB boot option in the BIOS boot menu.";
    QTest::newRow("hard disk") << "Hard Disk"
                               << ""
                               << "After rebooting, select the Korvalinth menu entry to boot.";
    // "<output>" has to come back from toPlainText unchanged; if the page took the failure for
    // markup, the word would vanish as an unknown tag.
    QTest::newRow("failure") << "USB Drive"
                             << "syslinux could not be installed on /dev/sdz1.\n<output>"
                             << "The installation did not complete:\nsyslinux could not be installed on "
                                "/dev/sdz1.\n<output>";
}

void FinishTest::finalPage()
{
    QFETCH(QString, kind);
    QFETCH(QString, failure);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    korvalinth w;
    prepare(w, dir.path());
    w.targetKind = w.tr(kind.toUtf8().constData());
    // The failure is put in before the call, as one left by an earlier step. The page must switch
    // to its last layer all the same and show the failure in place of the reboot advice.
    if (!failure.isEmpty())
        w.runReport.failures.append(failure);
    w.finishInstallation();
    QCOMPARE(w.form()->rebootmsgtext->toPlainText(), expected);
    QVERIFY(!w.form()->progresslayer->isEnabled());
    QVERIFY(w.form()->rebootlayer->isEnabled());
    QVERIFY(!QFileInfo::exists(dir.path() + "/casper-rw"));
}

void FinishTest::finalPageNamesKeptSystemFiles()
{
    QTemporaryDir dir;
    korvalinth w;
    prepare(w, dir.path());
    w.targetKind = w.tr("Hard Disk");
    // Files left alone are no failure: the page keeps the advice for a hard disk and adds their
    // names to it.
    w.runReport.skippedSystemFiles = QStringList{"/etc/passwd", "/usr/bin/env"};
    w.finishInstallation();
    const QString text = w.form()->rebootmsgtext->toPlainText();
    QVERIFY2(text.contains("select the Korvalinth menu entry to boot")
                 && text.contains("not written, because the system has files of its own")
                 && text.contains("/etc/passwd") && text.contains("/usr/bin/env"),
             qPrintable(text));
}

// The form consists of widgets, so this test needs a full QApplication, unlike the guiless ones.
QTEST_MAIN(FinishTest)
#include "test_finish.moc"
