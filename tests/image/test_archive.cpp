// Listing images and extracting their entries with the real 7-Zip, on ISO
// files made with xorriso: the listing parser on captured output, single and
// multi-entry extraction, hostile entry names and destinations.
#include <QtTest>

#include <climits>
#include <csignal>
#include <cstdio>
#include <sys/mount.h>
#include <unistd.h>

#include "image/archive.h"
#include "system/processend.h"

#include "shell/korvalinth.h"
#include "bootloader/records.h"
#include "test_archive_fixture.h"
#include "testsupport.h"

class ArchiveTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString isoPath;  // the ISO of plainTree()

    void prepare(korvalinth &w, bool usb)
    {
        w.sevenZipPath = sevenZip();
        w.targetKind = usb ? korvalinth::tr("USB Drive") : korvalinth::tr("Hard Disk");
        w.overwriteWithoutAsking = false;
        // The program's private temporary directory: 7-Zip's list files.
        w.tempDirPath = freshDir("private-tmp") + "/";
    }
    QString freshDir(const QString &name)
    {
        const QString d = dir.path() + "/" + name;
        QDir(d).removeRecursively();
        QDir().mkpath(d);
        return d;
    }

private slots:
    void initTestCase();
    void listing_data();
    void listing();
    void unsafeNames_data();
    void unsafeNames();
    void singleEntry();
    void singleEntryRefusedOrMissing();
    void multiEntryHostileNames();
    void multiEntryUnsafeDestinations();
    void systemFilesAreNeverReplaced();
    void hardDiskEntriesCrossNoLink();
    void multiEntryDeclinedAndProgress();
    void multiEntryInAnotherOrder();
    void multiEntryOutOfSpace();
    void multiEntryGoesOnAfterAFailedRun_data();
    void multiEntryGoesOnAfterAFailedRun();
    void multiEntryPathLimit();
    void stagingGoesOnSignals_data();
    void stagingGoesOnSignals();
    void multiEntryManyRuns();
    void linksBeforeALargeFile();
    void nameThatIsNoUtf8FailsTheRun();
    void outOfSpaceAskedBeforeThePartialFileGoes();
    void inPlaceOnlyWhereNoLinkCanComeBetween();
    void waitForAnEntryWithALimit();
};

void ArchiveTest::initTestCase()
{
    KVL_REQUIRE_TOOLS("7z", "xorriso");
    QVERIFY(dir.isValid());
    const QString tree = dir.path() + "/tree";
    QVERIFY(writeFile(tree + "/casper/vmlinuz", QByteArray(700000, 'k')));
    QVERIFY(writeFile(tree + "/casper/initrd.gz", QByteArray(200000, 'i')));
    QVERIFY(writeFile(tree + "/isolinux/isolinux.cfg", "default live\n"));
    QVERIFY(writeFile(tree + "/boot/grub/grub.cfg", "set timeout=5\n"));
    QVERIFY(writeFile(tree + "/Boot/Grub/x", "case\n"));
    isoPath = dir.path() + "/plain.iso";
    QVERIFY(makeIso(tree, isoPath));
}

void ArchiveTest::listing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QList<quint64>>("sizes");
    QTest::addColumn<QStringList>("dirs");
    QTest::addColumn<bool>("unnamed");

    auto fixture = [](const char *name) {
        return QString::fromUtf8(readFile(QStringLiteral(KVL_TEST_DATA "/archive/") + name));
    };
    const QString iso = "/tmp/kvlfixture/image.iso";

    // El Torito image: the header entry and "[BOOT]" are no entries.
    QTest::newRow("iso with boot record")
        << fixture("image.iso.slt") << iso
        << QStringList{"boot/grub/grub.cfg", "casper/initrd.gz",      "casper/vmlinuz",       "casper/with space.txt",
                       "isolinux/boot.cat",  "isolinux/isolinux.bin", "isolinux/isolinux.cfg"}
        << QList<quint64>{14, 200000, 700000, 6, 2048, 38912, 93}
        << QStringList{"boot", "boot/grub", "casper", "casper/empty", "isolinux"} << false;
    // gzip prints the size right after the path: the line after it is read.
    QTest::newRow("gz") << fixture("image.iso.gz.slt") << iso + ".gz" << QStringList{"image.iso"} << QList<quint64>{0}
                        << QStringList() << false;
    QTest::newRow("xz without inner path") << fixture("image.iso.xz.slt") << iso + ".xz" << QStringList{"image.iso"}
                                           << QList<quint64>{2097152} << QStringList() << true;
    QTest::newRow("bz2 without inner path or size")
        << fixture("image.iso.bz2.slt") << iso + ".bz2" << QStringList{"image.iso"} << QList<quint64>{0}
        << QStringList() << true;
    QTest::newRow("size that is no number")
        << "----------\nPath = a\nFolder = -\nSize = lots\n\nPath = b\nFolder = -\nSize = 7\n"
        << "/x.iso" << QStringList{"a", "b"} << QList<quint64>{0, 7} << QStringList() << false;
    QTest::newRow("only directories") << "----------\nPath = d\nFolder = +\n\nPath = d/e\nFolder = 1\n"
                                      << "/x.iso" << QStringList() << QList<quint64>() << QStringList{"d", "d/e"}
                                      << false;
    // Rock Ridge links: the text of "Symbolic Link = ", which may hold
    // "Path = " itself.
    QTest::newRow("links") << "----------\nPath = live\nFolder = +\nSize = \nSymbolic Link = \n\n"
                              "Path = live/vmlinuz\nFolder = -\nSize = 0\nMode = lrwxrwxrwx\n"
                              "Symbolic Link = vmlinuz-6.1.0\n\n"
                              "Path = live/odd\nFolder = -\nSize = 0\nSymbolic Link = x Path = y\n\n"
                              "Path = live/vmlinuz-6.1.0\nFolder = -\nSize = 2\nSymbolic Link = \n"
                           << "/x.iso" << QStringList{"live/vmlinuz", "live/odd", "live/vmlinuz-6.1.0"}
                           << QList<quint64>{0, 0, 2} << QStringList{"live"} << false;
    QTest::newRow("empty output") << ""
                                  << "/x.iso" << QStringList() << QList<quint64>() << QStringList() << false;
}

