// The installation run on a USB target: a real ext4 partition of a loop disk,
// mounted on a directory with a blank in its name, with the real boot-loader
// step behind it (its installer programs written to the scratch directory).
// The runs must end on the success page; where extlinux cannot install on a
// mounted partition (a kernel that refuses writes to it), the whole test runs
// inside the test machine (tests/bench) instead.
#include "bootloader/grub.h"
#include "fetch/listings.h"
#include "recipes/recipes.h"
#include "shell/progresspage.h"

#include "shell/korvalinth.h"

#include "testsupport.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {

// A null result means failure: the program did not start, crashed or exited with a status other
// than 0. Success gives a string that is not null, even when nothing was printed. Callers
// therefore test isNull() where silence is normal, as with mkfs.ext4 -q, and isEmpty() only where
// they need the output itself. Only standard output is returned.
QString run(const QString &program, const QStringList &args, const QByteArray &input = QByteArray())
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted())
        return QString();
    p.write(input);
    // A program such as sfdisk reads its script up to the end of input, so without closing the
    // channel it would wait for more and the call below would not return.
    p.closeWriteChannel();
    // The -1 switches off QProcess's default limit of 30 seconds.
    p.waitForFinished(-1);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString();
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    // The conversion of an empty output may give a null string, which callers would take for a
    // failure; the empty literal is not null.
    return out.isNull() ? QStringLiteral("") : out;
}

// A file that cannot be opened reads like an empty one. Two missing files thus compare equal, so a
// comparison proves something only when one side is known to hold data.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Repeatable test data: byte i is seed + 7 * i + i / 512, cut to 8 bits. With seed 1, byte 0 is 1,
// byte 1 is 8 and byte 512 is 1 + 3584 + 1 = 3586, which leaves 2. Since 7 * 512 is a multiple of
// 256, blocks of 512 bytes would all be alike without the last term, and a copy with swapped
// neighbouring blocks would pass.
QByteArray pattern(int size, char seed)
{
    QByteArray data(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        data[i] = char(seed + i * 7 + (i >> 9));
    return data;
}

// The target every run of this test uses, shared with the child processes.
struct Target
{
    QString scratch;    // temporary files and the installer programs
    QString disk;       // loop disk
    QString partition;  // its first partition, ext4
    QString mountDir;   // where the partition is mounted

    // Lets a child process work on the disk its parent has set up. The partition is derived and
    // not passed: a disk /dev/loop0 gives /dev/loop0p1, the same rule as in initTestCase().
    static Target fromEnvironment()
    {
        Target t;
        t.scratch = qEnvironmentVariable("KVL_RUN_SCRATCH");
        t.disk = qEnvironmentVariable("KVL_RUN_DISK");
        t.partition = t.disk + "p1";
        t.mountDir = qEnvironmentVariable("KVL_RUN_MOUNT");
        return t;
    }
};

// A window as the initialisation leaves it, with the USB partition chosen.
void prepareWindow(korvalinth &w, const Target &t)
{
    auto *f = w.form();
    w.tempDirPath = t.scratch + "/";
    w.blkidPath = QStandardPaths::findExecutable("blkid");
    w.e2labelPath = QStandardPaths::findExecutable("e2label");
    w.mlabelPath = QStandardPaths::findExecutable("mlabel");
    w.sfdiskPath = QStandardPaths::findExecutable("sfdisk");
    w.fdiskPath = QStandardPaths::findExecutable("fdisk");
    w.mke2fsPath = QStandardPaths::findExecutable("mke2fs");
    // The two installer paths lie in the scratch directory, so a run uses the files written there
    // and no syslinux or extlinux installed on this machine.
    w.syslinuxInstallerPath = t.scratch + "/kvlsylnx";
    w.extlinuxInstallerPath = t.scratch + "/kvlexlnx";
    // Keeps a run from stopping at a question about existing files; keptKernelAfterNo() turns it
    // off again to get that question.
    w.overwriteWithoutAsking = true;
    f->typeselect->clear();
    // The texts come from the window's own tr(), so that they are translated in the same context
    // as the window's texts. The tests choose by index: 0 is the hard disk, 1 the USB drive.
    f->typeselect->addItem(w.tr("Hard Disk"));
    f->typeselect->addItem(w.tr("USB Drive"));
    f->typeselect->setCurrentIndex(1);
    f->driveselect->clear();
    // The first item added to an empty combo box becomes the current one, so this also selects the
    // partition.
    f->driveselect->addItem(t.partition);
    f->diskimagetypeselect->clear();
    // Index 0 stands for an ISO image and index 1 for a floppy image in the tests below.
    f->diskimagetypeselect->addItem(w.tr("ISO"));
    f->diskimagetypeselect->addItem(w.tr("Floppy"));
}

// Leaves the mounted partition empty for the next run.
// A run of the local ISO image iso onto the target, through the window.
void runLocalImage(korvalinth &w, const Target &t, const QString &iso)
{
    prepareWindow(w, t);
    // prepareWindow() leaves this path alone, so the runs that unpack an image set it here.
    w.sevenZipPath = QStandardPaths::findExecutable("7z");
    auto *f = w.form();
    // This button covers both kinds of disk image; the type list on the next line tells them
    // apart.
    f->radioFloppy->setChecked(true);
    f->diskimagetypeselect->setCurrentIndex(0);
    f->FloppyPath->setText(iso);
    w.fetchFilesAndInstall();
}

// Called by init() before each test, because many checks only ask whether a file exists, and a
// file left by an earlier run would answer for the present one. The mount directory must not be
// empty: QDir takes an empty path as the current directory, whose contents would then be deleted.
void clearTarget(const Target &t)
{
    QDir dir(t.mountDir);
    for (const QFileInfo &fi :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // mkfs.ext4 made this directory, not a run; the listings of /boot in childHardDiskRun()
        // leave it out too.
        if (fi.fileName() == "lost+found")
            continue;
        // A link to a directory goes to the other branch, where only the link is removed. Removing
        // it recursively would delete the files in the directory it points to.
        if (fi.isDir() && !fi.isSymLink()) {
            QDir(fi.filePath()).removeRecursively();
        } else {
            // The attribute has to go first, since not even root can delete an immutable file.
            run("chattr", {"-i", fi.filePath()});  // extlinux makes ldlinux.sys immutable
            QFile::remove(fi.filePath());
        }
    }
}

// The run ended on the final page with the success text and no failure.
QString successProblem(korvalinth &w)
{
    // The result is empty when all is well and otherwise says what was found, so that callers can
    // show it as the message of the failed check.
    auto *f = w.form();
    // isHidden() tells whether a layer itself was hidden. isVisible() would also be false for a
    // layer whose window is not on the screen.
    if (f->rebootlayer->isHidden() || !f->progresslayer->isHidden())
        return "the run did not end on the final page";
    // Looked at before the page text, since the list names the cause directly.
    if (!w.runReport.failures.isEmpty())
        return "failures: " + w.runReport.failures.join(" | ");
    const QString page = f->rebootmsgtext->toPlainText();
    if (!page.startsWith("After rebooting, select the USB boot option in the BIOS boot menu."))
        return "final page: " + page;
    return QString();
}

// One of the three files is enough. The answer is about the present run only because init() has
// emptied the partition; a test that puts a syslinux.cfg there itself, such as
// unreadableImageChangesNothing(), has to look for ldlinux.sys instead.
bool bootLoaderRan(const Target &t)
{
    return QFile::exists(t.mountDir + "/extlinux.conf") || QFile::exists(t.mountDir + "/syslinux.cfg")
        || QFile::exists(t.mountDir + "/ldlinux.sys");
}

// Answers any message box that nobody expected, so that a run cannot hang.
struct UnexpectedBoxes : QObject
{
    // Tests that expect no unanswered box require this list to be empty after the run.
    QStringList titles;
    QTimer timer;
    // Timer ticks in a row on which a message box was up; a tick without one sets it back to 0.
    int seenFor = 0;
    UnexpectedBoxes()
    {
        // A modal box runs its own event loop inside the call under test, and that loop keeps
        // serving this timer. This is how the box can be answered while the test function itself
        // is blocked.
        connect(&timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) {
                seenFor = 0;
                return;
            }
            // With a tick every 200 ms the fifth sighting comes about one second after the box
            // appeared. That leaves answerNextMessageBox() time to deal with a box the test does
            // expect. The count stays up after an answer, so a box that follows at once is
            // answered on the next tick.
            if (++seenFor < 5)
                return;  // answered by the test meanwhile, when expected
            titles << box->windowTitle();
            box->reject();
        });
        timer.start(200);
    }
};

