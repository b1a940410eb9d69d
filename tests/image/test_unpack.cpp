// Unpacking whole images onto a target directory with the real 7-Zip: plain,
// compressed and nested ISOs made with xorriso, the hard-disk and USB kinds,
// the common top directory, SaLT and rescue images, and the removal records.
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>

#include "image/unpack.h"
#include "shell/korvalinth.h"
#include "bootloader/records.h"
#include "test_archive_fixture.h"
#include "testsupport.h"

// Builds small images with known contents, unpacks them into fresh directories below one temporary
// directory, and compares the files on disk, the removal records and the state left in the window.
// Qt Test runs initTestCase before the other slots, and it must stay that way: the settings path
// and the live image made there serve the later tests. The image tests take a root from freshDir,
// pass it to setUp, call unpackImage and read the result back through readFile and record. The
// tests driven by plain lists check the choice of top directory, nested image and SaLT root
// without an image.
class UnpackTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // Made once in initTestCase and shared, so a test must leave it as it is: gzip runs with -k,
    // which keeps its input, and other tools work on copies.
    QString liveIso;  // isolinux image with a casper directory

    // Empties what an earlier call with the same name left, so two windows in one test need
    // different names. The path comes back without a slash at its end; callers add it.
    QString freshDir(const QString &name)
    {
        const QString d = dir.path() + "/" + name;
        QDir(d).removeRecursively();
        QDir().mkpath(d);
        return d;
    }
    // A window as the installation run leaves it before the unpacking.
    void setUp(korvalinth &w, const QString &root, bool usb)
    {
        w.sevenZipPath = sevenZip();
        w.targetKind = usb ? korvalinth::tr("USB Drive") : korvalinth::tr("Hard Disk");
        w.targetRootDir = root + "/";
        // The kernel and initrd copies and the records go here: straight into the root on USB,
        // into "boot" on a hard disk. That is why the tests look for root + "/kvlkern" in one case
        // and root + "/boot/kvlkern" in the other.
        w.bootFilesDir = usb ? root + "/" : root + "/boot/";
        // On a hard disk this makes "boot" before the unpacking starts, so "boot" is missing from
        // the directory records expected there, while the USB record has it.
        QDir().mkpath(w.bootFilesDir);
        // Lies beside the root, not in it, so that temporary files do not show up when a test
        // lists the whole target. A root ending in "/usb" gets "tmp-usb/".
        w.tempDirPath = freshDir("tmp-" + QFileInfo(root).fileName()) + "/";
        w.currentStepMarker = "(Current)";
        w.doneStepMarker = "(Done)";
        // The labels as they stand at the end of the first step; usbTarget checks that unpackImage
        // moves the bold type and the marker from this one to the second.
        w.form()->sdesc1->setText("<b>1. Downloading Files (Current)</b>");
        w.form()->sdesc2->setText("2. Extracting and Copying Files");
        w.kernelKeyword = "kernel";
        w.kernelPath = "/kvlkern";
        w.initrdKeyword = "initrd";
        w.initrdPath = "/kvlinit";
        w.syslinuxInitrdPrefix = "initrd=";
        // Keeps the tests free of questions that nobody would answer. rescueImage turns it off
        // again after setUp, as it wants to answer one.
        w.overwriteWithoutAsking = true;
    }
    // Reads a removal record into a list to compare. Trouble comes back as a single or leading
    // entry in angle brackets, so a failed comparison shows the reason, and a missing record
    // ({"<missing>"}) is told from an empty one ({}). Hard-disk records are parsed and checked
    // against the disk; USB records are returned line by line.
    static QStringList record(const korvalinth &w, const QString &name)
    {
        const QByteArray text = readFile(w.bootFilesDir + name);
        if (text == "<missing>")
            return {"<missing>"};
        // A last line without its end would run together with the next line added, and the USB
        // branch below would drop it as if it were the empty rest after the split.
        if (!text.isEmpty() && !text.endsWith('\n'))
            return {"<no line end>"};
        if (w.targetKind == korvalinth::tr("Hard Disk")) {
            // The paths, once each; every one names what is still there.
            const RemovalRecordLines r = readRemovalRecord(w.bootFilesDir + name);
            // Lines that carry no identity are put behind a marker, so the result cannot equal a
            // list of plain paths.
            if (!r.unidentified.isEmpty())
                return QStringList{"<unidentified>"} + r.unidentified;
            QStringList paths;
            for (const PlacedItem &item : r.items) {
                // A path may stand in the record more than once. It is enough that one of its
                // lines identifies what is there now, so each item is held against all items of
                // the same path, itself included.
                bool matches = false;
                for (const PlacedItem &other : r.items)
                    matches = matches || (other.path == item.path && isStillPlaced(other, w.targetRootDir + item.path));
                if (!matches)
                    return {"<not the one placed> " + item.path};
                // Repeated paths are returned once, at the place of their first line, which keeps
                // the order for comparison.
                if (!paths.contains(item.path))
                    paths.append(item.path);
            }
            return paths;
        }
        // "a\nb\n" splits into "a", "b" and an empty string, and the last is removed. An empty
        // record splits into one empty string and so gives an empty list.
        QStringList lines = QString::fromLocal8Bit(text).split('\n');
        lines.removeLast();
        return lines;
    }
    // Returns the name of the compressed file, or a null string if the tool failed. -f replaces
    // the output of an earlier call.
    QString gzip(const QString &file) { return runTool("gzip", {"-kf", file}) ? file + ".gz" : QString(); }

