// Removal of a hard-disk installation, on a scratch root directory laid out
// as an installation leaves it (records, GRUB menus with backups, files).
#include <QtTest>

#include "testsupport.h"

#include "bootloader/grub.h"
#include "bootloader/removal.h"

namespace {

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

const QByteArray grubCfg = "set default=0\nset timeout=5\nmenuentry \"Debian\" {\n\tlinux /vmlinuz\n}\n";

// Lays out what an installation leaves under root and returns the record.
void install(const QString &root, bool withLegacyMenu)
{
    const QString boot = root + "boot/";
    QVERIFY(writeFile(boot + "grub/grub.cfg", grubCfg));
    QVERIFY(writeFile(boot + "kvlkern", "kernel"));
    QVERIFY(writeFile(boot + "kvlinit", "initrd"));
    QVERIFY(writeFile(root + "live/vmlinuz", "k"));
    QVERIFY(writeFile(root + "live/sub/file", "f"));
    writeFile(root + "keep/user-file", "mine");  // a directory the user filled
    QVERIFY(writeFile(root + "keep/extracted", "x"));
    QVERIFY(writeFile(boot + "casper-rw", QByteArray(4096, '\0')));
    writeFile(boot + "kvlfilel.txt",
              "live/vmlinuz\n/live/sub/file\nkeep/extracted\nlive/gone-already\n"
              "../outside\nlive/../../outside\n\n");
    QVERIFY(writeFile(boot + "kvlpathl.txt", "live/sub\nlive\nkeep\n..\n"));

    InstallationRecord record;
    MenuChangeRecord rec;
    QString error;
    QVERIFY2(updateGrubMenu(boot, "grub/grub.cfg", false, false, entries("(hd0,1)"), &rec, &error), qPrintable(error));
    record.menus.append(rec);
    if (withLegacyMenu) {
        QVERIFY2(updateGrubMenu(boot, "grub/menu.lst", true, true, entries("(hd0,0)"), &rec, &error),
                 qPrintable(error));
        record.menus.append(rec);
    }
    record.createdFiles.append("casper-rw");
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
};

void RemovalTest::recordPaths_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("path");
    QTest::newRow("relative") << "live/vmlinuz" << true << "live/vmlinuz";
    QTest::newRow("leading slash") << "/live/vmlinuz" << true << "live/vmlinuz";
    QTest::newRow("doubled slashes") << "//live//x" << true << "live/x";
    QTest::newRow("parent") << "../etc/passwd" << false << "";
    QTest::newRow("parent inside") << "live/../../etc/passwd" << false << "";
    QTest::newRow("dot") << "./x" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("root only") << "/" << false << "";
    QTest::newRow("name with dots") << "live/..x/a..b" << true << "live/..x/a..b";
}

void RemovalTest::recordPaths()
{
    QFETCH(QString, line);
    QFETCH(bool, accepted);
    QFETCH(QString, path);
    QString got;
    QCOMPARE(checkedRecordPath(line, &got), accepted);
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
    m.added = "\n\n\ntitle a b\n";
    m.replacedLines.append(qMakePair(QByteArray("timeout 5"), QByteArray("timeout\t\t15")));
    r.menus.append(m);
    r.createdFiles.append("slax/persistence/slax.save");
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
    QVERIFY(back.menus.isEmpty() && back.createdFiles.isEmpty());
}