// Child process inside a private mount namespace: a hard-disk run with /boot
// replaced by the test's ext4 partition ("separate") or by a tmpfs ("root"),
// so that nothing of this machine's /boot is touched.  Prints the fields.
int childHardDiskRun(const Target &t, const QString &mode)
{
    const QStringList mountArgs =
        mode == "separate" ? QStringList{t.partition, "/boot"} : QStringList{"-t", "tmpfs", "kvlboot", "/boot"};
    // The statuses 3 and 4 reach the parent's failure message, where 3 means that the mount failed
    // and 4 that the mount table does not show it.
    if (run("mount", mountArgs).isNull())
        return 3;
    // Only run when /boot really is the private mount made above.
    const QString table = run("mount", {});
    // The mount program prints lines like "kvlboot on /boot type tmpfs". The closing blank keeps a
    // mount on a directory such as /boot/efi from matching. This check has to stay ahead of the
    // first write, which would otherwise land in the machine's own /boot.
    const QString expected = mode == "separate" ? t.partition + " on /boot " : "kvlboot on /boot ";
    if (!table.contains(expected))
        return 4;
    // A GRUB 2 system (it finds any partition by UUID), or with "legacy" a
    // GRUB legacy one, which cannot name a loop device's partition.
    const bool legacy = qEnvironmentVariable("KVL_RUN_GRUB") == "legacy";
    QDir().mkpath("/boot/grub");
    const QString menu = legacy ? "/boot/grub/menu.lst" : "/boot/grub/grub.cfg";
    // Both menus are removed and one is written, so that /boot shows a single kind of GRUB,
    // whatever the partition held before.
    QFile::remove("/boot/grub/grub.cfg");
    QFile::remove("/boot/grub/menu.lst");
    // The parent compares the menu with this very text to see that a refused run left it alone.
    writeFile(menu, "set timeout=5\n");
    run("sync", {});
    // Taken after the menu was written, so the menu belongs to the state a refused run must keep.
    // The list holds names only; a changed menu shows in the menu field below. Sorting is needed
    // because find gives no fixed order.
    const QString bootBefore = run("sh", {"-c", "cd /boot && find . -path ./lost+found -prune -o -print | sort"});
    korvalinth w;
    prepareWindow(w, t);
    auto *f = w.form();
    f->typeselect->setCurrentIndex(0);  // Hard Disk: the list holds "/"
    f->radioManual->setChecked(true);
    f->KernelPath->setText(t.scratch + "/source kernel");
    // "noinitrd": a kernel given alone; "nokernel": the GRUB step finds no
    // kernel where the main entry names it.
    const QString files = qEnvironmentVariable("KVL_RUN_HDFILES");
    f->InitrdPath->setText(files == "noinitrd" ? QString() : t.scratch + "/source initrd");
    // Here the whole run cannot be used, as it would copy the kernel whose absence is to be
    // tested. The fields the GRUB step reads are filled in by hand instead, and that step is
    // called alone.
    if (files == "nokernel") {
        w.targetKind = f->typeselect->currentText();
        w.targetRootDir = "/";
        w.bootFilesDir = "/boot/";
        w.targetDevice = w.findDeviceOfMountPoint("/boot");
        w.imageRootDevice = w.targetDevice;
        // Seen from the root of the boot partition, so the file meant is /boot/kvlkern in the
        // running system. Nothing has put it there.
        w.kernelPath = "/kvlkern";
        w.initrdPath = "/kvlinit";
        w.configureHardDiskGrub();
    } else {
        w.fetchFilesAndInstall();
    }
    // One field a line, as name=value, which hardDiskTarget() takes apart. Line breaks inside a
    // value would break that form, so the menu shows them as a backslash and an n, and the message
    // as blanks. "missing" for the kernel or initrd also covers a file whose contents differ from
    // the source.
    QTextStream out(stdout);
    out << "targetDevice=" << w.targetDevice << "\n"
        << "targetDisk=" << w.targetDisk << "\n"
        << "targetRootDir=" << w.targetRootDir << "\n"
        << "bootFilesDir=" << w.bootFilesDir << "\n"
        << "kernelPath=" << w.kernelPath << "\n"
        << "initrdPath=" << w.initrdPath << "\n"
        << "rootDeviceSpec=" << w.rootDeviceSpec << "\n"
        << "kernel=" << (readAll("/boot/kvlkern") == readAll(t.scratch + "/source kernel") ? "copied" : "missing")
        << "\n"
        << "initrd=" << (readAll("/boot/kvlinit") == readAll(t.scratch + "/source initrd") ? "copied" : "missing")
        << "\n"
        << "bootUnchanged="
        << (run("sh", {"-c", "cd /boot && find . -path ./lost+found -prune -o -print | sort"}) == bootBefore ? "yes"
                                                                                                             : "no")
        << "\n"
        << "menu=" << QString::fromUtf8(readAll(menu)).replace('\n', "\\n") << "\n"
        << "message=" << w.form()->rebootmsgtext->toPlainText().replace('\n', ' ') << "\n";
    return 0;
}

// Child process: one run with exit on completion; the program ends inside it.
int childRun()
{
    const Target t = Target::fromEnvironment();
    const QString hardDisk = qEnvironmentVariable("KVL_RUN_HARDDISK");
    // The hard-disk runs have a way of their own: they return and print their fields, while the
    // runs below are meant to end the process.
    if (!hardDisk.isEmpty())
        return childHardDiskRun(t, hardDisk);
    korvalinth w;
    prepareWindow(w, t);
    // Makes the window end the process with a status line when the run is over, which is why these
    // runs need a child process at all.
    w.quitWhenDone = true;
    auto *f = w.form();
    f->radioManual->setChecked(true);
    const QString mode = qEnvironmentVariable("KVL_RUN_CHILD");
    if (mode == "download") {
        // A loopback address keeps the test independent of any network.
        f->KernelPath->setText("http://127.0.0.1:9/vmlinuz");
    } else {
        // No test creates this file, so the copy has to fail.
        f->KernelPath->setText(t.scratch + "/no such kernel");
    }
    // Without an initrd the kernel is the only thing that can go wrong.
    f->InitrdPath->clear();
    w.fetchFilesAndInstall();
    // Differs from the status 1 that exitOnCompletion() expects, so a run that comes back is
    // noticed.
    return 99;  // the run should not have returned
}

}  // namespace