void ArchiveTest::listing()
{
    QFETCH(QString, text);
    QFETCH(QString, archive);
    QFETCH(QStringList, files);
    QFETCH(QList<quint64>, sizes);
    QFETCH(QStringList, dirs);
    QFETCH(bool, unnamed);
    QVERIFY(!text.isNull());
    const ArchiveListing l = parseArchiveListing(text, archive);
    QCOMPARE(l.fileNames, files);
    QCOMPARE(l.fileSizes, sizes);
    QCOMPARE(l.directoryNames, dirs);
    QCOMPARE(l.unnamedStream, unnamed);
    if (QByteArray(QTest::currentDataTag()) == "links") {
        QCOMPARE(l.linkTargets.size(), 2);
        QCOMPARE(l.linkTargets.value("live/vmlinuz"), QString("vmlinuz-6.1.0"));
        QCOMPARE(l.linkTargets.value("live/odd"), QString("x Path = y"));
    } else {
        QVERIFY(l.linkTargets.isEmpty());
    }
}

void ArchiveTest::unsafeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("unsafe");
    QTest::newRow("plain") << "casper/vmlinuz" << false;
    QTest::newRow("dots in a name") << "a..b/..c" << false;
    QTest::newRow("parent first") << "../etc/x" << true;
    QTest::newRow("parent inside") << "a/../../x" << true;
    QTest::newRow("parent last") << "a/.." << true;
    QTest::newRow("absolute") << "/etc/x" << true;
}

void ArchiveTest::unsafeNames()
{
    QFETCH(QString, name);
    QFETCH(bool, unsafe);
    QCOMPARE(isUnsafeEntryName(name), unsafe);
}

void ArchiveTest::singleEntry()
{
    korvalinth w;
    prepare(w, true);
    const QString target = freshDir("single");
    // An unrelated file that shares the entry's base name stays untouched.
    QVERIFY(writeFile(target + "/vmlinuz", "host kernel"));
    QVERIFY(writeFile(target + "/kvlkern", "old"));
    w.overwriteWithoutAsking = true;
    QVERIFY(w.unpackArchiveEntry("casper/vmlinuz", target + "/kvlkern", isoPath, 700000));
    QCOMPARE(readFile(target + "/kvlkern"), QByteArray(700000, 'k'));
    QCOMPARE(readFile(target + "/vmlinuz"), QByteArray("host kernel"));
    QCOMPARE(filesBelow(target), (QStringList{"kvlkern", "vmlinuz"}));

    // Same base name at both places: one question, answered by "No".
    QVERIFY(writeFile(target + "/isolinux.cfg", "mine"));
    w.overwriteWithoutAsking = false;
    MessageBoxAnswer answer;
    answerNextMessageBox(QMessageBox::No, &answer);
    QVERIFY(!w.unpackArchiveEntry("isolinux/isolinux.cfg", target + "/isolinux.cfg", isoPath));
    QVERIFY(answer.seen);
    QCOMPARE(readFile(target + "/isolinux.cfg"), QByteArray("mine"));
    answerNextMessageBox(QMessageBox::Yes, &answer);
    QVERIFY(w.unpackArchiveEntry("isolinux/isolinux.cfg", target + "/isolinux.cfg", isoPath));
    QCOMPARE(readFile(target + "/isolinux.cfg"), QByteArray("default live\n"));
    // No staging directory is left behind.
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"isolinux.cfg", "kvlkern", "vmlinuz"}));
}