private slots:
    void initTestCase();
    void topDirectory_data();
    void topDirectory();
    void nestedChoice_data();
    void nestedChoice();
    void saltRoot();
    void usbTarget();
    void hardDiskTarget();
    void hardDiskWithSeparateBoot();
    void grubMenuReadOnHardDisk();
    void commonTopDirectoryDropped();
    void compressedAndNested();
    void layersAreLimited();
    void linkOnTargetIsNotFollowed();
    void saltImage();
    void rescueImage();
    void staleRecordGivesNoRight();
    void runThatPlacedNothingIsNotOnRecord();
    void directoryRecordGrowsInPlace();
};

void UnpackTest::initTestCase()
{
    KVL_REQUIRE_TOOLS("7z", "xorriso", "gzip", "xz");
    QVERIFY(dir.isValid());
    // The setting that marks a hard-disk installation goes here, not to /etc.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, dir.path() + "/settings");
    const QString tree = dir.path() + "/live-tree";
    QVERIFY(QDir().mkpath(tree + "/isolinux"));
    QVERIFY(QFile::copy("/usr/lib/ISOLINUX/isolinux.bin", tree + "/isolinux/isolinux.bin"));
    QVERIFY(writeFile(tree + "/isolinux/isolinux.cfg",
                      "default live\nlabel live\n  menu label ^Live\n  kernel /casper/vmlinuz\n"
                      "  append initrd=/casper/initrd.gz boot=casper quiet\n"));
    // Kernel and initrd differ in both length and fill byte, so reading a copy back shows which of
    // the two was placed, and whether it is whole.
    QVERIFY(writeFile(tree + "/casper/vmlinuz", QByteArray(700000, 'k')));
    QVERIFY(writeFile(tree + "/casper/initrd.gz", QByteArray(200000, 'i')));
    QVERIFY(writeFile(tree + "/boot/grub/grub.cfg", "set timeout=5\n"));
    QVERIFY(writeFile(tree + "/README.txt", "read me\n"));
    liveIso = dir.path() + "/live.iso";
    // The tree has no isolinux/boot.cat, yet the tests expect it among the unpacked files: it
    // comes into being when the image is made.
    QVERIFY(makeIso(tree, liveIso, true));
}

void UnpackTest::topDirectory_data()
{
    QTest::addColumn<QStringList>("dirs");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QString>("top");
    QTest::addColumn<QStringList>("create");
    QTest::addColumn<QStringList>("dests");

    // All entries lie below "casper", so it is cut off: "casper" itself is not created, "casper/x"
    // becomes "x" and "casper/x/b" becomes "x/b".
    QTest::newRow("casper dropped") << QStringList{"casper", "casper/x"} << QStringList{"casper/a", "casper/x/b"}
                                    << true << "casper" << QStringList{"x"} << QStringList{"a", "x/b"};
    // Only whole path components make a common top directory.
    QTest::newRow("file with the top as text prefix")
        << QStringList{"casper/x", "casper"} << QStringList{"casper/a", "casper.txt"} << false << "casper"
        << QStringList{"casper/x", "casper"} << QStringList{"casper/a", "casper.txt"};
    // "live-extra" begins with the letters of "live" but is not inside it. When nothing is
    // stripped, the candidate is still reported as the top and both lists come back unchanged, in
    // their order.
    QTest::newRow("directory with the top as text prefix")
        << QStringList{"live", "live-extra"} << QStringList{"live/a", "live-extra/x"} << false << "live"
        << QStringList{"live", "live-extra"} << QStringList{"live/a", "live-extra/x"};
    // Everything lies below one directory here, so by shape it would qualify as the "casper" row
    // does; the name alone keeps it. The next row shows the same for "boot".
    QTest::newRow("isolinux never") << QStringList{"isolinux"} << QStringList{"isolinux/a"} << false << "isolinux"
                                    << QStringList{"isolinux"} << QStringList{"isolinux/a"};
    QTest::newRow("boot never") << QStringList{"boot", "boot/x"} << QStringList{"boot/x/a"} << false << "boot"
                                << QStringList{"boot", "boot/x"} << QStringList{"boot/x/a"};
    // A single file beside the top directory, "g", is enough to stop the stripping, though all
    // directories lie below "d".
    QTest::newRow("file outside") << QStringList{"d", "d/e"} << QStringList{"d/e/f", "g"} << false << "d"
                                  << QStringList{"d", "d/e"} << QStringList{"d/e/f", "g"};
    // "bb" and "aa" are equally short, and the one listed first is taken; they are not sorted.
    // Since "aa" lies outside "bb", nothing is stripped.
    QTest::newRow("first shortest wins") << QStringList{"bb", "aa"} << QStringList{"bb/x"} << false << "bb"
                                         << QStringList{"bb", "aa"} << QStringList{"bb/x"};
    QTest::newRow("no directories") << QStringList() << QStringList{"a", "b"} << false << "" << QStringList()
                                    << QStringList{"a", "b"};
}