// The tests share one loop disk. initTestCase() builds and mounts it once, init() empties the
// partition before every test row, and cleanupTestCase() takes it down. The window is made anew in
// each test, so only the disk and the scratch directory carry state from one test to the next.
// Tests that need the disk ask for ready first, while runSteps() and versionKeys() work without
// it.
class TestInstallRun : public QObject
{
    Q_OBJECT

    QTemporaryDir scratchDir;
    // Filled in step by step by initTestCase(); an empty member tells cleanupTestCase() what was
    // not reached.
    Target target;
    // Turns true only at the end of initTestCase(), so it stays false without root rights, without
    // one of the tools or after a failed step.
    bool ready = false;
    QString kernelSource, initrdSource, floppySource;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void runSteps_data();
    void runSteps();
    void versionKeys_data();
    void versionKeys();

    void kernelAndInitrd_data();
    void kernelAndInitrd();
    void floppyImage();
    void keptKernelAfterNo();
    void failedCopyStops_data();
    void failedCopyStops();
    void readOnlyTargetIsNamed();
    void downloadStopsRun_data();
    void downloadStopsRun();
    void exitOnCompletion_data();
    void exitOnCompletion();
    void hardDiskTarget_data();
    void hardDiskTarget();
    void isoImage();
    void unreadableImageChangesNothing_data();
    void unreadableImageChangesNothing();
    void unmountedTargetStops();
};

// Only the lower-case prefixes count as an address; the row in capitals pins down that such a text
// is treated as a local path.
void TestInstallRun::runSteps_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("address");
    QTest::newRow("http") << "http://example.org/a.iso" << true;
    QTest::newRow("ftp") << "ftp://example.org/a.iso" << true;
    QTest::newRow("capitals are a path") << "HTTP://example.org/a.iso" << false;
    QTest::newRow("path") << "/home/u/a.iso" << false;
    QTest::newRow("https") << "https://example.org/a.iso" << true;
}

void TestInstallRun::runSteps()
{
    QFETCH(QString, text);
    QFETCH(bool, address);
    QCOMPARE(isDownloadAddress(text), address);

    const QString running = runningStepLine("1. Downloading Files", "(Current)");
    QCOMPARE(running, QStringLiteral("<b>1. Downloading Files (Current)</b>"));
    // The finished line is made from the running one: the bold tags go and "(Current)" gives way
    // to "(Done)". The two calls must therefore be given the same marker.
    QCOMPARE(finishedStepLine(running, "(Current)", "(Done)"), QStringLiteral("1. Downloading Files (Done)"));
}

void TestInstallRun::versionKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("version");
    // One digit a flag, in the order given here: "0011" means neither live nor netinstall, but
    // hdmedia and x64.
    QTest::addColumn<QString>("flags");  // live, netinstall, hdmedia, x64
    QTest::newRow("hdmedia x64") << "Testing_HdMedia_x64"
                                 << "Testing"
                                 << "0011";
    QTest::newRow("live") << "16.04_Live"
                          << "16.04"
                          << "1000";
    QTest::newRow("netinstall") << "Stable_NetInstall"
                                << "Stable"
                                << "0100";
    // Only the flag words are taken out, wherever they stand, and the rest stays joined: 13.37,
    // Live, Xfce and x64 leave 13.37_Xfce with the flags 1001.
    QTest::newRow("edition kept") << "13.37_Live_Xfce_x64"
                                  << "13.37_Xfce"
                                  << "1001";
    // Neither "live" nor "X64" is a flag word in this spelling, so the key comes back whole.
    QTest::newRow("case matters") << "Stable_live_X64"
                                  << "Stable_live_X64"
                                  << "0000";
    QTest::newRow("plain") << "Latest"
                           << "Latest"
                           << "0000";
}

void TestInstallRun::versionKeys()
{
    QFETCH(QString, key);
    QFETCH(QString, version);
    QFETCH(QString, flags);
    const VersionKey k = splitVersionKey(key);
    QCOMPARE(k.version, version);
    // Comparing the flags as one text shows all four of them when the check fails.
    QCOMPARE(QString("%1%2%3%4").arg(int(k.live)).arg(int(k.netInstall)).arg(int(k.hdMedia)).arg(int(k.x64)), flags);
}