void ArchiveTest::singleEntryRefusedOrMissing()
{
    korvalinth w;
    prepare(w, false);
    const QString target = freshDir("refused");
    // On the hard disk "boot/grub" is refused (case-sensitive), on USB not.
    QVERIFY(!w.unpackArchiveEntry("boot/grub/grub.cfg", target + "/grub.cfg", isoPath));
    QVERIFY(!QFile::exists(target + "/grub.cfg"));
    QVERIFY(w.unpackArchiveEntry("Boot/Grub/x", target + "/x", isoPath));
    prepare(w, true);
    QVERIFY(w.unpackArchiveEntry("boot/grub/grub.cfg", target + "/grub.cfg", isoPath));
    // 7-Zip exits 0 for an entry that is not there: still not extracted.
    QVERIFY(!w.unpackArchiveEntry("casper/nothing", target + "/nothing", isoPath));
    QVERIFY(!QFile::exists(target + "/nothing"));
    // A file of another size than the listed one does not count.
    QVERIFY(!w.unpackArchiveEntry("casper/initrd.gz", target + "/kvlinit", isoPath, 12345));
    QVERIFY(!QFile::exists(target + "/kvlinit"));
    QCOMPARE(filesBelow(target), (QStringList{"grub.cfg", "x"}));
}

