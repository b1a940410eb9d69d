// USB boot loader: the generated menu (golden file), the image's own menus on
// a scratch target, the fdisk listing match and the master boot record on a
// real loop device.
#include <QtTest>

#include "testsupport.h"

#include "system/externalcommand.h"
#include "shell/korvalinth.h"
#include "bootloader/bootloader.h"

#include <unistd.h>

// Exercises the boot loader code from pure text functions up to a real loop device. The tests that
// write menus build a fresh temporary directory and their own korvalinth object, set its fields
// directly, run one installation step, and then compare the files left behind and the run report.
// Functions ending in _data supply the rows for the test of the same name. The compiled-in
// resources registered at the start are the one thing the tests share, so they do not depend on
// each other's order.
class BootloaderTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other slots. Qt needs this explicit call when resources are linked in
    // from a static library; without it paths such as :/menu.c32 could fail to open.
    void initTestCase() { Q_INIT_RESOURCE(korvalinth); }
    void generatedMenuMatchesGolden();
    void generatedMenuOnExtTarget_data();
    void generatedMenuOnExtTarget();
    void missingKernelIsAFailure();
    void menuNamesOnlyFilesOnTheTarget();
    void noKernelChangesNothing();
    void appendLines_data();
    void appendLines();
    void keptMenusAdapted();
    void imageMenus_data();
    void imageMenus();
    void fatLoaderLeadsToTheMenu_data();
    void fatLoaderLeadsToTheMenu();
    void fdiskListingMatchesWholeName();
    void mbrOnlyOnBlockDevices();
    void mbrOnLoopDisk();
};

void BootloaderTest::generatedMenuMatchesGolden()
{
    // The last four lists are parallel: the label, kernel, initrd and options at one index form
    // one menu entry. "^Install" therefore goes with /install/vmlinuz, /install/initrd.gz and the
    // vga=788 options.
    const QString text =
        syslinuxMenuText("/kvlkern", "/kvlinit", "quiet persistent", "initrd=", {"^Install", "Rescue"},
                         {"/install/vmlinuz", "/live/vmlinuz"}, {"/install/initrd.gz", "/live/initrd.img"},
                         {"vga=788 --- quiet", "rescue/enable=true"});
    // The golden file has one line end more than the function returns, hence the added '\n'.
    QCOMPARE(text.toUtf8() + '\n', readFile(KVL_TEST_DATA "/syslinux-entries.cfg"));
    // Empty lists leave just the header and the default entry. The initrd prefix is joined
    // directly to the path, giving "initrd=/kvlinit", and the options follow after one space.
    QCOMPARE(syslinuxMenuText("/kvlkern", "/kvlinit", "quiet", "initrd=", {}, {}, {}, {}),
             QString("default menu.c32\nprompt 0\nmenu title Korvalinth\ntimeout 100\n\n"
                     "label korvalinthdefault\nmenu label Default\nkernel /kvlkern\n"
                     "append initrd=/kvlinit quiet\n"));
    // A line break in an image's text cannot start a directive of its own.
    QVERIFY(!syslinuxMenuText("/k", "/i", "a\ndefault evil", "initrd=", {}, {}, {}, {}).contains("\ndefault evil"));
}

// extlinux, which installs on FAT and ext alike, reads extlinux.conf first.
void BootloaderTest::generatedMenuOnExtTarget_data()
{
    QTest::addColumn<bool>("ext");
    QTest::newRow("ext") << true;
    QTest::newRow("FAT") << false;
}

