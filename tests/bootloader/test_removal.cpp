// Removal of a hard-disk installation, on a scratch root directory laid out
// as an installation leaves it (records, GRUB menus with backups, files).
#include <QtTest>

#include "testsupport.h"

#include "bootloader/grub.h"
#include "bootloader/removal.h"

namespace {

// Lays out a finished hard-disk installation in a temporary root, runs the removal on it and
// checks what went and what stayed. The menus are changed by the real updateGrubMenu and the
// records written in the real format, so installing and removing are tested against each other.
// File and directory records hold one line for each placed item, which identifies it beyond its
// path, and a state record holds the menu changes and created files. Most tests alter something
// between the two halves, such as a menu, a file or a record line, to see that the removal takes
// back only what it can still recognize.
GrubEntrySet entries(const QString &root)
{
    GrubEntrySet e;
    e.rootName = root;
    e.kernelKeyword = QStringLiteral("kernel");
    e.kernelPath = QStringLiteral("/boot/kvlkern");
    e.kernelOptions = QStringLiteral("quiet");
    e.initrdKeyword = QStringLiteral("initrd");
    e.initrdPath = QStringLiteral("/boot/kvlinit");
    e.labels = QStringList{QStringLiteral("Live")};
    e.kernels = QStringList{QStringLiteral("/live/vmlinuz")};
    e.initrds = QStringList{QStringLiteral("/live/initrd.img")};
    e.options = QStringList{QStringLiteral("boot=live")};
    return e;
}

// The record line of what lies at root + rel now, as the run writes it.
QByteArray placedLine(const QString &root, const QString &rel, bool withContent = true)
{
    PlacedItem item;
    item.path = rel;
    // An item that is not there cannot be identified, so made-up identity values give a
    // well-formed line for a file that has gone since.
    if (!identifyPlacedItem(root + rel, withContent, &item)) {
        item.kind = 'f';
        item.inode = 1;  // nothing there (any more)
    }
    return formatPlacedLine(item);
}

PlacedItem placedItem(const QString &root, const QString &rel)
{
    PlacedItem item;
    item.path = rel;
    // The content is left out here, unlike in placedLine by default: the created file is
    // recognized without a digest of what it holds.
    identifyPlacedItem(root + rel, false, &item);
    return item;
}

// The menu from before the installation. Several tests expect exactly these bytes back, line ends
// included.
const QByteArray grubCfg = "set default=0\nset timeout=5\nmenuentry \"Debian\" {\n\tlinux /vmlinuz\n}\n";

// Lays out what an installation leaves under root and returns the record.
void install(const QString &root, bool withLegacyMenu)
{
    // Two bases are in use: the lines for placed files and directories are relative to root, while
    // menus and created files in the state record are relative to boot.
    const QString boot = root + "boot/";
    QVERIFY(writeFile(boot + "grub/grub.cfg", grubCfg));
    QVERIFY(writeFile(boot + "kvlkern", "kernel"));
    QVERIFY(writeFile(boot + "kvlinit", "initrd"));
    QVERIFY(writeFile(root + "live/vmlinuz", "k"));
    QVERIFY(writeFile(root + "live/sub/file", "f"));
    writeFile(root + "keep/user-file", "mine");  // a directory the user filled
    QVERIFY(writeFile(root + "keep/extracted", "x"));
    QVERIFY(writeFile(boot + "casper-rw", QByteArray(4096, '\0')));
    // Besides three real files the list names one that is already gone, two paths that lead out of
    // the root, and an empty line. The removal has to get past all of these.
    writeFile(boot + "kvlfilel.txt",
              placedLine(root, "live/vmlinuz") + placedLine(root, "live/sub/file") + placedLine(root, "keep/extracted")
                  + placedLine(root, "live/gone-already") + "../outside\nlive/../../outside\n\n");
    // live/sub stands before live because a directory can be removed only once it is empty. The
    // directory keep is on record too, but the user's file in it has to hold it in place.
    QVERIFY(writeFile(boot + "kvlpathl.txt",
                      placedLine(root, "live/sub") + placedLine(root, "live") + placedLine(root, "keep") + "..\n"));

    InstallationRecord record;
    MenuChangeRecord rec;
    QString error;
    // The menu is changed before the state record is stored, because the call fills rec with what
    // the record needs: the text added, the lines replaced and the digests.
    QVERIFY2(updateGrubMenu(boot, "grub/grub.cfg", false, false, entries("(hd0,1)"), &rec, &error), qPrintable(error));
    record.menus.append(rec);
    if (withLegacyMenu) {
        // rec is filled again for the second menu; the append above has already copied the first
        // one.
        QVERIFY2(updateGrubMenu(boot, "grub/menu.lst", true, true, entries("(hd0,0)"), &rec, &error),
                 qPrintable(error));
        record.menus.append(rec);
    }
    record.createdFiles.append(placedItem(boot, "casper-rw"));
    QVERIFY(storeInstallationRecord(boot, record));
}

}  // namespace