void TestInstallRun::initTestCase()
{
    // Loop devices and mounts need root. Returning here is no failure: ready stays false, and the
    // tests without a disk still run.
    if (geteuid() != 0)
        return;
    for (const char *tool : {"losetup", "partx", "sfdisk", "mkfs.ext4", "blkid", "mount", "umount", "mke2fs"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return;
    QVERIFY(scratchDir.isValid());
    target.scratch = scratchDir.path();
    const QString image = target.scratch + "/disk.img";
    QVERIFY(!run("truncate", {"-s", "48M", image}).isNull());
    // The script line leaves start and size to sfdisk, which gives one Linux partition over the
    // free space.
    QVERIFY(!run("sfdisk", {"-q", image}, "label: dos\n,,83\n").isNull());
    // Read before losetup runs, so that nothing the attachment creates can be older than this
    // time.
    const qint64 attached = QDateTime::currentMSecsSinceEpoch();
    target.disk = run("losetup", {"-f", "--show", image}).trimmed();
    QVERIFY(!target.disk.isEmpty());
    // The result is not checked, because partx also fails when the kernel has already added the
    // partition by itself. Whether the device node is there is decided by the wait below.
    run("partx", {"-a", target.disk});
    target.partition = target.disk + "p1";
    QVERIFY(kvlWaitForPartitionNode(target.partition, attached));
    QVERIFY(!run("mkfs.ext4", {"-q", "-L", "KVLRUN", target.partition}).isNull());
    // The kernel's mount table writes a blank as \040, yet a run has to arrive at the real name,
    // as kernelAndInitrd() checks.
    target.mountDir = target.scratch + "/usb stick";
    QVERIFY(QDir().mkpath(target.mountDir));
    QVERIFY(!run("mount", {target.partition, target.mountDir}).isNull());

    kernelSource = target.scratch + "/source kernel";
    initrdSource = target.scratch + "/source initrd";
    floppySource = target.scratch + "/fd.img";
    // Each source has its own seed and size, so a kernel and initrd that were swapped or cut short
    // would show. The odd 300001 bytes do not fill a last block, and 1474560 bytes are the 2880
    // sectors of a 1.44 MB floppy.
    QVERIFY(writeFile(kernelSource, pattern(700000, 1)));
    QVERIFY(writeFile(initrdSource, pattern(300001, 2)));
    QVERIFY(writeFile(floppySource, pattern(1474560, 3)));
    ready = true;
}

// QtTest calls this even if initTestCase() gave up half-way, hence the tests for empty names. The
// unmounting comes first, since a mounted loop device stays in use and would not be released at
// once.
void TestInstallRun::cleanupTestCase()
{
    if (!target.mountDir.isEmpty())
        run("umount", {target.mountDir});
    if (!target.disk.isEmpty())
        run("losetup", {"-d", target.disk});
}

void TestInstallRun::init()
{
    // Without this condition the mount directory could be empty, and clearTarget() would then work
    // on the current directory.
    if (ready)
        clearTarget(target);
}

// Kernel and initrd of the user's: copies, target fields, boot-line fields,
// step lines and the hand-over to the boot-loader step.
void TestInstallRun::kernelAndInitrd_data()
{
    QTest::addColumn<int>("persistence");
    QTest::addColumn<QString>("options");
    // The options column is the expected result: a persistence size above 0 adds the word
    // "persistent" to what the user typed.
    QTest::newRow("no persistence") << 0 << "quiet splash";
    QTest::newRow("persistence") << 2 << "quiet splash persistent";
}

void TestInstallRun::kernelAndInitrd()
{
    KVL_REQUIRE(ready, "root, loop devices and the file-system tools");
    QFETCH(int, persistence);
    QFETCH(QString, options);
    // Created before the window, so that it watches over the whole run.
    UnexpectedBoxes boxes;
    korvalinth w;
    prepareWindow(w, target);
    auto *f = w.form();
    f->radioManual->setChecked(true);
    f->KernelPath->setText(kernelSource);
    f->InitrdPath->setText(initrdSource);
    f->OptionEnter->setText("quiet splash");
    f->persistencevalue->setValue(persistence);
    // Two entries, to see that the persistence word is added to each and not just to the first.
    w.menuEntryOptions = QStringList{"a", "b"};
    w.fetchFilesAndInstall();

    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.titles.join(", ")));
    QCOMPARE(readAll(target.mountDir + "/kvlkern"), readAll(kernelSource));
    QCOMPARE(readAll(target.mountDir + "/kvlinit"), readAll(initrdSource));
    QCOMPARE(w.targetKind, QStringLiteral("USB Drive"));
    QCOMPARE(w.targetDevice, target.partition);
    QCOMPARE(w.targetDisk, target.disk);
    QCOMPARE(w.targetRootDir, target.mountDir + "/");
    QCOMPARE(w.bootFilesDir, target.mountDir + "/");
    // With /dev/null as its cache file blkid reads the device itself and cannot answer from an
    // older loop disk of the same name.
    const QString uuid = run("blkid", {"-c", "/dev/null", "-o", "value", "-s", "UUID", target.partition}).trimmed();
    QVERIFY(!uuid.isEmpty());
    QCOMPARE(w.rootDeviceSpec, "UUID=" + uuid);
    QCOMPARE(w.kernelKeyword, QStringLiteral("kernel"));
    // Paths as the boot loader sees them, from the root of the partition and not from the mount
    // directory.
    QCOMPARE(w.kernelPath, QStringLiteral("/kvlkern"));
    QCOMPARE(w.initrdKeyword, QStringLiteral("initrd"));
    QCOMPARE(w.initrdPath, QStringLiteral("/kvlinit"));
    QCOMPARE(w.syslinuxInitrdPrefix, QStringLiteral("initrd="));
    QVERIFY(w.kernelTypeArgument.isEmpty() && w.initrdTypeArgument.isEmpty());
    QCOMPARE(w.persistenceSizeMiB, persistence);
    QCOMPARE(w.kernelOptions, options);
    // With persistence 2 the entry "a" must have become "a persistent"; with 0 it stays "a".
    const QString suffix = persistence ? " persistent" : "";
    QCOMPARE(w.menuEntryOptions, (QStringList{"a" + suffix, "b" + suffix}));
    QCOMPARE(f->sdesc1->text(), QStringLiteral("1. Downloading Files (Done)"));
    QCOMPARE(f->sdesc2->text(), QStringLiteral("2. Extracting and Copying Files (Done)"));
    QVERIFY(!w.downloadFailureSeen);
    QVERIFY(f->firstlayer->isHidden() && !f->firstlayer->isEnabled());
    QVERIFY(!f->secondlayer->isHidden());
    // The boot-loader step ran and ended on the final page.
    QVERIFY(bootLoaderRan(target));
    const QString problem = successProblem(w);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // bootLoaderRan() would be content with a configuration file. This file shows that the
    // installer program did its part as well.
    QVERIFY(QFile::exists(target.mountDir + "/ldlinux.sys"));
}

// A floppy image: memdisk as the kernel, the image as the initrd.
void TestInstallRun::floppyImage()
{
    KVL_REQUIRE(ready, "root, loop devices and the file-system tools");
    UnexpectedBoxes boxes;
    korvalinth w;
    prepareWindow(w, target);
    auto *f = w.form();
    f->radioFloppy->setChecked(true);
    f->diskimagetypeselect->setCurrentIndex(1);
    f->FloppyPath->setText(floppySource);
    w.fetchFilesAndInstall();

    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.titles.join(", ")));
    const QByteArray memdisk = readAll(":/memdisk");
    // If the resource were missing, it would read as empty and so would a kernel that was never
    // written, and the comparison below would pass.
    QVERIFY(memdisk.size() > 10000);
    QCOMPARE(readAll(target.mountDir + "/kvlkern"), memdisk);
    QCOMPARE(readAll(target.mountDir + "/kvlinit"), readAll(floppySource));
    QVERIFY(w.kernelOptions.isEmpty());
    QCOMPARE(w.targetDisk, target.disk);
    QVERIFY(bootLoaderRan(target));
    const QString problem = successProblem(w);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// "No" to the overwrite question keeps the old kernel, which is installed.
void TestInstallRun::keptKernelAfterNo()
{
    KVL_REQUIRE(ready, "root, loop devices and the file-system tools");
    // Another size and seed than the kernel source, so that the old and the new kernel cannot be
    // confused.
    const QByteArray old = pattern(4096, 9);
    QVERIFY(writeFile(target.mountDir + "/kvlkern", old));
    UnexpectedBoxes boxes;
    korvalinth w;
    prepareWindow(w, target);
    w.overwriteWithoutAsking = false;
    auto *f = w.form();
    f->radioManual->setChecked(true);
    f->KernelPath->setText(kernelSource);
    f->InitrdPath->setText(initrdSource);
    MessageBoxAnswer asked;
    // Must be set up before the run starts: the question blocks inside fetchFilesAndInstall(), and
    // nothing after that call could answer it.
    answerNextMessageBox(QMessageBox::No, &asked);
    w.fetchFilesAndInstall();

    QVERIFY(asked.seen);
    QVERIFY(asked.title.contains("kvlkern"));
    QCOMPARE(readAll(target.mountDir + "/kvlkern"), old);
    // The answer concerns the kernel alone. No initrd was on the partition, so it is copied
    // without a question.
    QCOMPARE(readAll(target.mountDir + "/kvlinit"), readAll(initrdSource));
    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.titles.join(", ")));
}