void ArchiveTest::multiEntryHostileNames()
{
    const QString tree = freshDir("hostile-tree");
    const QMap<QString, QByteArray> files = {{"-y", "dash y\n"},
                                             {"@list", "at list\n"},
                                             {"a*b", "star\n"},
                                             {"q\"u'o", "quotes\n"},
                                             {"list", "d/ab\n"},
                                             {"d/ab", "ab\n"},
                                             {"d/axb", "axb\n"},
                                             {"d/-r", "dash r\n"},
                                             {"d/--", "double dash\n"},
                                             {"d/a?b", "question\n"},
                                             {" lead", "leading space\n"},
                                             {"lead", "lead\n"},
                                             {"trail ", "trailing space\n"},
                                             {"d/[ab]", "brackets\n"},
                                             {"d/b", "b\n"},
                                             {"grüße ü", "non-ascii\n"}};
    for (auto it = files.begin(); it != files.end(); ++it)
        QVERIFY(writeFile(tree + "/" + it.key(), it.value()));
    // Links: relative ones that stay inside are kept (also through ".."); an
    // absolute one and one that leads out of the target are left out.
    const QMap<QString, QByteArray> links = {
        {"d/same", "ab"}, {"d/up", "../d/ab"}, {"abs", "/etc/passwd"}, {"d/out", "../../x"}};
    for (auto it = links.begin(); it != links.end(); ++it)
        QCOMPARE(::symlink(it.value().constData(), QFile::encodeName(tree + "/" + it.key()).constData()), 0);
    const QString iso = dir.path() + "/hostile.iso";
    QVERIFY(makeIso(tree, iso));

    korvalinth w;
    prepare(w, true);
    // The names go to 7-Zip in a list file in the temporary directory, but
    // for those it would trim.
    QStringList names, dirs;
    QList<quint64> sizes;
    w.readArchiveListing(iso, names, sizes, dirs);
    for (const QString &name : files.keys() + links.keys())
        QVERIFY2(names.contains(name), qPrintable(name));
    QCOMPARE(names.size(), files.size() + links.size());
    QCOMPARE(dirs, QStringList{"d"});

    const QString outer = freshDir("hostile-target");
    const QString target = outer + "/root";
    QDir().mkpath(target + "/d");
    const QStringList list = w.unpackArchiveEntries(iso, target + "/", names, sizes, names);
    QStringList expectedList = names;
    expectedList.removeAll("abs");
    expectedList.removeAll("d/out");
    QCOMPARE(list, expectedList);
    QCOMPARE(QFile::symLinkTarget(target + "/d/same"), target + "/d/ab");
    QCOMPARE(QFile::symLinkTarget(target + "/d/up"), target + "/d/ab");
    QVERIFY(!QFileInfo::exists(target + "/abs") && !QFileInfo(target + "/abs").isSymLink());
    QStringList refused = w.runReport.refusedEntries;
    refused.sort();
    QCOMPARE(refused, (QStringList{"abs", "d/out"}));
    QCOMPARE(w.runReport.unplacedEntries, QStringList());
    QStringList expected = files.keys();
    expected.sort();
    QCOMPARE(filesBelow(target), expected);
    for (auto it = files.begin(); it != files.end(); ++it)
        QCOMPARE(readFile(target + "/" + it.key()), it.value());
    QCOMPARE(QDir(outer).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"root"});
    QCOMPARE(QDir(w.tempDirPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void ArchiveTest::multiEntryUnsafeDestinations()
{
    korvalinth w;
    prepare(w, true);
    const QString outer = freshDir("unsafe");
    const QString target = outer + "/root";
    const QString outside = outer + "/outside";
    QDir().mkpath(target);
    QDir().mkpath(outside);
    // A link already on the target that leads out of it.
    QVERIFY(QFile::link(outside, target + "/link"));
    const QStringList names = {"casper/vmlinuz", "casper/initrd.gz", "isolinux/isolinux.cfg", "boot/grub/grub.cfg",
                               "Boot/Grub/x"};
    const QList<quint64> sizes = {700000, 200000, 13, 14, 5};
    const QStringList dests = {"../outside/vmlinuz", "link/initrd.gz", "ok/isolinux.cfg", "/abs/grub.cfg",
                               "sub/../../x"};
    const QStringList list = w.unpackArchiveEntries(isoPath, target + "/", names, sizes, dests);
    QCOMPARE(list, QStringList{"ok/isolinux.cfg"});
    QCOMPARE(filesBelow(outside), QStringList());
    QCOMPARE(filesBelow(target), QStringList{"ok/isolinux.cfg"});
    QVERIFY(!QFile::exists("/abs/grub.cfg"));
}

// On the hard disk an image never replaces a file of the system, even with
// "Yes to All" (or in an automatic run); the record of placed files grows as
// they are placed.
void ArchiveTest::systemFilesAreNeverReplaced()
{
    korvalinth w;
    prepare(w, false);
    w.overwriteWithoutAsking = true;
    const QString target = freshDir("system");
    QVERIFY(writeFile(target + "/etc/vmlinuz", "the system's own"));
    w.targetRootDir = target + "/";
    w.bootFilesDir = target + "/boot/";
    QVERIFY(QDir().mkpath(w.bootFilesDir));
    const QStringList list = w.unpackArchiveEntries(isoPath, target + "/", {"casper/vmlinuz", "casper/initrd.gz"},
                                                    {700000, 200000}, {"etc/vmlinuz", "new/initrd.gz"});
    QCOMPARE(list, QStringList{"new/initrd.gz"});
    QCOMPARE(readFile(target + "/etc/vmlinuz"), QByteArray("the system's own"));
    QCOMPARE(w.runReport.skippedSystemFiles, QStringList{target + "/etc/vmlinuz"});
    // Named once, as a file of the system, not also as one not placed.
    QCOMPARE(w.runReport.unplacedEntries, QStringList());
    // On record by what identifies the placed file, and the directory made
    // for it too.
    const RemovalRecordLines files = readRemovalRecord(w.bootFilesDir + "kvlfilel.txt");
    QCOMPARE(files.items.size(), 1);
    QCOMPARE(files.items.first().path, QString("new/initrd.gz"));
    QVERIFY(files.unidentified.isEmpty());
    QVERIFY(isStillPlaced(files.items.first(), target + "/new/initrd.gz"));
    const RemovalRecordLines dirs = readRemovalRecord(w.bootFilesDir + "kvlpathl.txt");
    QCOMPARE(dirs.items.size(), 1);
    QCOMPARE(dirs.items.first().path, QString("new"));
    QVERIFY(isStillPlaced(dirs.items.first(), target + "/new"));
    QCOMPARE(filesBelow(target),
             (QStringList{"boot/kvlfilel.txt", "boot/kvlpathl.txt", "etc/vmlinuz", "new/initrd.gz"}));
}

// On the hard disk the system's own links (a merged /usr: lib -> usr/lib)
// are not followed either: an entry whose path crosses one is not placed and
// is named with the files that could not be placed.
void ArchiveTest::hardDiskEntriesCrossNoLink()
{
    korvalinth w;
    prepare(w, false);
    w.overwriteWithoutAsking = true;
    const QString target = freshDir("merged");
    QVERIFY(QDir().mkpath(target + "/usr/lib"));
    QVERIFY(QFile::link("usr/lib", target + "/lib"));
    w.targetRootDir = target + "/";
    w.bootFilesDir = target + "/boot/";
    QVERIFY(QDir().mkpath(w.bootFilesDir));
    const QStringList list = w.unpackArchiveEntries(isoPath, target + "/", {"casper/vmlinuz", "casper/initrd.gz"},
                                                    {700000, 200000}, {"usr/lib/vmlinuz", "lib/initrd.gz"});
    QCOMPARE(list, QStringList{"usr/lib/vmlinuz"});
    QCOMPARE(filesBelow(target + "/usr"), QStringList{"lib/vmlinuz"});
    QCOMPARE(w.runReport.unplacedEntries, QStringList{"casper/initrd.gz"});
    const RemovalRecordLines files = readRemovalRecord(w.bootFilesDir + "kvlfilel.txt");
    QCOMPARE(files.items.size(), 1);
    QCOMPARE(files.items.first().path, QString("usr/lib/vmlinuz"));
}

void ArchiveTest::multiEntryDeclinedAndProgress()
{
    korvalinth w;
    prepare(w, false);
    const QString target = freshDir("declined");
    QVERIFY(writeFile(target + "/initrd.gz", "keep me"));
    const QStringList names = {"casper/vmlinuz", "casper/initrd.gz", "isolinux/isolinux.cfg", "boot/grub/grub.cfg"};
    const QList<quint64> sizes = {700000, 200000, 13, 14};
    const QStringList dests = {"vmlinuz", "initrd.gz", "isolinux.cfg", "grub.cfg"};
    w.form()->pdesc1->setText("stale");
    MessageBoxAnswer answer;
    answerNextMessageBox(QMessageBox::No, &answer);
    // Hard disk: "boot/grub" refused, the second entry declined (a file an
    // earlier installation placed is asked about; one of the system's is not).
    PlacedItem earlier;
    earlier.path = "initrd.gz";
    QVERIFY(identifyPlacedItem(target + "/initrd.gz", true, &earlier));
    w.records().earlierInstalledFiles.insert(earlier.path, earlier);
    const QStringList list = w.unpackArchiveEntries(isoPath, target + "/", names, sizes, dests);
    QVERIFY(answer.seen);
    QVERIFY(answer.title.contains(target + "/initrd.gz"));
    QCOMPARE(list, (QStringList{"vmlinuz", "isolinux.cfg"}));
    QCOMPARE(readFile(target + "/initrd.gz"), QByteArray("keep me"));
    QCOMPARE(filesBelow(target), (QStringList{"initrd.gz", "isolinux.cfg", "vmlinuz"}));
    for (QLabel *l : {w.form()->pdesc1, w.form()->pdesc2, w.form()->pdesc3, w.form()->pdesc4, w.form()->pdesc5})
        QCOMPARE(l->text(), QString());
    QCOMPARE(w.form()->tprogress->value(), 0);

    // Nothing to extract still sets and clears the lines.
    QCOMPARE(w.unpackArchiveEntries(isoPath, target + "/", {}, {}, {}), QStringList());
    QCOMPARE(w.form()->tprogress->maximum(), 0);
    QCOMPARE(w.form()->pdesc5->text(), QString());
}

void ArchiveTest::multiEntryInAnotherOrder()
{
    // 7-Zip writes in archive order; the caller's order here is the reverse,
    // and the large file is still being written when the small one is done.
    const QString tree = freshDir("order-tree");
    QVERIFY(writeFile(tree + "/a/small", "s"));
    QVERIFY(writeFile(tree + "/b/big", QByteArray(96 << 20, 'z')));
    const QString iso = dir.path() + "/order.iso";
    QVERIFY(makeIso(tree, iso));
    korvalinth w;
    prepare(w, true);
    const QString target = freshDir("order");
    const QStringList names = {"b/big", "a/small"};
    QCOMPARE(w.unpackArchiveEntries(iso, target + "/", names, {96 << 20, 1}, {"big", "small"}),
             (QStringList{"big", "small"}));
    QCOMPARE(QFileInfo(target + "/big").size(), qint64(96 << 20));
    QCOMPARE(readFile(target + "/small"), QByteArray("s"));
    QFile::remove(iso);
}

void ArchiveTest::multiEntryOutOfSpace()
{
    // A file system that the first two entries fill up completely.
    const QString target = freshDir("full");
    if (::mount("tmpfs", QFile::encodeName(target).constData(), "tmpfs", 0, "size=880k") != 0) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("cannot mount a tmpfs");
        QSKIP("cannot mount a tmpfs (not root?)");
    }
    korvalinth w;
    prepare(w, true);
    MessageBoxAnswer answer;
    answerNextMessageBox(QMessageBox::NoToAll, &answer);
    const QStringList names = {"casper/initrd.gz", "casper/vmlinuz", "isolinux/isolinux.cfg"};
    const QStringList list = w.unpackArchiveEntries(isoPath, target + "/", names, {200000, 700000, 13},
                                                    {"initrd.gz", "vmlinuz", "isolinux.cfg"});
    const QStringList left = filesBelow(target);
    const QStringList rest = QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ::umount(QFile::encodeName(target).constData());
    QVERIFY(answer.seen);
    QVERIFY(answer.title.contains(target));
    QVERIFY(w.outOfSpaceIgnored);
    // What did not fit is not extracted; what did stays and is recorded.
    QCOMPARE(list, (QStringList{"initrd.gz", "vmlinuz"}));
    QCOMPARE(left, (QStringList{"initrd.gz", "vmlinuz"}));
    QCOMPARE(rest, (QStringList{"initrd.gz", "vmlinuz"}));
    QCOMPARE(w.runReport.unplacedEntries, QStringList{"isolinux/isolinux.cfg"});
}

// A run that fails part-way (the first entry does not fit, and "No" to the
// out-of-space question when it comes): the entries after it are extracted
// by a new run, and only the one that failed is missing and named.
void ArchiveTest::multiEntryGoesOnAfterAFailedRun_data()
{
    QTest::addColumn<QStringList>("names");  // in this order to the call
    QTest::addColumn<QStringList>("placed");
    QTest::newRow("large file first") << QStringList{"a/big", "b/kernel", "c/menu"} << QStringList{"kernel", "menu"};
    QTest::newRow("large file in the middle")
        << QStringList{"b/kernel", "a/big", "c/menu"} << QStringList{"kernel", "menu"};
}

void ArchiveTest::multiEntryGoesOnAfterAFailedRun()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, placed);
    const QString tree = freshDir("goes-on-tree");
    const QMap<QString, QByteArray> files = {
        {"a/big", QByteArray(900000, 'b')}, {"b/kernel", QByteArray(150000, 'k')}, {"c/menu", "default x\n"}};
    for (auto it = files.begin(); it != files.end(); ++it)
        QVERIFY(writeFile(tree + "/" + it.key(), it.value()));
    const QString iso = dir.path() + "/goes-on.iso";
    QVERIFY(makeIso(tree, iso));
    const QString target = freshDir("goes-on");
    if (::mount("tmpfs", QFile::encodeName(target).constData(), "tmpfs", 0, "size=600k") != 0) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("cannot mount a tmpfs");
        QSKIP("cannot mount a tmpfs (not root?)");
    }
    korvalinth w;
    prepare(w, true);
    // "No" to every out-of-space question that comes.
    QTimer no;
    no.setInterval(20);
    QObject::connect(&no, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->reject();
    });
    no.start();
    QList<quint64> sizes;
    QStringList dests;
    for (const QString &name : names) {
        sizes << quint64(files.value(name).size());
        dests << name.section('/', 1);
    }
    const QStringList list = w.unpackArchiveEntries(iso, target + "/", names, sizes, dests);
    const QStringList left = filesBelow(target);
    const QStringList rest = QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QByteArray kernel = readFile(target + "/kernel");
    ::umount(QFile::encodeName(target).constData());
    QFile::remove(iso);
    QStringList sortedList = list;
    sortedList.sort();
    QCOMPARE(sortedList, placed);
    QCOMPARE(left, placed);
    QCOMPARE(rest, placed);  // no staging directory left behind
    QCOMPARE(kernel, files.value("b/kernel"));
    QCOMPARE(w.runReport.unplacedEntries, QStringList{"a/big"});
}

