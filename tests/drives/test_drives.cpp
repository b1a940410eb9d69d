// Mount table, volume identifiers and the drive list: the parsers on captured
// command output, then the window's lookups on real loop devices with FAT,
// ext4 and swap file systems, and the drive list from /dev/disk/by-id links
// made in a private mount namespace.
#include "shell/korvalinth.h"
#include "drives/volumes.h"
#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <unistd.h>

namespace {

// Runs a command with an argument list; returns its standard output, or a
// null string when it did not run or failed.
QString run(const QString &program, const QStringList &args, QString *errors = nullptr)
{
    // The arguments go to the program as a list without a shell, so mount points with blanks or
    // brackets need no quoting.
    QProcess p;
    p.start(program, args);
    p.waitForFinished(-1);
    // Collected before the exit status is looked at, so a caller gets the error text in just the
    // case where it is needed.
    if (errors)
        *errors = QString::fromUtf8(p.readAllStandardError());
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // A command such as mount prints nothing when it succeeds. Turning that into an empty but not
    // null string lets callers use isNull() as the test for failure.
    return out.isNull() ? QStringLiteral("") : out;
}

// A loop device over an image file, with its partitions made visible.
struct LoopDisk
{
    QString device;
    // Milliseconds since the epoch, taken after losetup and before partx. It is handed to each
    // wait for a partition node of this disk.
    qint64 partitionsAdded = 0;
    // With partitions set, success means that the first partition's node is there. A caller that
    // needs a later partition has to wait for that node itself.
    bool attach(const QString &image, bool partitions)
    {
        // losetup picks the first free loop device and prints its name. Without trimming, the line
        // end would become part of every path built from it.
        device = run(QStringLiteral("losetup"), {QStringLiteral("-f"), QStringLiteral("--show"), image}).trimmed();
        partitionsAdded = QDateTime::currentMSecsSinceEpoch();
        if (device.isEmpty())
            return false;
        if (partitions) {
            // partx tells the kernel about the partitions, but their nodes may appear a moment
            // later. Its own result is ignored, as the wait below decides whether it worked.
            run(QStringLiteral("partx"), {QStringLiteral("-a"), device});
            return kvlWaitForPartitionNode(device + QStringLiteral("p1"), partitionsAdded);
        }
        return true;
    }
    // Clearing the name makes a second call do nothing, and so does a call after a failed or
    // missing attach.
    void detach()
    {
        if (!device.isEmpty())
            run(QStringLiteral("losetup"), {QStringLiteral("-d"), device});
        device.clear();
    }
    // Loop devices end in a digit, so the kernel puts a "p" before the partition number: part 2 of
    // /dev/loop0 is /dev/loop0p2.
    QString part(int n) const { return device + QStringLiteral("p%1").arg(n); }
};

// Takes the tools from the search path of this machine and empties volIdPath, so the lookups do
// not depend on what the window found for itself. A tool that is missing leaves its path empty.
void setUpWindowPaths(korvalinth &w)
{
    w.blkidPath = QStandardPaths::findExecutable(QStringLiteral("blkid"));
    w.volIdPath.clear();
    w.e2labelPath = QStandardPaths::findExecutable(QStringLiteral("e2label"));
    w.mlabelPath = QStandardPaths::findExecutable(QStringLiteral("mlabel"));
}

// Inside the private mount namespace: give /dev a writable layer, make the
// by-id links named in KVL_DRIVE_LINKS ("name=target;..."), and print the
// drive list for "USB Drive" and for "Hard Disk", one item per line.
int namespaceChild()
{
    const QString scratch = QString::fromLocal8Bit(qgetenv("KVL_DRIVE_SCRATCH"));
    const QString upper = scratch + QStringLiteral("/upper"), work = scratch + QStringLiteral("/work");
    // An overlay needs its upper and work directories on one file system that supports them. A
    // fresh tmpfs provides that wherever the scratch directory happens to lie.
    if (run(QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("kvlscratch"), scratch})
            .isNull())
        return 2;
    // Both directories are made after the mount; made earlier, they would be hidden beneath the
    // tmpfs.
    QDir().mkpath(upper);
    QDir().mkpath(work);
    // The real /dev stays readable as the lower layer, so the loop devices remain reachable, while
    // new links land in the tmpfs and not in the system's /dev.
    if (run(QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("overlay"), QStringLiteral("kvldev"), QStringLiteral("-o"),
             QStringLiteral("lowerdir=/dev,upperdir=%1,workdir=%2").arg(upper, work), QStringLiteral("/dev")})
            .isNull())
        return 3;
    QDir().mkpath(QStringLiteral("/dev/disk/by-id"));
    const QStringList links =
        QString::fromLocal8Bit(qgetenv("KVL_DRIVE_LINKS")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &link : links) {
        const QString name = link.section(QLatin1Char('='), 0, 0), target = link.section(QLatin1Char('='), 1);
        // mid(5) cuts off "/dev/", so "/dev/loop0p1" becomes "../../loop0p1", which leads from
        // /dev/disk/by-id back to /dev/loop0p1. Each failing step has its own exit code, which the
        // parent prints.
        if (!QFile::link(QStringLiteral("../../") + target.mid(5), QStringLiteral("/dev/disk/by-id/") + name))
            return 4;
    }

    // The window is made after the links, so everything it reads from /dev shows the prepared
    // state.
    korvalinth w;
    setUpWindowPaths(w);
    QComboBox *types = w.form()->typeselect;
    types->clear();  // refills on every change, as the user would see it
    // The first item added to an empty combo box becomes the current one, so the index is 0 from
    // here on.
    types->addItem(w.tr("Hard Disk"));
    types->addItem(w.tr("USB Drive"));
    QTextStream out(stdout);
    // The order matters: starting from index 0, going to 1 and back to 0 are both real changes
    // that refill the list. Starting with 0 would change nothing and send no signal.
    for (int index : {1, 0}) {
        types->setCurrentIndex(index);
        out << "[" << types->currentText() << "]\n";
        for (int i = 0; i < w.form()->driveselect->count(); ++i)
            out << w.form()->driveselect->itemText(i) << "\n";
    }
    return 0;
}

}  // namespace