void BootloaderTest::generatedMenuOnExtTarget()
{
    // Both rows run through the same checks, because the written files must not differ between the
    // two kinds of file system.
    QFETCH(bool, ext);
    QTemporaryDir dir;
    korvalinth w;
    w.overwriteWithoutAsking = true;
    // The trailing slash is required: file names are appended to bootFilesDir with no separator.
    w.bootFilesDir = dir.path() + "/";
    w.kernelPath = "/kvlkern";
    w.initrdPath = "/kvlinit";
    w.syslinuxInitrdPrefix = "initrd=";
    w.kernelOptions = "quiet";
    w.targetIsExtFs = ext;
    // The kernel has to exist or writeGeneratedMenu reports a failure. One byte is enough, as its
    // content is not inspected. The initrd is deliberately not created, and that alone must not
    // count as a failure.
    QVERIFY(writeFile(w.bootFilesDir + "kvlkern", "k"));
    // A stale file that must be overwritten. If it survived, extlinux would boot the earlier
    // installation's menu and never reach the new one.
    QVERIFY(writeFile(w.bootFilesDir + "extlinux.conf", "left by an earlier installation\n"));
    w.writeGeneratedMenu();
    QVERIFY2(w.runReport.failures.isEmpty(), qPrintable(w.runReport.failures.join('\n')));
    const QByteArray cfg = readFile(w.bootFilesDir + "syslinux.cfg");
    QVERIFY(cfg.startsWith("default menu.c32\n"));
    QCOMPARE(readFile(w.bootFilesDir + "extlinux.conf"), cfg);
    // Here mbr is the compiled-in menu module that the line "default menu.c32" loads; the copy on
    // the target must match it byte for byte.
    QFile mbr(":/menu.c32");
    QVERIFY(mbr.open(QIODevice::ReadOnly));
    QCOMPARE(readFile(w.bootFilesDir + "menu.c32"), mbr.readAll());
    // Library modules that menu.c32 depends on. QFileInfo::size() is 0 for a missing file, so one
    // check covers both an absent and an empty copy.
    for (const char *lib : {"libutil.c32", "libcom32.c32"})
        QVERIFY2(QFileInfo(w.bootFilesDir + lib).size() > 0, lib);
}

void BootloaderTest::missingKernelIsAFailure()
{
    QTemporaryDir dir;
    korvalinth w;
    w.overwriteWithoutAsking = true;
    w.bootFilesDir = dir.path() + "/";
    w.kernelPath = "/kvlkern";
    w.targetDevice = "/dev/sdz1";
    // Nothing was written at /kvlkern, so the default entry has no kernel to start. This must give
    // exactly one failure that names the path, whereas an extra entry with a missing kernel only
    // earns a note.
    w.writeGeneratedMenu();
    QCOMPARE(w.runReport.failures.size(), 1);
    QVERIFY(w.runReport.failures.first().contains("/kvlkern"));
}