class RemovalTest : public QObject
{
    Q_OBJECT

private slots:
    void recordPaths_data();
    void recordPaths();
    void recordRoundTrip();
    void removesWhatWasInstalled();
    void changedMenuLosesOnlyItsEntries();
    void withoutOwnRecordBackupsAreRestored();
    void keptMenuStaysOnRecord();
    void runEndedBeforeTheMenuChanged();
    void placedLines();
    void onlyWhatWasPlacedIsRemoved_data();
    void onlyWhatWasPlacedIsRemoved();
    void emptySettingFileGoes();
};

void RemovalTest::recordPaths_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("path");
    QTest::newRow("relative") << "live/vmlinuz" << true << "live/vmlinuz";
    QTest::newRow("leading slash") << "/live/vmlinuz" << true << "live/vmlinuz";
    // Repeated slashes count as one, so "//live//x" and "live/x" name the same file.
    QTest::newRow("doubled slashes") << "//live//x" << true << "live/x";
    QTest::newRow("parent") << "../etc/passwd" << false << "";
    // A path with ".." is refused, not worked out: this one would end at etc/passwd outside the
    // root.
    QTest::newRow("parent inside") << "live/../../etc/passwd" << false << "";
    QTest::newRow("dot") << "./x" << false << "";
    QTest::newRow("empty") << "" << false << "";
    // Without its slashes the line is empty, and joined to the root it would name the root
    // directory itself.
    QTest::newRow("root only") << "/" << false << "";
    // Only a whole component "." or ".." is refused. Dots within a name are ordinary characters.
    QTest::newRow("name with dots") << "live/..x/a..b" << true << "live/..x/a..b";
}

void RemovalTest::recordPaths()
{
    QFETCH(QString, line);
    QFETCH(bool, accepted);
    QFETCH(QString, path);
    QString got;
    QCOMPARE(checkedRecordPath(line, &got), accepted);
    // For a refused line the path argument has no defined content, so only the return value
    // counts.
    if (accepted)
        QCOMPARE(got, path);
}

void RemovalTest::recordRoundTrip()
{
    InstallationRecord r;
    MenuChangeRecord m;
    m.menu = "grub/menu.lst";
    m.created = true;
    m.writtenSha256 = sha256Hex("x");
    // The added text holds line feeds and blanks, and the pair below holds tabs. The record is
    // made of lines split at blanks, so such values survive only in encoded form.
    m.added = "\n\n\ntitle a b\n";
    m.replacedLines.append(qMakePair(QByteArray("timeout 5"), QByteArray("timeout\t\t15")));
    r.menus.append(m);
    PlacedItem created;
    created.kind = 'f';
    created.inode = 12;
    created.hasBirth = true;
    // A time in nanoseconds of this size has more digits than a double can hold exactly, so it has
    // to be written and read as an integer.
    created.birth = 1700000000123456789;
    created.path = "slax/persistence/slax.save";
    r.createdFiles.append(created);
    InstallationRecord back;
    QVERIFY(parseInstallationRecord(formatInstallationRecord(r), &back));
    QCOMPARE(back.menus.size(), 1);
    QCOMPARE(back.menus.first().menu, m.menu);
    QVERIFY(back.menus.first().created);
    QCOMPARE(back.menus.first().added, m.added);
    QCOMPARE(back.menus.first().replacedLines, m.replacedLines);
    QCOMPARE(back.createdFiles, r.createdFiles);
    // A record naming some other file or a path outside is not followed.
    QVERIFY(!parseInstallationRecord(
        "menu " + QByteArray("../../etc/fstab").toBase64() + "\nfile " + QByteArray("../x").toBase64() + "\n", &back));
    // back still held the menu and file of the first parse. That both lists are empty shows that
    // parsing starts afresh and does not add to what was there.
    QVERIFY(back.menus.isEmpty() && back.createdFiles.isEmpty());
    // Nor one cut short.
    QByteArray text = formatInstallationRecord(r);
    // Without its last byte the final line, the one for the created file, is incomplete. The parse
    // reports failure but still delivers the menu, whose lines came before it.
    text.chop(1);
    QVERIFY(!parseInstallationRecord(text, &back));
    QVERIFY(back.menus.size() == 1 && back.createdFiles.isEmpty());
}