void UnpackTest::topDirectory()
{
    QFETCH(QStringList, dirs);
    QFETCH(QStringList, files);
    const TopDirectoryPlan plan = planCommonTopDirectory(dirs, files);
    QTEST(plan.strip, "strip");
    QTEST(plan.topDir, "top");
    QTEST(plan.directoriesToCreate, "create");
    QTEST(plan.destinationNames, "dests");
}

void UnpackTest::nestedChoice_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<quint64>>("sizes");
    QTest::addColumn<int>("index");
    // The sizes are judged against the 4000000 bytes that nestedChoice passes as the image's size.
    // 3000001 is just enough and 3000000 in the next row is not, so the limit itself does not
    // count. "x.ISO" shows that the case of the suffix does not matter.
    QTest::newRow("above threshold") << QStringList{"a.txt", "x.ISO", "b"} << QList<quint64>{1, 3000001, 1} << 1;
    QTest::newRow("at threshold") << QStringList{"x.iso", "a", "b"} << QList<quint64>{3000000, 1, 1} << -1;
    // The search ends at the first ISO name: small.iso with its 5 bytes settles the answer as -1,
    // although big.iso with 3900000 would be large enough.
    QTest::newRow("first iso decides") << QStringList{"small.iso", "big.iso", "b"} << QList<quint64>{5, 3900000, 1}
                                       << -1;
    // Each of the ten would pass by name and size, so the -1 can come only from the number of
    // files. Their sizes add up to more than the image, which does not matter to a function that
    // sees plain lists.
    QStringList ten;
    QList<quint64> tenSizes;
    for (int i = 0; i < 10; ++i) {
        ten << QString("f%1.iso").arg(i);
        tenSizes << 3900000;
    }
    QTest::newRow("ten files") << ten << tenSizes << -1;
}

void UnpackTest::nestedChoice()
{
    QFETCH(QStringList, names);
    QFETCH(QList<quint64>, sizes);
    QTEST(findNestedImage(names, sizes, 4000000), "index");
}

void UnpackTest::saltRoot()
{
    // Starts as false so that the first call has to set it. It is still true from that call if the
    // later ones leave it alone, so the last check shows that a failed search resets it.
    bool found = false;
    QCOMPARE(saltRootFrom({"boot", "salt", "salt/modules"}, &found), QString("salt"));
    QVERIFY(found);
    // The name in another case is not cut off as "salt/modules" is above: the whole path comes
    // back.
    QCOMPARE(saltRootFrom({"salt/Modules"}, &found), QString("salt/Modules"));
    // "modules" at the top of the image has no parent that could be the root, so the answer is an
    // empty string and found is false.
    QCOMPARE(saltRootFrom({"modules"}, &found), QString());
    QVERIFY(!found);
}

void UnpackTest::usbTarget()
{
    korvalinth w;
    const QString root = freshDir("usb");
    setUp(w, root, true);
    // A stale menu of an earlier installation goes, whatever the image holds.
    QVERIFY(writeFile(root + "/syslinux.cfg", "stale"));
    w.unpackImage(liveIso);

    QCOMPARE(readFile(root + "/kvlkern"), QByteArray(700000, 'k'));
    QCOMPARE(readFile(root + "/kvlinit"), QByteArray(200000, 'i'));
    QVERIFY(!QFile::exists(root + "/syslinux.cfg"));
    // Kept in sorted order, because the record is compared in its own order and that is how it
    // lists the files.
    const QStringList files = {"README.txt",        "boot/grub/grub.cfg",    "casper/initrd.gz",     "casper/vmlinuz",
                               "isolinux/boot.cat", "isolinux/isolinux.bin", "isolinux/isolinux.cfg"};
    QCOMPARE(record(w, "kvlfilel.txt"), files);
    // "boot/grub" stands before "boot": a directory can be removed only when it is empty, so a
    // removal that follows the record must meet the inner one first.
    QCOMPARE(record(w, "kvlpathl.txt"), (QStringList{"isolinux", "casper", "boot/grub", "boot"}));
    QStringList onDisk = files;
    // The program's own files are on the stick but not in the file record, which lists here what
    // came out of the image. Comparing the complete listing also shows that no temporary file was
    // left behind.
    onDisk << "kvlfilel.txt"
           << "kvlinit"
           << "kvlkern"
           << "kvlpathl.txt";
    onDisk.sort();
    QCOMPARE(filesBelow(root), onDisk);
    QCOMPARE(readFile(root + "/casper/vmlinuz"), QByteArray(700000, 'k'));
    // "isolinux/isolinux.cfg" is not one of the names that count as the
    // image's own menu, so the menus were read.
    QVERIFY(!w.imageHasSyslinuxConfig);
    // The option stands in the append line of isolinux.cfg, so finding it here proves that the
    // menu was read and not merely copied.
    QVERIFY2(w.kernelOptions.contains("boot=casper"), qPrintable(w.kernelOptions));
    QVERIFY(!w.stripCommonTopDir);
    QCOMPARE(w.form()->sdesc1->text(), QString("1. Downloading Files (Done)"));
    QCOMPARE(w.form()->sdesc2->text(), QString("<b>2. Extracting and Copying Files (Current)</b>"));
}

