// Kernel options rewritten for the target: the rules on their own with a
// recorded label reader and writer, and the window's adaptation on real ext4
// and FAT file systems.
#include <QtTest>

#include "testsupport.h"
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "drives/kerneloptions.h"
#include "image/menureaders.h"
#include "shell/korvalinth.h"

// Feeds option strings to adaptOptionsToTarget() and korvalinth::adaptKernelOptions() and compares
// the rewritten string, the target's label and its root device spec. The rules table uses a
// KernelOptionTarget whose readLabel and writeLabel are lambdas that log their calls, so a row
// also fixes which volume accesses happen and in what order. The call changes the target it is
// given, and labelWrittenOncePerRun() relies on that by keeping one target over three calls. The
// ext4 and FAT tests go through prepareWindow() first and read the label back from an image file.
class KernelOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void labelWrittenOncePerRun();
    void windowOnExt4();
    void windowOnFat();
    void windowWithoutTarget();
};

void KernelOptionsTest::rules_data()
{
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("label");  // targetLabel before
    QTest::addColumn<QString>("spec");   // rootDeviceSpec before
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("usb");
    QTest::addColumn<QString>("readsAs");  // what the label reader returns
    QTest::addColumn<bool>("upperCases");  // the label writer upper-cases
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("labelAfter");
    QTest::addColumn<QString>("specAfter");
    QTest::addColumn<QStringList>("calls");

    const QString uuid = QStringLiteral("UUID=1234-ABCD");
    const QString dev = QStringLiteral("/dev/sdb1");

    // The reader would answer None, yet no call is expected: the label is looked up when an option
    // needs it, not for every string.
    QTest::newRow("nothing to rewrite, trimmed") << "  quiet splash  "
                                                 << "" << uuid << dev << true << "None" << false << "quiet splash"
                                                 << "" << uuid << QStringList();
    QTest::newRow("empty") << ""
                           << "" << uuid << dev << true << "None" << false << ""
                           << "" << uuid << QStringList();
    // An empty label leads to a read, the answer None counts as unlabelled, and on a USB drive the
    // option's value is then written. The value ends at the blank, so ARCH_2020 is written without
    // quiet.
    QTest::newRow("archisolabel with further options on an unlabelled USB drive")
        << "archisolabel=ARCH_2020 quiet"
        << "" << uuid << dev << true << "None" << false << "archisolabel=ARCH_2020 quiet"
        << "ARCH_2020" << uuid << QStringList{"read /dev/sdb1", "write /dev/sdb1 ARCH_2020"};
    QTest::newRow("archisolabel as the last option")
        << " initrd=x archisolabel=ARCH "
        << "None" << uuid << dev << true << "None" << false << "initrd=x archisolabel=ARCH"
        << "ARCH" << uuid << QStringList{"read /dev/sdb1", "write /dev/sdb1 ARCH"};
    // The label sent is arch_x, but the writer returns ARCH_X, and that answer goes into the
    // option, the label and the spec, where LABEL=None becomes LABEL=ARCH_X.
    QTest::newRow("archisolabel takes the label the volume has afterwards")
        << "archisolabel=arch_x"
        << ""
        << "LABEL=None" << dev << true << "None" << true << "archisolabel=ARCH_X"
        << "ARCH_X"
        << "LABEL=ARCH_X" << QStringList{"read /dev/sdb1", "write /dev/sdb1 arch_x"};
    QTest::newRow("archisolabel on the hard disk: read, never written")
        << "archisolabel=ARCH quiet"
        << "" << uuid << "/dev/sda1" << false << "None" << false << "archisolabel=None quiet"
        << "None" << uuid << QStringList{"read /dev/sda1"};
    QTest::newRow("archisolabel and a label read from the drive")
        << "archisolabel=ARCH"
        << "" << uuid << dev << true << "STICK" << false << "archisolabel=STICK"
        << "STICK" << uuid << QStringList{"read /dev/sdb1"};
    QTest::newRow("labelled USB drive: nothing written")
        << "archisolabel=ARCH root=LABEL=ARCH x"
        << "STICK" << uuid << dev << true << "None" << false << "archisolabel=STICK root=UUID=1234-ABCD x"
        << "STICK" << uuid << QStringList();
    // The spec LABEL=None cannot name the drive, so the drive is given the fixed label LIVE and
    // Foo is dropped. There is no read before this write, unlike with archisolabel.
    QTest::newRow("CDLABEL root on an unlabelled drive named by label")
        << "root=CDLABEL=Foo quiet"
        << "None"
        << "LABEL=None" << dev << true << "None" << false << "root=LABEL=LIVE quiet"
        << "LIVE"
        << "LABEL=LIVE" << QStringList{"write /dev/sdb1 LIVE"};
    QTest::newRow("root=LABEL on an unlabelled hard disk named by label is labelled too")
        << "root=LABEL=x"
        << "None"
        << "LABEL=None"
        << "/dev/sda1" << false << "None" << false << "root=LABEL=LIVE"
        << "LIVE"
        << "LABEL=LIVE" << QStringList{"write /dev/sda1 LIVE"};
    QTest::newRow("no LIVE label for a drive named by UUID")
        << "root=LABEL=x"
        << "None" << uuid << dev << true << "None" << false << "root=UUID=1234-ABCD"
        << "None" << uuid << QStringList();
    QTest::newRow("live:CDLABEL, worked example")
        << "root=live:CDLABEL=Fedora-Live rootfstype=iso9660 rd.live.image"
        << "STICK" << uuid << dev << true << "None" << false << "root=live:UUID=1234-ABCD rootfstype=auto rd.live.image"
        << "STICK" << uuid << QStringList();
    QTest::newRow("live:CDLABEL on an unlabelled drive named by label")
        << "root=live:CDLABEL=F"
        << ""
        << "LABEL=None" << dev << true << "None" << false << "root=live:LABEL=LIVE"
        << "LIVE"
        << "LABEL=LIVE" << QStringList{"write /dev/sdb1 LIVE"};
    QTest::newRow("every LABEL root replaced, other roots kept")
        << "root=/dev/sda1 root=UUID=9 root=LABEL=a root=CDLABEL=b"
        << "L" << uuid << dev << true << "None" << false
        << "root=/dev/sda1 root=UUID=9 root=UUID=1234-ABCD root=UUID=1234-ABCD"
        << "L" << uuid << QStringList();
    QTest::newRow("media and file-system types")
        << "rootfstype=iso9660 theme:sabayon pmedia=cd pmedia=cd"
        << "L" << uuid << dev << true << "None" << false
        << "rootfstype=auto theme:sabayon cdroot_type=vfat pmedia=usbflash pmedia=usbflash"
        << "L" << uuid << QStringList();
    // The addition does not look for an existing cdroot_type=vfat, so options that have been
    // rewritten once gain another copy with each further pass.
    QTest::newRow("sabayon rewrite is not idempotent")
        << "theme:sabayon cdroot_type=vfat"
        << "L" << uuid << dev << true << "None" << false << "theme:sabayon cdroot_type=vfat cdroot_type=vfat"
        << "L" << uuid << QStringList();
    QTest::newRow("other letter case untouched")
        << "ROOT=LABEL=x Root=CDLABEL=y ROOTFSTYPE=iso9660 Archisolabel=z PMEDIA=cd"
        << "" << uuid << dev << true << "None" << false
        << "ROOT=LABEL=x Root=CDLABEL=y ROOTFSTYPE=iso9660 Archisolabel=z PMEDIA=cd"
        << "" << uuid << QStringList();
    // Inside a regular expression's replacement text, \1 would stand for a captured group, so the
    // label has to go in literally. The row also fixes the order: archisolabel labels the drive
    // first, and root=LABEL=q then gets the new label instead of LIVE.
    QTest::newRow("labels are values, not patterns")
        << "archisolabel=A\\1$0&x root=LABEL=q"
        << ""
        << "LABEL=None" << dev << true << "None" << false << "archisolabel=A\\1$0&x root=LABEL=A\\1$0&x"
        << "A\\1$0&x"
        << "LABEL=A\\1$0&x" << QStringList{"read /dev/sdb1", "write /dev/sdb1 A\\1$0&x"};
    // An empty device rules out reading and writing even though usb is true, but the rewrites that
    // need no device, rootfstype and pmedia, still apply.
    QTest::newRow("no target yet: label and root options stay")
        << "root=LABEL=X archisolabel=Y rootfstype=iso9660 root=live:CDLABEL=Z pmedia=cd"
        << ""
        << ""
        << "" << true << "None" << false
        << "root=LABEL=X archisolabel=Y rootfstype=auto root=live:CDLABEL=Z pmedia=usbflash"
        << ""
        << "" << QStringList();
}

