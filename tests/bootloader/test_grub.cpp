// GRUB entries for a hard-disk installation: device names, the rewritten
// menus (checked against golden files and by grub-script-check) and the safe
// replacement of a menu file with its backup.
#include <QtTest>

#include "testsupport.h"

#include "system/externalcommand.h"
#include "bootloader/grub.h"

#include <sys/stat.h>

namespace {

// Checks how boot entries become text for GRUB 2 and for GRUB legacy, and how that text gets into
// a menu file on disk. One sample entry set feeds nearly all of it: the single fields describe the
// main entry, and the lists describe the image's own entries. The tests go from the small parts,
// such as device names and paths as GRUB sees them, to whole menus compared byte by byte, and
// finally to the replacement in a temporary boot directory. GRUB 2 output is also handed to the
// real syntax checker where that is installed.
GrubEntrySet sampleEntries(const QString &root)
{
    GrubEntrySet e;
    e.rootName = root;
    e.kernelKeyword = QStringLiteral("kernel");
    e.kernelPath = QStringLiteral("/kvlkern");
    e.kernelOptions = QStringLiteral("boot=live quiet persistent");
    e.initrdKeyword = QStringLiteral("initrd");
    e.initrdPath = QStringLiteral("/kvlinit");
    // The four lists run in parallel: index 0 is one entry with its kernel, initrd and options,
    // index 1 the next. The caret, which marks a hot key in syslinux menus, is gone from the
    // expected title "Install".
    e.labels = QStringList{QStringLiteral("^Install"), QStringLiteral("Rescue mode")};
    e.kernels = QStringList{QStringLiteral("/install/vmlinuz"), QStringLiteral("/live/vmlinuz")};
    e.initrds = QStringList{QStringLiteral("/install/initrd.gz"), QStringLiteral("/live/initrd.img")};
    e.options = QStringList{QStringLiteral("vga=788 --- quiet"), QStringLiteral("rescue/enable=true")};
    return e;
}

// Checks GRUB 2 syntax with grub-script-check (grub-common).
void checkGrubSyntax(const QByteArray &content)
{
    const QString program = QStringLiteral("/usr/bin/grub-script-check");
    // Without the checker a CI run fails, so that the check cannot drop out unnoticed there, while
    // a developer's machine only skips. Both macros return from this helper, not from the test
    // that called it.
    if (!QFileInfo::exists(program)) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("grub-script-check is missing (package grub-common)");
        QSKIP("grub-script-check is missing (package grub-common)");
    }
    QTemporaryFile f;
    QVERIFY(f.open());
    f.write(content);
    // Closing flushes the text to disk before the other program reads it. The file itself lives
    // until f goes out of scope, so the checker has to run inside this function.
    f.close();
    const CommandResult r = runCommand(program, {f.fileName()});
    QVERIFY2(r.succeeded(), qPrintable(r.combinedOutput() + "\n" + QString::fromUtf8(content)));
}

}  // namespace

class GrubTest : public QObject
{
    Q_OBJECT

private slots:
    void deviceNames_data();
    void deviceNames();
    void unnamedPartitionsAreSearchedByUuid();
    void fileLocations_data();
    void fileLocations();
    void grub2MenuMatchesGolden();
    void legacyMenuMatchesGolden();
    void entriesWithoutInitrd();
    void imageTextsCannotEscapeTheEntry_data();
    void imageTextsCannotEscapeTheEntry();
    void menuReplacedWithBackup();
    void missingMenuCreatedOnlyWhenAsked();
    void failedBackupLeavesMenuAlone();
};