// The parser tests work on fixed text and run anywhere. The last three tests share the two loop
// disks made in initTestCase and depend on its ready flag.
class TestDrives : public QObject
{
    Q_OBJECT

    QTemporaryDir scratch;
    LoopDisk stick;  // dos table: 1 FAT, 2 ext4, 3 swap
    LoopDisk bare;   // ext4 on the whole device, no partition table
    // Not empty only while a test has the partition mounted, so cleanupTestCase knows whether
    // there is something left to unmount.
    QString mountDir;
    // Becomes true as the last step of the set-up, so a set-up that broke off halfway counts as
    // not ready.
    bool ready = false;

private slots:
    void initTestCase();
    void cleanupTestCase();

    void mountTable_data();
    void mountTable();
    void deviceOfMountPoint_data();
    void deviceOfMountPoint();
    void blkidValues_data();
    void blkidValues();
    void driveLinkNames();
    void diskOfPartitionNames_data();
    void diskOfPartitionNames();
    void diskFromSysfs();
    void partitionListing();

    void lookupsOnRealVolumes();
    void labelsSetAndReadBack();
    void driveListFromById();
};

void TestDrives::mountTable_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("device");
    QTest::addColumn<QStringList>("points");

    // One table serves nearly all rows, so each lookup also has to pass over the awkward lines
    // meant for the others, including the empty one.
    const QString table = QStringLiteral("/dev/vda on / type ext4 (rw,relatime)\n"
                                         "proc on /proc type proc (rw,relatime)\n"
                                         "/dev/sdb1 on /media/usb type vfat (rw,nosuid)\n"
                                         "/dev/sdc1 on /mnt/stick (msdos, local)\n"
                                         "/dev/sdd1 on /media/My Stick type vfat (rw)\n"
                                         "/dev/sde1 on /media/Games on USB type ext4 (rw)\n"
                                         "/dev/sdf1 on /media/Disk (1) type vfat (rw)\n"
                                         "/dev/sdg1 on /media/Über Stick ünï type vfat (rw)\n"
                                         "/dev/sdh1\ton\t/media/tabbed\ttype\text2\t(rw)\n"
                                         "\n"
                                         "/dev/sdb1 on /media/second type vfat (rw)\n"
                                         "/dev/fuse on /media/fuse type fuse (rw)\n");
    // /dev/sdb1 is mounted twice, with other lines in between. Both places are returned in the
    // order of the output.
    QTest::newRow("linux form") << table << "/dev/sdb1" << QStringList{"/media/usb", "/media/second"};
    // Without a type word the mount point ends at the opening bracket of the options.
    QTest::newRow("form without type") << table << "/dev/sdc1" << QStringList{"/mnt/stick"};
    QTest::newRow("blanks") << table << "/dev/sdd1" << QStringList{"/media/My Stick"};
    // The device ends at the first " on "; a later one belongs to the mount point, which runs up
    // to " type ".
    QTest::newRow("' on ' inside") << table << "/dev/sde1" << QStringList{"/media/Games on USB"};
    // The "(1)" comes before " type " and is part of the name, so the first bracket in a line must
    // not be taken for the options.
    QTest::newRow("brackets inside") << table << "/dev/sdf1" << QStringList{"/media/Disk (1)"};
    QTest::newRow("non-ascii") << table << "/dev/sdg1" << QStringList{QStringLiteral("/media/Über Stick ünï")};
    QTest::newRow("tabs") << table << "/dev/sdh1" << QStringList{"/media/tabbed"};
    // /dev/sdb is the beginning of /dev/sdb1 but another device, so the whole word has to match.
    QTest::newRow("device compared as printed") << table << "/dev/sdb" << QStringList();
    QTest::newRow("empty output") << QString() << "/dev/sdb1" << QStringList();
}

