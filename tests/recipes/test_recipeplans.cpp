// The plan of every version key of the catalogue recipes and of the custom
// builds, written out step by step; server hosts are named by their role
// ("@role@") and taken from the host table.
#include "recipes/recipes.h"
#include "recipes/runsteps.h"
#include "catalogue/catalogue.h"

#include "testsupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Server roles replaced by their hosts.
QString hosts(QString text)
{
    for (const auto &line : recipeHostTable())
        text.replace("@" + line.first + "@", line.second);
    return text;
}

QString search(const QStringList &dirs, qint64 lo, qint64 hi, const QStringList &patterns)
{
    return hosts(QString("search %1 ; %2..%3 ; %4").arg(dirs.join(" | ")).arg(lo).arg(hi).arg(patterns.join(" | ")));
}
QString fetch(const QString &address, const QString &to, qint64 minimum = 524288)
{
    return hosts(QString("fetch %1 -> %2 min %3").arg(address, to).arg(minimum));
}
QString found(const QString &to, qint64 minimum = 524288)
{
    return QString("fetch <found> -> %1 min %2").arg(to).arg(minimum);
}
QString note(const QString &text) { return "note " + hosts(text); }
QString options(const QString &text) { return "options " + text; }
const QString unpack = "unpack", memdisk = "memdisk", symlinks = "symlinks";

QStringList render(const RecipePlan &plan)
{
    QStringList out;
    if (!plan.matched)
        out << "no recipe";
    for (const RecipeStep &s : plan.steps) {
        const QString to = s.destination == RecipeDestination::KernelFile   ? "kernel"
                           : s.destination == RecipeDestination::InitrdFile ? "initrd"
                                                                            : "image";
        switch (s.kind) {
        case RecipeStep::IncludeSymlinks: out << symlinks; break;
        case RecipeStep::Search:
            out << QString("search %1 ; %2..%3 ; %4")
                       .arg(s.directories.join(" | ")).arg(s.lowerBound).arg(s.upperBound).arg(s.patterns.join(" | "));
            break;
        case RecipeStep::Fetch:
            out << (s.addressFromSearch ? found(to, s.minimumSize)
                                        : QString("fetch %1 -> %2 min %3").arg(s.address, to).arg(s.minimumSize));
            break;
        case RecipeStep::Unpack: out << unpack; break;
        case RecipeStep::Memdisk: out << memdisk; break;
        case RecipeStep::Note: out << "note " + s.text; break;
        case RecipeStep::Options: out << options(s.text); break;
        }
    }
    return out;
}

QString networkNote(const QString &serverRole, const QString &folder)
{
    return "\n*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to "
           "the main menu, select the 'Start Installation' option, choose 'Network' as the source, choose 'HTTP' as "
           "the protocol, enter '@" + serverRole + "@' when prompted for a server, and enter '" + folder
           + "' when asked for the folder.";
}

QStringList mintDirectories(const QString &r)
{
    QStringList d = {
        "http://@mint-mirror-1@/pub/@mint-domain@/stable/R/", "http://@mint-mirror-2@/linuxmint/stable/R/",
        "http://@mint-mirror-3@/linuxmint/stable/R/", "http://@mint-mirror-4@/linuxmint/isos/stable/R/",
        "http://@mint-mirror-5@/@mint-domain@/stable/R/", "http://@mint-mirror-6@/stable/R/",
        "http://@mint-mirror-7@/pub/Linux/LinuxMint-ISO/stable/R/", "http://@mint-mirror-8@/pub/Linux/linuxmint/stable/R/",
        "http://@mint-mirror-9@/pub/Mint/LinuxMint-ISO/stable/R/", "http://@mint-mirror-10@/linux/mint/isos/stable/R/",
        "http://@mint-mirror-11@/pub/linuxmint/isos/stable/R/", "http://@mint-mirror-12@/linux/mint/stable/R/",
        "http://@mint-mirror-13@/ftp/linuxmint/stable/R/", "http://@mint-mirror-14@/pub/linux/debian/mint/stable/R/",
        "http://@mint-mirror-15@/mint/stable/R/", "http://@mint-mirror-16@/mirrors/linux/linuxmint/stable/R/",
        "http://@mint-mirror-17@/Linux/Mint/stable/R/", "http://@mint-mirror-18@/pub/linuxmint/stable/R/",
        "http://@mint-mirror-19@/pub/linuxmint/stable/R/", "http://@mint-mirror-20@/ftp/mirror/linuxmint/stable/R/",
        "http://@mint-mirror-21@/@mint-domain@/stable/R/", "http://@mint-mirror-22@/linuxmint/stable/R/",
        "http://@mint-mirror-23@/pub/linuxmint/stable/R/",
        "http://@mint-mirror-24@/pub/linux/linuxmint/linuxmint-isos/@mint-domain@/stable/R/",
        "ftp://@mint-mirror-25@/@mint-domain@/stable/R/", "ftp://@mint-mirror-26@/mirror/@mint-domain@/stable/R/",
        "ftp://@mint-mirror-27@/pub/linux/linuxmint/isos/stable/R/", "ftp://@mint-mirror-28@/pub/iso/linux-mint/stable/R/"};
    for (QString &s : d)
        s.replace("/R/", "/" + r + "/");
    return d;
}