void UnpackTest::hardDiskTarget()
{
    korvalinth w;
    const QString root = freshDir("hd");
    setUp(w, root, false);
    w.unpackImage(liveIso);
    QCOMPARE(readFile(root + "/boot/kvlkern"), QByteArray(700000, 'k'));
    QCOMPARE(readFile(root + "/boot/kvlinit"), QByteArray(200000, 'i'));
    // Never anything under "boot/grub" on the hard disk.
    QVERIFY(!QFile::exists(root + "/boot/grub/grub.cfg"));
    QCOMPARE(record(w, "kvlfilel.txt"),
             (QStringList{"README.txt", "casper/initrd.gz", "casper/vmlinuz", "isolinux/boot.cat",
                          "isolinux/isolinux.bin", "isolinux/isolinux.cfg"}));
    // "boot" was there already: only what this unpacking made is recorded.
    QCOMPARE(record(w, "kvlpathl.txt"), (QStringList{"isolinux", "casper", "boot/grub"}));

    // Without extraction the records still describe this unpacking.
    korvalinth again;
    // A root of its own, so that files from the run above cannot make the checks below pass.
    const QString root2 = freshDir("hd-skip");
    setUp(again, root2, false);
    again.skipImageExtraction = true;
    again.unpackImage(liveIso);
    QCOMPARE(record(again, "kvlfilel.txt"), QStringList());
    // Looks at the raw bytes as well, since record returns parsed paths here: the file must exist
    // and hold nothing at all.
    QCOMPARE(readFile(root2 + "/boot/kvlfilel.txt"), QByteArray());
    QCOMPARE(record(again, "kvlpathl.txt"), (QStringList{"isolinux", "casper", "boot/grub"}));
    // Skipping the extraction does not skip the kernel: the copy for booting is still taken out of
    // the image, while the image's own casper/vmlinuz is not written.
    QVERIFY(QFile::exists(root2 + "/boot/kvlkern"));
    QVERIFY(!QFile::exists(root2 + "/casper/vmlinuz"));
}

void UnpackTest::hardDiskWithSeparateBoot()
{
    // "/boot" on a file system of its own, as on many hard disks.
    const QString tree = freshDir("sepboot-tree");
    // This file has to end up on the other file system. A rename cannot cross from one to another,
    // so moving it there from the root's side would fail without a copy.
    QVERIFY(writeFile(tree + "/boot/memtest.txt", "memtest"));
    QVERIFY(writeFile(tree + "/casper/vmlinuz", QByteArray(700000, 'k')));
    QVERIFY(writeFile(tree + "/casper/initrd.gz", QByteArray(200000, 'i')));
    const QString iso = dir.path() + "/sepboot.iso";
    QVERIFY(makeIso(tree, iso));

    korvalinth w;
    const QString root = freshDir("sepboot");
    QVERIFY(QDir().mkpath(root + "/boot"));
    // Mounting needs privileges an ordinary user lacks, so the test is skipped then, but fails in
    // CI, where it must not drop out unnoticed. The mount comes before setUp so that nothing
    // written to "boot" is hidden beneath it.
    if (::mount("tmpfs", QFile::encodeName(root + "/boot").constData(), "tmpfs", 0, "size=16m") != 0) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("cannot mount a tmpfs");
        QSKIP("cannot mount a tmpfs (not root?)");
    }
    setUp(w, root, false);
    w.unpackImage(iso);
    // Everything is read into variables before the unmount, as the contents of the tmpfs vanish
    // with it. The comparisons come after, because a failing QCOMPARE returns from the test at
    // once and would leave the mount behind.
    const QByteArray memtest = readFile(root + "/boot/memtest.txt");
    const QByteArray kernel = readFile(root + "/boot/kvlkern");
    const QStringList files = record(w, "kvlfilel.txt");
    ::umount(QFile::encodeName(root + "/boot").constData());
    QCOMPARE(memtest, QByteArray("memtest"));
    QCOMPARE(kernel, QByteArray(700000, 'k'));
    QCOMPARE(files, (QStringList{"boot/memtest.txt", "casper/initrd.gz", "casper/vmlinuz"}));
    // Hidden entries count too: a working directory left on the root by the unpacking would show
    // up here.
    QCOMPARE(QDir(root).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"boot", "casper"}));
}