void GrubTest::deviceNames_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("grub2");
    QTest::addColumn<QString>("legacy");
    // Both GRUB generations count disks from 0, but GRUB 2 counts partitions from 1 and GRUB
    // legacy from 0. Partition 1 of the first disk is therefore (hd0,1) in one and (hd0,0) in the
    // other.
    QTest::newRow("sda1") << "/dev/sda1"
                          << "(hd0,1)"
                          << "(hd0,0)";
    QTest::newRow("sdb3") << "/dev/sdb3"
                          << "(hd1,3)"
                          << "(hd1,2)";
    QTest::newRow("hdb3") << "/dev/hdb3"
                          << "(hd1,3)"
                          << "(hd1,2)";
    QTest::newRow("two-digit partition") << "/dev/sda10"
                                         << "(hd0,10)"
                                         << "(hd0,9)";
    // Disk letters count like spreadsheet columns: a to z are disks 0 to 25, aa is 26 and ab is
    // 27.
    QTest::newRow("two disk letters") << "/dev/sdab2"
                                      << "(hd27,2)"
                                      << "(hd27,1)";
    QTest::newRow("virtio") << "/dev/vdc1"
                            << "(hd2,1)"
                            << "(hd2,0)";
    // The name of the disk itself ends in a digit here, so the partition number is what follows
    // the "p": 2, not 12 or 1.
    QTest::newRow("nvme") << "/dev/nvme0n1p2"
                          << "(hd0,2)"
                          << "(hd0,1)";
    QTest::newRow("mmc") << "/dev/mmcblk1p1"
                         << "(hd1,1)"
                         << "(hd1,0)";
    // Devices GRUB has no (hdN,M) name for get none: never an invented one.
    QTest::newRow("device-mapper") << "/dev/dm-0"
                                   << ""
                                   << "";
    QTest::newRow("LVM") << "/dev/mapper/vg0-root"
                         << ""
                         << "";
    QTest::newRow("software RAID") << "/dev/md0"
                                   << ""
                                   << "";
    // This name has the same digit, "p", digit ending as the nvme and mmc rows, so the ending
    // alone cannot decide that a name exists.
    QTest::newRow("RAID partition") << "/dev/md126p1"
                                    << ""
                                    << "";
    QTest::newRow("/dev/root") << "/dev/root"
                               << ""
                               << "";
    QTest::newRow("whole disk") << "/dev/sdb"
                                << ""
                                << "";
    // Linux numbers partitions from 1. Taking the 0 at face value would give partition -1 in GRUB
    // legacy.
    QTest::newRow("partition 0") << "/dev/sda0"
                                 << ""
                                 << "";
    // Too short to hold a disk and a partition, though it does end in a digit; the parser must
    // cope without reading before the start of the text.
    QTest::newRow("one character") << "1"
                                   << ""
                                   << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void GrubTest::unnamedPartitionsAreSearchedByUuid()
{
    // A GRUB device name takes precedence, even when a UUID is known as well.
    QCOMPARE(grub2RootLine("(hd0,1)", "1234-ABCD"), QStringLiteral("set root=(hd0,1)"));
    QCOMPARE(grub2RootLine("", "0b2f6d3e-7c1a-4e0f-9d51-2a7c3e8b9f10"),
             QStringLiteral("search --no-floppy --fs-uuid --set=root 0b2f6d3e-7c1a-4e0f-9d51-2a7c3e8b9f10"));
    // Without a name and a usable UUID there is no root line at all. The word "None" does not
    // count as a UUID, and neither does text with other characters: a semicolon separates commands
    // in a GRUB script, so "x; reboot" would add a command.
    QCOMPARE(grub2RootLine("", ""), QString());
    QCOMPARE(grub2RootLine("", "None"), QString());
    QCOMPARE(grub2RootLine("", "x; reboot"), QString());

    // The main entry on a device-mapper /boot, an extra entry on a named root.
    GrubEntrySet e = sampleEntries(QString());
    e.rootUuid = QStringLiteral("0b2f6d3e-7c1a-4e0f-9d51-2a7c3e8b9f10");
    // Each image entry has its own root. Entry 0 has both a name and a UUID and uses the name;
    // entry 1 has an empty name and is searched for by its UUID 3333-4444.
    e.entryRootNames = QStringList{QStringLiteral("(hd0,2)"), QString()};
    e.entryRootUuids = QStringList{QStringLiteral("1111-2222"), QStringLiteral("3333-4444")};
    const QString text = grub2EntriesText(e);
    QVERIFY(text.startsWith("\n\n\nmenuentry \"Korvalinth\" {\n\tsearch --no-floppy --fs-uuid --set=root "
                            "0b2f6d3e-7c1a-4e0f-9d51-2a7c3e8b9f10\n\tlinux  /kvlkern"));
    QVERIFY(text.contains("menuentry \"Install\" {\n\tset root=(hd0,2)\n\tlinux /install/vmlinuz"));
    QVERIFY(text.contains("menuentry \"Rescue mode\" {\n\tsearch --no-floppy --fs-uuid --set=root 3333-4444\n"));
    QVERIFY(!text.contains("hd999"));
    checkGrubSyntax(text.toUtf8());

    // GRUB legacy entries name each entry's own partition.
    GrubEntrySet l = sampleEntries(QStringLiteral("(hd0,0)"));
    // The main entry keeps rootName, (hd0,0), while these names replace it for the image entries
    // only.
    l.entryRootNames = QStringList{QStringLiteral("(hd0,1)"), QStringLiteral("(hd0,1)")};
    const QString legacy = grubLegacyEntriesText(l);
    QVERIFY(legacy.contains("title Korvalinth\nroot (hd0,0)\n"));
    QVERIFY(legacy.contains("title Install\nroot (hd0,1)\nkernel /install/vmlinuz"));
}