void KernelOptionsTest::rules()
{
    QFETCH(QString, options);
    QFETCH(QString, label);
    QFETCH(QString, spec);
    QFETCH(QString, device);
    QFETCH(bool, usb);
    QFETCH(QString, readsAs);
    QFETCH(bool, upperCases);
    QFETCH(QString, expected);
    QFETCH(QString, labelAfter);
    QFETCH(QString, specAfter);
    QFETCH(QStringList, calls);

    QStringList seen;
    KernelOptionTarget target;
    target.label = label;
    target.rootDeviceSpec = spec;
    target.device = device;
    target.usbDrive = usb;
    target.readLabel = [&](const QString &d) {
        seen << QStringLiteral("read ") + d;
        return readsAs;
    };
    // Both values go in with one arg() call, so a label holding a percent sign and a digit is not
    // taken for a placeholder. The return value stands for the label the volume really has.
    target.writeLabel = [&](const QString &d, const QString &l) {
        seen << QStringLiteral("write %1 %2").arg(d, l);
        return upperCases ? l.toUpper() : l;
    };
    QCOMPARE(adaptOptionsToTarget(options, target), expected);
    QCOMPARE(target.label, labelAfter);
    QCOMPARE(target.rootDeviceSpec, specAfter);
    QCOMPARE(seen, calls);
}