// A GRUB-only image on the hard disk: its menu under boot/grub is read for
// the entries and options, though never written to the system.
void UnpackTest::grubMenuReadOnHardDisk()
{
    const QString tree = freshDir("grubonly-tree");
    QVERIFY(writeFile(tree + "/boot/grub/grub.cfg",
                      "menuentry \"Live\" {\n  linux /live/vmlinuz boot=live quiet\n  initrd /live/initrd.gz\n}\n"));
    QVERIFY(writeFile(tree + "/live/vmlinuz", QByteArray(700000, 'k')));
    QVERIFY(writeFile(tree + "/live/initrd.gz", QByteArray(200000, 'i')));
    const QString iso = dir.path() + "/grubonly.iso";
    QVERIFY(makeIso(tree, iso));
    korvalinth w;
    const QString root = freshDir("grubonly");
    setUp(w, root, false);
    w.unpackImage(iso);
    // One menuentry gives one kernel and one initrd, with the paths as the menu writes them, not
    // the names of the copies set in setUp.
    QCOMPARE(w.menuEntryKernels, QStringList{"/live/vmlinuz"});
    QCOMPARE(w.menuEntryInitrds, QStringList{"/live/initrd.gz"});
    QVERIFY2(w.kernelOptions.contains("boot=live"), qPrintable(w.kernelOptions));
    QVERIFY(!QFile::exists(root + "/boot/grub/grub.cfg"));
}

void UnpackTest::commonTopDirectoryDropped()
{
    const QString tree = freshDir("top-tree");
    QVERIFY(writeFile(tree + "/distro/casper/vmlinuz", QByteArray(700000, 'k')));
    QVERIFY(writeFile(tree + "/distro/casper/initrd.gz", QByteArray(200000, 'i')));
    // The menu names its kernel by the path inside the image, with "/distro" in front, while the
    // file lands in "casper" on the target.
    QVERIFY(writeFile(tree + "/distro/isolinux.cfg", "label x\n kernel /distro/casper/vmlinuz\n append quiet\n"));
    const QString iso = dir.path() + "/top.iso";
    QVERIFY(makeIso(tree, iso));

    korvalinth w;
    const QString root = freshDir("top");
    setUp(w, root, true);
    w.unpackImage(iso);
    QVERIFY(w.stripCommonTopDir);
    QCOMPARE(w.commonTopDir, QString("distro"));
    QCOMPARE(record(w, "kvlfilel.txt"), (QStringList{"casper/initrd.gz", "casper/vmlinuz", "isolinux.cfg"}));
    // "distro" is neither created nor recorded; "distro/casper" has become "casper".
    QCOMPARE(record(w, "kvlpathl.txt"), QStringList{"casper"});
    // The image's own menu, under the name it has on the target.
    QVERIFY(w.imageHasSyslinuxConfig);
    QCOMPARE(w.imageSyslinuxConfigs, QStringList{"isolinux.cfg"});
    QVERIFY(QFile::exists(root + "/casper/vmlinuz"));
    QVERIFY(!QFile::exists(root + "/kvlkern"));  // the image's menus boot its own files
}

void UnpackTest::compressedAndNested()
{
    const QString gz = gzip(liveIso);
    QVERIFY(!gz.isEmpty());
    const QString xzCopy = dir.path() + "/xzimage.iso";
    QVERIFY(QFile::copy(liveIso, xzCopy));
    QVERIFY(runTool("xz", {"-kf", "-0", xzCopy}));

    // An ISO that holds the live ISO and one small file.
    const QString outerTree = freshDir("outer-tree");
    // The live image makes up nearly all of the outer one, so it is taken as nested and unpacked
    // in its place; "note" must then not reach the target.
    QVERIFY(QFile::copy(liveIso, outerTree + "/inner.iso"));
    QVERIFY(writeFile(outerTree + "/note", "outer"));
    const QString outer = dir.path() + "/outer.iso";
    QVERIFY(makeIso(outerTree, outer));

    for (const QString &image : {gz, xzCopy + ".xz", outer}) {
        korvalinth w;
        // The suffixes gz, xz and iso give each image its own root, and through setUp its own
        // temporary directory, which the count of files at the end of the loop relies on.
        const QString root = freshDir("layered-" + QFileInfo(image).suffix());
        setUp(w, root, false);
        w.unpackImage(image);
        QVERIFY2(record(w, "kvlfilel.txt").contains("casper/vmlinuz"), qPrintable(image));
        QCOMPARE(readFile(root + "/boot/kvlkern"), QByteArray(700000, 'k'));
        QCOMPARE(readFile(root + "/casper/initrd.gz"), QByteArray(200000, 'i'));
        QVERIFY(!QFile::exists(root + "/note"));
        QVERIFY(!QFile::exists(root + "/inner.iso"));
        // The inner image stays in the temporary directory.
        QCOMPARE(QDir(w.tempDirPath).entryList(QDir::Files).size(), 1);
    }
}