// A kernel given without an initrd gets no "initrd=", and an extra entry
// whose kernel or initrd is not on the target is left out and named.
void BootloaderTest::menuNamesOnlyFilesOnTheTarget()
{
    QTemporaryDir dir;
    korvalinth w;
    w.overwriteWithoutAsking = true;
    w.bootFilesDir = dir.path() + "/";
    w.targetDevice = "/dev/sdz1";
    w.targetKind = w.tr("USB Drive");
    w.kernelPath = "/kvlkern";
    // Set, but no such file is written below, so the default entry must come out without
    // "initrd=".
    w.initrdPath = "/kvlinit";
    w.syslinuxInitrdPrefix = "initrd=";
    w.kernelOptions = "console=ttyS0,115200";
    QVERIFY(writeFile(w.bootFilesDir + "kvlkern", "k"));
    QVERIFY(writeFile(w.bootFilesDir + "live/vmlinuz", "k"));
    QVERIFY(writeFile(w.bootFilesDir + "live/initrd.gz", "i"));
    QVERIFY(writeFile(w.bootFilesDir + "live/extra.gz", "i"));
    // A path that exists but is a directory, so a bare existence check would wrongly accept it as
    // a kernel.
    QVERIFY(QDir().mkpath(w.bootFilesDir + "live/dir"));
    // Seven entries spread over four parallel lists. Indexes 0, 2 and 6 must survive; 1 and 3 lack
    // files, 4 names a directory and 5 climbs out of the target.
    w.menuEntryLabels =
        QStringList{"Live", "Gone", "Two initrds", "One of two missing", "Directory", "Unsafe", "No initrd"};
    // Index 2 has no leading slash and must still be found and be written unchanged. Index 5 uses
    // "..", which must be refused even though live/vmlinuz itself exists.
    w.menuEntryKernels = QStringList{"/live/vmlinuz", "/install/vmlinuz", "live/vmlinuz", "/live/vmlinuz",
                                     "/live/dir",     "/../live/vmlinuz", "/live/vmlinuz"};
    // A comma separates several initrds of one entry. One missing part drops the whole entry, as
    // at index 3; an empty string means the entry has no initrd and is no reason to drop it.
    w.menuEntryInitrds = QStringList{"/live/initrd.gz",
                                     "/install/initrd.gz",
                                     "/live/initrd.gz,/live/extra.gz",
                                     "/live/initrd.gz,/live/nothing.gz",
                                     "",
                                     "",
                                     ""};
    w.menuEntryOptions = QStringList{"boot=live", "a", "b", "c", "d", "e", "f"};
    w.writeGeneratedMenu();
    // Entries left out are notes, not failures: the stick still boots with the remaining ones.
    QVERIFY2(w.runReport.failures.isEmpty(), qPrintable(w.runReport.failures.join('\n')));
    // Labels are numbered over the entries kept, without gaps, while options stay tied to the
    // original index. "Two initrds" at index 2 becomes kvlentry1 but keeps option "b", and "No
    // initrd" at index 6 becomes kvlentry2 with option "f".
    QCOMPARE(
        QString::fromUtf8(readFile(w.bootFilesDir + "syslinux.cfg")),
        QString("default menu.c32\nprompt 0\nmenu title Korvalinth\ntimeout 100\n\n"
                "label korvalinthdefault\nmenu label Default\nkernel /kvlkern\nappend console=ttyS0,115200\n\n"
                "label kvlentry0\nmenu label Live\nlinux /live/vmlinuz\nappend initrd=/live/initrd.gz boot=live\n\n"
                "label kvlentry1\nmenu label Two initrds\nlinux live/vmlinuz\n"
                "append initrd=/live/initrd.gz,/live/extra.gz b\n\n"
                "label kvlentry2\nmenu label No initrd\nlinux /live/vmlinuz\nappend f\n\n"));
    // One note for each dropped entry, in list order: 7 entries less 3 kept makes 4. Where both
    // the kernel and the initrd are missing, as for "Gone", they share a single note.
    QCOMPARE(w.runReport.notes.size(), 4);
    QVERIFY(w.runReport.notes.at(0).contains("\"Gone\"")
            && w.runReport.notes.at(0).contains("/install/vmlinuz, /install/initrd.gz"));
    QVERIFY(w.runReport.notes.at(1).contains("\"One of two missing\"")
            && w.runReport.notes.at(1).contains("/live/nothing.gz"));
    QVERIFY(w.runReport.notes.at(2).contains("/live/dir"));
    QVERIFY(w.runReport.notes.at(3).contains("/../live/vmlinuz"));
    // The final page names them below its message, with the image's entries
    // left out on purpose; an image file that could not be placed means the
    // installation did not complete.
    w.runReport.refusedEntries = QStringList{"live/absolute-link"};
    w.finishInstallation();
    QString page = w.form()->rebootmsgtext->toPlainText();
    QVERIFY2(page.contains("\"Gone\" was left out of the menu") && !page.contains("did not complete"),
             qPrintable(page));
    QVERIFY2(page.contains("left out, because they would lead outside /dev/sdz1 or its file system cannot hold "
                           "them:\nlive/absolute-link"),
             qPrintable(page));
    w.runReport.unplacedEntries = QStringList{"live/filesystem.squashfs"};
    // The second call rebuilds the page from the run report. The refused entry is still recorded
    // there, so it is the added unplaced entry that turns the result into "did not complete".
    w.finishInstallation();
    page = w.form()->rebootmsgtext->toPlainText();
    QVERIFY2(page.startsWith("The installation did not complete:"), qPrintable(page));
    QVERIFY2(page.contains("could not be placed on /dev/sdz1:\nlive/filesystem.squashfs"), qPrintable(page));
}

