// Boot entries and default options gathered over all menus of an image: the
// merge rules on in-memory images, and the window on a real ISO (made with
// xorriso from Debian's netboot menus, read with 7-Zip).
#include "test_menu_support.h"

#include "image/bootentries.h"
#include "image/kernellocate.h"
#include "shell/korvalinth.h"

#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Builds the environment that collectImageBootEntries and findImageDefaultOptions run on. The
// reader made by image.reader() points back at image, and vars is kept as a bare pointer, so both
// must outlive the returned value. The image comes in by non-const reference because each read is
// noted in image.reads, which defaultOptions() compares afterwards.
ImageMenuEnv envFor(MemoryImage &image, QMap<QString, QString> *vars)
{
    ImageMenuEnv env;
    // These two paths are what an entry falls back to, so /K or /I in an expected row means the
    // menu gave no path or one the listing does not hold.
    env.menus.kernelPath = QStringLiteral("/K");
    env.menus.initrdPath = QStringLiteral("/I");
    env.menus.archiveFiles = image.names;
    env.menus.readEntry = image.reader();
    // Options are only trimmed here, so the expected rows can show the menu's own text.
    env.menus.adaptOptions = [](const QString &o) { return o.trimmed(); };
    env.menus.grubVariables = vars;
    // The real lookup is used, so a bare "vmlinuz" in a menu becomes "/casper/vmlinuz" when the
    // listing has casper/vmlinuz.
    env.findArchivePath = [](const QString &p, const QStringList &f) { return findArchivePath(p, f); };
    return env;
}

// The menus of a live image (shortened): isolinux menus split over included
// files with a utilities sub-menu, and a GRUB menu with sub-menus.
QStringList liveImageFiles()
{
    // Names and contents alternate, as MemoryImage expects. The kernels and initrds are empty
    // because only their names matter to the lookup. The isolinux menus and the GRUB menu use
    // different kernel names, so a row shows which menu it came from.
    return {
        "isolinux/isolinux.cfg",
        "include menu.cfg\ndefault vesamenu.c32\n",
        "isolinux/menu.cfg",
        "include live.cfg\nmenu begin utilities\nlabel mainmenu\n  menu label ^Back..\n  menu exit\n"
        "include utilities.cfg\nmenu end\n",
        "isolinux/live.cfg",
        "label live\n  menu label ^Live system\n  menu default\n  linux /live/vmlinuz\n  initrd /live/initrd.img\n"
        "  append boot=live components\n"
        "label live-failsafe\n  menu label Live system (fail-safe mode)\n  linux /live/vmlinuz\n"
        "  initrd /live/initrd.img\n  append boot=live components noapic nosplash\n",
        "isolinux/utilities.cfg",
        "label hdt\n  menu label ^Hardware Detection Tool (HDT)\n  com32 hdt.c32\n",
        "isolinux/hdt.c32",
        "",
        "boot/grub/grub.cfg",
        "menuentry \"Live system\" --hotkey=l {\n  linux /live/vmlinuz-6.1.0 boot=live components findiso=${iso_path}\n"
        "  initrd /live/initrd.img-6.1.0\n}\n"
        "submenu 'Utilities...' --hotkey=u {\n  if [ \"${grub_platform}\" = \"efi\" ]; then\n"
        "    menuentry \"UEFI Firmware Settings\" {\n      fwsetup\n    }\n  fi\n}\n",
        "live/vmlinuz",
        "",
        "live/initrd.img",
        "",
        "live/vmlinuz-6.1.0",
        "",
        "live/initrd.img-6.1.0",
        ""};
}

}  // namespace

// The first two tests are table-driven: Qt Test runs each function once per row of its _data
// partner, and QFETCH finds a column by the name and type given there. The third goes through the
// window, 7-Zip and a real ISO.
class BootEntriesTest : public QObject
{
    Q_OBJECT

private slots:
    void collect_data();
    void collect();
    void defaultOptions_data();
    void defaultOptions();
    void windowOnRealImage();
};