void TestDrives::mountTable()
{
    QFETCH(QString, output);
    QFETCH(QString, device);
    QFETCH(QStringList, points);
    QCOMPARE(mountPointsOfDevice(output, device), points);
}

void TestDrives::deviceOfMountPoint_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("device");

    const QString table = QStringLiteral("/dev/disk/by-uuid/1234 on / type ext4 (rw)\n"
                                         "tmpfs on /dev/shm type tmpfs (rw)\n"
                                         "/dev/sda1 on /boot/efi type vfat (rw)\n"
                                         "/dev/sdb1 on /media/a /boot b type vfat (rw)\n");
    QTest::newRow("root through a link") << table << "/"
                                         << "/dev/disk/by-uuid/1234";
    // "/boot" occurs in this table as the start of /boot/efi and inside "/media/a /boot b".
    // Neither is a mount on /boot itself.
    QTest::newRow("/boot is no mount point") << table << "/boot" << QString();
    QTest::newRow("efi") << table << "/boot/efi"
                         << "/dev/sda1";
    // Something is mounted there, but its source is the word "tmpfs" and not a device path, so the
    // answer is null.
    QTest::newRow("no device under /dev") << table << "/dev/shm" << QString();
    // The first line also has / as its mount point and contains "/dev/sda1", but not at the start
    // of the word. It is passed over and the second line answers.
    QTest::newRow("device word not starting with /dev/")
        << QStringLiteral("fuse/dev/sda1 on / type fuse (rw)\n/dev/sda2 on / type ext4 (rw)\n") << "/"
        << "/dev/sda2";
    QTest::newRow("separate /boot") << QStringLiteral(
        "/dev/sda2 on / type ext4 (rw)\n/dev/sda1 on /boot type ext2 (rw)\n")
                                    << "/boot"
                                    << "/dev/sda1";
    QTest::newRow("first line wins") << QStringLiteral("/dev/root on / type ext4 (rw)\n/dev/sda2 on / type ext4 (rw)\n")
                                     << "/"
                                     << "/dev/root";
}