// Without a kernel on the drive nothing is installed: no boot loader, no
// menu, and the run ends with the reason.
void BootloaderTest::noKernelChangesNothing()
{
    QTemporaryDir dir;
    korvalinth w;
    w.overwriteWithoutAsking = true;
    w.bootFilesDir = dir.path() + "/";
    w.tempDirPath = dir.path() + "/tmp/";
    QVERIFY(QDir().mkpath(w.tempDirPath));
    // Both installer paths lie in the scratch directory, so a check afterwards can tell whether an
    // installer was unpacked.
    w.syslinuxInstallerPath = w.tempDirPath + "kvlsylnx";
    w.extlinuxInstallerPath = w.tempDirPath + "kvlexlnx";
    w.targetKind = w.tr("USB Drive");
    w.targetDevice = "/dev/kvl-none1";
    w.kernelPath = "/kvlkern";
    w.initrdPath = "/kvlinit";
    // An existing menu that acts as a witness: a run that stops for lack of a kernel must leave it
    // readable as it was.
    QVERIFY(writeFile(w.bootFilesDir + "syslinux.cfg", "old\n"));
    w.installSyslinux();
    QVERIFY(w.runStopped);
    // Files of the image may be on the drive already: not "nothing installed".
    const QString message = w.form()->rebootmsgtext->toPlainText();
    QVERIFY2(message.contains("There is no kernel at /kvlkern on /dev/kvl-none1")
                 && !message.contains("Nothing was installed"),
             qPrintable(message));
    // Three traces of work begun too early: a rewritten menu, a copied menu module and an unpacked
    // installer. The kernel check has to come before all of these steps.
    QCOMPARE(readFile(w.bootFilesDir + "syslinux.cfg"), QByteArray("old\n"));
    QVERIFY(!QFile::exists(w.bootFilesDir + "menu.c32"));
    QVERIFY(!QFile::exists(w.syslinuxInstallerPath));
}

void BootloaderTest::appendLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("result");
    // Indentation and the case of the keyword are kept; only the part after it is handed over for
    // change.
    QTest::newRow("indented, upper case") << "  APPEND initrd=/i root=x"
                                          << "  APPEND [initrd=/i root=x]";
    // A tab separates as well as a space does. The double space inside the options survives, and
    // the trailing space is dropped.
    QTest::newRow("tab") << "\tappend\tquiet  splash "
                         << "\tappend\t[quiet  splash]";
    // In Syslinux "append -" means no options at all, not even the global ones. Adding anything
    // after the dash would change that meaning.
    QTest::newRow("no options") << "append -"
                                << "append -";
    // The keyword must match as a whole word, so a longer word that begins with it is left alone.
    QTest::newRow("other directive") << "appendix x"
                                     << "appendix x";
    // The keyword counts only as the first word of the line; here it is part of a label the user
    // sees.
    QTest::newRow("label text") << "menu label append x"
                                << "menu label append x";
    QTest::newRow("bare") << "append"
                          << "append";
}

void BootloaderTest::appendLines()
{
    QFETCH(QString, line);
    // The callback puts brackets around whatever it receives, so the result shows exactly which
    // part of the line was passed on. A line without brackets never reached the callback.
    QTEST(adaptedAppendLine(line, [](const QString &o) { return "[" + o + "]"; }), "result");
}