void GrubTest::fileLocations_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("separateBoot");
    QTest::addColumn<bool>("onBoot");
    QTest::addColumn<QString>("grubPath");
    QTest::newRow("image file, separate /boot") << "/live/vmlinuz" << true << false << "/live/vmlinuz";
    // GRUB sees a separate /boot partition as a file system with its own root, so the leading
    // /boot has to go: /boot/vmlinuz is /vmlinuz there.
    QTest::newRow("image file under /boot, separate /boot") << "/boot/vmlinuz" << true << true << "/vmlinuz";
    // With /boot on the root partition the path stays whole, and the file does not count as being
    // on a boot partition although it lies under /boot.
    QTest::newRow("no separate /boot") << "/boot/vmlinuz" << false << false << "/boot/vmlinuz";
    QTest::newRow("a name that only begins with boot") << "/bootx/vmlinuz" << true << false << "/bootx/vmlinuz";
    // A path without a leading slash is taken from the root: boot/k means /boot/k, which becomes
    // /k on the boot partition.
    QTest::newRow("relative path") << "boot/k" << true << true << "/k";
}

void GrubTest::fileLocations()
{
    QFETCH(QString, path);
    QFETCH(bool, separateBoot);
    QFETCH(bool, onBoot);
    QFETCH(QString, grubPath);
    const GrubFileLocation loc = grubFileLocation(path, separateBoot);
    QCOMPARE(loc.onBootPartition, onBoot);
    QCOMPARE(loc.path, grubPath);
}

void GrubTest::deviceNames()
{
    QFETCH(QString, device);
    QFETCH(QString, grub2);
    QFETCH(QString, legacy);
    QCOMPARE(grubDeviceNameOf(device, true), grub2);
    QCOMPARE(grubDeviceNameOf(device, false), legacy);
}

void GrubTest::grub2MenuMatchesGolden()
{
    const QByteArray old = readFile(KVL_TEST_DATA "/grub2-ifelse.cfg");
    const MenuRewrite r = rewriteGrub2Menu(old, sampleEntries(QStringLiteral("(hd0,1)")));
    // The comparison is on bytes, not on decoded text: a Latin-1 line read as UTF-8 and written
    // again would come out changed.
    QCOMPARE(r.content, readFile(KVL_TEST_DATA "/grub2-ifelse.expected"));
    // Only the indented timeout=10 line changed; every other old line keeps
    // its bytes (the Latin-1 line and the trailing blanks included).
    QCOMPARE(r.replacedLines.size(), 1);
    // Each replaced line is a pair whose first half is the old line, blanks included.
    QCOMPARE(r.replacedLines.first().first, QByteArray("  set timeout=10"));
    QVERIFY(r.content.startsWith(old.left(old.indexOf("  set timeout=10"))));
    QVERIFY(r.content.endsWith(r.added));
    checkGrubSyntax(r.content);
}

void GrubTest::legacyMenuMatchesGolden()
{
    const QByteArray old = readFile(KVL_TEST_DATA "/menu.lst");
    const MenuRewrite r = rewriteGrubLegacyMenu(old, sampleEntries(QStringLiteral("(hd0,0)")));
    QCOMPARE(r.content, readFile(KVL_TEST_DATA "/menu.lst.expected"));
    // "timeout=5" and "#hiddenmenu" do not match; the first real ones do.
    QCOMPARE(r.replacedLines.size(), 2);
    // GRUB legacy's keywords match regardless of case and leading blanks, and a tab separates
    // keyword and value as well as a space or "=" would elsewhere. The pairs come in the order in
    // which the lines stand in the file.
    QCOMPARE(r.replacedLines.at(0).first, QByteArray("  HiddenMenu"));
    QCOMPARE(r.replacedLines.at(1).first, QByteArray("timeout\t5 # comment"));

    // A new menu.lst: three line feeds, then the entries.
    const MenuRewrite fresh = rewriteGrubLegacyMenu(QByteArray(), sampleEntries(QStringLiteral("(hd0,0)")));
    QVERIFY(fresh.content.startsWith("\n\n\ntitle Korvalinth\nroot (hd0,0)\nkernel  /kvlkern boot=live"));
}