void TestDrives::deviceOfMountPoint()
{
    QFETCH(QString, output);
    QFETCH(QString, dir);
    QFETCH(QString, device);
    const QString got = deviceMountedOn(output, dir);
    QCOMPARE(got, device);
    // QCOMPARE treats a null and an empty string as equal, so the promise that "not found" is null
    // needs its own check.
    QCOMPARE(got.isNull(), device.isNull());
}

void TestDrives::blkidValues_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("value");
    // Two forms of output have to be understood: the bare value, and the full line with the
    // device, a tag and a quoted value.
    QTest::newRow("value form") << "6a1f-3c2e\n"
                                << "6a1f-3c2e";
    // An equals sign and a quote inside a bare value must not make it look like the full form.
    QTest::newRow("value form, utf-8") << QStringLiteral("Daten ü=x\"\n") << QStringLiteral("Daten ü=x\"");
    QTest::newRow("full form") << "/dev/sdb1: UUID=\"6a1f-3c2e\"\n"
                               << "6a1f-3c2e";
    // In the full form a quote inside the value is escaped with a backslash. The text a \"b\" =c
    // comes out as a "b" =c, and the carriage return at the line end is dropped.
    QTest::newRow("full form, escapes") << "/dev/sdb1: LABEL=\"a \\\"b\\\" =c\"\r\n"
                                        << "a \"b\" =c";
    QTest::newRow("nothing") << ""
                             << "";
    QTest::newRow("line end only") << "\n"
                                   << "";
}

void TestDrives::blkidValues()
{
    QFETCH(QString, output);
    QFETCH(QString, value);
    QCOMPARE(parseBlkidValue(output), value);
    // The other parser takes plain output, where a leading blank and a CR LF line end have to go.
    QCOMPARE(parseVolIdValue(QStringLiteral(" LIVE\r\n")), QStringLiteral("LIVE"));
}

void TestDrives::driveLinkNames()
{
    const QStringList listed = {"usb-SanDisk_Cruzer-0:0-part1", "usb-X", "mmc-SD08G_0x1234"};
    // The prefix counts in lower case and at the very start, so "USB-" and "xusb-" fail. Something
    // must follow it, which rules out "usb-", and a blank in the name is refused.
    const QStringList never = {"ata-QEMU_HARDDISK_QM1-part1", "USB-SanDisk-0:0", "usb-", "usb-a b",
                               "wwn-0x50014ee-part1",         "xusb-a",          "MMC-x"};
    for (const QString &n : listed)
        QVERIFY2(isTargetDriveLinkName(n), qPrintable(n));
    for (const QString &n : never)
        QVERIFY2(!isTargetDriveLinkName(n), qPrintable(n));
}

void TestDrives::diskOfPartitionNames_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("disk");
    QTest::addColumn<int>("number");
    QTest::newRow("sdb1") << "/dev/sdb1"
                          << "/dev/sdb" << 1;
    QTest::newRow("sdb10") << "/dev/sdb10"
                           << "/dev/sdb" << 10;
    // When the disk name ends in a digit, a "p" separates the partition number: mmcblk0p12 is
    // partition 12 of mmcblk0, not 012 of mmcblk.
    QTest::newRow("mmcblk0p12") << "/dev/mmcblk0p12"
                                << "/dev/mmcblk0" << 12;
    QTest::newRow("nvme0n1p2") << "/dev/nvme0n1p2"
                               << "/dev/nvme0n1" << 2;
    // Number 0 stands for a whole disk, which is then returned as its own disk.
    QTest::newRow("whole sdb") << "/dev/sdb"
                               << "/dev/sdb" << 0;
    // The text that the window's lookups return for a missing device passes through unchanged, so
    // a caller need not test for it first.
    QTest::newRow("sentinel") << "NOT FOUND"
                              << "NOT FOUND" << 0;
}