void RemovalTest::removesWhatWasInstalled()
{
    QTemporaryDir top;
    // The root is a subdirectory, so that "../outside" in the file list leads to a file that
    // really exists and whose survival can be checked.
    const QString root = top.path() + "/root/";
    QVERIFY(writeFile(top.path() + "/outside", "not ours"));
    install(root, true);
    const QString boot = root + "boot/";

    const RemovalReport report = removeHardDiskInstallation(root);

    QCOMPARE(readFile(boot + "grub/grub.cfg"), grubCfg);
    QVERIFY(!QFileInfo::exists(boot + "grub/grub.cfg.bak"));
    QVERIFY(!QFileInfo::exists(boot + "grub/menu.lst"));  // created by the installation
    // live goes completely because its files and then its subdirectory were on record. From keep
    // only the recorded file goes.
    for (const char *gone : {"boot/kvlkern", "boot/kvlinit", "boot/casper-rw", "boot/kvlfilel.txt", "boot/kvlpathl.txt",
                             "boot/kvlstate.txt", "live", "keep/extracted"})
        QVERIFY2(!QFileInfo::exists(root + gone), gone);
    QCOMPARE(readFile(root + "keep/user-file"), QByteArray("mine"));
    QCOMPARE(readFile(top.path() + "/outside"), QByteArray("not ours"));
    QVERIFY(QFileInfo(boot + "grub").isDir());
    // A refused line is not passed over in silence; the report carries it as a note.
    QVERIFY(report.notes.join('\n').contains("../outside"));
}

void RemovalTest::changedMenuLosesOnlyItsEntries()
{
    QTemporaryDir top;
    const QString root = top.path() + "/";
    const QString boot = root + "boot/";
    install(root, false);
    // A later change of the menu by the user or the system.
    QByteArray changed = readFile(boot + "grub/grub.cfg");
    // This change lies before the added entries and the next one after them, so the added text
    // sits in the middle of the file. Putting the backup back would lose both changes.
    changed.replace("set default=0", "set default=1");
    changed += "menuentry \"Added later\" {\n\tlinux /other\n}\n";
    QVERIFY(writeFile(boot + "grub/grub.cfg", changed));

    removeHardDiskInstallation(root);

    // Both later changes are still there, and everything the installation added has been cut out
    // between them.
    QCOMPARE(readFile(boot + "grub/grub.cfg"),
             QByteArray("set default=1\nset timeout=5\nmenuentry \"Debian\" {\n\tlinux /vmlinuz\n}\n"
                        "menuentry \"Added later\" {\n\tlinux /other\n}\n"));
    // The backup was not used, but it goes as well, since the menu no longer needs it.
    QVERIFY(!QFileInfo::exists(boot + "grub/grub.cfg.bak"));
}

void RemovalTest::withoutOwnRecordBackupsAreRestored()
{
    QTemporaryDir top;
    const QString root = top.path() + "/";
    const QString boot = root + "boot/";
    // There is no state record here, so the removal has only the backups to go by. One menu has a
    // changed version beside its backup, the other exists only as a backup, and both must end up
    // with the backup's content.
    QVERIFY(writeFile(boot + "grub/menu.lst.bak", "old menu\n"));
    QVERIFY(writeFile(boot + "grub/menu.lst", "old menu\nwith entries\n"));
    QVERIFY(writeFile(boot + "grub/grub.cfg.bak", "only the backup\n"));
    // No record mentions this file; it goes because of its fixed name in the boot directory.
    QVERIFY(writeFile(boot + "kvlkern", "k"));

    removeHardDiskInstallation(root);

    QCOMPARE(readFile(boot + "grub/menu.lst"), QByteArray("old menu\n"));
    QCOMPARE(readFile(boot + "grub/grub.cfg"), QByteArray("only the backup\n"));
    QVERIFY(!QFileInfo::exists(boot + "grub/menu.lst.bak"));
    QVERIFY(!QFileInfo::exists(boot + "kvlkern"));
}