QStringList frugalwareDirectories(const QString &r)
{
    const QString f = "frugalware-" + r + "/boot/";
    return {"ftp://@frugalware-a@/distro/frugalware/" + f, "http://@frugalware-a@/distro/frugalware/" + f,
            "ftp://@frugalware-b@/pub/linux/frugalware/" + f, "http://@frugalware-b@/pub/linux/frugalware/" + f,
            "ftp://@frugalware-c@/mirrors/@frugalware-domain@/pub/frugalware/" + f,
            "http://@frugalware-c@/mirrors/@frugalware-domain@/pub/frugalware/" + f,
            "ftp://@frugalware-d@/pub/linux/distributions/frugalware/" + f,
            "http://@frugalware-d@/pub/linux/distributions/frugalware/" + f,
            "ftp://@frugalware-e@/frugalware/pub/frugalware/" + f,
            "ftp://@frugalware-f@/mirrors/frugalware/pub/frugalware/" + f};
}

RecipeInput inputFor(const QString &distribution, const QString &key)
{
    const VersionKey k = splitVersionKey(key);
    RecipeInput in;
    in.distribution = distribution;
    in.version = k.version;
    in.live = k.live;
    in.netInstall = k.netInstall;
    in.hdMedia = k.hdMedia;
    in.x64 = k.x64;
    return in;
}

} // namespace

class TestRecipePlans : public QObject
{
    Q_OBJECT

private slots:
    void catalogueKeys_data();
    void catalogueKeys();
    void everyKeyHasARow();
    void unknownNameHasNoRecipe();
    void hostTable();
    void customBuilds_data();
    void customBuilds();

private:
    QString compile(const QString &tsName);
    QTemporaryDir qmDir;
};