void BootEntriesTest::collect_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QString>("topDir");
    QTest::addColumn<QStringList>("entries");

    // Both menus give the same kernel, so only the options tell which entry survived. The isolinux
    // file is listed first and still loses, so listing order does not decide this.
    QTest::newRow("GRUB legacy entry wins a shared label")
        << QStringList{"isolinux/isolinux.cfg", "label Live\nkernel /casper/vmlinuz\nappend from-isolinux",
                       "boot/grub/menu.lst",    "title Live\nkernel /casper/vmlinuz from-legacy",
                       "casper/vmlinuz",        ""}
        << false << "" << QStringList{"/casper/vmlinuz|/I|Live|from-legacy"};
    // The second "a" adds no row and changes nothing in the first: "one" stays and "two" is lost.
    // None of k1, k2 and k3 is in the listing, hence /K throughout.
    QTest::newRow("first of two equal labels in one menu")
        << QStringList{"isolinux.cfg",
                       "label a\nkernel k1\nappend one\nlabel b\nkernel k2\nlabel a\nkernel k3\nappend two"}
        << false << "" << QStringList{"/K|/I|a|one", "/K|/I|b|"};
    // Three kernel lines without a label give two rows. The first is kept for its kernel /k1, the
    // second for its options, and the third equals the defaults in every field and leaves no row.
    QTest::newRow("untouched seeds dropped, untitled entries with something kept")
        << QStringList{"syslinux.cfg", "kernel /k1\nkernel /K\nappend opts\nkernel /K", "k1", ""} << false << ""
        << QStringList{"/k1|/I|Untitled Entry Grub 0|", "/K|/I|Untitled Entry Syslinux 1|opts"};
    // Label a names bare files that are found under casper/. Label b names paths that match
    // nothing, so each falls back on its own to /K and /I while its options stay.
    QTest::newRow("kernel and initrd resolved in the listing, else the defaults")
        << QStringList{"isolinux/isolinux.cfg",
                       "label a\nkernel vmlinuz\ninitrd initrd.gz\nlabel b\nkernel /missing\ninitrd /gone.gz\nappend x",
                       "casper/vmlinuz",
                       "",
                       "casper/initrd.gz",
                       ""}
        << false << "" << QStringList{"/casper/vmlinuz|/casper/initrd.gz|a|", "/K|/I|b|x"};
    // The kernel is written with the top directory and the initrd without it. Both are found below
    // top/ in the listing and then lose that part, so both spellings end in the same form.
    QTest::newRow("common top directory stripped")
        << QStringList{"top/isolinux/isolinux.cfg", "label a\nkernel /top/casper/vmlinuz\ninitrd casper/initrd.gz",
                       "top/casper/vmlinuz",        "",
                       "top/casper/initrd.gz",      ""}
        << true << "top" << QStringList{"/casper/vmlinuz|/casper/initrd.gz|a|"};
    QTest::newRow("common top directory kept")
        << QStringList{"top/isolinux/isolinux.cfg", "label a\nkernel /top/casper/vmlinuz\ninitrd casper/initrd.gz",
                       "top/casper/vmlinuz",        "",
                       "top/casper/initrd.gz",      ""}
        << false << "top" << QStringList{"/top/casper/vmlinuz|/top/casper/initrd.gz|a|"};
    // The title g and the option quiet reach no row, while label s and its append line do, so the
    // capital spelling is not read by GRUB rules.
    QTest::newRow("capital GRUB path read as a syslinux menu")
        << QStringList{"BOOT/GRUB/GRUB.CFG", "menuentry \"g\" {\nlinux /v quiet\n}\nlabel s\nkernel /v\nappend sys"}
        << false << "" << QStringList{"/K|/I|Untitled Entry Grub 0|", "/K|/I|s|sys"};
    QTest::newRow("pxelinux.cfg directory entries are syslinux menus")
        << QStringList{"pxelinux.cfg/default", "label net\nkernel /linux\nappend ip=dhcp"} << false << ""
        << QStringList{"/K|/I|net|ip=dhcp"};
    // The value read from grubenv has to last until grub.cfg is read, which is what the shared
    // variable map is for. The quotes are not part of the value: ${kopts} becomes quiet splash.
    QTest::newRow("grubenv before grub.cfg gives its values")
        << QStringList{"boot/grub/grubenv",  "kopts=\"quiet splash\"\n",
                       "boot/grub/grub.cfg", "menuentry \"Live\" {\nlinux /live/vmlinuz ${kopts}\n}",
                       "live/vmlinuz",       ""}
        << false << "" << QStringList{"/live/vmlinuz|/I|Live|quiet splash"};
    // Reading the file again meets label a a second time, which must not add a second row.
    QTest::newRow("a file matching several names is read for each")
        << QStringList{"isolinux/isolinux.cfg", "label a\nappend x"} << false << "" << QStringList{"/K|/I|a|x"};
    // The Back, HDT and firmware items load no kernel and give no row. "^Live system" and "Live
    // system" differ by the hotkey mark, so they count as two labels and both stay. The unset
    // ${iso_path} expands to nothing, which leaves "findiso=".
    QTest::newRow("a live image: each label boots its own kernel, nothing else appears")
        << liveImageFiles() << false << ""
        << QStringList{
               "/live/vmlinuz|/live/initrd.img|^Live system|boot=live components",
               "/live/vmlinuz|/live/initrd.img|Live system (fail-safe mode)|boot=live components noapic nosplash",
               "/live/vmlinuz-6.1.0|/live/initrd.img-6.1.0|Live system|boot=live components findiso="};
    QTest::newRow("no menus") << QStringList{"casper/vmlinuz", ""} << false << "" << QStringList();
}