// An entry whose path in the staging directory would pass the system's path
// limit is refused and named; the others are extracted.
void ArchiveTest::multiEntryPathLimit()
{
    korvalinth w;
    prepare(w, true);
    const QString target = freshDir("path-limit");
    QString longDest;
    while (QFile::encodeName(target + "/" + longDest).size() < PATH_MAX + 10)
        longDest += QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789/");
    longDest += "vmlinuz";
    const QStringList names = {"casper/vmlinuz", "isolinux/isolinux.cfg"};
    const QStringList list =
        w.unpackArchiveEntries(isoPath, target + "/", names, {700000, 13}, {longDest, "isolinux.cfg"});
    QCOMPARE(list, QStringList{"isolinux.cfg"});
    QCOMPARE(w.runReport.unplacedEntries, QStringList{"casper/vmlinuz"});
    QCOMPARE(filesBelow(target), QStringList{"isolinux.cfg"});
}

void ArchiveTest::multiEntryManyRuns()
{
    // More entries than one 7-Zip run takes, some of them refused in between.
    const QString tree = freshDir("many-tree");
    for (int i = 0; i < 4500; ++i)
        QVERIFY(writeFile(QString("%1/d%2/f%3").arg(tree).arg(i % 3).arg(i, 4, 10, QChar('0')), QByteArray::number(i)));
    const QString iso = dir.path() + "/many.iso";
    QVERIFY(makeIso(tree, iso));
    korvalinth w;
    prepare(w, true);
    QStringList names, dirs;
    QList<quint64> sizes;
    w.readArchiveListing(iso, names, sizes, dirs);
    QCOMPARE(names.size(), 4500);
    QStringList dests = names;
    for (int i = 0; i < dests.size(); i += 1000)
        dests[i] = "../" + dests[i];
    const QString target = freshDir("many");
    for (const QString &d : dirs)
        QVERIFY(QDir(target).mkdir(d));
    QStringList expected = dests;
    expected.erase(
        std::remove_if(expected.begin(), expected.end(), [](const QString &d) { return d.startsWith(".."); }),
        expected.end());
    QCOMPARE(w.unpackArchiveEntries(iso, target + "/", names, sizes, dests), expected);
    QCOMPARE(filesBelow(target).size(), 4495);
    QCOMPARE(readFile(target + "/d2/f4499"), QByteArray("4499"));
}