void TestRecipePlans::catalogueKeys_data()
{
    QTest::addColumn<QString>("distribution");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("plan");

    auto row = [](const QString &d, const QString &k, const QStringList &plan) {
        QTest::newRow(qPrintable(d + " " + k)) << d << k << plan;
    };

    // Arch Linux: three mirrors, the architecture and release words as the
    // last two patterns; "netinstall" in lower case carries no marker.
    const QStringList arch = {"http://@arch-mirror-1@/archlinux/iso/latest/", "http://@arch-mirror-2@/archlinux/iso/latest/",
                              "http://@arch-mirror-3@/archlinux/iso/latest/"};
    for (const auto &[key, a, r] : {std::tuple<const char *, const char *, const char *>{"core", "i686", "core"},
                                   {"core_x64", "x86_64", "core"}, {"netinstall", "i686", "netinstall"},
                                   {"netinstall_x64", "x86_64", "netinstall"}})
        row("Arch Linux", key, {search(arch, 3072000, 2048576000, {"^arch", "^archlinux", ".iso$", a, r}), found("image"), unpack});

    // BackTrack keeps the version's letter case.
    for (const auto &[key, file] : {std::pair<const char *, const char *>{"5R1-GNOME", "BT5R1-GNOME-32.iso"},
                                   {"5R1-GNOME_x64", "BT5R1-GNOME-64.iso"}, {"5R1-KDE", "BT5R1-KDE-32.iso"},
                                   {"5R1-KDE_x64", "BT5R1-KDE-64.iso"}})
        row("BackTrack", key, {fetch(QString("http://@backtrack-web@/ajax/download_redirect.php?id=") + file, "image"), unpack});

    // CentOS: network install for 4, 5 and 6; a live search for 6_Live.
    for (const auto &[key, r, a] : {std::tuple<const char *, const char *, const char *>{"4", "4", "i386"},
                                   {"4_x64", "4", "x86_64"}, {"5", "5", "i386"}, {"5_x64", "5", "x86_64"},
                                   {"6", "6", "i386"}, {"6_x64", "6", "x86_64"}}) {
        const QString os = QString("/centos/%1/os/%2").arg(r, a);
        row("CentOS", key, {fetch("http://@centos-redirector@" + os + "/images/pxeboot/vmlinuz", "kernel"),
                            fetch("http://@centos-redirector@" + os + "/images/pxeboot/initrd.img", "initrd"),
                            note(networkNote("centos-mirror-1", os)), options("splash=silent showopts")});
    }
    for (const auto &[key, a] : {std::pair<const char *, const char *>{"6_Live", "i386"}, {"6_Live_x64", "x86_64"}})
        row("CentOS", key, {search({QString("http://@centos-mirror-1@/centos/6/isos/%1/").arg(a),
                                    QString("http://@centos-mirror-2@/yum/pub/centos/6/isos/%1/").arg(a),
                                    QString("http://@centos-mirror-3@/pub/centos/6/isos/%1/").arg(a),
                                    QString("http://@centos-mirror-4@/pub/linux/distributions/centos/6/isos/%1/").arg(a)},
                                   524288000, 1048576000, {".iso$", "LiveCD\\S{0,}.iso$"}),
                            found("image"), unpack});

    row("CloneZilla", "1.1.0-8", {fetch("http://@sourceforge-download@/clonezilla/clonezilla-live-1.1.0-8.iso", "image"), unpack});

    row("Damn Small Linux", "Latest_Live",
        {search({"ftp://@dsl-a@/pub/Linux/distributions/damnsmall/current/",
                 "http://@dsl-a@/pub/Linux/distributions/damnsmall/current/",
                 "ftp://@dsl-b@/opsys/linux/damnsmall/current/", "http://@dsl-b@/opsys/linux/damnsmall/current/",
                 "ftp://@dsl-c@/linux/distributions/damnsmall/current/",
                 "http://@dsl-d@/packages/damnsmalllinux/current/",
                 "ftp://@dsl-e@/mirrors/@dsl-domain@/current/", "http://@dsl-e@/mirrors/@dsl-domain@/current/"},
                3072000, 1048576000, {"^dsl", ".iso$", "initrd", "initrd.iso$", "^dsl-\\S{1,}-initrd.iso$"}),
         found("image"), unpack});

    // Debian: suites as they stand, amd64 twice in net-boot paths.
    const QString hdNote = "\n*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of "
                           "your hard drive or USB drive. These can be obtained from @debian-cdimage@";
    for (const char *suite : {"Stable", "Testing", "Unstable"}) {
        for (const bool x64 : {false, true}) {
            const QString s = QString(suite).toLower(), a = x64 ? "amd64" : "i386", x = x64 ? "_x64" : "";
            const QString base = QString("http://@debian-archive@/debian/dists/%1/main/installer-%2/current/images/").arg(s, a);
            row("Debian", QString(suite) + "_NetInstall" + x,
                {fetch(base + "netboot/debian-installer/" + a + "/linux", "kernel"),
                 fetch(base + "netboot/debian-installer/" + a + "/initrd.gz", "initrd")});
            row("Debian", QString(suite) + "_HdMedia" + x,
                {fetch(base + "hd-media/vmlinuz", "kernel"), fetch(base + "hd-media/initrd.gz", "initrd"), note(hdNote)});
        }
    }

    row("Dreamlinux", "Latest_Live",
        {search({"ftp://@dreamlinux-a@/pub/os/Linux/distr/dreamlinux/stable/",
                 "http://@dreamlinux-a@/pub/os/Linux/distr/dreamlinux/stable/",
                 "ftp://@dreamlinux-b@/pub/os/Linux/distr/dreamlinux/stable/",
                 "http://@dreamlinux-b@/pub/os/Linux/distr/dreamlinux/stable/"},
                524288000, 2147483647, {".iso$", "DL\\S{0,}.iso$"}),
         found("image"), unpack});

    row("Dr.Web AntiVirus", "Latest_Live",
        {symlinks, search({"ftp://@drweb-ftp@/pub/drweb/livecd/"}, 9288000, 1048576000, {".iso$", "DrWeb\\S{0,}.iso$"}),
         found("image"), unpack});

    row("Elive", "Stable_Live",
        {search({"http://@elive-1@/isos/stable/", "http://@elive-2@/stable/", "http://@elive-3@/stable/",
                 "http://@elive-4@/stable/", "http://@elive-5@/isos/stable/", "http://@elive-6@/isos/stable/"},
                524288000, 1048576000, {".iso$", "elive\\S{0,}.iso$"}),
         found("image"), unpack});

    // Fedora: the live search keeps its 64-bit upper bound; the network
    // installs use the layout of the server (Server/<arch>/os, rawhide
    // under development/rawhide/Everything).
    for (const char *r : {"21", "22"}) {
        for (const bool x64 : {false, true}) {
            const QString a = x64 ? "x86_64" : "i386", x = x64 ? "_x64" : "";
            const QString os = QString("/pub/fedora/linux/releases/%1/Server/%2/os").arg(r, a);
            row("Fedora", QString(r) + "_NetInstall" + x,
                {fetch("http://@fedora-redirector@" + os + "/images/pxeboot/vmlinuz", "kernel"),
                 fetch("http://@fedora-redirector@" + os + "/images/pxeboot/initrd.img", "initrd"),
                 note(networkNote("fedora-note-server", os)), options("splash=silent showopts")});
            row("Fedora", QString(r) + "_Live" + x,
                {search({QString("http://@fedora-redirector@/pub/fedora/linux/releases/%1/Live/%2/").arg(r, a)},
                        524288000, Q_INT64_C(2233125376), {".iso$", "Fedora", "Live", "LXDE"}),
                 found("image"), unpack});
        }
    }
    for (const bool x64 : {false, true}) {
        const QString os = QString("/pub/fedora/linux/development/rawhide/Everything/%1/os").arg(x64 ? "x86_64" : "i386");
        row("Fedora", x64 ? "Rawhide_NetInstall_x64" : "Rawhide_NetInstall",
            {fetch("http://@fedora-redirector@" + os + "/images/pxeboot/vmlinuz", "kernel"),
             fetch("http://@fedora-redirector@" + os + "/images/pxeboot/initrd.img", "initrd"),
             note(networkNote("fedora-note-server", os)), options("splash=silent showopts")});
    }

    // Floppy recipes: memdisk first, then the image as the initrd.
    for (const char *r : {"6.3", "7.0", "7.2", "8.0"}) {
        row("FreeBSD", r, {memdisk, fetch(QString("http://@sourceforge-download@/sourceforge/mavo/freebsd-%1.img.gz").arg(r), "initrd")});
        row("FreeBSD", QString(r) + "_x64",
            {memdisk, fetch(QString("http://@sourceforge-download@/sourceforge/mavo/freebsd-%1-x64.img.gz").arg(r), "initrd")});
    }
    row("FreeDOS", "1.0", {memdisk, fetch("http://@freedos-mirror@/pub/micro/pc-stuff/freedos/files/distributions/1.0/fdboot.img", "initrd")});
    row("FreeNAS", "0.7.1.5024_Live",
        {memdisk, fetch("http://@sourceforge-download@/sourceforge/mavo/FreeNAS-i386-LiveCD-0.7.1.5024.img.gz", "initrd")});
    row("FreeNAS", "0.7.1.4997_Live_x64",
        {memdisk, fetch("http://@sourceforge-download@/sourceforge/mavo/FreeNAS-amd64-LiveCD-0.7.1.4997.img.gz", "initrd")});

    // Frugalware: two searches over the same ten directories.
    for (const char *suite : {"Stable", "Testing", "Current"}) {
        for (const bool x64 : {false, true}) {
            const QString r = QString(suite).toLower(), a = x64 ? "x86_64" : "i686";
            const QStringList dirs = frugalwareDirectories(r);
            row("Frugalware", QString(suite) + (x64 ? "_x64" : ""),
                {search(dirs, 307200, 104857600, {"vmlinuz", "^vmlinuz-", a, "-" + a + "$", "^vmlinuz-\\S{1,}-" + a + "$"}),
                 found("kernel"),
                 search(dirs, 3145728, 1048576000,
                        {"initrd", "^initrd-", a, "-" + a + ".img", "-" + a + ".img.gz$", "^initrd-\\S{0,}" + a + ".img.gz$"}),
                 found("initrd"),
                 options("load_ramdisk=1 prompt_ramdisk=0 ramdisk_size=100000 rw root=/dev/ram quiet vga=791")});
        }
    }

    for (const char *r : {"2.0-i386", "2.0-x86_64"})
        row("GeeXboX", r,
            {fetch(QString("http://@geexbox-web@/wp-content/plugins/download-monitor/download.php?id=geexbox-%1.iso").arg(r), "image"),
             unpack});

    row("gNewSense", "Latest_Live",
        {search({"http://@gnewsense-image@/", "http://@gnewsense-archive@/gnewsense/cdimage/",
                 "http://@gnewsense-mirror@/gnewsense/cdimage/"},
                61440000, 1048576000,
                {"gnewsense\\S{0,}livecd\\S{0,}.iso$", "livecd\\S{0,}.iso$", "gnewsense\\S{0,}.iso$", ".iso$"}),
         found("image"), unpack});

    for (const auto &[key, dir] : {std::pair<const char *, const char *>{"10_Live", "RescueDisk10"}, {"8_Live", "RescueDisk"}})
        row("Kaspersky Rescue Disk", key,
            {search({QString("http://@kaspersky-devbuilds@/devbuilds/%1/").arg(dir),
                     QString("http://@kaspersky-ftp@/devbuilds/%1/").arg(dir),
                     QString("ftp://@kaspersky-ftp@/devbuilds/%1/").arg(dir)},
                    9288000, 1048576000, {".iso$", "k\\S{0,}.iso$"}),
             found("image"), unpack});

    row("Gujin", "2.4", {memdisk, fetch("http://@sourceforge-download@/sourceforge/mavo/gujin-2.4.img.gz", "initrd", 81920)});

    row("LinuxConsole", "1.0.2010-cd", {fetch("http://@linuxconsole-download@/official/linuxconsole1.0.2010-cd.iso", "image"), unpack});

    // Linux Mint: 28 mirrors; the upper bound lets its 1.2-1.5 GB images
    // through FTP listings.
    for (const char *r : {"17", "17.1", "17.2"}) {
        for (const bool x64 : {false, true})
            row("Linux Mint", QString(r) + "_Live" + (x64 ? "_x64" : ""),
                {search(mintDirectories(r), 61440000, 2147483647,
                        {".iso$", "linuxmint", x64 ? "64" : "32", "^((?!nocodecs).)*$", "cinnamon"}),
                 found("image"), unpack});
    }

    for (const char *r : {"2008.0", "2008.1"}) {
        for (const bool x64 : {false, true})
            row("Mandriva", QString(r) + "_NetInstall" + (x64 ? "_x64" : ""),
                {memdisk, fetch(QString("ftp://@mandriva-mirror@/mirrors/@mandriva-ftp-domain@/MandrivaLinux/official/%1/%2/install/images/all.img")
                                    .arg(r, x64 ? "x86_64" : "i586"),
                                "initrd")});
    }
}