// A copy that fails ends the run on the final page; nothing is installed.
void TestInstallRun::failedCopyStops_data()
{
    // An empty name means the good source file, so that each row has a single failing copy.
    QTest::addColumn<QString>("kernel");
    QTest::addColumn<QString>("initrd");
    QTest::addColumn<QString>("failing");
    QTest::newRow("kernel vanished") << "missing kernel"
                                     << ""
                                     << "missing kernel";
    QTest::newRow("initrd larger than the drive") << ""
                                                  << "huge initrd"
                                                  << "huge initrd";
}

void TestInstallRun::failedCopyStops()
{
    KVL_REQUIRE(ready, "root, loop devices and the file-system tools");
    QFETCH(QString, kernel);
    QFETCH(QString, initrd);
    QFETCH(QString, failing);
    const QString huge = target.scratch + "/huge initrd";
    // A sparse file of 64 MiB, more than the whole 48 MiB disk can take. It lies in the scratch
    // directory, which init() does not empty, so one row makes it and later rows find it.
    if (!QFile::exists(huge))
        QVERIFY(!run("truncate", {"-s", "64M", huge}).isNull());
    UnexpectedBoxes boxes;
    korvalinth w;
    prepareWindow(w, target);
    auto *f = w.form();
    f->radioManual->setChecked(true);
    f->KernelPath->setText(kernel.isEmpty() ? kernelSource : target.scratch + "/" + kernel);
    f->InitrdPath->setText(initrd.isEmpty() ? initrdSource : target.scratch + "/" + initrd);
    w.fetchFilesAndInstall();

    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.titles.join(", ")));
    QVERIFY(!f->rebootlayer->isHidden() && f->progresslayer->isHidden());
    const QString message = f->rebootmsgtext->toPlainText();
    QVERIFY2(message.contains(target.scratch + "/" + failing) && message.contains("could not be copied"),
             qPrintable(message));
    // The third step must not be shown as the current one, as the run ended before the boot
    // loader's turn.
    QVERIFY(!f->sdesc3->text().contains(w.currentStepMarker));
    QVERIFY(!bootLoaderRan(target));
    // A failed copy and a failed download end on different messages and status lines, so the one
    // must not set the mark of the other.
    QVERIFY(!w.downloadFailureSeen);
}

// A stick mounted read-only: the run says so before it tries to write.
void TestInstallRun::readOnlyTargetIsNamed()
{
    KVL_REQUIRE(ready, "root, loop devices and the file-system tools");
    QVERIFY(!run("mount", {"-o", "remount,ro", target.mountDir}).isNull());
    UnexpectedBoxes boxes;
    korvalinth w;
    prepareWindow(w, target);
    auto *f = w.form();
    f->radioManual->setChecked(true);
    f->KernelPath->setText(kernelSource);
    f->InitrdPath->setText(initrdSource);
    w.fetchFilesAndInstall();
    const QString message = f->rebootmsgtext->toPlainText();
    // The message is saved and the partition made writable again before the checks. A failing
    // check leaves the function at once, and the later tests would then find a target they can
    // neither empty nor fill.
    QVERIFY(!run("mount", {"-o", "remount,rw", target.mountDir}).isNull());
    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.titles.join(", ")));
    QVERIFY(w.runStopped);
    QVERIFY2(message.contains(target.partition + " is mounted read-only"), qPrintable(message));
    QVERIFY(!bootLoaderRan(target));
}

// An address ends the run on the download-failure page, in every source mode.
void TestInstallRun::downloadStopsRun_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("address");
    QTest::newRow("iso address") << "iso"
                                 << "http://127.0.0.1:9/live.iso";
    QTest::newRow("floppy address") << "floppy"
                                    << "ftp://127.0.0.1:9/fd.img";
    QTest::newRow("kernel address") << "manual"
                                    << "http://127.0.0.1:9/vmlinuz";
    QTest::newRow("catalogue") << "distro"
                               << "";
}

void TestInstallRun::downloadStopsRun()
{
    KVL_REQUIRE(ready, "root, loop devices and the file-system tools");
    QFETCH(QString, mode);
    QFETCH(QString, address);
    UnexpectedBoxes boxes;
    korvalinth w;
    prepareWindow(w, target);
    auto *f = w.form();
    if (mode == "iso" || mode == "floppy") {
        f->radioFloppy->setChecked(true);
        // The same index order as in prepareWindow(): ISO first, floppy second.
        f->diskimagetypeselect->setCurrentIndex(mode == "iso" ? 0 : 1);
        f->FloppyPath->setText(address);
    } else if (mode == "manual") {
        f->radioManual->setChecked(true);
        f->KernelPath->setText(address);
        f->InitrdPath->setText(initrdSource);
    } else {
        f->radioDistro->setChecked(true);
        f->distroselect->clear();
        // A name without a recipe: nothing to download is a failed download.
        f->distroselect->addItem("Debian 0");
        f->dverselect->clear();
        f->dverselect->addItem("Testing_HdMedia_x64");
    }
    w.fetchFilesAndInstall();

    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.titles.join(", ")));
    QVERIFY(w.downloadFailureSeen);
    QVERIFY(!f->rebootlayer->isHidden() && f->progresslayer->isHidden());
    const QString message = f->rebootmsgtext->toPlainText();
    // The catalogue row has an empty address, so there the second condition only asks for "
    // failed."; the full text of that row is compared further down.
    QVERIFY2(message.startsWith("Download of ") && message.contains(address + " failed."), qPrintable(message));
    QVERIFY(!f->sdesc3->text().contains(w.currentStepMarker));
    QVERIFY(!bootLoaderRan(target));
    if (mode == "manual") {
        // The initrd is still copied before the run stops.
        QCOMPARE(readAll(target.mountDir + "/kvlinit"), readAll(initrdSource));
    }
    // memdisk, the kernel of a floppy run, is not downloaded, so it is in place although the image
    // never came.
    if (mode == "floppy")
        QVERIFY(QFile::exists(target.mountDir + "/kvlkern"));
    if (mode == "distro") {
        QCOMPARE(w.selectedDistroName, QStringLiteral("Debian 0"));
        QCOMPARE(w.selectedDistroVersion, QStringLiteral("Testing"));
        QVERIFY(w.isHdMediaVariant && w.is64Bit && !w.isLiveVariant && !w.isNetInstallVariant);
        // The two blanks are right: the address between "from" and "failed" is empty for a name
        // without a recipe.
        QVERIFY2(message.startsWith("Download of Debian 0 Testing from  failed."), qPrintable(message));
    }
}

// With exit on completion the process ends with the status line.
void TestInstallRun::exitOnCompletion_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("status");
    QTest::newRow("failed download") << "download"
                                     << "exitstatus:downloadfailed" << 1;
    QTest::newRow("failed copy") << "copy"
                                 << "exitstatus:installfailed" << 1;
}