void UnpackTest::layersAreLimited()
{
    // live.iso gzipped three times is unpacked; four times is too deep.
    const QString base = dir.path() + "/layers.iso";
    QVERIFY(QFile::copy(liveIso, base));
    // Each round compresses the result of the one before, from layers.iso to layers.iso.gz.gz.gz.
    // The inputs are kept, so both depths can be tested from one chain.
    QString three = base;
    for (int i = 0; i < 3; ++i)
        three = gzip(three);
    const QString four = gzip(three);
    QVERIFY(!four.isEmpty());

    korvalinth w;
    const QString root = freshDir("three");
    setUp(w, root, true);
    w.unpackImage(three);
    QVERIFY(record(w, "kvlfilel.txt").contains("casper/vmlinuz"));

    korvalinth deep;
    const QString root4 = freshDir("four");
    setUp(deep, root4, true);
    deep.unpackImage(four);
    QVERIFY2(deep.form()->pdesc1->text().contains("3 layers"), qPrintable(deep.form()->pdesc1->text()));
    // The record exists and is empty, so a refused image leaves nothing for a later removal to act
    // on.
    QCOMPARE(record(deep, "kvlfilel.txt"), QStringList());
    QVERIFY(!QFile::exists(root4 + "/casper"));
}

void UnpackTest::linkOnTargetIsNotFollowed()
{
    korvalinth w;
    const QString outer = freshDir("linked");
    const QString root = outer + "/root";
    const QString outside = outer + "/outside";
    QDir().mkpath(root);
    QDir().mkpath(outside + "/sub");
    // The image has directories named "casper" and "isolinux", and both names are already links
    // leading out of the root. Following them would write the image's files into "outside".
    QVERIFY(QFile::link(outside, root + "/casper"));
    QVERIFY(QFile::link(outside + "/sub", root + "/isolinux"));
    setUp(w, root, true);
    w.unpackImage(liveIso);
    QCOMPARE(filesBelow(outside), QStringList());
    // Directories are checked apart from files: the only one there is the "sub" made above.
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"sub"});
    // What lay behind the links is not recorded either; otherwise a removal by these paths would
    // reach through the links.
    QCOMPARE(record(w, "kvlfilel.txt"), (QStringList{"README.txt", "boot/grub/grub.cfg"}));
    // Kernel and initrd go to the boot-file directory, not through the links.
    QVERIFY(QFile::exists(root + "/kvlkern"));
}

void UnpackTest::saltImage()
{
    const QString tree = freshDir("salt-tree");
    QVERIFY(writeFile(tree + "/boot/grub2-linux.img", QByteArray(800000, 's')));
    QVERIFY(writeFile(tree + "/boot/grub/salt.env", "x=y\n"));
    QVERIFY(writeFile(tree + "/salt/modules/base.salt", "m"));
    QVERIFY(writeFile(tree + "/salt/initrd.gz", QByteArray(200000, 'i')));
    const QString iso = dir.path() + "/salt.iso";
    QVERIFY(makeIso(tree, iso));

    korvalinth w;
    const QString root = freshDir("salt");
    setUp(w, root, true);
    // Set before the run as a probe: the label would be gone if the unpacking of a SaLT image
    // collected menu entries anew.
    w.menuEntryLabels = QStringList{"kept"};
    w.unpackImage(iso);
    QVERIFY(w.saltImageMode);
    QCOMPARE(w.saltImageRoot, QString("salt"));
    QCOMPARE(w.kernelOptions, QString());
    // setUp gave "kernel", an initrd path and a prefix. The run replaces the first and empties the
    // others, as this kind of image boots its kernel file without an initrd.
    QCOMPARE(w.kernelKeyword, QString("linux"));
    QCOMPARE(w.initrdPath, QString());
    QCOMPARE(w.syslinuxInitrdPrefix, QString());
    QCOMPARE(w.menuEntryLabels, QStringList{"kept"});
    QCOMPARE(readFile(root + "/kvlkern"), QByteArray(800000, 's'));
    // The image does hold salt/initrd.gz, but it is not copied as the initrd to boot.
    QVERIFY(!QFile::exists(root + "/kvlinit"));

    // On the hard disk the SaLT kernel lies under "boot/grub": refused.
    korvalinth hd;
    const QString root2 = freshDir("salt-hd");
    setUp(hd, root2, false);
    hd.unpackImage(iso);
    QVERIFY(hd.saltImageMode);
    QVERIFY(!QFile::exists(root2 + "/boot/kvlkern"));
}