void TestRecipePlans::catalogueKeys()
{
    QFETCH(QString, distribution);
    QFETCH(QString, key);
    QFETCH(QStringList, plan);
    QCOMPARE(render(planRecipe(inputFor(distribution, key))), plan);
}

// Every key that the catalogue offers for these distributions has a row above.
void TestRecipePlans::everyKeyHasARow()
{
    const QStringList covered = recipeDistributions();
    int keys = 0;
    for (const CatalogueEntry &e : builtInCatalogue()) {
        if (!covered.contains(e.name))
            continue;
        for (const QString &k : e.versions) {
            ++keys;
            const RecipePlan p = planRecipe(inputFor(e.name, k));
            QVERIFY2(p.matched && p.downloads(), qPrintable(e.name + " " + k));
        }
    }
    QCOMPARE(covered.size(), 21);
    QCOMPARE(keys, 77);
}

void TestRecipePlans::unknownNameHasNoRecipe()
{
    for (const char *name : {"arch linux", "Ubuntu ", "", "Distro Name 1"}) {
        const RecipePlan p = planRecipe(inputFor(name, "16.04_Live"));
        QVERIFY(!p.matched);
        QVERIFY(!p.downloads());
    }
}

// One line per role, and plain host names (with an optional path prefix).
void TestRecipePlans::hostTable()
{
    QSet<QString> roles;
    for (const auto &line : recipeHostTable()) {
        QVERIFY2(!roles.contains(line.first), qPrintable(line.first));
        roles.insert(line.first);
        QVERIFY2(QRegExp("[a-z0-9.-]+(/[A-Za-z0-9._/-]+)?").exactMatch(line.second), qPrintable(line.second));
    }
}