// An image's own menus kept on the stick: the append lines of the menu and
// of the files beside it get the stick's root, label and persistence.
void BootloaderTest::keptMenusAdapted()
{
    QTemporaryDir dir;
    korvalinth w;
    w.overwriteWithoutAsking = true;
    w.bootFilesDir = dir.path() + "/";
    w.targetKind = w.tr("USB Drive");
    w.targetDevice = "/dev/kvl-none1";
    w.targetLabel = "KVLSTICK";
    w.rootDeviceSpec = "UUID=1234-ABCD";
    // A size above zero asks for persistence, which is why "persistent" is expected in the results
    // below.
    w.persistenceSizeMiB = 8;
    w.imageHasSyslinuxConfig = true;
    // Only the main menu is listed. The included archiso_sys.cfg must be adapted too, merely
    // because it lies beside it.
    w.imageSyslinuxConfigs = QStringList{"syslinux/syslinux.cfg"};
    QVERIFY(writeFile(w.bootFilesDir + "syslinux/syslinux.cfg",
                      "DEFAULT arch\nINCLUDE archiso_sys.cfg\nLABEL arch\n  KERNEL /arch/vmlinuz\n"
                      "  APPEND archisobasedir=arch archisolabel=ARCH_2024\n"));
    QVERIFY(writeFile(w.bootFilesDir + "syslinux/archiso_sys.cfg",
                      "LABEL live\n  append root=live:CDLABEL=ARCH rootfstype=iso9660 quiet persistent\n"
                      "LABEL hd\n  append -\n"));
    w.installImageMenus();
    QVERIFY2(w.runReport.failures.isEmpty(), qPrintable(w.runReport.failures.join('\n')));
    // The label ARCH_2024 gives way to the stick's own, KVLSTICK, and "persistent" is added at the
    // end because the line lacked it. Lines other than the append line stay unchanged.
    QCOMPARE(readFile(w.bootFilesDir + "syslinux/syslinux.cfg"),
             QByteArray("DEFAULT arch\nINCLUDE archiso_sys.cfg\nLABEL arch\n  KERNEL /arch/vmlinuz\n"
                        "  APPEND archisobasedir=arch archisolabel=KVLSTICK persistent\n"));
    // CDLABEL=ARCH becomes the root device spec, and rootfstype=iso9660 becomes auto because the
    // stick does not hold an ISO 9660 file system. "persistent" was there already and must not
    // appear twice, and "append -" stays bare.
    QCOMPARE(readFile(w.bootFilesDir + "syslinux/archiso_sys.cfg"),
             QByteArray("LABEL live\n  append root=live:UUID=1234-ABCD rootfstype=auto quiet persistent\n"
                        "LABEL hd\n  append -\n"));
}

void BootloaderTest::imageMenus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("ext");
    QTest::addColumn<QString>("rewritten");  // file that must hold the rewritten line
    QTest::addColumn<QString>("module");     // where menu.c32 goes
    QTest::addColumn<QString>("extConf");    // "" when none is expected
    QTest::addColumn<QString>("link");       // "" when none is expected
    QTest::addColumn<QString>("uiLine");
    // The adapted text goes to syslinux.cfg rather than back into isolinux.cfg, so this is the row
    // where the menu and the rewritten file differ.
    QTest::newRow("isolinux.cfg on ext") << "isolinux.cfg" << true << "syslinux.cfg"
                                         << "menu.c32"
                                         << "extlinux.conf"
                                         << ""
                                         << "ui /menu.c32";
    // A menu in /syslinux on ext also needs a link named extlinux at the root, through which the
    // extlinux.conf written beside the menu can be reached.
    QTest::newRow("syslinux dir on ext") << "syslinux/syslinux.cfg" << true << "syslinux/syslinux.cfg"
                                         << "syslinux/menu.c32"
                                         << "syslinux/extlinux.conf"
                                         << "extlinux"
                                         << "ui /syslinux/menu.c32";
    // FAT has no symbolic links, and this row expects no extlinux.conf beside the menu either. The
    // module still goes into the menu's own directory, and the ui line names it by its absolute
    // path.
    QTest::newRow("boot/syslinux on FAT") << "boot/syslinux/syslinux.cfg" << false << "boot/syslinux/syslinux.cfg"
                                          << "boot/syslinux/menu.c32"
                                          << ""
                                          << ""
                                          << "ui /boot/syslinux/menu.c32";
}