void UnpackTest::rescueImage()
{
    const QString tree = freshDir("rescue-tree");
    QVERIFY(writeFile(tree + "/rescue/KRD.VERSION", "1\n"));
    QVERIFY(writeFile(tree + "/boot/rescue", QByteArray(900000, 'r')));
    QVERIFY(writeFile(tree + "/boot/rescue.igz", QByteArray(300000, 'g')));
    QVERIFY(writeFile(tree + "/boot/isolinux/isolinux.cfg",
                      "label r\n kernel /boot/rescue\n append initrd=/boot/rescue.igz setkmap=us\n"));
    QVERIFY(writeFile(tree + "/other/big", "not copied"));
    const QString iso = dir.path() + "/rescue-image.iso";
    QVERIFY(makeIso(tree, iso));

    korvalinth w;
    const QString root = freshDir("rescue");
    setUp(w, root, true);
    // An earlier marker that the user keeps: not truncated, not recorded.
    QVERIFY(writeFile(root + "/liveusb", "keep"));
    // Must follow setUp, which turns the questions off. With the marker already there, the run now
    // has to ask.
    w.overwriteWithoutAsking = false;
    MessageBoxAnswer answer;
    // Arranged before unpackImage, because the message box holds up that call until it is
    // answered. answer.seen then proves that the question really came.
    answerNextMessageBox(QMessageBox::No, &answer);
    w.unpackImage(iso);
    QVERIFY(answer.seen);
    // The paths from setUp are replaced by the image's own, so the target boots these files
    // directly and no kvlkern is made.
    QCOMPARE(w.kernelPath, QString("/boot/rescue"));
    QCOMPARE(w.initrdPath, QString("/boot/rescue.igz"));
    QCOMPARE(readFile(root + "/liveusb"), QByteArray("keep"));
    QCOMPARE(readFile(root + "/rescue/rescue.iso"), readFile(iso));
    QVERIFY(!QFile::exists(root + "/other/big"));
    QVERIFY(!QFile::exists(root + "/kvlkern"));
    // On USB the image copy is recorded by its full path, unlike the files from the image.
    // "liveusb" is absent because the answer was No and the file stays the user's.
    QCOMPARE(
        record(w, "kvlfilel.txt"),
        (QStringList{"boot/isolinux/isolinux.cfg", "boot/rescue", "boot/rescue.igz", root + "/rescue/rescue.iso"}));
    QCOMPARE(record(w, "kvlpathl.txt"), (QStringList{"rescue", "boot/isolinux", "boot"}));

    // On the hard disk the marker and the copy, made by the program, are on
    // record relative to the root, by the files themselves.
    korvalinth hd;
    const QString root2 = freshDir("rescue-hd");
    setUp(hd, root2, false);
    hd.unpackImage(iso);
    QCOMPARE(readFile(root2 + "/rescue/rescue.iso"), readFile(iso));
    QCOMPARE(
        record(hd, "kvlfilel.txt"),
        (QStringList{"boot/isolinux/isolinux.cfg", "boot/rescue", "boot/rescue.igz", "liveusb", "rescue/rescue.iso"}));
}

// A record left from an earlier installation (its setting gone) lets the
// image replace only what is still the file that installation placed: not a
// file its line names without identity, not one replaced since.
void UnpackTest::staleRecordGivesNoRight()
{
    const QString tree = freshDir("stale-tree");
    QVERIFY(writeFile(tree + "/casper/vmlinuz", QByteArray(700000, 'k')));
    QVERIFY(writeFile(tree + "/casper/initrd.gz", QByteArray(200000, 'i')));
    QVERIFY(writeFile(tree + "/etc/passwd", "the image's passwd"));
    QVERIFY(writeFile(tree + "/etc/hosts", "the image's hosts"));
    QVERIFY(writeFile(tree + "/README.txt", "the image's readme"));
    const QString iso = dir.path() + "/stale.iso";
    QVERIFY(makeIso(tree, iso));

    korvalinth w;
    const QString root = freshDir("stale");
    setUp(w, root, false);
    QVERIFY(writeFile(root + "/etc/passwd", "the system's passwd"));
    QVERIFY(writeFile(root + "/etc/hosts", "placed earlier"));
    QVERIFY(writeFile(root + "/README.txt", "placed earlier"));
    // Gives the record line for the file as it is at the time of the call, or nothing if it cannot
    // be identified. It must therefore run while the wanted file is still at that path.
    auto line = [&](const QString &rel) {
        PlacedItem item;
        item.path = rel;
        return identifyPlacedItem(root + "/" + rel, true, &item) ? formatPlacedLine(item) : QByteArray();
    };
    const QByteArray hostsLine = line("etc/hosts");
    // Since then the system put its own file there.
    QVERIFY(writeFile(root + "/etc/hosts.new", "the system's hosts"));
    // Renaming puts a different file at the path, instead of new contents into the old one, so the
    // identity taken above no longer fits.
    QVERIFY(QFile::remove(root + "/etc/hosts") && QFile::rename(root + "/etc/hosts.new", root + "/etc/hosts"));
    // Three cases in one record: passwd by name only, in two spellings; hosts with the identity of
    // a file since replaced; README.txt with one that still fits. The record must be there before
    // beginHardDiskRecords is called.
    QVERIFY(writeFile(w.bootFilesDir + "kvlfilel.txt", "etc/passwd\n/etc/passwd\n" + hostsLine + line("README.txt")));

    w.beginHardDiskRecords();
    w.unpackImage(iso);

    QCOMPARE(readFile(root + "/etc/passwd"), QByteArray("the system's passwd"));
    QCOMPARE(readFile(root + "/etc/hosts"), QByteArray("the system's hosts"));
    QCOMPARE(readFile(root + "/README.txt"), QByteArray("the image's readme"));
    // Files left to the system are reported apart from entries that could not be placed, and
    // passwd appears once although the old record names it twice.
    QCOMPARE(w.runReport.skippedSystemFiles, (QStringList{root + "/etc/hosts", root + "/etc/passwd"}));
    QCOMPARE(w.runReport.unplacedEntries, QStringList());
    QStringList files = record(w, "kvlfilel.txt");
    files.sort();
    // passwd and hosts have gone from the new record, so removing this installation will not take
    // the system's files.
    QCOMPARE(files, (QStringList{"README.txt", "casper/initrd.gz", "casper/vmlinuz"}));
}