// A menu whose entries can no longer be found stays on record, with the
// files that could not go, so that the next start tries again; the message
// names it.
void RemovalTest::keptMenuStaysOnRecord()
{
    QTemporaryDir top;
    const QString root = top.path() + "/";
    const QString boot = root + "boot/";
    install(root, false);
    // The added text is no longer in the menu, and the menu is not the old one either, so the
    // removal cannot tell what to take out.
    QVERIFY(writeFile(boot + "grub/grub.cfg", "rewritten by hand\n"));

    const RemovalReport report = removeHardDiskInstallation(root);

    QCOMPARE(readFile(boot + "grub/grub.cfg"), QByteArray("rewritten by hand\n"));
    QCOMPARE(report.kept.size(), 1);
    QVERIFY(report.kept.first().contains(boot + "grub/grub.cfg"));
    // One menu that has to stay does not stop the rest: the placed files are gone already.
    QVERIFY(!QFileInfo::exists(root + "live/vmlinuz"));
    // The state record is written anew with what is left to do. The menu is still in it, and the
    // created file, which could be removed, is not.
    InstallationRecord left = readInstallationRecord(boot);
    QCOMPARE(left.menus.size(), 1);
    QCOMPARE(left.menus.first().menu, QStringLiteral("grub/grub.cfg"));
    QVERIFY(left.createdFiles.isEmpty());
    QCOMPARE(readFile(boot + "kvlfilel.txt"), QByteArray());
    const QString message = removalMessage(report);
    QVERIFY2(message.contains("could not be removed completely") && message.contains(boot + "grub/grub.cfg")
                 && message.contains("offered again"),
             qPrintable(message));
    // The directory keep is named in the message but is not among the kept items, of which there
    // is only one. A directory with the user's files in it is no reason to try again.
    QVERIFY(message.contains("keep (a directory that now holds other files)"));

    // Once the menu holds the entries again, a second removal completes.
    QVERIFY(writeFile(boot + "grub/grub.cfg", "rewritten by hand" + left.menus.first().added));
    const RemovalReport second = removeHardDiskInstallation(root);
    QVERIFY2(second.kept.isEmpty(), qPrintable(second.kept.join('\n')));
    // The text in front of the entries was written without a line end, and the menu is expected to
    // have one after the removal.
    QCOMPARE(readFile(boot + "grub/grub.cfg"), QByteArray("rewritten by hand\n"));
    // With nothing kept, the records and the backup have served their purpose and go too.
    for (const char *gone : {"kvlstate.txt", "kvlfilel.txt", "kvlpathl.txt", "grub/grub.cfg.bak"})
        QVERIFY2(!QFileInfo::exists(boot + gone), gone);
    QCOMPARE(removalMessage(RemovalReport()), QStringLiteral("Korvalinth has been uninstalled."));
}

// The run ended after the backup and the record, before the menu was
// written: the menu stays, the backup goes, nothing is reported as kept.
void RemovalTest::runEndedBeforeTheMenuChanged()
{
    QTemporaryDir top;
    const QString root = top.path() + "/";
    const QString boot = root + "boot/";
    QVERIFY(writeFile(boot + "grub/grub.cfg", grubCfg));
    InstallationRecord record;
    MenuChangeRecord rec;
    QString error;
    // This call writes the menu as well as the backup. The state of an interrupted run is made
    // further down, by putting the old bytes back.
    QVERIFY(updateGrubMenu(boot, "grub/grub.cfg", false, false, entries("(hd0,1)"), &rec, &error));
    record.menus.append(rec);
    QVERIFY(storeInstallationRecord(boot, record));
    QVERIFY(writeFile(boot + "grub/grub.cfg", grubCfg));  // as before the change

    // The entries are missing here as in the test above, but the menu is the one from before the
    // change, so there is nothing to undo and nothing to keep on record.
    const RemovalReport report = removeHardDiskInstallation(root);
    QVERIFY2(report.kept.isEmpty(), qPrintable(report.kept.join('\n')));
    QCOMPARE(readFile(boot + "grub/grub.cfg"), grubCfg);
    QVERIFY(!QFileInfo::exists(boot + "grub/grub.cfg.bak"));
}

