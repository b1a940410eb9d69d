// End to end on the test machine (tests/bench): the program unpacks an
// isolinux ISO onto a FAT32 USB partition in the guest, and the stick it made
// boots the image's kernel and initrd with the image's own kernel options.
#include <QtTest>

#include "test_archive_fixture.h"

class UnpackBootTest : public QObject
{
    Q_OBJECT

    QString benchDir = QStringLiteral(KVL_BINARY_DIR "/bench");
    QString benchSrc = QStringLiteral(KVL_SOURCE_DIR "/tests/bench");

    // Runs a bench script; returns its exit status (-1: it did not run).
    int bench(const QString &script, const QStringList &args, QByteArray *output = nullptr)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("KVL_BENCH_DIR", benchDir);
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(benchSrc + "/" + script, args);
        if (!p.waitForFinished(900000) || p.exitStatus() != QProcess::NormalExit)
            return -1;
        const QByteArray out = p.readAll();
        if (output)
            *output = out;
        if (p.exitCode() != 0)
            qWarning("%s exited %d:\n%s", qPrintable(script), p.exitCode(), out.right(3000).constData());
        return p.exitCode();
    }

private slots:
    void isolinuxIsoOntoFat32Stick();
};

void UnpackBootTest::isolinuxIsoOntoFat32Stick()
{
    KVL_REQUIRE_TOOLS("xorriso", "sfdisk", "mkfs.vfat", "mtype", "qemu-system-x86_64");
    const QString program = qEnvironmentVariable("KVL_PROGRAM");
    QVERIFY2(QFileInfo(program).isExecutable(), "KVL_PROGRAM names no program");
    const int setup = bench("bench-setup", {"--cache", benchDir});
    if (setup == 77) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("the test machine cannot run here");
        QSKIP("the test machine cannot run here");
    }
    QCOMPARE(setup, 0);

    // The guest sees this machine's root, so the files live in the build tree.
    QDir().mkpath(benchDir + "/runs");
    QTemporaryDir work(benchDir + "/runs/unpack-boot.XXXXXX");
    QVERIFY(work.isValid());
    const QString tree = work.path() + "/tree";
    QVERIFY(QDir().mkpath(tree + "/isolinux"));
    QVERIFY(QDir().mkpath(tree + "/live"));
    QVERIFY(QFile::copy("/usr/lib/ISOLINUX/isolinux.bin", tree + "/isolinux/isolinux.bin"));
    QVERIFY(QFile::copy(benchDir + "/vmlinuz", tree + "/live/vmlinuz"));
    QVERIFY(QFile::copy(benchDir + "/marker-initrd.gz", tree + "/live/initrd.gz"));
    QVERIFY(writeFile(tree + "/isolinux/isolinux.cfg",
                      "default live\nlabel live\n  menu label Live system\n  kernel /live/vmlinuz\n"
                      "  append initrd=/live/initrd.gz console=ttyS0,115200 kvl.e2e=iso\n"));
    QVERIFY(writeFile(tree + "/docs/readme.txt", "read me\n"));
    const QString iso = work.path() + "/live.iso";
    QVERIFY(makeIso(tree, iso, true));

    // A 96 MiB stick with one FAT32 partition from 1 MiB on.
    const QString stick = work.path() + "/usb.img";
    QVERIFY(runTool("truncate", {"-s", "96M", stick}));
    QProcess sfdisk;
    sfdisk.start("sfdisk", {"-q", stick});
    sfdisk.write("label: dos\nstart=2048, type=c\n");
    sfdisk.closeWriteChannel();
    QVERIFY(sfdisk.waitForFinished() && sfdisk.exitCode() == 0);
    QVERIFY(runTool("mkfs.vfat",
                    {"-F", "32", "-n", "KVLUSB", "--offset", "2048", stick, QString::number((96 * 2048 - 2048) / 2)}));

    // The guest names the stick's partition only at run time.
    const QString script = work.path() + "/install.sh";
    QVERIFY(writeFile(script,
                      "exec \"$1\" rootcheck=no method=diskimage isofile=\"$2\" installtype=USB "
                      "targetdrive=\"${KVL_DISK1}1\" autoinstall=yes\n"));
    QByteArray out;
    QCOMPARE(bench("guest-run",
                   {"--timeout", "400", "--disk", stick, "--mount", "1", "--", "bash", script, program, iso}, &out),
             0);
    QVERIFY2(out.contains("exitstatus:success"), out.right(2000).constData());

    // What the program left on the stick.
    QProcess mtype;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MTOOLS_SKIP_CHECK", "1");
    mtype.setProcessEnvironment(env);
    mtype.start("mtype", {"-i", stick + "@@1M", "::kvlfilel.txt"});
    QVERIFY(mtype.waitForFinished());
    const QString record = QString::fromLocal8Bit(mtype.readAllStandardOutput()).remove('\r');
    QCOMPARE(record,
             QString("docs/readme.txt\nisolinux/boot.cat\nisolinux/isolinux.bin\nisolinux/isolinux.cfg\n"
                     "live/initrd.gz\nlive/vmlinuz\n"));

    const QString log = work.path() + "/boot.log";
    QCOMPARE(bench("boot-check", {"--usb", "--log", log, stick, "KVL-BOOT-OK", "150"}), 0);
    const QByteArray serial = readFile(log);
    QVERIFY2(serial.contains("KVL-CMDLINE: BOOT_IMAGE=/kvlkern initrd=/kvlinit console=ttyS0,115200 kvl.e2e=iso"),
             serial.right(2000).constData());
}

QTEST_MAIN(UnpackBootTest)
#include "test_unpack_boot.moc"