// A hard-disk run that ends before it placed anything leaves no
// installation on record; one that placed something does.
void UnpackTest::runThatPlacedNothingIsNotOnRecord()
{
    // Where the system-wide settings end up after the setPath in initTestCase.
    const QString settingsFile = dir.path() + "/settings/Korvalinth.conf";
    auto location = [] {
        QSettings settings(QSettings::SystemScope, QStringLiteral("Korvalinth"));
        return settings.value("Location").toString();
    };
    const QString notAnImage = dir.path() + "/not-an-image.iso";
    QVERIFY(writeFile(notAnImage, QByteArray(4096, 'x')));
    for (const bool placed : {false, true}) {
        korvalinth w;
        const QString root = freshDir(placed ? "placed" : "nothing");
        setUp(w, root, false);
        // Stands for a run that had already copied its kernel when it failed; this one file
        // decides between the two outcomes below.
        if (placed)
            QVERIFY(writeFile(w.bootFilesDir + "kvlkern", "a kernel already copied"));
        w.beginHardDiskRecords();
        QCOMPARE(location(), QString("/"));
        w.unpackImage(notAnImage);
        QVERIFY(w.runStopped);
        if (placed) {
            QCOMPARE(location(), QString("/"));
            QVERIFY(QFile::exists(w.bootFilesDir + "kvlfilel.txt"));
            // The settings location is shared by all tests of this class, so the entry is cleared
            // before the next one runs.
            QSettings(QSettings::SystemScope, QStringLiteral("Korvalinth")).clear();
        } else {
            // The settings file itself must be gone, not just its Location value, and the boot
            // directory must not keep empty records.
            QVERIFY(!QFile::exists(settingsFile));
            QCOMPARE(QDir(w.bootFilesDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        }
    }
}

// Every directory goes on record as it is made, by a line added to the
// record (not a new record each time); the closed record names every
// directory before its parent.
void UnpackTest::directoryRecordGrowsInPlace()
{
    for (const bool usb : {true, false}) {
        korvalinth w;
        const QString root = freshDir(usb ? "grow-usb" : "grow-hd");
        setUp(w, root, usb);
        // The file's inode number, or 0 if there is no record. Adding a line keeps the number,
        // whereas writing a new file and renaming it over the old one would change it.
        auto inode = [&] {
            struct stat st;
            return ::lstat(QFile::encodeName(w.bootFilesDir + "kvlpathl.txt").constData(), &st) == 0 ? st.st_ino
                                                                                                     : ino_t(0);
        };
        // The directory has to exist before it is recorded: on the hard disk, record accepts a
        // path only if its line identifies what is there.
        QVERIFY(QDir().mkpath(root + "/a"));
        w.records().recordCreatedDirectories({"a"});
        QCOMPARE(record(w, "kvlpathl.txt"), QStringList{"a"});
        const ino_t first = inode();
        QVERIFY(first != 0);
        QVERIFY(QDir().mkpath(root + "/a/c/d"));
        w.records().recordCreatedDirectories({"a/c", "a/c/d"});
        QCOMPARE(record(w, "kvlpathl.txt"), (QStringList{"a", "a/c", "a/c/d"}));
        QCOMPARE(inode(), first);
        // Closing turns the order of making, "a", "a/c", "a/c/d", into the order of removal. The
        // inode is not compared after this, so the closed record may be a new file.
        w.records().close(QStringList());
        QCOMPARE(record(w, "kvlpathl.txt"), (QStringList{"a/c/d", "a/c", "a"}));
    }
}

// The tests use labels and message boxes, which need a full application object; the guiless main
// would not do.
QTEST_MAIN(UnpackTest)
#include "test_unpack.moc"