void TestDrives::diskOfPartitionNames()
{
    QFETCH(QString, device);
    QFETCH(QString, disk);
    QFETCH(int, number);
    // Starts at -1 so that a 0 written by the function can be told from no write at all.
    int n = -1;
    QCOMPARE(diskOfPartitionByName(device, &n), disk);
    QCOMPARE(n, number);
}

// sysfs as the kernel lays it out for a memory card and an NVMe disk:
// class/block/NAME links into the device tree, partitions inside their disk.
void TestDrives::diskFromSysfs()
{
    QTemporaryDir sys;
    QVERIFY(sys.isValid());
    // The lookup gets this made-up class directory as an argument, so the test needs none of these
    // devices on the machine.
    const QString devices = sys.path() + "/devices", cls = sys.path() + "/class/block";
    QVERIFY(QDir().mkpath(cls));
    const QList<QPair<QString, QString>> nodes = {
        {"mmcblk0", ""}, {"mmcblk0p1", "mmcblk0"}, {"nvme0n1", ""}, {"nvme0n1p12", "nvme0n1"}};
    for (const auto &node : nodes) {
        // A partition lies inside its disk's directory, as in devices/mmcblk0/mmcblk0p1, so the
        // parent directory of the resolved link names the disk.
        const QString dir = devices + "/" + (node.second.isEmpty() ? node.first : node.second + "/" + node.first);
        QVERIFY(QDir().mkpath(dir));
        // The file "partition" exists for partitions alone, which is how sysfs tells them from
        // whole disks.
        if (!node.second.isEmpty()) {
            QFile f(dir + "/partition");
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The text after the last "p" is the number: "nvme0n1p12" gives 12.
            f.write(QByteArray::number(node.first.section('p', -1).toInt()) + "\n");
        }
        QVERIFY(QFile::link(dir, cls + "/" + node.first));
    }
    int n = -1;
    QCOMPARE(diskOfBlockDevice("/dev/mmcblk0p1", &n, cls), QStringLiteral("/dev/mmcblk0"));
    QCOMPARE(n, 1);
    QCOMPARE(diskOfBlockDevice("/dev/nvme0n1p12", &n, cls), QStringLiteral("/dev/nvme0n1"));
    QCOMPARE(n, 12);
    // The number still holds 12 from the call before, so the check for 0 proves that it is reset
    // for a whole disk.
    QCOMPARE(diskOfBlockDevice("/dev/mmcblk0", &n, cls), QStringLiteral("/dev/mmcblk0"));
    QCOMPARE(n, 0);
}

void TestDrives::partitionListing()
{
    const QString df = QStringLiteral("Filesystem 1K-blocks Used Available Use% Mounted on\n"
                                      "/dev/vda\t41152736 1 2 1% /\n"
                                      "tmpfs 100 0 100 0% /dev/shm\n");
    const QString fdisk = QStringLiteral("Disk /dev/vda: 40 GiB\nDevice     Boot Start\n"
                                         "/dev/sdb1  *    2048\n/dev/vda: more\n");
    // Words starting with /dev/ are collected from both outputs in order of appearance, each once.
    // A tab separates words as a blank does, and /dev/shm counts although it is a mount point. The
    // "/dev/vda:" with its colon adds nothing new.
    QCOMPARE(partitionWords(df, fdisk), (QStringList{"/dev/vda", "/dev/shm", "/dev/sdb1"}));
}