// Links of a live image before a large file: 7-Zip would leave an empty file
// in a link's place until the end of its run.  Each arrives as the link.
void ArchiveTest::linksBeforeALargeFile()
{
    const QString tree = freshDir("links-tree");
    QVERIFY(writeFile(tree + "/live/vmlinuz-6.1.0", QByteArray(300000, 'k')));
    QVERIFY(writeFile(tree + "/live/initrd.img-6.1.0", QByteArray(100000, 'i')));
    QVERIFY(writeFile(tree + "/live/zz-filesystem.squashfs", QByteArray(64 << 20, 's')));
    QCOMPARE(::symlink("vmlinuz-6.1.0", QFile::encodeName(tree + "/live/vmlinuz").constData()), 0);
    QCOMPARE(::symlink("initrd.img-6.1.0", QFile::encodeName(tree + "/live/initrd.img").constData()), 0);
    QCOMPARE(::symlink(".", QFile::encodeName(tree + "/live/live").constData()), 0);
    const QString iso = dir.path() + "/links.iso";
    QVERIFY(makeIso(tree, iso));
    korvalinth w;
    prepare(w, true);
    QStringList names, dirs;
    QList<quint64> sizes;
    w.readArchiveListing(iso, names, sizes, dirs);
    const QString target = freshDir("links");
    QVERIFY(QDir(target).mkdir("live"));
    const QStringList list = w.unpackArchiveEntries(iso, target + "/", names, sizes, names);
    QFile::remove(iso);
    QStringList sorted = list;
    sorted.sort();
    QStringList expected = names;
    expected.sort();
    QCOMPARE(sorted, expected);
    for (const char *link : {"vmlinuz", "initrd.img", "live"}) {
        QVERIFY2(QFileInfo(target + "/live/" + link).isSymLink(), link);
    }
    QCOMPARE(QFile::symLinkTarget(target + "/live/vmlinuz"), target + "/live/vmlinuz-6.1.0");
    QCOMPARE(readFile(target + "/live/vmlinuz"), QByteArray(300000, 'k'));
    QCOMPARE(readFile(target + "/live/initrd.img"), QByteArray(100000, 'i'));
    QCOMPARE(w.runReport.unplacedEntries, QStringList());
    QCOMPARE(w.runReport.refusedEntries, QStringList());
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"live"});
}