void TestInstallRun::exitOnCompletion()
{
    KVL_REQUIRE(ready, "root, loop devices and the file-system tools");
    QFETCH(QString, mode);
    QFETCH(QString, line);
    QFETCH(int, status);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KVL_RUN_CHILD", mode);
    env.insert("KVL_RUN_SCRATCH", target.scratch);
    env.insert("KVL_RUN_DISK", target.disk);
    env.insert("KVL_RUN_MOUNT", target.mountDir);
    child.setProcessEnvironment(env);
    // Starts this same program again; KVL_RUN_CHILD makes its main() go to childRun() instead of
    // the tests.
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(60000));
    // Asked first, because the exit code means nothing after a crash.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), status);
    // The whole standard output is compared, so the status line must also be the only line.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), line);
    // The child worked on the partition that is mounted here, so its traces would be visible to
    // the parent.
    QVERIFY(!bootLoaderRan(target));
}

// The hard-disk target, worked out in a private mount namespace whose /boot
// is the test's partition or a tmpfs; the settings go to the scratch directory.
void TestInstallRun::hardDiskTarget_data()
{
    // A separate /boot uses the test's partition, the other mode a tmpfs over this machine's root.
    // The files column is empty for a normal run with kernel and initrd.
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("separateBoot");
    QTest::addColumn<QString>("grub");
    QTest::addColumn<QString>("files");
    QTest::newRow("separate /boot") << "separate" << true << "grub2"
                                    << "";
    QTest::newRow("/boot on the root file system") << "root" << false << "grub2"
                                                   << "";
    QTest::newRow("GRUB legacy, a partition it cannot name") << "separate" << true << "legacy"
                                                             << "";
    QTest::newRow("a kernel without an initrd") << "separate" << true << "grub2"
                                                << "noinitrd";
    QTest::newRow("no kernel") << "separate" << true << "grub2"
                               << "nokernel";
}

void TestInstallRun::hardDiskTarget()
{
    KVL_REQUIRE(ready && !QStandardPaths::findExecutable("unshare").isEmpty(), "root, loop devices and unshare");
    QFETCH(QString, mode);
    QFETCH(bool, separateBoot);
    QFETCH(QString, grub);
    QFETCH(QString, files);
    const QString settingsDir = target.scratch + "/xdg";
    // The machine may have such files of its own, so their presence is noted now and compared at
    // the end instead of being ruled out.
    const bool hostHadKernel = QFile::exists("/boot/kvlkern");
    const bool hostHadSettings = QFile::exists("/etc/xdg/Korvalinth.conf");
    QVERIFY(QDir().mkpath(settingsDir));
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KVL_RUN_CHILD", "harddisk");
    env.insert("KVL_RUN_HARDDISK", mode);
    env.insert("KVL_RUN_GRUB", grub);
    env.insert("KVL_RUN_HDFILES", files);
    env.insert("KVL_RUN_SCRATCH", target.scratch);
    env.insert("KVL_RUN_DISK", target.disk);
    env.insert("KVL_RUN_MOUNT", target.mountDir);
    env.insert("XDG_CONFIG_DIRS", settingsDir);
    child.setProcessEnvironment(env);
    // The private propagation keeps the child's mount on /boot from showing up in the machine's
    // own mount table, and the mount vanishes with the child.
    child.start("unshare", {"-m", "--propagation", "private", QCoreApplication::applicationFilePath()});
    QVERIFY(child.waitForFinished(120000));
    QVERIFY2(
        child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
        qPrintable(QString("exit %1: %2").arg(child.exitCode()).arg(QString::fromUtf8(child.readAllStandardError()))));
    // Each line is split at its first equals sign only, since values contain more of them:
    // "rootDeviceSpec=UUID=12ab" becomes the name rootDeviceSpec with the value "UUID=12ab". A
    // field that was not printed reads as empty.
    QMap<QString, QString> fields;
    for (const QString &line : QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
        fields.insert(line.section('=', 0, 0), line.section('=', 1));

    QString rootDevice;
    for (const QString &line : run("mount", {}).split('\n')) {
        // The blanks on both sides pick the root itself: "/dev/sda2 on / type ext4" matches, a
        // line with "on /boot" does not.
        if (line.contains(" on / ")) {
            // A root that is no device (the test machine's overlay) is not found.
            const QString source = line.section(' ', 0, 0);
            // Resolves links, so that a name such as one below /dev/mapper is compared as the
            // device it leads to.
            rootDevice = source.startsWith("/dev/") ? QFileInfo(source).canonicalFilePath() : QString("NOT FOUND");
            break;
        }
    }
    // The device that holds /boot: the test's partition or the one this machine runs from.
    const QString device = separateBoot ? target.partition : rootDevice;
    QCOMPARE(fields.value("targetDevice"), device);
    if (files == "nokernel") {
        // The menu stays as it was, as the USB drive's does.
        QVERIFY2(fields.value("message").contains("There is no kernel at /kvlkern on " + device)
                     && fields.value("message").contains("Nothing was written to the GRUB menu"),
                 qPrintable(fields.value("message")));
        // The child printed the line break as two characters, so the expected text has a backslash
        // and an n too.
        QCOMPARE(fields.value("menu"), QStringLiteral("set timeout=5\\n"));
        QCOMPARE(fields.value("bootUnchanged"), QStringLiteral("yes"));
        return;
    }
    // GRUB 2 finds a partition by its name or its UUID; this machine's root
    // may have neither (a whole disk whose UUID blkid does not report).
    const bool grub2CannotFind = grubDeviceNameOf(device, true).isEmpty()
        && run("blkid", {"-c", "/dev/null", "-o", "value", "-s", "UUID", device}).trimmed().isEmpty();
    // On a machine whose root GRUB 2 cannot find, the row without a separate /boot has to end in
    // the same refusal as GRUB legacy, and the checks for success below do not apply.
    if (grub == "legacy" || grub2CannotFind) {
        // Refused before anything is written: /boot is as it was.
        const QString why = grub == "legacy" ? "GRUB legacy cannot name the partition " + device
                                             : "GRUB cannot find the partition " + device;
        QVERIFY2(fields.value("message").contains(why), qPrintable(fields.value("message")));
        QCOMPARE(fields.value("bootUnchanged"), QStringLiteral("yes"));
        QCOMPARE(fields.value("kernel"), QStringLiteral("missing"));
        QCOMPARE(fields.value("menu"), QStringLiteral("set timeout=5\\n"));
        QCOMPARE(QFile::exists("/etc/xdg/Korvalinth.conf"), hostHadSettings);
        return;
    }
    QCOMPARE(fields.value("targetDisk"), separateBoot ? target.disk : korvalinth::diskOfPartition(rootDevice));
    QCOMPARE(fields.value("targetRootDir"), QStringLiteral("/"));
    QCOMPARE(fields.value("bootFilesDir"), QStringLiteral("/boot/"));
    // GRUB counts paths from the root of the partition it reads. The file /boot/kvlkern is
    // therefore /kvlkern on a separate boot partition, but keeps its /boot on the root file
    // system.
    QCOMPARE(fields.value("kernelPath"), separateBoot ? QStringLiteral("/kvlkern") : QStringLiteral("/boot/kvlkern"));
    QCOMPARE(fields.value("initrdPath"), separateBoot ? QStringLiteral("/kvlinit") : QStringLiteral("/boot/kvlinit"));
    // The options name the root, where an image's files go, also with a
    // separate /boot; GRUB finds the boot partition by its UUID.
    const QString uuid = run("blkid", {"-c", "/dev/null", "-o", "value", "-s", "UUID", rootDevice}).trimmed();
    // The root device is used in both modes, and a root without a UUID gives the text
    // "LABEL=None".
    QCOMPARE(fields.value("rootDeviceSpec"), uuid.isEmpty() ? QString("LABEL=None") : "UUID=" + uuid);
    const QString bootUuid = run("blkid", {"-c", "/dev/null", "-o", "value", "-s", "UUID", device}).trimmed();
    // The escaped line breaks around the text make sure that it stands as a complete menu line,
    // indented by a tab. Without a UUID there is no such line to ask for.
    if (!bootUuid.isEmpty())
        QVERIFY2(fields.value("menu").contains("\\n\tsearch --no-floppy --fs-uuid --set=root " + bootUuid + "\\n"),
                 qPrintable(fields.value("menu")));
    QVERIFY(!fields.value("menu").contains("hd999"));
    QCOMPARE(fields.value("kernel"), QStringLiteral("copied"));
    if (files == "noinitrd") {
        // No initrd line names an initrd that is not there.
        QVERIFY2(!fields.value("menu").contains("initrd"), qPrintable(fields.value("menu")));
        QVERIFY2(fields.value("message").startsWith("After rebooting"), qPrintable(fields.value("message")));
    } else {
        QCOMPARE(fields.value("initrd"), QStringLiteral("copied"));
    }
    // The child's /boot and this mount directory show the same ext4 file system, so the kernel is
    // also seen from here after the child's mount has gone.
    if (separateBoot)
        QCOMPARE(readAll(target.mountDir + "/kvlkern"), readAll(kernelSource));
    // This machine's /boot and settings were not touched.
    QCOMPARE(QFile::exists("/boot/kvlkern"), hostHadKernel);
    QCOMPARE(QFile::exists("/etc/xdg/Korvalinth.conf"), hostHadSettings);
}

// A local ISO image: unpacked onto the target, step 2 shown done.
void TestInstallRun::isoImage()
{
    KVL_REQUIRE(ready && !QStandardPaths::findExecutable("xorriso").isEmpty()
                    && !QStandardPaths::findExecutable("7z").isEmpty(),
                "xorriso and 7z");
    const QString tree = target.scratch + "/isotree";
    QVERIFY(QDir().mkpath(tree + "/isolinux"));
    QVERIFY(QDir().mkpath(tree + "/live"));
    // Different sizes and seeds, so that a mix-up of the three files would be noticed.
    QVERIFY(writeFile(tree + "/live/vmlinuz", pattern(1000000, 4)));
    QVERIFY(writeFile(tree + "/live/initrd.gz", pattern(200000, 5)));
    QVERIFY(writeFile(tree + "/live/filesystem.squashfs", pattern(50000, 6)));
    QVERIFY(writeFile(tree + "/isolinux/isolinux.cfg",
                      "default live\nlabel live\n  menu label ^Live\n  kernel /live/vmlinuz\n"
                      "  append initrd=/live/initrd.gz boot=live quiet\n"));
    const QString iso = target.scratch + "/live image.iso";
    // The Rock Ridge and Joliet extensions keep names like filesystem.squashfs, which plain ISO
    // 9660 names would shorten.
    QVERIFY(!run("xorriso", {"-as", "mkisofs", "-quiet", "-o", iso, "-V", "KVLLIVE", "-J", "-R", tree}).isNull());

    UnexpectedBoxes boxes;
    korvalinth w;
    runLocalImage(w, target, iso);
    auto *f = w.form();

    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.titles.join(", ")));
    // Kernel and initrd are those the image's menu entry names, copied under the names the boot
    // loader uses. The other files keep their place in the tree.
    QCOMPARE(readAll(target.mountDir + "/kvlkern"), readAll(tree + "/live/vmlinuz"));
    QCOMPARE(readAll(target.mountDir + "/kvlinit"), readAll(tree + "/live/initrd.gz"));
    QCOMPARE(readAll(target.mountDir + "/live/filesystem.squashfs"), readAll(tree + "/live/filesystem.squashfs"));
    // Only part of the options is compared, which leaves room for more around the image's own.
    QVERIFY2(w.kernelOptions.contains("boot=live quiet"), qPrintable(w.kernelOptions));
    QCOMPARE(f->sdesc1->text(), QStringLiteral("1. Downloading Files (Done)"));
    QCOMPARE(f->sdesc2->text(), QStringLiteral("2. Extracting and Copying Files (Done)"));
    QVERIFY(bootLoaderRan(target));
    const QString problem = successProblem(w);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// An image that 7-Zip cannot read: the run stops with that message, and the