// An entry without an initrd (a kernel given alone, an image entry without
// one) has no initrd line, in both menus.
void GrubTest::entriesWithoutInitrd()
{
    GrubEntrySet e = sampleEntries(QStringLiteral("(hd0,1)"));
    e.initrdPath.clear();
    // The missing initrd stays in the list as an empty text. Leaving it out would move the next
    // one up and give "Install" the initrd of "Rescue mode".
    e.initrds = QStringList{QString(), QStringLiteral("/live/initrd.img")};
    const QString grub2 = grub2EntriesText(e);
    // Of the three entries only "Rescue mode" has an initrd, so exactly one such line may appear.
    // The tab is part of the search because GRUB 2 lines are indented; the legacy search below
    // begins with a line feed instead.
    QCOMPARE(grub2.count(QStringLiteral("\tinitrd ")), 1);
    QVERIFY2(grub2.contains("menuentry \"Korvalinth\" {\n\tset root=(hd0,1)\n\tlinux  /kvlkern boot=live quiet "
                            "persistent\n}\n\nmenuentry \"Install\" {\n\tset root=(hd0,1)\n\tlinux "
                            "/install/vmlinuz vga=788 --- quiet\n}\n"),
             qPrintable(grub2));
    QVERIFY(grub2.contains("\tinitrd /live/initrd.img\n"));
    checkGrubSyntax(grub2.toUtf8());
    // The same set serves the legacy menu, which needs the partition counted from 0.
    e.rootName = QStringLiteral("(hd0,0)");
    const QString legacy = grubLegacyEntriesText(e);
    QCOMPARE(legacy.count(QStringLiteral("\ninitrd ")), 1);
    QVERIFY2(legacy.contains("title Korvalinth\nroot (hd0,0)\nkernel  /kvlkern boot=live quiet persistent\nboot\n\n"
                             "title Install\nroot (hd0,0)\nkernel /install/vmlinuz vga=788 --- quiet\nboot\n"),
             qPrintable(legacy));
    QVERIFY(legacy.contains("\ninitrd /live/initrd.img\nboot\n"));
}

void GrubTest::imageTextsCannotEscapeTheEntry_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("path");
    // Unquoted, the quote would end the title and the brace would open the entry's body early.
    QTest::newRow("quote and brace in label") << "x\" { reboot } \""
                                              << "quiet"
                                              << "/live/vmlinuz";
    // In a GRUB script the semicolon ends a command, the dollar sign starts a variable, and a
    // trailing backslash would join the next line to this one.
    QTest::newRow("variables and commands in options") << "Live"
                                                       << "quiet; reboot $prefix `id` 'a' \\"
                                                       << "/v";
    // A raw line feed in any of these texts would start a new line in the menu, and the "}" in the
    // options would close the entry before its time.
    QTest::newRow("line break") << "two\nlines"
                                << "a\n}\nmenuentry evil {"
                                << "/v\nreboot";
    QTest::newRow("brace in path") << "Live"
                                   << "quiet"
                                   << "/v}{ reboot";
    // The explicit lengths carry the NUL characters into the strings; without a length the text
    // would end at the first one.
    QTest::newRow("NUL characters") << QString::fromUtf8("a\0\" b", 5) << QString::fromUtf8("'x\0y' \0z", 9)
                                    << QString::fromUtf8("/v\0", 3);
}

void GrubTest::imageTextsCannotEscapeTheEntry()
{
    QFETCH(QString, label);
    QFETCH(QString, options);
    QFETCH(QString, path);
    GrubEntrySet e = sampleEntries(QStringLiteral("(hd0,1)"));
    // The row's texts go into the main entry as well as into the single image entry, so both ways
    // of building an entry are covered, and the path serves as kernel and as initrd.
    e.kernelOptions = options;
    e.labels = QStringList{label};
    e.kernels = QStringList{path};
    e.initrds = QStringList{path};
    e.options = QStringList{options};
    const QString text = grub2EntriesText(e);
    checkGrubSyntax(text.toUtf8());
    // Exactly two entries of five lines each after the two empty lines.
    QCOMPARE(text.count(QStringLiteral("\nmenuentry ")), 2);
    // The sum is 15: three empty pieces from the leading line feeds, five lines of the main entry,
    // an empty line, five lines of the image entry, and the empty piece after the last line feed.
    // A line break that got through from a text would raise it.
    QCOMPARE(text.split('\n').size(), 2 + 1 + 5 + 1 + 5 + 1);
    const QStringList lines = text.split('\n');
    for (const QString &line : lines) {
        // Indented lines are the commands inside an entry. Each has to match one of the three
        // expected commands from start to end, so a correct number of lines with a foreign command
        // among them still fails.
        if (line.startsWith('\t'))
            QVERIFY2(QRegExp("\t(set root=|linux |initrd ).*").exactMatch(line), qPrintable(line));
    }
}