// The variable map starts empty for each row, so no GRUB value carries over from an earlier one.
void BootEntriesTest::collect()
{
    QFETCH(QStringList, files);
    QFETCH(bool, strip);
    QFETCH(QString, topDir);
    QFETCH(QStringList, entries);
    MemoryImage image(files);
    QMap<QString, QString> vars;
    ImageMenuEnv env = envFor(image, &vars);
    env.stripCommonTopDir = strip;
    env.commonTopDir = topDir;
    QCOMPARE(entryRows(collectImageBootEntries(env)), entries);
}

// The reads column lists every file read, in order and with repeats, so a row also fails when the
// search reads too much or stops too late.
void BootEntriesTest::defaultOptions_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("reads");

    // Two names in the listing are enough for the answer "*SaLT*". The append line in isolinux.cfg
    // would give x, but that file is not opened.
    QTest::newRow("SaLT image: nothing read")
        << QStringList{"boot/grub2-linux.img", "", "BOOT/GRUB/SALT.ENV", "", "isolinux.cfg", "append x"} << "*SaLT*"
        << QStringList();
    QTest::newRow("one SaLT name alone does not count")
        << QStringList{"boot/grub2-linux.img", "", "isolinux.cfg", "append x"} << "x" << QStringList{"isolinux.cfg"};
    // menu.lst is read first, but its options are only held back as a fallback while the search
    // goes on.
    QTest::newRow("isolinux options beat GRUB legacy ones")
        << QStringList{"boot/grub/menu.lst", "kernel /v legacy", "isolinux/isolinux.cfg", "append iso"} << "iso"
        << QStringList{"boot/grub/menu.lst", "isolinux/isolinux.cfg"};
    // isolinux.cfg has no append line, so the search continues, reads it a second time, and ends
    // with the options from grub.conf.
    QTest::newRow("GRUB legacy options when nothing else has any")
        << QStringList{"boot/grub/grub.conf", "kernel /v legacy", "isolinux/isolinux.cfg", "label a"} << "legacy"
        << QStringList{"boot/grub/grub.conf", "isolinux/isolinux.cfg", "isolinux/isolinux.cfg"};
    QTest::newRow("first file with options stops the search")
        << QStringList{"syslinux.cfg",       "label a",       "isolinux.cfg", "append second",
                       "boot/grub/grub.cfg", "linux /v third"}
        << "second" << QStringList{"syslinux.cfg", "isolinux.cfg"};
    QTest::newRow("any .cfg file as the last resort")
        << QStringList{"boot/menu.cfg", "append from-any"} << "from-any" << QStringList{"boot/menu.cfg"};
    // The kernel path /v is not part of the result: with o=quiet, "/v ${o} splash" gives "quiet
    // splash".
    QTest::newRow("GRUB 2 first options after a grubenv")
        << QStringList{"boot/grub/grubenv", "o=quiet", "boot/grub/grub.cfg", "linux /v ${o} splash"} << "quiet splash"
        << QStringList{"boot/grub/grubenv", "boot/grub/grub.cfg"};
    // Includes are followed from isolinux.cfg to menu.cfg to live.cfg. The first append line ends
    // the search there, so utilities.cfg and grub.cfg stay unread.
    QTest::newRow("a live image: the first append line of the included menus")
        << liveImageFiles() << "boot=live components"
        << QStringList{"isolinux/isolinux.cfg", "isolinux/menu.cfg", "isolinux/live.cfg"};
    QTest::newRow("no menus") << QStringList{"vmlinuz", ""} << "" << QStringList();
}

void BootEntriesTest::defaultOptions()
{
    QFETCH(QStringList, files);
    QFETCH(QString, expected);
    QFETCH(QStringList, reads);
    MemoryImage image(files);
    QMap<QString, QString> vars;
    QCOMPARE(findImageDefaultOptions(envFor(image, &vars)), expected);
    QCOMPARE(image.reads, reads);
}