void RemovalTest::removesWhatWasInstalled()
{
    QTemporaryDir top;
    const QString root = top.path() + "/root/";
    QVERIFY(writeFile(top.path() + "/outside", "not ours"));
    install(root, true);
    const QString boot = root + "boot/";

    const RemovalReport report = removeHardDiskInstallation(root);

    QCOMPARE(readFile(boot + "grub/grub.cfg"), grubCfg);
    QVERIFY(!QFileInfo::exists(boot + "grub/grub.cfg.bak"));
    QVERIFY(!QFileInfo::exists(boot + "grub/menu.lst"));  // created by the installation
    for (const char *gone : {"boot/kvlkern", "boot/kvlinit", "boot/casper-rw", "boot/kvlfilel.txt", "boot/kvlpathl.txt",
                             "boot/kvlstate.txt", "live", "keep/extracted"})
        QVERIFY2(!QFileInfo::exists(root + gone), gone);
    QCOMPARE(readFile(root + "keep/user-file"), QByteArray("mine"));
    QCOMPARE(readFile(top.path() + "/outside"), QByteArray("not ours"));
    QVERIFY(QFileInfo(boot + "grub").isDir());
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
    changed.replace("set default=0", "set default=1");
    changed += "menuentry \"Added later\" {\n\tlinux /other\n}\n";
    QVERIFY(writeFile(boot + "grub/grub.cfg", changed));

    removeHardDiskInstallation(root);

    QCOMPARE(readFile(boot + "grub/grub.cfg"),
             QByteArray("set default=1\nset timeout=5\nmenuentry \"Debian\" {\n\tlinux /vmlinuz\n}\n"
                        "menuentry \"Added later\" {\n\tlinux /other\n}\n"));
    QVERIFY(!QFileInfo::exists(boot + "grub/grub.cfg.bak"));
}

void RemovalTest::withoutOwnRecordBackupsAreRestored()
{
    QTemporaryDir top;
    const QString root = top.path() + "/";
    const QString boot = root + "boot/";
    QVERIFY(writeFile(boot + "grub/menu.lst.bak", "old menu\n"));
    QVERIFY(writeFile(boot + "grub/menu.lst", "old menu\nwith entries\n"));
    QVERIFY(writeFile(boot + "grub/grub.cfg.bak", "only the backup\n"));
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
    QVERIFY(writeFile(boot + "grub/grub.cfg", "rewritten by hand\n"));

    const RemovalReport report = removeHardDiskInstallation(root);

    QCOMPARE(readFile(boot + "grub/grub.cfg"), QByteArray("rewritten by hand\n"));
    QCOMPARE(report.kept.size(), 1);
    QVERIFY(report.kept.first().contains(boot + "grub/grub.cfg"));
    QVERIFY(!QFileInfo::exists(root + "live/vmlinuz"));
    InstallationRecord left = readInstallationRecord(boot);
    QCOMPARE(left.menus.size(), 1);
    QCOMPARE(left.menus.first().menu, QStringLiteral("grub/grub.cfg"));
    QVERIFY(left.createdFiles.isEmpty());
    QCOMPARE(readFile(boot + "kvlfilel.txt"), QByteArray());
    const QString message = removalMessage(report);
    QVERIFY2(message.contains("could not be removed completely") && message.contains(boot + "grub/grub.cfg")
                 && message.contains("offered again"),
             qPrintable(message));
    QVERIFY(message.contains("keep (a directory that now holds other files)"));

    // Once the menu holds the entries again, a second removal completes.
    QVERIFY(writeFile(boot + "grub/grub.cfg", "rewritten by hand" + left.menus.first().added));
    const RemovalReport second = removeHardDiskInstallation(root);
    QVERIFY2(second.kept.isEmpty(), qPrintable(second.kept.join('\n')));
    QCOMPARE(readFile(boot + "grub/grub.cfg"), QByteArray("rewritten by hand\n"));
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
    QVERIFY(updateGrubMenu(boot, "grub/grub.cfg", false, false, entries("(hd0,1)"), &rec, &error));
    record.menus.append(rec);
    QVERIFY(storeInstallationRecord(boot, record));
    QVERIFY(writeFile(boot + "grub/grub.cfg", grubCfg));  // as before the change

    const RemovalReport report = removeHardDiskInstallation(root);
    QVERIFY2(report.kept.isEmpty(), qPrintable(report.kept.join('\n')));
    QCOMPARE(readFile(boot + "grub/grub.cfg"), grubCfg);
    QVERIFY(!QFileInfo::exists(boot + "grub/grub.cfg.bak"));
}

QTEST_GUILESS_MAIN(RemovalTest)
#include "test_removal.moc"