void GrubTest::menuReplacedWithBackup()
{
    QTemporaryDir dir;
    const QString boot = dir.path() + "/";
    QVERIFY(QDir().mkpath(boot + "grub"));
    const QByteArray old = readFile(KVL_TEST_DATA "/grub2-ifelse.cfg");
    QVERIFY(writeFile(boot + "grub/grub.cfg", old));
    // The file is made read-only so that the mode check below means something: a newly created
    // file would normally get a mode with write permission for its owner.
    QVERIFY(QFile::setPermissions(boot + "grub/grub.cfg", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // A backup left by an earlier installation is replaced.
    QVERIFY(writeFile(boot + "grub/grub.cfg.bak", "stale"));

    MenuChangeRecord rec;
    QString error;
    QVERIFY2(updateGrubMenu(boot, "grub/grub.cfg", false, false, sampleEntries("(hd0,1)"), &rec, &error),
             qPrintable(error));
    // The backup must hold the menu from just before this call, not the "stale" text.
    QCOMPARE(readFile(boot + "grub/grub.cfg.bak"), old);
    const QByteArray now = readFile(boot + "grub/grub.cfg");
    QCOMPARE(now, rewriteGrub2Menu(old, sampleEntries("(hd0,1)")).content);
    // The digests in the record belong to the two files as they now lie on disk: the new menu and
    // the backup of the old one.
    QCOMPARE(rec.writtenSha256, sha256Hex(now));
    QCOMPARE(rec.backupSha256, sha256Hex(old));
    QVERIFY(!rec.created);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(boot + "grub/grub.cfg").constData(), &st), 0);
    // The mask removes the file type from the mode and leaves the permission bits, which are still
    // those set before the call.
    QCOMPARE(int(st.st_mode & 0777), 0444);
    QCOMPARE(QDir(boot + "grub").entryList(QDir::Files).size(), 2);  // no temporary file left
}

void GrubTest::missingMenuCreatedOnlyWhenAsked()
{
    QTemporaryDir dir;
    const QString boot = dir.path() + "/";
    MenuChangeRecord rec;
    QString error;
    // No grub directory: nothing can be written, and that is an error.
    QVERIFY(!updateGrubMenu(boot, "grub/menu.lst", true, true, sampleEntries("(hd0,0)"), &rec, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(QDir().mkpath(boot + "grub"));
    // A missing grub.cfg that may not be created counts as success: the call returns true and
    // writes nothing. The next call, for menu.lst, may create the file and says so in the record.
    QVERIFY(updateGrubMenu(boot, "grub/grub.cfg", false, false, sampleEntries("(hd0,1)"), &rec, &error));
    QVERIFY(!QFileInfo::exists(boot + "grub/grub.cfg"));
    QVERIFY(updateGrubMenu(boot, "grub/menu.lst", true, true, sampleEntries("(hd0,0)"), &rec, &error));
    QVERIFY(rec.created);
    // A menu that did not exist has no former content, so there is neither a backup file nor a
    // digest of one.
    QVERIFY(rec.backupSha256.isEmpty());
    QVERIFY(!QFileInfo::exists(boot + "grub/menu.lst.bak"));
    QVERIFY(readFile(boot + "grub/menu.lst").startsWith("\n\n\ntitle Korvalinth\n"));
}

void GrubTest::failedBackupLeavesMenuAlone()
{
    QTemporaryDir dir;
    const QString boot = dir.path() + "/";
    // A directory takes the place of the backup file, and the entry inside keeps it from being
    // removed as an empty one, so the backup cannot be written.
    QVERIFY(QDir().mkpath(boot + "grub/grub.cfg.bak/full"));  // cannot be replaced by a file
    QVERIFY(writeFile(boot + "grub/grub.cfg", "set timeout=5\n"));
    MenuChangeRecord rec;
    QString error;
    QVERIFY(!updateGrubMenu(boot, "grub/grub.cfg", false, false, sampleEntries("(hd0,1)"), &rec, &error));
    QVERIFY(!error.isEmpty());
    // The menu still has its old bytes, which shows that a failed backup stops the change before
    // the menu itself is touched.
    QCOMPARE(readFile(boot + "grub/grub.cfg"), QByteArray("set timeout=5\n"));
}

QTEST_GUILESS_MAIN(GrubTest)
#include "test_grub.moc"