// Builds an ISO from Debian's menus, lists it through the window, then asks for the default
// options and the entries. The listing has to come first because both later calls take its file
// names.
void BootEntriesTest::windowOnRealImage()
{
    QString debs;
    // The macro may return from this function through QFAIL or QSKIP, so it must stand directly in
    // the test body.
    FETCH_DEBIAN_MENUS(debs);
    // A missing tool fails the test under CI, where a skip could go unnoticed, and only skips it
    // elsewhere. The message is the tool's name.
    for (const char *t : {"xorriso", "7z"}) {
        if (QStandardPaths::findExecutable(QLatin1String(t)).isEmpty()) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL(t);
            QSKIP(t);
        }
    }

    // An image with the netboot tree's menus and small stand-ins for its
    // kernel and initrd.
    const QString text = debs + "/debian-installer-12-netboot-amd64/usr/lib/debian-installer/images/12/amd64/text";
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString tree = work.filePath(QStringLiteral("tree"));
    TreeImage source;
    source.add(QString(), text);
    for (const QString &name : source.names) {
        // Files in pxelinux.cfg/ are menus whatever their names, such as pxelinux.cfg/default, so
        // the suffix alone would miss them.
        if (!name.endsWith(QLatin1String(".cfg")) && !name.contains(QLatin1String("pxelinux.cfg/")))
            continue;
        // QFile::copy does not create missing directories.
        QDir().mkpath(QFileInfo(tree + '/' + name).absolutePath());
        QVERIFY(QFile::copy(source.pathOf(name), tree + '/' + name));
    }
    // Menu paths are looked up by name only, so four bytes will do. Without these files the
    // entries would fall back to /kvlkern and /kvlinit. Each file is closed when f goes out of
    // scope, before xorriso reads the tree.
    for (const char *stub : {"debian-installer/amd64/linux", "debian-installer/amd64/initrd.gz"}) {
        QFile f(tree + '/' + QLatin1String(stub));
        QVERIFY(QDir().mkpath(QFileInfo(f.fileName()).absolutePath()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("stub");
    }
    const QString iso = work.filePath(QStringLiteral("netboot.iso"));
    QProcess mk;
    mk.setProcessChannelMode(QProcess::MergedChannels);
    mk.start(QStringLiteral("xorriso"), {"-as", "mkisofs", "-quiet", "-R", "-J", "-V", "NETBOOT", "-o", iso, tree});
    QVERIFY(mk.waitForFinished(120000));
    QVERIFY2(mk.exitCode() == 0, mk.readAll().constData());

    korvalinth w;
    w.sevenZipPath = QStandardPaths::findExecutable(QStringLiteral("7z"));
    w.tempDirPath = work.path() + QLatin1Char('/');
    // These fallbacks appear in no expected row, so a match shows that the paths were found in the
    // listing.
    w.kernelPath = QStringLiteral("/kvlkern");
    w.initrdPath = QStringLiteral("/kvlinit");
    w.targetKind = korvalinth::tr("USB Drive");
    QStringList files, dirs;
    QList<quint64> sizes;
    w.readArchiveListing(iso, files, sizes, dirs);
    QVERIFY2(files.contains(QStringLiteral("debian-installer/amd64/boot-screens/syslinux.cfg")),
             qPrintable(files.join(QLatin1Char(' '))));

    // The default options come back with single blanks, while the entries below keep the menu's
    // two blanks after vga=788.
    QCOMPARE(w.findDefaultKernelOptions(iso, files), QStringLiteral("vga=788 --- quiet"));
    QCOMPARE(w.form()->pdesc1->text(), korvalinth::tr("Extracting bootloader configuration"));

    const BootEntries entries = w.collectBootEntries(iso, files);
    const QString k = QStringLiteral("/debian-installer/amd64/linux");
    const QString i = QStringLiteral("/debian-installer/amd64/initrd.gz");
    // menu.cfg's "^Help" entry loads another menu file: it is left out.
    QStringList expected{
        k + "|" + i + "|^Install|vga=788  --- quiet",
        k + "|" + i + "|E^xpert install|priority=low vga=788  ---",
        k + "|" + i + "|^Rescue mode|vga=788  rescue/enable=true --- quiet",
        k + "|" + i + "|^Automated install|auto=true priority=critical vga=788  --- quiet",
    };
    // The GRUB menu's single-quoted titles give untitled entries.
    for (int n = 0; n < 26; ++n)
        expected << QStringLiteral("%1|%2|Untitled Entry Grub %3|").arg(k, i).arg(n);
    // The first four rows are compared in full. From the fifth on, section() keeps kernel, initrd
    // and label and the options are cut, so "k|i|Untitled Entry Grub 0|x" becomes "k|i|Untitled
    // Entry Grub 0|". The options of the GRUB entries are therefore not checked.
    QStringList rows = entryRows(entries);
    for (int n = 4; n < rows.size(); ++n)
        rows[n] = rows[n].section(QLatin1Char('|'), 0, 2) + QLatin1Char('|');
    // This also fixes the order and the count: 4 syslinux rows and then 26 from GRUB, 30 in all.
    QCOMPARE(rows, expected);
    // Every temporary copy is gone again.
    QCOMPARE(QDir(work.path()).entryList(QDir::Files), QStringList({"netboot.iso"}));
}

QTEST_MAIN(BootEntriesTest)
#include "test_bootentries.moc"