// A record line stands on its own: what it names is read back exactly, and a
// line cut short or changed is not read at all.
void RemovalTest::placedLines()
{
    QTemporaryDir top;
    const QString root = top.path() + "/";
    // The name has a blank, a line feed and something that looks like an escape. It survives in a
    // one-line record only if the line feed and the percent sign itself are escaped.
    QVERIFY(writeFile(root + "a dir/new\nline %2F", "x"));
    PlacedItem item;
    item.path = "a dir/new\nline %2F";
    QVERIFY(identifyPlacedItem(root + item.path, true, &item));
    QCOMPARE(item.kind, 'f');
    QVERIFY(item.hasContent && item.size == 1);
    const QByteArray line = formatPlacedLine(item);
    QVERIFY(line.endsWith('\n') && line.count('\n') == 1);
    PlacedItem back;
    // The parser takes the line without its line end, as the record reader splits it off.
    QVERIFY(parsePlacedLine(line.left(line.size() - 1), &back));
    QVERIFY(back == item);
    QVERIFY(isStillPlaced(back, root + item.path));
    // The loop tries each shorter beginning of the line, from one byte up to one byte less than
    // the whole. None may pass, or a line cut short could name another file.
    for (int cut = 1; cut < line.size() - 1; ++cut)
        QVERIFY2(!parsePlacedLine(line.left(cut), &back), line.left(cut).constData());
    QByteArray changed = line.left(line.size() - 1);
    // "%0B" is as valid an escape as "%0A", so the line still looks well formed. Only a check over
    // its content can show that the path was altered.
    changed.replace("%0A", "%0B");
    QVERIFY(!parsePlacedLine(changed, &back));
    QVERIFY(!parsePlacedLine("live/vmlinuz", &back));

    // The record reader leaves out a last line without its line end.
    QVERIFY(writeFile(root + "record", "/etc/passwd\n" + line + line.left(20)));
    const RemovalRecordLines record = readRemovalRecord(root + "record");
    QCOMPARE(record.items.size(), 1);
    QCOMPARE(record.unidentified, QStringList{"/etc/passwd"});
}

// Record lines that do not identify what the installation placed (bare
// paths of an earlier version, a line cut short by a power cut, a damaged
// line), and files and directories that are no longer the ones placed: the
// system's files stay, and the removal names what it left.
void RemovalTest::onlyWhatWasPlacedIsRemoved_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bare paths") << "bare";
    QTest::newRow("cut inside a line") << "cut";
    QTest::newRow("bare path cut short") << "cut-bare";
    QTest::newRow("damaged line") << "damaged";
    QTest::newRow("file replaced since") << "replaced";
    QTest::newRow("file changed in place") << "changed";
    QTest::newRow("directory replaced since") << "dir-replaced";
    QTest::newRow("state record of an earlier version") << "state";
}