void BootloaderTest::imageMenus()
{
    QFETCH(QString, menu);
    QFETCH(bool, ext);
    QFETCH(QString, rewritten);
    QFETCH(QString, module);
    QFETCH(QString, extConf);
    QFETCH(QString, link);
    QFETCH(QString, uiLine);
    QTemporaryDir dir;
    korvalinth w;
    w.overwriteWithoutAsking = true;
    w.bootFilesDir = dir.path() + "/";
    w.targetIsExtFs = ext;
    w.imageHasSyslinuxConfig = true;
    w.imageSyslinuxConfigs = QStringList{menu};
    // Two directives name the graphical menu, one of them below /isolinux, a directory this target
    // does not have. Both have to go, while the live entry must come through.
    const QByteArray original = "default vesamenu.c32\nui /isolinux/vesamenu.c32\nlabel live\n  kernel /live/vmlinuz\n";
    QVERIFY(writeFile(w.bootFilesDir + menu, original));
    // A leftover at the destination must be replaced, not taken for a finished conversion.
    if (rewritten != menu)
        QVERIFY(writeFile(w.bootFilesDir + rewritten, "stale copy of an earlier installation\n"));
    w.installImageMenus();
    QVERIFY2(w.runReport.failures.isEmpty(), qPrintable(w.runReport.failures.join('\n')));

    const QByteArray text = readFile(w.bootFilesDir + rewritten);
    QVERIFY2(text.contains(uiLine.toUtf8() + "\n"), text.constData());
    QVERIFY(!text.contains("vesamenu"));
    QVERIFY(text.contains("label live\n"));
    QVERIFY(QFileInfo(w.bootFilesDir + module).size() > 0);
    // libcom32.c32 is looked for in the directory of menu.c32, so the library has to follow the
    // module wherever the row puts it.
    QVERIFY(QFileInfo(QFileInfo(w.bootFilesDir + module).path() + "/libcom32.c32").size() > 0);
    if (rewritten != menu)
        QCOMPARE(readFile(w.bootFilesDir + menu), original);  // the image's file stays as it was
    if (!extConf.isEmpty())
        QCOMPARE(readFile(w.bootFilesDir + extConf), text);
    if (!link.isEmpty()) {
        const QFileInfo l(w.bootFilesDir + link);
        QVERIFY(l.isSymLink());
        // symLinkTarget() returns an absolute path even for a relative link, so this pins where
        // the link leads, not how it is written.
        QCOMPARE(l.symLinkTarget(), QFileInfo(w.bootFilesDir + "syslinux").absoluteFilePath());
        // exists() follows the link, which proves that the configuration is reachable by the path
        // through extlinux.
        QVERIFY(QFileInfo::exists(w.bootFilesDir + link + "/extlinux.conf"));
    }
}