void KernelOptionsTest::labelWrittenOncePerRun()
{
    QStringList seen;
    KernelOptionTarget target;
    target.rootDeviceSpec = QStringLiteral("UUID=1");
    target.device = QStringLiteral("/dev/sdc1");
    target.usbDrive = true;
    // The reader answers None even after a write, so a later FIRST can come only from
    // target.label.
    target.readLabel = [&](const QString &) {
        seen << QStringLiteral("read");
        return QStringLiteral("None");
    };
    target.writeLabel = [&](const QString &, const QString &l) {
        seen << QStringLiteral("write ") + l;
        return l;
    };
    QCOMPARE(adaptOptionsToTarget(QStringLiteral("quiet archisolabel="), target),
             QStringLiteral("quiet archisolabel=None"));
    QCOMPARE(seen, QStringList({"read"}));  // an empty value labels nothing
    // None from the first call still counts as unlabelled, so the volume is read again before
    // FIRST is written. The next call finds FIRST in the target and drops SECOND without a read or
    // a write.
    QCOMPARE(adaptOptionsToTarget(QStringLiteral("archisolabel=FIRST"), target), QStringLiteral("archisolabel=FIRST"));
    QCOMPARE(adaptOptionsToTarget(QStringLiteral("archisolabel=SECOND"), target), QStringLiteral("archisolabel=FIRST"));
    QCOMPARE(seen, QStringList({"read", "read", "write FIRST"}));
}