// stick keeps its menu, its boot sector, its boot flag and its master boot
// record.
void TestInstallRun::unreadableImageChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("empty file") << "empty";
    QTest::newRow("random bytes") << "random";
    QTest::newRow("image cut short") << "cut";
}

void TestInstallRun::unreadableImageChangesNothing()
{
    KVL_REQUIRE(ready && !QStandardPaths::findExecutable("xorriso").isEmpty()
                    && !QStandardPaths::findExecutable("7z").isEmpty(),
                "xorriso and 7z");
    QFETCH(QString, kind);
    const QString iso = target.scratch + "/unreadable.iso";
    if (kind == "empty") {
        QVERIFY(writeFile(iso, QByteArray()));
    } else if (kind == "random") {
        // Bytes that hold no image structure; being computed, they are the same in every run.
        QVERIFY(writeFile(iso, pattern(300000, 11)));
    } else {
        const QString tree = target.scratch + "/cut-tree";
        QVERIFY(writeFile(tree + "/live/vmlinuz", pattern(600000, 12)));
        QVERIFY(writeFile(tree + "/live/initrd.gz", pattern(200000, 13)));
        const QString whole = target.scratch + "/whole.iso";
        QVERIFY(!run("xorriso", {"-as", "mkisofs", "-quiet", "-o", whole, "-R", tree}).isNull());
        // The two files alone take 800000 bytes, so a cut at 500000 loses data of at least one of
        // them. The volume descriptors start at byte 32768 and survive, so the file still looks
        // like an image at its beginning.
        QVERIFY(writeFile(iso, readAll(whole).left(500000)));
    }
    const QByteArray oldMenu = "default old\nlabel old\n  kernel /old\n";
    QVERIFY(writeFile(target.mountDir + "/syslinux.cfg", oldMenu));
    // With the flag cleared, a run that sets it again changes the partition table and is found by
    // the comparison of the first sector.
    QVERIFY(!run("sfdisk", {"--activate", target.disk, "-"}).isNull());  // no boot flag
    // The first 512 bytes hold both the boot code and the partition table with its boot flags. The
    // disk is opened anew for each call, so the second reading does not come from the buffer of
    // the first.
    auto sector0 = [&] {
        QFile d(target.disk);
        return d.open(QIODevice::ReadOnly) ? d.read(512) : QByteArray();
    };
    const QByteArray before = sector0();
    // A disk that cannot be opened reads as empty, and two empty readings would pass as unchanged.
    QVERIFY(before.size() == 512);

    UnexpectedBoxes boxes;
    korvalinth w;
    runLocalImage(w, target, iso);
    auto *f = w.form();

    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.titles.join(", ")));
    QVERIFY(!f->rebootlayer->isHidden() && f->progresslayer->isHidden());
    const QString message = f->rebootmsgtext->toPlainText();
    // The reason must be the unreadable image itself, not the kernel that is missing as a result
    // of it.
    QVERIFY2(message.contains("The image " + iso + " could not be read") && !message.contains("no kernel"),
             qPrintable(message));
    QCOMPARE(readAll(target.mountDir + "/syslinux.cfg"), oldMenu);
    QVERIFY(!QFile::exists(target.mountDir + "/ldlinux.sys"));
    QVERIFY(!QFile::exists(target.mountDir + "/kvlkern"));
    QCOMPARE(sector0(), before);
}