// extlinux, which installs on FAT too, reads extlinux.conf at the root
// before syslinux.cfg: that file leads to the menu syslinux's own search
// (/boot/syslinux/, /syslinux/, /) finds, whatever was there before.
void BootloaderTest::fatLoaderLeadsToTheMenu_data()
{
    QTest::addColumn<QStringList>("menus");  // the image's menus, in its order
    QTest::addColumn<QString>("other");      // a file there before ("" for none)
    QTest::addColumn<QByteArray>("expected");
    // A marker, not file content: the test answers it by comparing extlinux.conf with the
    // syslinux.cfg found at the root.
    const QByteArray copy = "copy of syslinux.cfg";
    QTest::newRow("menu at the root") << QStringList{"isolinux.cfg"} << "" << copy;
    QTest::newRow("the image's own extlinux.conf") << QStringList{"extlinux.conf"} << "" << copy;
    // The root file only hands over to the real menu. The second argument of config is the
    // directory to switch to, so that relative names in that menu resolve beside it.
    QTest::newRow("menu in /syslinux, a stale extlinux.conf at the root")
        << QStringList{"syslinux/syslinux.cfg"} << "extlinux.conf"
        << QByteArray("default kvlmenu\nprompt 0\nlabel kvlmenu\nconfig /syslinux/syslinux.cfg /syslinux/\n");
    // The root menu comes first in the list, yet /boot/syslinux must win: the loader's search
    // order decides, not the order of the image's list.
    QTest::newRow("/boot/syslinux before a menu at the root")
        << QStringList{"isolinux.cfg", "boot/syslinux/syslinux.cfg"} << ""
        << QByteArray("default kvlmenu\nprompt 0\nlabel kvlmenu\nconfig /boot/syslinux/syslinux.cfg "
                      "/boot/syslinux/\n");
}

void BootloaderTest::fatLoaderLeadsToTheMenu()
{
    QFETCH(QStringList, menus);
    QFETCH(QString, other);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    korvalinth w;
    w.overwriteWithoutAsking = true;
    w.bootFilesDir = dir.path() + "/";
    w.targetIsExtFs = false;
    w.imageHasSyslinuxConfig = true;
    w.imageSyslinuxConfigs = menus;
    for (const QString &menu : menus)
        QVERIFY(writeFile(w.bootFilesDir + menu, "default vesamenu.c32\nlabel live\n  kernel /live/vmlinuz\n"));
    // Written after the menus and before the step runs, so it stands for a file left from an
    // earlier installation.
    if (!other.isEmpty())
        QVERIFY(writeFile(w.bootFilesDir + other, "default old\nlabel old\n  kernel /old/vmlinuz\n"));
    w.installImageMenus();
    QVERIFY2(w.runReport.failures.isEmpty(), qPrintable(w.runReport.failures.join('\n')));
    const QByteArray ext = readFile(w.bootFilesDir + "extlinux.conf");
    if (expected == "copy of syslinux.cfg") {
        QCOMPARE(ext, readFile(w.bootFilesDir + "syslinux.cfg"));
        // Equality alone would also hold for two unadapted copies, so this makes sure that
        // vesamenu.c32 was replaced by the module at the root.
        QVERIFY2(ext.contains("default /menu.c32\n"), ext.constData());
    } else {
        QCOMPARE(ext, expected);
    }
    // No links on FAT.
    QVERIFY(!QFileInfo(w.bootFilesDir + "extlinux").isSymLink());
}

void BootloaderTest::fdiskListingMatchesWholeName()
{
    // The name /dev/sdb1 is a prefix of /dev/sdb10, and only the latter carries the boot flag '*'.
    // A prefix match would return two lines for sdb1 and could report it as active.
    const QString listing = "Disk /dev/sdb: 16 GiB, 17179869184 bytes, 33554432 sectors\n"
                            "Device     Boot    Start      End  Sectors Size Id Type\n"
                            "/dev/sdb1           2048  1050623  1048576 512M  c W95 FAT32 (LBA)\n"
                            "/dev/sdb10  *    1050624 33554431 32503808 15.5G 83 Linux\n";
    QCOMPARE(fdiskLinesNaming(listing, "/dev/sdb1").size(), 1);
    QVERIFY(!fdiskLinesNaming(listing, "/dev/sdb1").first().contains('*'));
    QVERIFY(fdiskLinesNaming(listing, "/dev/sdb10").first().contains('*'));
    // The whole disk appears in the heading as "/dev/sdb:", but that is no partition line, so
    // nothing may match.
    QVERIFY(fdiskLinesNaming(listing, "/dev/sdb").isEmpty());
}