QString TestRecipePlans::compile(const QString &tsName)
{
    const QString qm = qmDir.filePath(QString(tsName).replace(".ts", ".qm"));
    QProcess p;
    p.start(QStringLiteral(KVL_LRELEASE), {"-silent", QStringLiteral(KVL_TEST_DATA "/") + tsName, "-qm", qm});
    if (!p.waitForFinished(30000) || p.exitCode() != 0 || !QFile::exists(qm))
        return QString();
    return qm;
}

void TestRecipePlans::customBuilds_data()
{
    QTest::addColumn<QString>("ts");
    QTest::addColumn<QString>("distribution");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("plan");

    // Untranslated: the address key itself, "amd64" and "i386".
    QTest::newRow("untranslated 1") << "custom-switch.ts" << "Distro Name 1" << "distro1version-1.0"
        << QStringList{fetch("http://download.distro1.example/distro-release-distro1version-1.0/distro-architecturei386.iso", "image"), unpack};
    QTest::newRow("untranslated 1 x64") << "custom-switch.ts" << "Distro Name 1" << "someotherversion1-1_Live_x64"
        << QStringList{fetch("http://download.distro1.example/distro-release-someotherversion1-1/distro-architectureamd64.iso", "image"), unpack};
    QTest::newRow("untranslated 9") << "custom-switch.ts" << "Distro Name 9" << "V9"
        << QStringList{fetch("http://download.distro9.example/distro-release-v9/distro-architecturei386.iso", "image"), unpack};
    QTest::newRow("untranslated, catalogue name") << "custom-switch.ts" << "Debian" << "Stable_NetInstall"
        << QStringList{"no recipe"};
    // Translated: an "img" format makes a floppy recipe, "IMG" and "image"
    // do not; an empty "i386" translation keeps "i386"; a "%" in the
    // translated address or the release word stays as it is.
    QTest::newRow("image, translated arch") << "custom-recipes.ts" << QString::fromUtf8("Dístro Ünö") << "2.0_x64"
        << QStringList{fetch("http://get.example/uno/2.0/uno-x86-64.iso?x=100%25", "image"), unpack};
    QTest::newRow("image, empty i386 translation") << "custom-recipes.ts" << QString::fromUtf8("Dístro Ünö") << "2.0"
        << QStringList{fetch("http://get.example/uno/2.0/uno-i386.iso?x=100%25", "image"), unpack};
    QTest::newRow("release word with %2") << "custom-recipes.ts" << QString::fromUtf8("Dístro Ünö") << "A%2B"
        << QStringList{fetch("http://get.example/uno/a%2b/uno-i386.iso?x=100%25", "image"), unpack};
    QTest::newRow("floppy-img") << "custom-recipes.ts" << "Floppy Three" << "3.1"
        << QStringList{memdisk, fetch("http://get.example/three/3.1/boot-i386.img", "initrd")};
    QTest::newRow("format IMG") << "custom-recipes.ts" << "Upper Four" << "4"
        << QStringList{fetch("http://get.example/four-4.iso", "image"), unpack};
    QTest::newRow("format image") << "custom-recipes.ts" << "Image Five" << "5"
        << QStringList{fetch("http://get.example/five-5.iso", "image"), unpack};
    QTest::newRow("untranslated entry 2 name") << "custom-recipes.ts" << "Distro Name 2" << "1"
        << QStringList{fetch("http://download.distro2.example/distro-release-1/distro-architecturei386.iso", "image"), unpack};
    QTest::newRow("name of no entry") << "custom-recipes.ts" << "Elive" << "Stable_Live" << QStringList{"no recipe"};
}

void TestRecipePlans::customBuilds()
{
    QFETCH(QString, ts);
    QFETCH(QString, distribution);
    QFETCH(QString, key);
    QFETCH(QStringList, plan);
    QVERIFY(qmDir.isValid());
    const QString qm = compile(ts);
    QVERIFY2(!qm.isEmpty(), "lrelease could not compile the translation");
    QTranslator translator;
    QVERIFY(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    RecipeInput in = inputFor(distribution, key);
    in.customBuild = customBuildEnabled();
    QVERIFY(in.customBuild);
    in.custom = translatedCustomBuildTexts();
    const QStringList got = render(planRecipe(in));
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(got, plan);
}

QTEST_MAIN(TestRecipePlans)
#include "test_recipeplans.moc"