namespace {

// Searches the listed directories instead of PATH, which often lacks the sbin ones for ordinary
// users. The result is empty when the tool is in none of them.
QString tool(const char *name)
{
    const QString path =
        QStandardPaths::findExecutable(QLatin1String(name), {"/usr/sbin", "/sbin", "/usr/bin", "/bin"});
    return path;
}

// True only for a program that started, ended within 60 seconds, did not crash and returned 0. The
// exit status is tested before the exit code because the code means nothing after a crash.
bool run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(program, args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The tool paths are set before makeRootDeviceSpec() is called, so that they are in place for
// whatever it runs. Both callers pass a plain image file as the device, so no block device is
// needed.
void prepareWindow(korvalinth &w, const QString &device)
{
    w.blkidPath = tool("blkid");
    w.e2labelPath = tool("e2label");
    w.mlabelPath = tool("mlabel");
    w.targetDevice = device;
    w.targetKind = korvalinth::tr("USB Drive");
    w.rootDeviceSpec = w.makeRootDeviceSpec(device);
}

}  // namespace

void KernelOptionsTest::windowOnExt4()
{
    KVL_REQUIRE_TOOLS("mke2fs", "e2label", "blkid");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("ext4.img"));
    // The -F option makes mke2fs accept a plain file, which it creates with the given size of 8
    // MiB.
    QVERIFY(run(tool("mke2fs"), {"-q", "-F", "-t", "ext4", image, "8M"}));

    korvalinth w;
    prepareWindow(w, image);
    QVERIFY(w.rootDeviceSpec.startsWith(QLatin1String("UUID=")));
    const QString uuidSpec = w.rootDeviceSpec;

    QCOMPARE(w.adaptKernelOptions(QStringLiteral("archisobasedir=arch archisolabel=ARCH_202301 quiet")),
             QStringLiteral("archisobasedir=arch archisolabel=ARCH_202301 quiet"));
    QCOMPARE(w.targetLabel, QStringLiteral("ARCH_202301"));
    // Read from the image itself, which shows that the label reached the volume and not just the
    // window's member.
    QCOMPARE(w.readVolumeLabel(image), QStringLiteral("ARCH_202301"));
    QCOMPARE(w.adaptKernelOptions(QStringLiteral("root=live:CDLABEL=Fedora rootfstype=iso9660 archisolabel=X")),
             QStringLiteral("root=live:%1 rootfstype=auto archisolabel=ARCH_202301").arg(uuidSpec));
    QCOMPARE(w.readVolumeLabel(image), QStringLiteral("ARCH_202301"));
}

void KernelOptionsTest::windowOnFat()
{
    KVL_REQUIRE_TOOLS("mkfs.fat", "mlabel", "blkid");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("fat.img"));
    // -C creates the image file, and 8192 counts blocks of 1024 bytes, which gives 8 MiB.
    QVERIFY(run(tool("mkfs.fat"), {"-C", image, "8192"}));

    // mlabel stores FAT labels in capitals: the options get the label the
    // volume really has.
    korvalinth w;
    prepareWindow(w, image);
    QCOMPARE(w.adaptKernelOptions(QStringLiteral("archisolabel=arch_2023 cow_spacesize=1G")),
             QStringLiteral("archisolabel=ARCH_2023 cow_spacesize=1G"));
    QCOMPARE(w.readVolumeLabel(image), QStringLiteral("ARCH_2023"));
    QCOMPARE(w.targetLabel, QStringLiteral("ARCH_2023"));
}

void KernelOptionsTest::windowWithoutTarget()
{
    // Options read from a file the user chose, before any run: no label
    // command runs (it would read every device of the machine).
    korvalinth w;
    w.blkidPath = QStringLiteral("/nonexistent/blkid");
    QCOMPARE(w.adaptKernelOptions(QStringLiteral(" root=LABEL=X archisolabel=Y rootfstype=iso9660 ")),
             QStringLiteral("root=LABEL=X archisolabel=Y rootfstype=auto"));
    QVERIFY(w.targetLabel.isEmpty());
    QVERIFY(w.rootDeviceSpec.isEmpty());
}

// Supplies main() with the application object that the window needs. The moc include below is
// required because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(KernelOptionsTest)
#include "test_kerneloptions.moc"