// A drive that is not mounted when the run starts (unmounted after the
// choices were checked): the run stops with the reason and writes nothing,
// not even below a directory named after the mount table's answer.
void TestInstallRun::unmountedTargetStops()
{
    KVL_REQUIRE(ready, "root, loop devices and the file-system tools");
    QTemporaryDir workDir;
    QVERIFY(workDir.isValid());
    const QString oldDir = QDir::currentPath();
    // A path built on a wrong or empty mount directory could be a relative one. In an empty
    // current directory any file written that way would be seen.
    QVERIFY(QDir::setCurrent(workDir.path()));
    UnexpectedBoxes boxes;
    korvalinth w;
    prepareWindow(w, target);
    auto *f = w.form();
    f->driveselect->clear();
    f->driveselect->addItem(target.disk);  // the disk itself is mounted nowhere
    f->radioManual->setChecked(true);
    f->KernelPath->setText(kernelSource);
    f->InitrdPath->setText(initrdSource);
    w.fetchFilesAndInstall();
    // Goes back before the checks, so that a failing one does not leave the later tests in a
    // directory that is about to be deleted.
    QVERIFY(QDir::setCurrent(oldDir));

    QVERIFY2(boxes.titles.isEmpty(), qPrintable(boxes.titles.join(", ")));
    QVERIFY(w.runStopped);
    QVERIFY(!f->rebootlayer->isHidden() && f->progresslayer->isHidden());
    const QString message = f->rebootmsgtext->toPlainText();
    QVERIFY2(message.contains(target.disk + " is not mounted any more"), qPrintable(message));
    // Hidden entries are listed too, so an empty list means that nothing at all was created here.
    QCOMPARE(QDir(workDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QVERIFY(!bootLoaderRan(target));
}

namespace {

// Whether extlinux can install on a mounted ext4 partition of a loop disk
// here (some kernels refuse every write to the device of a mounted
// partition).
bool extlinuxInstallsHere()
{
    // A small disk of its own is used, as this runs before the test object and its disk exist. The
    // answer is false only if extlinux itself fails on the mounted partition; when the trial
    // cannot be set up, it stays true and the tests run here.
    QTemporaryDir dir;
    const QString image = dir.path() + "/probe.img";
    if (run("truncate", {"-s", "16M", image}).isNull() || run("sfdisk", {"-q", image}, "label: dos\n,,83\n").isNull())
        return true;  // nothing to tell: the test itself reports what is missing
    const qint64 attached = QDateTime::currentMSecsSinceEpoch();
    const QString disk = run("losetup", {"-f", "--show", image}).trimmed();
    if (disk.isEmpty())
        return true;
    run("partx", {"-a", disk});
    kvlWaitForPartitionNode(disk + "p1", attached);
    const QString mnt = dir.path() + "/mnt";
    QDir().mkpath(mnt);
    bool installs = true;
    if (!run("mkfs.ext4", {"-q", disk + "p1"}).isNull() && !run("mount", {disk + "p1", mnt}).isNull()) {
        QFile::copy(":/kvlexlnx", dir.path() + "/extlinux");
        // A file copied from the resources is not executable, so the program could not be started
        // without this.
        QFile::setPermissions(dir.path() + "/extlinux", QFile::ReadOwner | QFile::ExeOwner);
        installs = !run(dir.path() + "/extlinux", {"--install", mnt}).isNull();
        // Same order as in cleanupTestCase(): unmount first, then release the loop device.
        run("umount", {mnt});
    }
    run("losetup", {"-d", disk});
    return installs;
}

// Runs this test program inside the test machine; its status, or -1 when the
// test machine cannot run here.
int runInTestMachine(int argc, char **argv)
{
    const QString bench = QStringLiteral(KVL_SOURCE_DIR "/tests/bench");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KVL_BENCH_DIR", QStringLiteral(KVL_BINARY_DIR "/bench"));
    QProcess setup;
    setup.setProcessEnvironment(env);
    setup.setProcessChannelMode(QProcess::ForwardedChannels);
    setup.start(bench + "/bench-setup", {"--cache", QStringLiteral(KVL_BINARY_DIR "/bench")});
    // The image of the test machine may have to be built first, hence the limit of 30 minutes. A
    // failure here is the case -1, after which main() goes on with the tests on this machine.
    if (!setup.waitForFinished(1800000) || setup.exitCode() != 0)
        return -1;
    // The variable tells the copy inside the guest to run the tests directly. Otherwise it could
    // try extlinux again and start a test machine within the test machine.
    QStringList args = {
        "--timeout", "900", "--env", "KVL_INSTALLRUN_HERE=1", "--", QCoreApplication::applicationFilePath()};
    // Hands on the arguments, such as the name of a single test, but not the program's own name.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QProcess guest;
    guest.setProcessEnvironment(env);
    guest.setProcessChannelMode(QProcess::ForwardedChannels);
    guest.start(bench + "/guest-run", args);
    // Gives 1 and not -1: the test machine was ready, so a guest that hangs or crashes counts as a
    // failed test and is not repeated here. The 20 minutes exceed the 900 seconds given to
    // guest-run, whose own limit is thus reached first.
    if (!guest.waitForFinished(1200000) || guest.exitStatus() != QProcess::NormalExit)
        return 1;
    return guest.exitCode();
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(korvalinth);  // memdisk and the boot-loader files
    // Comes before the trial below, since a child must do its one run and neither try extlinux nor
    // start a test machine.
    if (qEnvironmentVariableIsSet("KVL_RUN_CHILD"))
        return childRun();
    // Without root the trial is left out, as it needs a loop device; the tests that need the disk
    // then find ready false.
    if (!qEnvironmentVariableIsSet("KVL_INSTALLRUN_HERE") && geteuid() == 0 && !extlinuxInstallsHere()) {
        std::printf("extlinux cannot install on a mounted partition here: the test runs in the test machine\n");
        // The programs started next write to the same output directly. Text still in this
        // process's buffer would appear after theirs.
        std::fflush(stdout);
        const int status = runInTestMachine(argc, argv);
        // Any status from the guest, also a failure, is final; only -1 leads on to the tests here.
        if (status >= 0)
            return status;
        // Without the test machine the runs here fail their checks.
        std::printf("the test machine cannot run here\n");
        std::fflush(stdout);
    }
    TestInstallRun test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_installrun.moc"