void RemovalTest::onlyWhatWasPlacedIsRemoved()
{
    QFETCH(QString, name);
    QTemporaryDir top;
    const QString root = top.path() + "/";
    const QString boot = root + "boot/";
    // The system's own.
    const QStringList system = {"etc/passwd", "etc/hosts", "boot/grub/grub.cfg", "opt/kvl-sys/data"};
    for (const QString &f : system)
        QVERIFY(writeFile(root + f, "system " + f.toUtf8()));
    // mnt is empty, so a plain rmdir would succeed. It stays only if its bare line is not
    // followed.
    QVERIFY(QDir().mkpath(root + "mnt"));
    // The installation's own, and its lines.
    QVERIFY(writeFile(root + "opt/kvl-sys/data-kvl", "ours"));
    QVERIFY(QDir().mkpath(root + "kvl-dir"));
    // The line is made while the file is as the installation placed it. The cases below change the
    // file or the line afterwards.
    const QByteArray ours = placedLine(root, "opt/kvl-sys/data-kvl");
    QByteArray files, dirs, state;
    QStringList named;  // what the message must name
    bool oursGoes = true;
    if (name == "bare") {
        // Three bare paths stand before a complete line. They are left alone and named in the
        // message, while the complete line is still carried out.
        files = "/etc/passwd\n//etc/hosts\nboot/grub/grub.cfg\n" + ours;
        dirs = "mnt\n";
        named = QStringList{"/etc/passwd", "//etc/hosts", "boot/grub/grub.cfg", "mnt"};
    } else if (name == "cut") {
        // The cut falls right after "/data", which is five bytes long, so the line ends in the
        // path of the system's own file.
        files = ours.left(ours.indexOf("/data-kvl") + 5);
        // The only line for data-kvl is unusable now, so the file stays where it is.
        oursGoes = false;
    } else if (name == "cut-bare") {
        files = "opt/kvl-sys/data";
        oursGoes = false;
    } else if (name == "damaged") {
        // The path changed after the line was written: its check fails.
        files = ours;
        files.replace("data-kvl", "data-kvX");
        // An intact copy follows the damaged line, so one bad line must not keep the good one from
        // being carried out.
        files += ours;
        named = QStringList{"data-kvX"};
    } else if (name == "replaced" || name == "changed") {
        files = ours;
        if (name == "replaced") {
            // Same name, same content, another file.
            QVERIFY(writeFile(root + "opt/kvl-sys/new", "ours"));
            QVERIFY(::rename(QFile::encodeName(root + "opt/kvl-sys/new").constData(),
                             QFile::encodeName(root + "opt/kvl-sys/data-kvl").constData())
                    == 0);
        } else {
            QFile f(root + "opt/kvl-sys/data-kvl");
            // Appending keeps the inode, so this time it is the size and content that no longer
            // agree with the record.
            QVERIFY(f.open(QIODevice::Append));
            f.write(" and the user's");
        }
        oursGoes = false;
        named = QStringList{root + "opt/kvl-sys/data-kvl (changed or replaced"};
    } else if (name == "dir-replaced") {
        files = ours;
        dirs = placedLine(root, "kvl-dir");
        // The second directory is made before the first one goes, for the same reason as above: a
        // freed inode number could be given out again at once.
        QVERIFY(QDir().mkpath(root + "other-dir"));
        QVERIFY(QDir().rmdir(root + "kvl-dir"));
        QVERIFY(QDir().rename(root + "other-dir", root + "kvl-dir"));
        named = QStringList{root + "kvl-dir (changed or replaced"};
    } else if (name == "state") {
        files = ours;
        // This line has a valid path but no identity. It points to the system's grub.cfg, which
        // therefore has to stay and be named.
        state = "file " + QByteArray("grub/grub.cfg").toBase64() + "\n";
        named = QStringList{"grub/grub.cfg"};
    }
    QVERIFY(writeFile(boot + "kvlfilel.txt", files));
    // Records without lines are not created at all, so most cases also show that the removal gets
    // by without these files.
    if (!dirs.isEmpty())
        QVERIFY(writeFile(boot + "kvlpathl.txt", dirs));
    if (!state.isEmpty())
        QVERIFY(writeFile(boot + "kvlstate.txt", state));

    const RemovalReport report = removeHardDiskInstallation(root);

    for (const QString &f : system)
        QCOMPARE(readFile(root + f), "system " + f.toUtf8());
    QVERIFY(QFileInfo(root + "mnt").isDir());
    QCOMPARE(QFileInfo::exists(root + "opt/kvl-sys/data-kvl"), !oursGoes);
    if (name == "dir-replaced")
        QVERIFY(QFileInfo(root + "kvl-dir").isDir());
    // Nothing is kept for a later try: the records are done with.
    QVERIFY2(report.kept.isEmpty(), qPrintable(report.kept.join('\n')));
    for (const char *record : {"kvlfilel.txt", "kvlpathl.txt", "kvlstate.txt"})
        QVERIFY2(!QFileInfo::exists(boot + record), record);
    const QString message = removalMessage(report);
    for (const QString &n : named)
        QVERIFY2(message.contains(n), qPrintable(message));
    // A last line without its line end is dropped without a word, so the message is the plain one
    // even though data-kvl stays behind.
    if (name.startsWith("cut"))
        QCOMPARE(message, QStringLiteral("Korvalinth has been uninstalled."));
}

// The removal clears the setting and leaves no empty settings file behind.
void RemovalTest::emptySettingFileGoes()
{
    QTemporaryDir settingsDir;
    // The system-wide settings are moved to the temporary directory so that the test leaves those
    // of the machine alone. The path counts only for QSettings objects made after this call.
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settingsDir.path());
    const QString file = settingsDir.path() + "/Korvalinth.conf";
    {
        QSettings settings(QSettings::SystemScope, QStringLiteral("Korvalinth"));
        settings.setValue("Location", "/");
        // The value is written to disk now, so that the file exists for the check below and for
        // the other QSettings object that clears it.
        settings.sync();
        QCOMPARE(settings.fileName(), file);
    }
    QVERIFY(QFileInfo::exists(file));
    clearInstallationSetting();
    QVERIFY(!QFileInfo::exists(file));
    // A new object reads the stored state, which shows that the value itself is gone and not only
    // its file.
    QSettings settings(QSettings::SystemScope, QStringLiteral("Korvalinth"));
    QVERIFY(!settings.contains("Location"));
}

QTEST_GUILESS_MAIN(RemovalTest)
#include "test_removal.moc"