// A name in bytes that are no UTF-8 cannot be asked of 7-Zip by the name the
// listing gave: it is named as not placed, and the installation did not
// complete.
void ArchiveTest::nameThatIsNoUtf8FailsTheRun()
{
    const QString tree = freshDir("latin1-tree");
    QVERIFY(writeFile(tree + "/live/ok", "ok\n"));
    QFile odd(QFile::decodeName(QFile::encodeName(tree) + "/live/caf\xe9"));
    QVERIFY(odd.open(QIODevice::WriteOnly) && odd.write("latin-1\n") == 8);
    odd.close();
    const QString iso = dir.path() + "/latin1.iso";
    QVERIFY(makeIso(tree, iso));
    korvalinth w;
    prepare(w, true);
    QStringList names, dirs;
    QList<quint64> sizes;
    w.readArchiveListing(iso, names, sizes, dirs);
    QCOMPARE(names.size(), 2);
    const QString target = freshDir("latin1");
    QVERIFY(QDir(target).mkdir("live"));
    QCOMPARE(w.unpackArchiveEntries(iso, target + "/", names, sizes, names), QStringList{"live/ok"});
    QFile::remove(iso);
    QCOMPARE(w.runReport.unplacedEntries.size(), 1);
    QVERIFY(w.runReport.unplacedEntries.first().startsWith("live/caf"));

    w.targetDevice = "/dev/kvl-test1";
    w.bootFilesDir = target + "/";
    w.finishInstallation();
    const QString page = w.form()->rebootmsgtext->toPlainText();
    QVERIFY2(page.startsWith("The installation did not complete:")
                 && page.contains("could not be placed on /dev/kvl-test1:\nlive/caf"),
             qPrintable(page));
}

// A large file that does not fit: the out-of-space question comes while its
// partial file still fills the file system (on FAT it never came).
void ArchiveTest::outOfSpaceAskedBeforeThePartialFileGoes()
{
    const QString tree = freshDir("too-big-tree");
    QVERIFY(writeFile(tree + "/live/filesystem.squashfs", QByteArray(900000, 'q')));
    const QString iso = dir.path() + "/too-big.iso";
    QVERIFY(makeIso(tree, iso));
    const QString target = freshDir("too-big");
    if (::mount("tmpfs", QFile::encodeName(target).constData(), "tmpfs", 0, "size=600k") != 0) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("cannot mount a tmpfs");
        QSKIP("cannot mount a tmpfs (not root?)");
    }
    korvalinth w;
    prepare(w, true);
    MessageBoxAnswer answer;
    answerNextMessageBox(QMessageBox::NoToAll, &answer);
    const QStringList list =
        w.unpackArchiveEntries(iso, target + "/", {"live/filesystem.squashfs"}, {900000}, {"filesystem.squashfs"});
    const QStringList rest = QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ::umount(QFile::encodeName(target).constData());
    QFile::remove(iso);
    QVERIFY(answer.seen);
    QVERIFY(answer.title.contains(target));
    QCOMPARE(list, QStringList());
    QCOMPARE(rest, QStringList());
    QCOMPARE(w.runReport.unplacedEntries, QStringList{"live/filesystem.squashfs"});
}