void BootloaderTest::mbrOnlyOnBlockDevices()
{
    QTemporaryDir dir;
    // Boot code fills the first 440 bytes of the sector. The disk signature follows at 440 and the
    // partition table at 446, and neither belongs to the code.
    const QByteArray code(440, 'M');
    QString error;
    // A missing device is not created as a file.
    QVERIFY(!writeMasterBootRecord(dir.path() + "/sdz", code, &error));
    QVERIFY(!QFileInfo::exists(dir.path() + "/sdz"));
    // A regular file is not a disk.
    QVERIFY(writeFile(dir.path() + "/file", QByteArray(512, 'x')));
    QVERIFY(!writeMasterBootRecord(dir.path() + "/file", code, &error));
    // A refusal must come before the first write, so all 512 bytes still read as 'x'.
    QCOMPARE(readFile(dir.path() + "/file"), QByteArray(512, 'x'));
    QVERIFY(!writeMasterBootRecord(dir.path() + "/file", QByteArray(446, 'M'), &error));
}

void BootloaderTest::mbrOnLoopDisk()
{
    KVL_REQUIRE(geteuid() == 0, "needs root for a loop device");
    QTemporaryDir dir;
    const QString image = dir.path() + "/disk.img";
    {
        // The inner block closes the file before sfdisk opens it. The file is 8 MiB long but
        // sparse, as resize() writes no data.
        QFile f(image);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(8 * 1024 * 1024));
    }
    // Partition 1 has 2 MiB and type c (FAT32 LBA), partition 2 takes the rest with type 83
    // (Linux). The fixed label-id puts a known non-zero signature at byte 440, so overwriting it
    // would show in the comparison.
    CommandResult r = runCommandWithInput("sfdisk", {"-q", image}, "label: dos\nlabel-id: 0x1234abcd\n,2M,c\n,,83\n");
    QVERIFY2(r.succeeded(), qPrintable(r.combinedOutput()));
    const QByteArray before = readFile(image).left(512);
    r = runCommand("losetup", {"--find", "--show", image});
    KVL_REQUIRE(r.succeeded(), "losetup cannot attach an image here");
    const QString loop = r.output.trimmed();
    // Detaches the loop device on every way out, a failed check included. Being declared after
    // dir, it runs before the temporary directory is removed.
    auto detach = qScopeGuard([&] { runCommand("losetup", {"-d", loop}); });

    QFile res(":/mbr.bin");
    QVERIFY(res.open(QIODevice::ReadOnly));
    const QByteArray code = res.readAll();
    QString error;
    QVERIFY2(writeMasterBootRecord(loop, code, &error), qPrintable(error));
    // Read through the image file and not the loop device, so the boot code must have reached the
    // backing file.
    const QByteArray after = readFile(image).left(512);
    // This passes only when the resource is exactly 440 bytes long, since both sides must have the
    // same length.
    QCOMPARE(after.left(440), code);
    QCOMPARE(after.mid(440), before.mid(440));  // signature and partition table unchanged

    // The boot flag command as the boot loader step runs it: only the chosen
    // partition is active afterwards.
    r = runCommand("sfdisk", {"--activate", loop, "2"});
    QVERIFY2(r.succeeded(), qPrintable(r.combinedOutput()));
    // The table is four entries of 16 bytes, 64 in all, and the first byte of an entry is its boot
    // flag. Offset 0 is partition 1, which must be inactive (0x00), and offset 16 is partition 2,
    // which must be active (0x80).
    const QByteArray table = readFile(image).mid(446, 64);
    QCOMPARE(quint8(table.at(0)), quint8(0x00));
    QCOMPARE(quint8(table.at(16)), quint8(0x80));
}

// Creates the application object before any test runs, which the form inside korvalinth needs. The
// .moc include below is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(BootloaderTest)
#include "test_bootloader.moc"