void TestDrives::initTestCase()
{
    // Without root the set-up ends quietly with ready still false. A failed check here would also
    // take the parser tests down.
    if (geteuid() != 0)
        return;
    for (const char *tool : {"losetup", "partx", "sfdisk", "mkfs.vfat", "mkfs.ext4", "mkswap", "blkid", "mlabel",
                             "e2label", "unshare", "mount", "umount"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return;
    QVERIFY(scratch.isValid());
    const QString stickImage = scratch.path() + "/stick.img", bareImage = scratch.path() + "/bare.img";
    // truncate makes sparse files, so the images take up little space until something is written
    // to them.
    QVERIFY(!run("truncate", {"-s", "96M", stickImage}).isNull());
    QVERIFY(!run("truncate", {"-s", "24M", bareImage}).isNull());
    // sfdisk reads the partition table from its standard input, which run() cannot supply, so the
    // process is driven by hand.
    QProcess sfdisk;
    sfdisk.start("sfdisk", {"-q", stickImage});
    sfdisk.waitForStarted();
    // An empty start means the next free place. That gives 40 MB of FAT, 40 MB of Linux and, as
    // the third line has no size, a swap partition over what remains of the 96 MB.
    sfdisk.write("label: dos\n,40M,c\n,40M,83\n,,82\n");
    // sfdisk reads until the end of its input; without closing the channel both sides would wait
    // for each other.
    sfdisk.closeWriteChannel();
    sfdisk.waitForFinished();
    QCOMPARE(sfdisk.exitCode(), 0);
    // The file system is made in the image file itself, so it is complete before the loop device
    // exists.
    QVERIFY(!run("mkfs.ext4", {"-q", "-L", "bare", bareImage}).isNull());

    QVERIFY(stick.attach(stickImage, true));
    QVERIFY(bare.attach(bareImage, false));
    // attach() waited for partition 1 alone, and the nodes need not appear together.
    QVERIFY(kvlWaitForPartitionNode(stick.part(3), stick.partitionsAdded));
    // The later tests build on these labels: OLDFAT on the first partition and none on the second.
    QVERIFY(!run("mkfs.vfat", {"-n", "OLDFAT", stick.part(1)}).isNull());
    QVERIFY(!run("mkfs.ext4", {"-q", stick.part(2)}).isNull());
    QVERIFY(!run("mkswap", {stick.part(3)}).isNull());
    ready = true;
}

void TestDrives::cleanupTestCase()
{
    // Unmounting comes first, because a mounted partition keeps its loop device busy. This also
    // runs after a failed test, which would otherwise leave the mount behind.
    if (!mountDir.isEmpty())
        run("umount", {mountDir});
    stick.detach();
    bare.detach();
}

// The lookups of the window on a mounted ext4 partition whose mount point has
// blanks, " on ", brackets and non-ASCII letters in its name.
void TestDrives::lookupsOnRealVolumes()
{
    KVL_REQUIRE(ready, "root, loop devices and the file-system tools");
    korvalinth w;
    setUpWindowPaths(w);

    mountDir = scratch.path() + QStringLiteral("/Stick on Desk (ü) 2");
    QVERIFY(QDir().mkpath(mountDir));
    QString errors;
    QVERIFY2(!run("mount", {stick.part(2), mountDir}, &errors).isNull(), qPrintable(errors));
    QCOMPARE(w.findMountPoint(stick.part(2)), mountDir);
    QCOMPARE(w.findDeviceOfMountPoint(mountDir), stick.part(2));
    QCOMPARE(w.findMountPoint(stick.part(1)), QStringLiteral("NOT MOUNTED"));
    // The scratch directory contains the mount point but is none itself, so the lookup must not
    // settle for a path that merely begins the same way.
    QCOMPARE(w.findDeviceOfMountPoint(scratch.path()), QStringLiteral("NOT FOUND"));
    QVERIFY(!run("umount", {mountDir}).isNull());
    // Cleared after a successful umount, so that cleanupTestCase does not try it again.
    mountDir.clear();

    // With /dev/null as its cache file blkid has to read the device itself. A cached entry could
    // date from an earlier user of the same loop device.
    const QString fatUuid = run("blkid", {"-c", "/dev/null", "-o", "value", "-s", "UUID", stick.part(1)}).trimmed();
    QVERIFY(!fatUuid.isEmpty());
    QCOMPARE(w.readVolumeUuid(stick.part(1)), fatUuid);
    QCOMPARE(w.makeRootDeviceSpec(stick.part(1)), "UUID=" + fatUuid);
    QCOMPARE(w.readVolumeLabel(stick.part(1)), QStringLiteral("OLDFAT"));
    // A volume without a label is reported as the word "None", not as an empty string.
    QCOMPARE(w.readVolumeLabel(stick.part(2)), QStringLiteral("None"));
    // The partitioned disk itself holds no file system: no UUID, no label.
    QCOMPARE(w.readVolumeUuid(stick.device), QStringLiteral("None"));
    // Without a UUID the specification falls back to the label, and as that is missing too, the
    // word "None" ends up behind "LABEL=".
    QCOMPARE(w.makeRootDeviceSpec(stick.device), QStringLiteral("LABEL=None"));

    int n = -1;
    QCOMPARE(korvalinth::diskOfPartition(stick.part(2), &n), stick.device);
    QCOMPARE(n, 2);
    // This device has no partition table, so it is its own disk with number 0 although it carries
    // a file system.
    QCOMPARE(korvalinth::diskOfPartition(bare.device, &n), bare.device);
    QCOMPARE(n, 0);
}

void TestDrives::labelsSetAndReadBack()
{
    KVL_REQUIRE(ready, "root, loop devices and the file-system tools");
    // mtools refuses file systems whose geometry looks unusual to it; this setting turns those
    // checks off. The variable is inherited by the commands the window starts.
    qputenv("MTOOLS_SKIP_CHECK", "1");
    korvalinth w;
    setUpWindowPaths(w);
    const QString fat = stick.part(1), ext = stick.part(2);

    struct Case
    {
        // The last two fields are the root device specification before and after the call. One
        // that starts with "LABEL=" must follow the label, one with "UUID=" must stay as it is.
        QString device, label, expected, specBefore, specAfter;
    };
    // The order counts, as the labels stay on the devices: the second case expects the LIVE that
    // the first one set. The expected value is what the volume holds afterwards, not what was
    // asked for.
    const QList<Case> cases = {
        // FAT labels are stored in capitals.
        {fat, "live", "LIVE", "LABEL=None", "LABEL=LIVE"},
        // Longer than 11 letters: mlabel refuses, the old label stays.
        {fat, "ARCH_201007_X", "LIVE", "LABEL=OLD", "LABEL=LIVE"},
        {ext, QStringLiteral("Daten ü"), QStringLiteral("Daten ü"), "LABEL=None", QStringLiteral("LABEL=Daten ü")},
        // ext labels keep 16 bytes.
        {ext, "ARCH_2010_07_CORE_X86", "ARCH_2010_07_COR", "UUID=1234", "UUID=1234"},
    };
    // One window serves all cases, so its failure list gathers over the whole loop and is checked
    // once at the end.
    for (const Case &c : cases) {
        w.targetIsExtFs = false;  // the command follows the file system, not this flag
        // "LABEL=OLD" matches neither the old nor the new label of the volume, so "LABEL=LIVE"
        // afterwards proves that the specification is rewritten from the label read back, even
        // when the command was refused.
        w.rootDeviceSpec = c.specBefore;
        w.setVolumeLabel(c.device, c.label);
        QCOMPARE(w.targetLabel, c.expected);
        QCOMPARE(w.rootDeviceSpec, c.specAfter);
        QCOMPARE(w.readVolumeLabel(c.device), c.expected);
    }
    // A label that did not take while the old one stays is no failure.
    QVERIFY2(w.runReport.failures.isEmpty() && w.targetLabelFailure.isEmpty(),
             qPrintable(w.runReport.failures.join('\n')));

    // A volume without a label that cannot be given one: the failure names
    // what the labelling command said.
    QVERIFY(!run("mlabel", {"-c", "-i", fat, "::"}).isNull());
    // Confirms the starting point: with a label still present, the refused command below would not
    // count as a failure.
    QCOMPARE(w.readVolumeLabel(fat), QStringLiteral("None"));
    w.rootDeviceSpec = "LABEL=None";
    w.setVolumeLabel(fat, "ARCH_201007_TOOLONG");
    QCOMPARE(w.targetLabel, QStringLiteral("None"));
    // Exactly one entry, so the failure is not reported twice.
    QCOMPARE(w.runReport.failures.size(), 1);
    const QString failure = w.runReport.failures.first();
    // The message has to hold the device, the label asked for and the tool's own words, so that it
    // can be understood without the log.
    QVERIFY2(failure.contains(fat) && failure.contains("ARCH_201007_TOOLONG") && failure.contains("New label too long"),
             qPrintable(failure));
    QCOMPARE(w.targetLabelFailure, failure);
}

// The drive list: only usb- and mmc- links to FAT and ext file systems, in
// the directory's order (by name, ignoring case), duplicates kept.
void TestDrives::driveListFromById()
{
    KVL_REQUIRE(ready, "root, loop devices and the file-system tools");
    // Sorted by name without regard to case, the accepted links are mmc-SD16G, usb-alpha and then
    // the usb-Zeta group. Of that group the whole disk has no file system and part 3 is swap, so
    // both drop out. The bare device is linked twice and appears twice.
    const QStringList links = {
        "ata-QEMU_HARDDISK_QM0001-part2=" + stick.part(2),
        "mmc-SD16G_0x5e1f=" + bare.device,
        "usb-Zeta_Flash-0:0=" + stick.device,
        "usb-Zeta_Flash-0:0-part1=" + stick.part(1),
        "usb-Zeta_Flash-0:0-part2=" + stick.part(2),
        "usb-Zeta_Flash-0:0-part3=" + stick.part(3),
        "usb-alpha_Reader-0:1=" + bare.device,
        "USB-Upper-0:0-part1=" + stick.part(1),
        "wwn-0x5000c5-part1=" + stick.part(1),
    };
    QTemporaryDir nsScratch;
    QVERIFY(nsScratch.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The same program is started again; this variable sends it into namespaceChild() and not into
    // the tests, which would start yet another child.
    env.insert("KVL_DRIVES_NAMESPACE_CHILD", "1");
    env.insert("KVL_DRIVE_LINKS", links.join(';'));
    env.insert("KVL_DRIVE_SCRATCH", nsScratch.path());
    child.setProcessEnvironment(env);
    // The child gets its own mount table. With private propagation its mounts over /dev stay
    // invisible to the rest of the system and disappear when it ends.
    child.start("unshare", {"-m", "--propagation", "private", QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(120000));
    const QString err = QString::fromUtf8(child.readAllStandardError());
    // Exit codes 2, 3 and 4 tell which step of the child failed: the tmpfs, the overlay or a link.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             qPrintable(QStringLiteral("exit %1: %2").arg(child.exitCode()).arg(err)));
    const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    // "USB Drive" comes first because the child selects it first. For "Hard Disk" the list holds
    // just the root directory and no devices.
    const QStringList expected = {"[USB Drive]", bare.device,   bare.device, stick.part(1),
                                  stick.part(2), "[Hard Disk]", "/"};
    QCOMPARE(lines, expected);
}

int main(int argc, char **argv)
{
    // The application object has to exist before either branch, since both create a window.
    QApplication app(argc, argv);
    // A main function of its own is needed for this branch. It is taken before the test object is
    // made, so the child sets up no loop devices and prints nothing but the drive list.
    if (qEnvironmentVariableIsSet("KVL_DRIVES_NAMESPACE_CHILD"))
        return namespaceChild();
    TestDrives test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_drives.moc"