// A staging directory with a partial file in it, and a signal that ends the
// process meanwhile: the directory goes with the process.
void ArchiveTest::inPlaceOnlyWhereNoLinkCanComeBetween()
{
    // A USB drive: 7-Zip writes straight into the directories the program
    // made, and into the staging directory where another user could write.
    korvalinth w;
    prepare(w, true);
    w.overwriteWithoutAsking = true;
    const QString target = freshDir("inplace");
    const QString outside = freshDir("inplace-outside") + "/victim";
    QVERIFY(writeFile(outside, "untouched"));
    QVERIFY(QDir().mkpath(target + "/casper"));
    QVERIFY(QFile::link(outside, target + "/casper/vmlinuz"));
    QVERIFY(QDir().mkpath(target + "/isolinux"));
    QVERIFY(QFile::setPermissions(target + "/isolinux",
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther));
    const QString log = dir.path() + "/inplace-runs.log";
    QFile::remove(log);
    const QString logging = dir.path() + "/7z-logging";
    QVERIFY(
        writeFile(logging, QStringLiteral("#!/bin/sh\npwd >> '%1'\nexec '%2' \"$@\"\n").arg(log, sevenZip()).toUtf8()));
    QVERIFY(QFile::setPermissions(logging, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    w.sevenZipPath = logging;

    const QStringList names = {"casper/vmlinuz", "casper/initrd.gz", "isolinux/isolinux.cfg"};
    const QStringList list = w.unpackArchiveEntries(isoPath, target + "/", names, {700000, 200000, 13}, names);
    QCOMPARE(list, names);
    // The link in the kernel's place was removed, not written through.
    QCOMPARE(readFile(outside), QByteArray("untouched"));
    QVERIFY(!QFileInfo(target + "/casper/vmlinuz").isSymLink());
    QCOMPARE(QFileInfo(target + "/casper/vmlinuz").size(), qint64(700000));
    QCOMPARE(readFile(target + "/isolinux/isolinux.cfg"), QByteArray("default live\n"));
    const QStringList runs = QString::fromUtf8(readFile(log)).split('\n', Qt::SkipEmptyParts);
    // The listing, then the run into the place, then the staged one.
    QVERIFY2(runs.size() == 3, qPrintable(runs.join(" ")));
    QCOMPARE(runs.at(1), target);
    QVERIFY2(runs.at(2).startsWith(target + "/.kvlstage-"), qPrintable(runs.at(2)));
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"casper", "isolinux"}));
}

// A wait with a limit comes back at the limit while the run goes on without
// giving the entry (a stand-in for 7-Zip that says nothing); one without a
// limit comes back when the run ends.
void ArchiveTest::waitForAnEntryWithALimit()
{
    const QString bin = freshDir("silent-7z");
    QVERIFY(writeFile(bin + "/7z", "#!/bin/sh\nsleep \"${KVL_SILENT_FOR:-60}\"\n"));
    QVERIFY(QFile::setPermissions(bin + "/7z", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString stage = freshDir("silent-stage");
    {
        StagedExtraction run(bin + "/7z", isoPath, stage, {"a/one", "a/two"});
        QVERIFY(run.start());
        QElapsedTimer waited;
        waited.start();
        run.waitForEntry(1, 200);
        QVERIFY2(waited.elapsed() >= 200, qPrintable(QString::number(waited.elapsed())));
        QVERIFY2(waited.elapsed() < 20000, qPrintable(QString::number(waited.elapsed())));
        QVERIFY(!run.isEntryComplete(1));
        QVERIFY(!run.isFinished());
    }
    qputenv("KVL_SILENT_FOR", "0.3");
    StagedExtraction ended(bin + "/7z", isoPath, stage, {"a/one"});
    const bool started = ended.start();
    qunsetenv("KVL_SILENT_FOR");
    QVERIFY(started);
    ended.waitForEntry(0);
    QVERIFY(ended.isFinished());
}

void ArchiveTest::stagingGoesOnSignals_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void ArchiveTest::stagingGoesOnSignals()
{
    QFETCH(int, signal);
    const QString target = freshDir("signalled");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KVL_STAGING_CHILD", target);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForStarted(10000));
    QString stage;
    for (int i = 0; i < 600 && stage.isEmpty(); ++i) {
        child.waitForReadyRead(100);
        stage = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
    }
    QVERIFY2(stage.startsWith(target + "/.kvlstage-"), qPrintable(stage));
    QVERIFY(QFile::exists(stage + "/casper/initrd.gz"));
    QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitCode(), 128 + signal);
    QCOMPARE(QDir(target).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// The child of stagingGoesOnSignals: stages a partial file and waits.
static int stagingChild(const QString &target)
{
    endProcessCleanlyOnSignals();
    const QString stage = makeStagingDirectory(target, QStringLiteral(".kvlstage-"));
    if (stage.isEmpty() || !writeFile(stage + "/casper/initrd.gz", QByteArray(4096, 'i')))
        return 2;
    std::printf("%s\n", QFile::encodeName(stage).constData());
    std::fflush(stdout);
    QTimer::singleShot(60000, [] { std::exit(3); });
    return QCoreApplication::exec();
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString stagingTarget = qEnvironmentVariable("KVL_STAGING_CHILD");
    if (!stagingTarget.isEmpty())
        return stagingChild(stagingTarget);
    ArchiveTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_archive.moc"
