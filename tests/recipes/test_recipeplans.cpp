// The plan of every version key of the catalogue recipes and of the custom
// builds, written out step by step; server hosts are named by their role
// ("@role@") and taken from the host table.
#include "recipes/recipes.h"

#include "catalogue/catalogue.h"

#include "testsupport.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Server roles replaced by their hosts.
QString hosts(QString text)
{
    // Each role is looked up with both "@" signs, so "@mint-mirror-1@" cannot match inside
    // "@mint-mirror-10@". A role that the table does not hold stays in the text as "@role@", which
    // makes the mistake easy to spot when a row fails.
    for (const auto &line : recipeHostTable())
        text.replace("@" + line.first + "@", line.second);
    return text;
}

// Builds the expected line in the same layout that render() gives a Search step: directories, size
// range, patterns, with " | " between list items. The plan is compared as text, so the order of
// directories and patterns counts, not just their presence.
QString search(const QStringList &dirs, qint64 lo, qint64 hi, const QStringList &patterns)
{
    return hosts(QString("search %1 ; %2..%3 ; %4").arg(dirs.join(" | ")).arg(lo).arg(hi).arg(patterns.join(" | ")));
}
// The default minimum is part of the expectation: a row that names no number still demands a step
// whose minimumSize is 524288.
QString fetch(const QString &address, const QString &to, qint64 minimum = 524288)
{
    // The three-string arg() fills its placeholders in one pass, so a "%" inside the address
    // survives. With chained arg() calls an address holding "a%2b" would lose its "%2" to the
    // destination word. The number is turned into a string first because this overload takes
    // strings.
    return hosts(QString("fetch %1 -> %2 min %3").arg(address, to, QString::number(minimum)));
}
// Stands for a download whose address is known only once a search has run. The line has "<found>"
// where the address would be, and render() prints the same word for a step marked
// addressFromSearch.
QString found(const QString &to, qint64 minimum = 524288)
{
    return QString("fetch <found> -> %1 min %2").arg(to).arg(minimum);
}
// Fills in the hosts after the whole text is put together, so callers may pass role names inside
// the note. The plan's own note already carries real hosts, which is why render() adds the "note "
// prefix without calling this.
QString note(const QString &text)
{
    return "note " + hosts(text);
}
// Used for the expected rows and by render() alike. Boot options name no server, so no roles are
// replaced here.
QString options(const QString &text)
{
    return "options " + text;
}
// One-word lines for the steps that carry no data. Rows and render() share them, so both sides of
// the compare use the same spelling.
const QString unpack = "unpack", memdisk = "memdisk", symlinks = "symlinks";

// Turns a plan into one line per step, in plan order, so that a whole recipe can be compared as a
// string list. An unmatched plan starts with "no recipe"; any steps it had would still follow, so
// a row of just "no recipe" also demands an empty plan.
QStringList render(const RecipePlan &plan)
{
    QStringList out;
    if (!plan.matched)
        out << "no recipe";
    for (const RecipeStep &s : plan.steps) {
        // Worked out for each step but used just by Fetch. A destination other than the kernel or
        // initrd file reads as "image".
        const QString to = s.destination == RecipeDestination::KernelFile ? "kernel"
            : s.destination == RecipeDestination::InitrdFile              ? "initrd"
                                                                          : "image";
        // There is no default branch: a step of a kind without a case would add no line. A new
        // kind of step therefore needs a case here before rows can check it.
        switch (s.kind) {
        case RecipeStep::IncludeSymlinks:
            out << symlinks;
            break;
        case RecipeStep::Search:
            // Must keep the layout of search() above, separators included; a change to one needs
            // the same change to the other.
            out << QString("search %1 ; %2..%3 ; %4")
                       .arg(s.directories.join(" | "))
                       .arg(s.lowerBound)
                       .arg(s.upperBound)
                       .arg(s.patterns.join(" | "));
            break;
        case RecipeStep::Fetch:
            // For a searched address the step's own address field is left out of the line, so the
            // rows do not check it. A fixed address is printed in full and goes through the
            // one-pass arg(), as in fetch().
            out << (s.addressFromSearch
                        ? found(to, s.minimumSize)
                        : QString("fetch %1 -> %2 min %3").arg(s.address, to, QString::number(s.minimumSize)));
            break;
        case RecipeStep::Unpack:
            out << unpack;
            break;
        case RecipeStep::Memdisk:
            out << memdisk;
            break;
        case RecipeStep::Note:
            out << "note " + s.text;
            break;
        case RecipeStep::Options:
            out << options(s.text);
            break;
        }
    }
    return out;
}

// Returns the text with the server still written as "@role@"; the caller has to pass it through
// note() to get the host. The folder is inserted as given, so it should already start with its
// slash, as in "/centos/5/os/i386".
QString networkNote(const QString &serverRole, const QString &folder)
{
    return "\n*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a CD, then go to "
           "the main menu, select the 'Start Installation' option, choose 'Network' as the source, choose 'HTTP' as "
           "the protocol, enter '@"
        + serverRole + "@' when prompted for a server, and enter '" + folder + "' when asked for the folder.";
}

// Lists the mirrors with "R" in place of the release, then fills it in. The order of the list is
// part of the expected search line.
QStringList mintDirectories(const QString &r)
{
    QStringList d = {"http://@mint-mirror-1@/pub/@mint-domain@/stable/R/",
                     "http://@mint-mirror-2@/linuxmint/stable/R/",
                     "http://@mint-mirror-3@/linuxmint/stable/R/",
                     "http://@mint-mirror-4@/linuxmint/isos/stable/R/",
                     "http://@mint-mirror-5@/@mint-domain@/stable/R/",
                     "http://@mint-mirror-6@/stable/R/",
                     "http://@mint-mirror-7@/pub/Linux/LinuxMint-ISO/stable/R/",
                     "http://@mint-mirror-8@/pub/Linux/linuxmint/stable/R/",
                     "http://@mint-mirror-9@/pub/Mint/LinuxMint-ISO/stable/R/",
                     "http://@mint-mirror-10@/linux/mint/isos/stable/R/",
                     "http://@mint-mirror-11@/pub/linuxmint/isos/stable/R/",
                     "http://@mint-mirror-12@/linux/mint/stable/R/",
                     "http://@mint-mirror-13@/ftp/linuxmint/stable/R/",
                     "http://@mint-mirror-14@/pub/linux/debian/mint/stable/R/",
                     "http://@mint-mirror-15@/mint/stable/R/",
                     "http://@mint-mirror-16@/mirrors/linux/linuxmint/stable/R/",
                     "http://@mint-mirror-17@/Linux/Mint/stable/R/",
                     "http://@mint-mirror-18@/pub/linuxmint/stable/R/",
                     "http://@mint-mirror-19@/pub/linuxmint/stable/R/",
                     "http://@mint-mirror-20@/ftp/mirror/linuxmint/stable/R/",
                     "http://@mint-mirror-21@/@mint-domain@/stable/R/",
                     "http://@mint-mirror-22@/linuxmint/stable/R/",
                     "http://@mint-mirror-23@/pub/linuxmint/stable/R/",
                     "http://@mint-mirror-24@/pub/linux/linuxmint/linuxmint-isos/@mint-domain@/stable/R/",
                     "ftp://@mint-mirror-25@/@mint-domain@/stable/R/",
                     "ftp://@mint-mirror-26@/mirror/@mint-domain@/stable/R/",
                     "ftp://@mint-mirror-27@/pub/linux/linuxmint/isos/stable/R/",
                     "ftp://@mint-mirror-28@/pub/iso/linux-mint/stable/R/"};
    // The slashes around "R" keep other capital letters in the paths untouched. For release
    // "17.1", "/linuxmint/stable/R/" becomes "/linuxmint/stable/17.1/".
    for (QString &s : d)
        s.replace("/R/", "/" + r + "/");
    return d;
}

// Takes the suite in lower case, since it goes straight into the path: "stable" gives
// "frugalware-stable/boot/". The first four mirrors appear twice, FTP before HTTP, and the last
// two by FTP alone.
QStringList frugalwareDirectories(const QString &r)
{
    const QString f = "frugalware-" + r + "/boot/";
    return {"ftp://@frugalware-a@/distro/frugalware/" + f,
            "http://@frugalware-a@/distro/frugalware/" + f,
            "ftp://@frugalware-b@/pub/linux/frugalware/" + f,
            "http://@frugalware-b@/pub/linux/frugalware/" + f,
            "ftp://@frugalware-c@/mirrors/@frugalware-domain@/pub/frugalware/" + f,
            "http://@frugalware-c@/mirrors/@frugalware-domain@/pub/frugalware/" + f,
            "ftp://@frugalware-d@/pub/linux/distributions/frugalware/" + f,
            "http://@frugalware-d@/pub/linux/distributions/frugalware/" + f,
            "ftp://@frugalware-e@/frugalware/pub/frugalware/" + f,
            "ftp://@frugalware-f@/mirrors/frugalware/pub/frugalware/" + f};
}

// Builds the planner's input from a catalogue key the way the rows spell it, so the rows exercise
// splitVersionKey() together with planRecipe(). The custom build fields are left as RecipeInput
// sets them up; customBuilds() fills them in afterwards.
RecipeInput inputFor(const QString &distribution, const QString &key)
{
    const VersionKey k = splitVersionKey(key);
    RecipeInput in;
    // The name is passed on as it stands, without trimming or a change of case.
    // unknownNameHasNoRecipe() depends on this to hand "Ubuntu " with its blank to the planner.
    in.distribution = distribution;
    in.version = k.version;
    in.live = k.live;
    in.netInstall = k.netInstall;
    in.hdMedia = k.hdMedia;
    in.x64 = k.x64;
    return in;
}

}  // namespace

// Qt Test runs the private slots in the order of their declaration and calls a slot once per row
// of the "_data" slot with the same name. compile() sits outside the slots section so that it is
// not taken for a test.
class TestRecipePlans : public QObject
{
    Q_OBJECT

private slots:
    void catalogueKeys_data();
    void catalogueKeys();
    void everyKeyHasARow();
    void wordRewrites();
    void unknownNameHasNoRecipe();
    void hostTable();
    void customBuilds_data();
    void customBuilds();

private:
    QString compile(const QString &tsName);
    // Holds the compiled translations and is removed with the test object, so it outlives the rows
    // that load from it. Rows that share a .ts file write the same .qm path again.
    QTemporaryDir qmDir;
};

// Fills the table with one row per version key, each with the full list of lines that render()
// must give. Loops are used where the keys follow a regular scheme; elsewhere the rows are spelled
// out.
void TestRecipePlans::catalogueKeys_data()
{
    // The column names and types have to agree with the QFETCH lines in catalogueKeys(), and the
    // values of a row are streamed in the order of these three calls.
    QTest::addColumn<QString>("distribution");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("plan");

    // The row name is distribution and key, for example "CentOS 5_x64". It appears in failure
    // messages and can be given on the command line after the slot name to run that row by itself.
    auto row = [](const QString &d, const QString &k, const QStringList &plan) {
        QTest::newRow(qPrintable(d + " " + k)) << d << k << plan;
    };

    // Arch Linux: three mirrors, the architecture and release words as the
    // last two patterns; "netinstall" in lower case carries no marker.
    const QStringList arch = {"http://@arch-mirror-1@/archlinux/iso/latest/",
                              "http://@arch-mirror-2@/archlinux/iso/latest/",
                              "http://@arch-mirror-3@/archlinux/iso/latest/"};
    // The key decides the last two patterns: "core_x64" ends its list with "x86_64" and "core",
    // while "netinstall" ends with "i686" and "netinstall".
    for (const auto &[key, a, r] : {std::tuple<const char *, const char *, const char *>{"core", "i686", "core"},
                                    {"core_x64", "x86_64", "core"},
                                    {"netinstall", "i686", "netinstall"},
                                    {"netinstall_x64", "x86_64", "netinstall"}})
        row("Arch Linux", key,
            {search(arch, 3072000, 2048576000, {"^arch", "^archlinux", ".iso$", a, r}), found("image"), unpack});

    // BackTrack keeps the version's letter case.
    for (const auto &[key, file] : {std::pair<const char *, const char *>{"5R1-GNOME", "BT5R1-GNOME-32.iso"},
                                    {"5R1-GNOME_x64", "BT5R1-GNOME-64.iso"},
                                    {"5R1-KDE", "BT5R1-KDE-32.iso"},
                                    {"5R1-KDE_x64", "BT5R1-KDE-64.iso"}})
        row("BackTrack", key,
            {fetch(QString("http://@backtrack-web@/ajax/download_redirect.php?id=") + file, "image"), unpack});

    // CentOS: network install for 4, 5 and 6; a live search for 6_Live.
    for (const auto &[key, r, a] : {std::tuple<const char *, const char *, const char *>{"4", "4", "i386"},
                                    {"4_x64", "4", "x86_64"},
                                    {"5", "5", "i386"},
                                    {"5_x64", "5", "x86_64"},
                                    {"6", "6", "i386"},
                                    {"6_x64", "6", "x86_64"}}) {
        // One path serves the downloads and the note, so they cannot drift apart: "5_x64" gives
        // "/centos/5/os/x86_64". The files come from the redirector, but the note names a mirror
        // host for the user to type in.
        const QString os = QString("/centos/%1/os/%2").arg(r, a);
        row("CentOS", key,
            {fetch("http://@centos-redirector@" + os + "/images/pxeboot/vmlinuz", "kernel"),
             fetch("http://@centos-redirector@" + os + "/images/pxeboot/initrd.img", "initrd"),
             note(networkNote("centos-mirror-1", os)), options("splash=silent showopts")});
    }
    // The live key takes another kind of recipe than plain "6": a search and an image to unpack,
    // with no kernel or initrd fetch and no note. The architecture appears in the directories and
    // not in the patterns.
    for (const auto &[key, a] : {std::pair<const char *, const char *>{"6_Live", "i386"}, {"6_Live_x64", "x86_64"}})
        row("CentOS", key,
            {search({QString("http://@centos-mirror-1@/centos/6/isos/%1/").arg(a),
                     QString("http://@centos-mirror-2@/yum/pub/centos/6/isos/%1/").arg(a),
                     QString("http://@centos-mirror-3@/pub/centos/6/isos/%1/").arg(a),
                     QString("http://@centos-mirror-4@/pub/linux/distributions/centos/6/isos/%1/").arg(a)},
                    524288000, 1048576000, {".iso$", "LiveCD\\S{0,}.iso$"}),
             found("image"), unpack});

    row("CloneZilla", "1.1.0-8",
        {fetch("http://@sourceforge-download@/clonezilla/clonezilla-live-1.1.0-8.iso", "image"), unpack});

    row("Damn Small Linux", "Latest_Live",
        {search({"ftp://@dsl-a@/pub/Linux/distributions/damnsmall/current/",
                 "http://@dsl-a@/pub/Linux/distributions/damnsmall/current/",
                 "ftp://@dsl-b@/opsys/linux/damnsmall/current/", "http://@dsl-b@/opsys/linux/damnsmall/current/",
                 "ftp://@dsl-c@/linux/distributions/damnsmall/current/",
                 "http://@dsl-d@/packages/damnsmalllinux/current/", "ftp://@dsl-e@/mirrors/@dsl-domain@/current/",
                 "http://@dsl-e@/mirrors/@dsl-domain@/current/"},
                3072000, 1048576000, {"^dsl", ".iso$", "initrd", "initrd.iso$", "^dsl-\\S{1,}-initrd.iso$"}),
         found("image"), unpack});

    // Debian: suites as they stand, amd64 twice in net-boot paths.
    const QString hdNote = "\n*IMPORTANT* Before rebooting, place a Debian install iso file on the root directory of "
                           "your hard drive or USB drive. These can be obtained from @debian-cdimage@";
    // Three suites, two architectures and two kinds of install give twelve rows.
    for (const char *suite : {"Stable", "Testing", "Unstable"}) {
        for (const bool x64 : {false, true}) {
            // The suite is capitalised in the key but lower case in the address, and the key's
            // "_x64" becomes "amd64" there.
            const QString s = QString(suite).toLower(), a = x64 ? "amd64" : "i386", x = x64 ? "_x64" : "";
            // Common stem of both install kinds, ending in a slash. For Testing on 64 bits it
            // reads "/debian/dists/testing/main/installer-amd64/current/images/" after the host.
            const QString base =
                QString("http://@debian-archive@/debian/dists/%1/main/installer-%2/current/images/").arg(s, a);
            // The net-boot files repeat the architecture in their folder,
            // "netboot/debian-installer/amd64/linux", and the kernel is named "linux".
            row("Debian", QString(suite) + "_NetInstall" + x,
                {fetch(base + "netboot/debian-installer/" + a + "/linux", "kernel"),
                 fetch(base + "netboot/debian-installer/" + a + "/initrd.gz", "initrd")});
            // The hard disk files lie directly in "hd-media/", without the architecture again, and
            // here the kernel is named "vmlinuz". The note comes after both downloads.
            row("Debian", QString(suite) + "_HdMedia" + x,
                {fetch(base + "hd-media/vmlinuz", "kernel"), fetch(base + "hd-media/initrd.gz", "initrd"),
                 note(hdNote)});
        }
    }

    row("Dreamlinux", "Latest_Live",
        {search({"ftp://@dreamlinux-a@/pub/os/Linux/distr/dreamlinux/stable/",
                 "http://@dreamlinux-a@/pub/os/Linux/distr/dreamlinux/stable/",
                 "ftp://@dreamlinux-b@/pub/os/Linux/distr/dreamlinux/stable/",
                 "http://@dreamlinux-b@/pub/os/Linux/distr/dreamlinux/stable/"},
                524288000, 1048576000, {".iso$", "DL\\S{0,}.iso$"}),
         found("image"), unpack});

    // The row that expects the symlinks step. The lists are compared in order, so that step has to
    // come before the search and not merely be present.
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
            // Shared by the kernel, the initrd and the note's folder. Release 21 on 64 bits gives
            // "/pub/fedora/linux/releases/21/Server/x86_64/os".
            const QString os = QString("/pub/fedora/linux/releases/%1/Server/%2/os").arg(r, a);
            row("Fedora", QString(r) + "_NetInstall" + x,
                {fetch("http://@fedora-redirector@" + os + "/images/pxeboot/vmlinuz", "kernel"),
                 fetch("http://@fedora-redirector@" + os + "/images/pxeboot/initrd.img", "initrd"),
                 note(networkNote("fedora-note-server", os)), options("splash=silent showopts")});
            // The upper bound 2233125376 is larger than 2147483647, so a 32-bit int cannot hold
            // it. The row fails if the bound is narrowed anywhere between the recipe and the
            // rendered text.
            row("Fedora", QString(r) + "_Live" + x,
                {search({QString("http://@fedora-redirector@/pub/fedora/linux/releases/%1/Live/%2/").arg(r, a)},
                        524288000, Q_INT64_C(2233125376), {".iso$", "Fedora", "Live", "LXDE"}),
                 found("image"), unpack});
        }
    }
    // Rawhide has network installs and no live rows, and its path has no release number: the word
    // "rawhide" stands where the others have "releases/21".
    for (const bool x64 : {false, true}) {
        const QString os =
            QString("/pub/fedora/linux/development/rawhide/Everything/%1/os").arg(x64 ? "x86_64" : "i386");
        row("Fedora", x64 ? "Rawhide_NetInstall_x64" : "Rawhide_NetInstall",
            {fetch("http://@fedora-redirector@" + os + "/images/pxeboot/vmlinuz", "kernel"),
             fetch("http://@fedora-redirector@" + os + "/images/pxeboot/initrd.img", "initrd"),
             note(networkNote("fedora-note-server", os)), options("splash=silent showopts")});
    }

    // Floppy recipes: memdisk first, then the image as the initrd.
    for (const char *r : {"6.3", "7.0", "7.2", "8.0"}) {
        row("FreeBSD", r,
            {memdisk,
             fetch(QString("http://@sourceforge-download@/sourceforge/mavo/freebsd-%1.img.gz").arg(r), "initrd")});
        // The key's "_x64" turns into "-x64" in the file name: "8.0_x64" fetches
        // "freebsd-8.0-x64.img.gz". The 32-bit file has no architecture word at all.
        row("FreeBSD", QString(r) + "_x64",
            {memdisk,
             fetch(QString("http://@sourceforge-download@/sourceforge/mavo/freebsd-%1-x64.img.gz").arg(r), "initrd")});
    }
    row("FreeDOS", "1.0",
        {memdisk,
         fetch("http://@freedos-mirror@/pub/micro/pc-stuff/freedos/files/distributions/1.0/fdboot.img", "initrd")});
    // The two FreeNAS keys differ in release number as well as architecture, 5024 for i386 and
    // 4997 for amd64, so neither row can be derived from the other by a suffix.
    row("FreeNAS", "0.7.1.5024_Live",
        {memdisk,
         fetch("http://@sourceforge-download@/sourceforge/mavo/FreeNAS-i386-LiveCD-0.7.1.5024.img.gz", "initrd")});
    row("FreeNAS", "0.7.1.4997_Live_x64",
        {memdisk,
         fetch("http://@sourceforge-download@/sourceforge/mavo/FreeNAS-amd64-LiveCD-0.7.1.4997.img.gz", "initrd")});

    // Frugalware: two searches over the same ten directories.
    for (const char *suite : {"Stable", "Testing", "Current"}) {
        for (const bool x64 : {false, true}) {
            // The lower-case suite goes into the directories and the architecture into the
            // patterns, so both architectures of a suite search the same places.
            const QString r = QString(suite).toLower(), a = x64 ? "x86_64" : "i686";
            const QStringList dirs = frugalwareDirectories(r);
            // A found line does not say which search it belongs to; its place directly after that
            // search does. The kernel search also accepts far smaller files, from 307200 up, than
            // the initrd search, which starts at 3145728.
            row("Frugalware", QString(suite) + (x64 ? "_x64" : ""),
                {search(dirs, 307200, 104857600,
                        {"vmlinuz", "^vmlinuz-", a, "-" + a + "$", "^vmlinuz-\\S{1,}-" + a + "$"}),
                 found("kernel"),
                 search(dirs, 3145728, 1048576000,
                        {"initrd", "^initrd-", a, "-" + a + ".img", "-" + a + ".img.gz$",
                         "^initrd-\\S{0,}" + a + ".img.gz$"}),
                 found("initrd"),
                 options("load_ramdisk=1 prompt_ramdisk=0 ramdisk_size=100000 rw root=/dev/ram quiet vga=791")});
        }
    }

    // The architecture is part of the release word here. "2.0-x86_64" does not contain the "_x64"
    // marker, so the word reaches the address whole, as "geexbox-2.0-x86_64.iso".
    for (const char *r : {"2.0-i386", "2.0-x86_64"})
        row("GeeXboX", r,
            {fetch(QString("http://@geexbox-web@/wp-content/plugins/download-monitor/download.php?id=geexbox-%1.iso")
                       .arg(r),
                   "image"),
             unpack});

    row("gNewSense", "Latest_Live",
        {search({"http://@gnewsense-image@/", "http://@gnewsense-archive@/gnewsense/cdimage/",
                 "http://@gnewsense-mirror@/gnewsense/cdimage/"},
                61440000, 1048576000,
                {"gnewsense\\S{0,}livecd\\S{0,}.iso$", "livecd\\S{0,}.iso$", "gnewsense\\S{0,}.iso$", ".iso$"}),
         found("image"), unpack});

    // The folder does not follow from the number: "10_Live" searches "RescueDisk10", but "8_Live"
    // searches "RescueDisk" without a number.
    for (const auto &[key, dir] :
         {std::pair<const char *, const char *>{"10_Live", "RescueDisk10"}, {"8_Live", "RescueDisk"}})
        row("Kaspersky Rescue Disk", key,
            {search({QString("http://@kaspersky-devbuilds@/devbuilds/%1/").arg(dir),
                     QString("http://@kaspersky-ftp@/devbuilds/%1/").arg(dir),
                     QString("ftp://@kaspersky-ftp@/devbuilds/%1/").arg(dir)},
                    9288000, 1048576000, {".iso$", "k\\S{0,}.iso$"}),
             found("image"), unpack});

    // Names its own minimum, 81920, below the default of fetch(). Without that argument the row
    // would expect 524288 and fail.
    row("Gujin", "2.4",
        {memdisk, fetch("http://@sourceforge-download@/sourceforge/mavo/gujin-2.4.img.gz", "initrd", 81920)});

    // The release word follows the name with no separator, "linuxconsole1.0.2010-cd.iso".
    row("LinuxConsole", "1.0.2010-cd",
        {fetch("http://@linuxconsole-download@/official/linuxconsole1.0.2010-cd.iso", "image"), unpack});

    // Linux Mint: 28 mirrors; the upper bound lets its 1.2-1.5 GB images
    // through FTP listings.
    for (const char *r : {"17", "17.1", "17.2"}) {
        // The fourth pattern matches names in which "nocodecs" does not occur: the lookahead is
        // tested before each character. The architecture is looked for as plain "64" or "32". The
        // upper bound 2147483647 is the largest value of a signed 32-bit integer.
        for (const bool x64 : {false, true})
            row("Linux Mint", QString(r) + "_Live" + (x64 ? "_x64" : ""),
                {search(mintDirectories(r), 61440000, 2147483647,
                        {".iso$", "linuxmint", x64 ? "64" : "32", "^((?!nocodecs).)*$", "cinnamon"}),
                 found("image"), unpack});
    }

    for (const char *r : {"2008.0", "2008.1"}) {
        // The architecture word for 32 bits is "i586" here, not "i386" or "i686". A single boot
        // image holds everything to be started, so it follows the floppy pattern: memdisk as the
        // first step, then the image as the initrd.
        for (const bool x64 : {false, true})
            row("Mandriva", QString(r) + "_NetInstall" + (x64 ? "_x64" : ""),
                {memdisk,
                 fetch(
                     QString(
                         "ftp://@mandriva-mirror@/mirrors/@mandriva-ftp-domain@/MandrivaLinux/official/%1/%2/install/images/all.img")
                         .arg(r, x64 ? "x86_64" : "i586"),
                     "initrd")});
    }

    // ---- MEPIS to Super OS ----
    // MEPIS: the upper bound lets its DVD images (about 1 GB and more) through
    // the FTP listings.
    const QStringList mepisAntix = {"ftp://@public-mirror-a@/pub/linux/distributions/mepis/released/antix/",
                                    "http://@public-mirror-b@/pub/linux/distributions/mepis/released/antix/",
                                    "ftp://@public-mirror-c@/pub/linux/distributions/mepis/released/antix/",
                                    "http://@public-mirror-d@/linux/mepis/released/antix/",
                                    "ftp://@public-mirror-e@/pub/linux/mepis/released/antix/",
                                    "http://@public-mirror-f@/pub/MEPIS/antix/"};
    // A copy of the AntiX list, so the mirrors and their order stay the same for both. Removing
    // "antix/" turns ".../mepis/released/antix/" into ".../mepis/released/", and the original list
    // is unchanged.
    QStringList mepis = mepisAntix;
    for (QString &d : mepis)
        d.replace("antix/", "");
    // The two SimplyMEPIS rows share directories and bounds; the last pattern alone tells them
    // apart, by "32" or "64" just before ".iso".
    row("MEPIS", "SimplyMEPIS",
        {search(mepis, 61440000, 2147483647, {"MEPIS\\S{0,}.iso$", ".iso$", "\\S{0,}32.iso$"}), found("image"),
         unpack});
    row("MEPIS", "SimplyMEPIS_x64",
        {search(mepis, 61440000, 2147483647, {"MEPIS\\S{0,}.iso$", ".iso$", "\\S{0,}64.iso$"}), found("image"),
         unpack});
    // Searches the deeper "antix/" folders. The pattern is spelled "antiX", unlike the key's
    // "AntiX", and must keep that spelling for the text to compare equal.
    row("MEPIS", "AntiX",
        {search(mepisAntix, 61440000, 2147483647, {"antiX\\S{0,}.iso$", ".iso$"}), found("image"), unpack});

    row("NetbootCD", "Latest", {fetch("http://@netbootcd-download@/netbootcd/NetbootCD-current.iso", "image"), unpack});
    row("NimbleX", "Latest_Live", {fetch("http://@nimblex-download@/Download/NimbleX-latest.iso", "image"), unpack});
    // The release goes into both file names. The kernel's name has no extension and the initrd's
    // ends in ".gz", and the boot options come last.
    for (const char *r : {"2008.05.26", "2011.05.11"})
        row("NTPasswd", r,
            {fetch(QString("http://@sourceforge-download@/sourceforge/mavo/ntpasswd-%1-kernel").arg(r), "kernel"),
             fetch(QString("http://@sourceforge-download@/sourceforge/mavo/ntpasswd-%1-initrd.gz").arg(r), "initrd"),
             options("rw vga=1 init=/linuxrc")});

    // openSUSE 11.1 from the archive host, whose path prefix the note's
    // folder carries too; Factory from the download server.
    const QString archivePrefix = hosts("@opensuse-archive@").section('/', 1).prepend('/');
    for (const bool x64 : {false, true}) {
        const QString a = x64 ? "x86_64" : "i386", x = x64 ? "_x64" : "";
        // For a table value of the form "host/dir" the note must name "host" as server and
        // "/dir/distribution/11.1/repo/oss" as folder. The replace puts in the bare host before
        // note() runs, which would otherwise insert "host/dir" as the server. The table value
        // needs a slash: without one the folder would begin with two.
        row("openSUSE", "11.1" + x,
            {fetch("http://@opensuse-archive@/distribution/11.1/repo/oss/boot/" + a + "/loader/linux", "kernel"),
             fetch("http://@opensuse-archive@/distribution/11.1/repo/oss/boot/" + a + "/loader/initrd", "initrd"),
             note(networkNote("opensuse-archive", archivePrefix + "/distribution/11.1/repo/oss")
                      .replace("@opensuse-archive@", hosts("@opensuse-archive@").section('/', 0, 0))),
             options("splash=silent showopts")});
        // The architecture shows in the boot files' path but not in the note, whose folder is the
        // same for both rows. In the CentOS and Fedora notes the folder does include it.
        row("openSUSE", "Factory" + x,
            {fetch("http://@opensuse-download@/factory/repo/oss/boot/" + a + "/loader/linux", "kernel"),
             fetch("http://@opensuse-download@/factory/repo/oss/boot/" + a + "/loader/initrd", "initrd"),
             note(networkNote("opensuse-download", "/factory/repo/oss")), options("splash=silent showopts")});
    }
    // The file name has the release word in lower case: key "XP-LiveCD-2.0" gives
    // "ophcrack-xp-livecd-2.0.iso". BackTrack's rows, in contrast, expect the capitals to be kept.
    row("Ophcrack", "XP-LiveCD-2.0",
        {fetch("http://@sourceforge-download@/ophcrack/ophcrack-xp-livecd-2.0.iso", "image"), unpack});
    row("Ophcrack", "Vista-LiveCD-2.0",
        {fetch("http://@sourceforge-download@/ophcrack/ophcrack-vista-livecd-2.0.iso", "image"), unpack});
    // The release decides the shape of the recipe. 2.1 fetches a kernel and an initrd and sets
    // boot options, while Latest below fetches one image and unpacks it.
    row("Parted Magic", "2.1_Live",
        {fetch("http://@sourceforge-download@/sourceforge/mavo/partedmagic-2.1-kernel", "kernel"),
         fetch("http://@sourceforge-download@/sourceforge/mavo/partedmagic-2.1-initrd", "initrd"),
         options("noapic root=/dev/ram0 init=/linuxrc ramdisk_size=200000 keymap=us liveusb vga=791 quiet toram")});
    row("Parted Magic", "Latest_Live", {fetch("http://@partedmagic-web@/partedmagic-latest.iso", "image"), unpack});
    // The patterns go from loose to narrow: an .iso file, then a name with "puppy-" and a digit,
    // then one with "puppy-4". The release word "Latest" plays no part in them.
    row("Puppy Linux", "Latest_Live",
        {search({"ftp://@public-mirror-g@/pub/linux/distributions/puppylinux/",
                 "http://@public-mirror-b@/pub/linux/distributions/puppylinux/",
                 "ftp://@public-mirror-h@/ftp/pub/os/Linux/distr/puppylinux/",
                 "http://@public-mirror-h@/ftp/pub/os/Linux/distr/puppylinux/"},
                61440000, 1048576000, {".iso$", "^puppy-\\d{1,}\\S{1,}.iso$", "^puppy-4\\S{1,}.iso$"}),
         found("image"), unpack});
    const QStringList sabayon = {"http://@sabayon-download@/iso/",
                                 "http://@public-mirror-f@/pub/SabayonLinux/iso/",
                                 "http://@sabayon-mirror-3@/sabayonlinux/iso/",
                                 "http://@public-mirror-b@/pub/linux/distributions/sabayonlinux/",
                                 "http://@public-mirror-h@/pub/os/Linux/distr/sabayonlinux/iso/",
                                 "http://@sabayon-mirror-6@/pub/SabayonLinux/iso/",
                                 "http://@sabayon-mirror-7@/mirrors/sabayonlinux/iso/",
                                 "http://@sabayon-mirror-8@/pub/sabayon/iso/",
                                 "http://@sabayon-mirror-9@/pub/linux/distributions/sabayon/iso/"};
    for (const char *v : {"5.1", "5.2"}) {
        for (const bool x64 : {false, true}) {
            // Short names for the pieces of the patterns: release, architecture word and common
            // beginning. The 64-bit word is "amd64" and the 32-bit one "x86", not "i386".
            const QString V = v, A = x64 ? "amd64" : "x86", L = "^Sabayon\\S{0,}Linux\\S{0,}";
            // Eight patterns, from any .iso to one with both release and architecture. A doubled
            // "\S{0,}" matches the same names as a single one, but the plan is compared as text,
            // so it has to stay. For 5.1 on 64 bits the last pattern contains "5.1", then the
            // doubled part, then "amd64".
            row("Sabayon Linux", V + (x64 ? "_x64" : ""),
                {search(sabayon, 61440000, 2147483647,
                        {".iso$", L + ".iso$", L + A + "\\S{0,}.iso$", L + V + "\\S{0,}.iso$",
                         "^Sabayon\\S{0,}Linux\\S{0,1}" + V + "\\S{0,}.iso$", L + V + "\\S{0,}\\S{0,}.iso$",
                         L + V + "\\S{0,}" + A + "\\S{0,}.iso$", L + V + "\\S{0,}\\S{0,}" + A + "\\S{0,}.iso$"}),
                 found("image"), unpack});
        }
    }
    // Salix: every key written out with the file it names.
    const struct
    {
        // An address beginning with "/" is a path on the SourceForge host; one beginning with "L"
        // is a path on the host of the latest builds. The names are not regular: the 64-bit live
        // image of 13.37 ends in "-64", the latest ones say "salixlive64", and "13.1.2" lies in
        // folder "13.1".
        const char *key, *address;
    } salix[] = {
        {"13.0.2a_HdMedia", "/salix/13.0/salix-13.0.2a.iso"},
        {"13.0.2a_HdMedia_x64", "/salix/13.0/salix64-13.0.2a.iso"},
        {"13.1.2_HdMedia_Fluxbox", "/salix/13.1/salix-fluxbox-13.1.2.iso"},
        {"13.1.2_HdMedia_Fluxbox_x64", "/salix/13.1/salix64-fluxbox-13.1.2.iso"},
        {"13.1.2_HdMedia_KDE", "/salix/13.1/salix-kde-13.1.2.iso"},
        {"13.1.2_HdMedia_KDE_x64", "/salix/13.1/salix64-kde-13.1.2.iso"},
        {"13.1.2_HdMedia_LXDE", "/salix/13.1/salix-lxde-13.1.2.iso"},
        {"13.1.2_HdMedia_LXDE_x64", "/salix/13.1/salix64-lxde-13.1.2.iso"},
        {"13.1.2_HdMedia_Xfce", "/salix/13.1/salix-xfce-13.1.2.iso"},
        {"13.1.2_HdMedia_Xfce_x64", "/salix/13.1/salix64-xfce-13.1.2.iso"},
        {"13.37_HdMedia_Fluxbox", "/salix/13.37/salix-fluxbox-13.37.iso"},
        {"13.37_HdMedia_Fluxbox_x64", "/salix/13.37/salix64-fluxbox-13.37.iso"},
        {"13.37_HdMedia_KDE", "/salix/13.37/salix-kde-13.37.iso"},
        {"13.37_HdMedia_KDE_x64", "/salix/13.37/salix64-kde-13.37.iso"},
        {"13.37_HdMedia_LXDE", "/salix/13.37/salix-lxde-13.37.iso"},
        {"13.37_HdMedia_LXDE_x64", "/salix/13.37/salix64-lxde-13.37.iso"},
        {"13.37_HdMedia_Ratpoison", "/salix/13.37/salix-ratpoison-13.37.iso"},
        {"13.37_HdMedia_Ratpoison_x64", "/salix/13.37/salix64-ratpoison-13.37.iso"},
        {"13.37_HdMedia_Xfce", "/salix/13.37/salix-xfce-13.37.iso"},
        {"13.37_HdMedia_Xfce_x64", "/salix/13.37/salix64-xfce-13.37.iso"},
        {"13.37_Live_Xfce", "/salix/13.37/salixlive-xfce-13.37-32.iso"},
        {"13.37_Live_Xfce_x64", "/salix/13.37/salixlive-xfce-13.37-64.iso"},
        {"Latest_HdMedia_Fluxbox", "L/i486/salix-fluxbox.iso"},
        {"Latest_HdMedia_Fluxbox_x64", "L/x86_64/salix64-fluxbox.iso"},
        {"Latest_HdMedia_KDE", "L/i486/salix-kde.iso"},
        {"Latest_HdMedia_KDE_x64", "L/x86_64/salix64-kde.iso"},
        {"Latest_HdMedia_LXDE", "L/i486/salix-lxde.iso"},
        {"Latest_HdMedia_LXDE_x64", "L/x86_64/salix64-lxde.iso"},
        {"Latest_HdMedia_Ratpoison", "L/i486/salix-ratpoison.iso"},
        {"Latest_HdMedia_Ratpoison_x64", "L/x86_64/salix64-ratpoison.iso"},
        {"Latest_HdMedia_Xfce", "L/i486/salix-xfce.iso"},
        {"Latest_HdMedia_Xfce_x64", "L/x86_64/salix64-xfce.iso"},
        {"Latest_Live_Fluxbox", "L/i486/salixlive-fluxbox.iso"},
        {"Latest_Live_Fluxbox_x64", "L/x86_64/salixlive64-fluxbox.iso"},
        {"Latest_Live_KDE", "L/i486/salixlive-kde.iso"},
        {"Latest_Live_KDE_x64", "L/x86_64/salixlive64-kde.iso"},
        {"Latest_Live_LXDE", "L/i486/salixlive-lxde.iso"},
        {"Latest_Live_LXDE_x64", "L/x86_64/salixlive64-lxde.iso"},
        {"Latest_Live_Ratpoison", "L/i486/salixlive-ratpoison.iso"},
        {"Latest_Live_Ratpoison_x64", "L/x86_64/salixlive64-ratpoison.iso"},
        {"Latest_Live_Xfce", "L/i486/salixlive-xfce.iso"},
        {"Latest_Live_Xfce_x64", "L/x86_64/salixlive64-xfce.iso"},
    };
    for (const auto &k : salix) {
        const QString a = k.address;
        row("Salix", k.key,
            {fetch(a.startsWith("L") ? "http://@salix-latest@" + a.mid(1) : "http://@sourceforge-download@" + a,
                   "image"),
             unpack});
    }
    row("Slax", "Latest_Live", {fetch("http://@slax-web@/get_slax.php?download=iso", "image"), unpack});
    // The address needs the word in lower case and the key needs a capital, so the key is built
    // from the word: "stable" gives "Stable_Live", while the directory stays "/iso/stable/".
    for (const char *r : {"stable", "cooking"})
        row("SliTaz", QString(r).replace(0, 1, QString(r).at(0).toUpper()) + "_Live",
            {search({QString("http://@slitaz-mirror@/iso/%1/").arg(r)}, 3072000, 1048576000,
                    {"^slitaz", ".iso$", "^slitaz-\\S{1,}.iso$"}),
             found("image"), unpack});
    // The smallest minimum in the table, 16384. It has to be stated, since the default of fetch()
    // is 32 times larger.
    row("Smart Boot Manager", "3.7",
        {memdisk, fetch("http://@sourceforge-download@/sourceforge/mavo/sbm-3.7.img.gz", "initrd", 16384)});
    row("Super Grub Disk", "Latest", {memdisk, fetch("http://@mavo-web@/sgd-latest.img", "initrd")});
    row("Super OS", "Latest_Live", {fetch("http://@superos-web@/download/os", "image"), unpack});

    // ---- the Ubuntu family, xPUD and Zenwalk ----
    const struct
    {
        // The name is what the planner is asked for; the word is its lower-case form, used in
        // folders and file patterns.
        const char *name, *word;
    } family[] = {{"Ubuntu", "ubuntu"}, {"Kubuntu", "kubuntu"}, {"Lubuntu", "lubuntu"}, {"Xubuntu", "xubuntu"}};
    const struct
    {
        // The install addresses use the code name and the live searches use the number, so a row
        // needs both.
        const char *release, *codename;
    } releases[] = {{"12.04", "precise"}, {"14.04", "trusty"}, {"15.10", "wily"}, {"16.04", "xenial"}};
    const QString ubuntuNote =
        "\n*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on "
        "the root directory of your hard drive or USB drive. These can be obtained from @ubuntu-cdimage@";
    // Each of the four names gets 26 rows: four releases on two architectures with three kinds
    // each, plus two daily images.
    for (const auto &f : family) {
        const QString name = f.name, w = f.word;
        for (const auto &r : releases) {
            for (const bool x64 : {false, true}) {
                const QString a = x64 ? "amd64" : "i386", x = x64 ? "_x64" : "", rel = r.release;
                // The host and path are the same for all four names; the family word does not
                // occur. "Kubuntu" and "Ubuntu" rows for 14.04 therefore expect identical
                // installer files under "dists/trusty".
                const QString base =
                    QString("http://@ubuntu-archive@/ubuntu/dists/%1/main/installer-%2/current/images/")
                        .arg(r.codename, a);
                // As with Debian, the architecture occurs twice in the net-boot path, in
                // "installer-amd64" and again in "ubuntu-installer/amd64".
                row(name, rel + "_NetInstall" + x,
                    {fetch(base + "netboot/ubuntu-installer/" + a + "/linux", "kernel"),
                     fetch(base + "netboot/ubuntu-installer/" + a + "/initrd.gz", "initrd")});
                row(name, rel + "_HdMedia" + x,
                    {fetch(base + "hd-media/vmlinuz", "kernel"), fetch(base + "hd-media/initrd.gz", "initrd"),
                     note(ubuntuNote)});
                // Ubuntu searches eight places and the other names a single folder of their own.
                // The ".pool/" entry does not contain the release, so there just the last two
                // patterns, which include the number, relate a file to it.
                const QStringList live = name == "Ubuntu"
                    ? QStringList{"http://@ubuntu-releases@/" + rel,
                                  "http://@ubuntu-releases@/releases/" + rel,
                                  "ftp://@ubuntu-releases@/releases/.pool/",
                                  "http://@ubuntu-mirror-1@/ubuntu/" + rel,
                                  "http://@ubuntu-mirror-2@/linux/ubuntu-releases/" + rel,
                                  "http://@ubuntu-mirror-3@/pub/ubuntu-releases/" + rel,
                                  "http://@ubuntu-mirror-4@/linux_distributions/ubuntu/" + rel,
                                  "http://@ubuntu-mirror-5@/" + rel}
                    : QStringList{"http://@ubuntu-cdimage@/" + w + "/releases/" + rel + "/release"};
                // The upper bound lets the 1.2-1.5 GB desktop images through
                // the FTP pool's listing.
                row(name, rel + "_Live" + x,
                    {search(live, 524288000, 2147483647,
                            {".iso$", a + ".iso$", "desktop-" + a + ".iso$", "desktop-" + a + ".iso$",
                             w + "\\S{0,}" + rel + "\\S{0,}desktop\\S{0,}" + a + "\\S{0,}.iso$",
                             w + "-" + rel + "\\S{0,}-desktop-" + a + ".iso$"}),
                     found("image"), unpack});
            }
        }
        for (const bool x64 : {false, true}) {
            const QString a = x64 ? "amd64" : "i386";
            // Ubuntu's daily folder lies at the top of the host, the others below their word:
            // "/daily-live/current/" against "/kubuntu/daily-live/current/". The size range is the
            // wider-starting one, 61440000 to 1048576000, not that of the release images.
            row(name, x64 ? "Daily_Live_x64" : "Daily_Live",
                {search({"http://@ubuntu-cdimage@" + QString(name == "Ubuntu" ? "" : "/" + w) + "/daily-live/current/"},
                        61440000, 1048576000, {".iso$", "desktop\\S{0,}.iso$", "desktop-" + a + ".iso$"}),
                 found("image"), unpack});
        }
    }
    // The release word selects one of two fixed addresses and is not inserted into it: Stable
    // takes the "iso" page and Unstable the "snapshot" page.
    row("xPUD", "Stable_Live", {fetch("http://@xpud-web@/xpud-latest-iso.php", "image"), unpack});
    row("xPUD", "Unstable_Live", {fetch("http://@xpud-web@/xpud-latest-snapshot.php", "image"), unpack});
    row("Zenwalk", "5.2", {fetch("ftp://@zenwalk-mirror@/pub/linux/zenlive/zenwalk-live-5.2.iso", "image"), unpack});
}

void TestRecipePlans::catalogueKeys()
{
    QFETCH(QString, distribution);
    QFETCH(QString, key);
    QFETCH(QStringList, plan);
    // Compares the complete list, so a missing, extra or moved step fails as much as a wrong
    // address.
    QCOMPARE(render(planRecipe(inputFor(distribution, key))), plan);
}

// Every key that the catalogue offers for these distributions has a row above.
void TestRecipePlans::everyKeyHasARow()
{
    // The planner's own list of names decides which catalogue entries are looked at; entries it
    // does not name are skipped and not counted.
    const QStringList covered = recipeDistributions();
    int keys = 0;
    for (const CatalogueEntry &e : builtInCatalogue()) {
        if (!covered.contains(e.name))
            continue;
        for (const QString &k : e.versions) {
            ++keys;
            // A match alone is not enough: a known name with an unknown release word can match and
            // still download nothing, as wordRewrites() shows for xPUD. Hence both conditions
            // below.
            const RecipePlan p = planRecipe(inputFor(e.name, k));
            QVERIFY2(p.matched && p.downloads(), qPrintable(e.name + " " + k));
        }
    }
    // The fixed counts tie the catalogue to the table above, which has 42 names and 252 rows. A
    // key added to the catalogue makes this fail until the number is raised, and its row belongs
    // in the table at the same time.
    QCOMPARE(covered.size(), 42);
    QCOMPARE(keys, 252);
}

// The Ubuntu code names, newest first: "16.10" is never read as "6.10";
// only the release number inside a longer word is replaced.  xPUD compares
// its release words exactly: any other word starts no download.
void TestRecipePlans::wordRewrites()
{
    QCOMPARE(
        render(planRecipe(inputFor("Ubuntu", "16.10_NetInstall"))).at(0),
        fetch(
            "http://@ubuntu-archive@/ubuntu/dists/yakkety/main/installer-i386/current/images/netboot/ubuntu-installer/i386/linux",
            "kernel"));
    // The letters around the number stay: "x6.06y" becomes "xdappery", with "6.06" alone exchanged
    // for "dapper".
    QCOMPARE(render(planRecipe(inputFor("Ubuntu", "x6.06y_HdMedia"))).at(0),
             fetch("http://@ubuntu-archive@/ubuntu/dists/xdappery/main/installer-i386/current/images/hd-media/vmlinuz",
                   "kernel"));
    // The three words differ from the accepted ones by a digit at the end, by a blank in front and
    // by being another word altogether.
    for (const char *word : {"Stable2_Live", " stable_Live", "testing_Live"}) {
        const RecipePlan p = planRecipe(inputFor("xPUD", word));
        // The name is known, so the plan counts as matched; it is the missing download that marks
        // the unknown release word.
        QVERIFY(p.matched);
        QVERIFY2(!p.downloads(), word);
    }
}

void TestRecipePlans::unknownNameHasNoRecipe()
{
    // A different case, a blank at the end, an empty name and a custom build name. The key is one
    // that Ubuntu has, so the name is what keeps the plan from matching. "Distro Name 1" gets a
    // plan in customBuilds(), where the custom build fields are filled in.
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
        // With two lines for one role, hosts() would use the first, as its replace leaves nothing
        // for the second to find.
        QVERIFY2(!roles.contains(line.first), qPrintable(line.first));
        roles.insert(line.first);
        QVERIFY2(QRegExp("[a-z0-9.-]+(/[A-Za-z0-9._/-]+)?").exactMatch(line.second), qPrintable(line.second));
    }
}

// Runs lrelease on a .ts file from the test data and returns the path of the .qm file, or an empty
// string on failure. It needs a valid qmDir, which customBuilds() checks before calling. Both KVL_
// macros have to be string literals from the build.
QString TestRecipePlans::compile(const QString &tsName)
{
    const QString qm = qmDir.filePath(QString(tsName).replace(".ts", ".qm"));
    QProcess p;
    p.start(QStringLiteral(KVL_LRELEASE), {"-silent", QStringLiteral(KVL_TEST_DATA "/") + tsName, "-qm", qm});
    // waitForFinished() also returns false when the program cannot be started or takes longer than
    // 30 seconds. The exit code is read after that check, and the output file must exist too.
    if (!p.waitForFinished(30000) || p.exitCode() != 0 || !QFile::exists(qm))
        return QString();
    return qm;
}

// Each row names the translation file to install, because the custom build texts come from it. The
// rows for "custom-switch.ts" expect the texts as they stand in the source, and those for
// "custom-recipes.ts" mostly expect translated ones.
void TestRecipePlans::customBuilds_data()
{
    // The name columns are of type QString although the rows stream plain literals: Qt Test stores
    // a streamed character string as a QString. Names with accented letters are converted from
    // UTF-8 explicitly.
    QTest::addColumn<QString>("ts");
    QTest::addColumn<QString>("distribution");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("plan");

    // Untranslated: the address key itself, "amd64" and "i386".
    QTest::newRow("untranslated 1")
        << "custom-switch.ts"
        << "Distro Name 1"
        << "distro1version-1.0"
        << QStringList{
               fetch("http://download.distro1.example/distro-release-distro1version-1.0/distro-architecturei386.iso",
                     "image"),
               unpack};
    // The "_Live" and "_x64" markers are gone from the address: the release word is
    // "someotherversion1-1", and the 64-bit marker shows up as "amd64".
    QTest::newRow("untranslated 1 x64")
        << "custom-switch.ts"
        << "Distro Name 1"
        << "someotherversion1-1_Live_x64"
        << QStringList{
               fetch("http://download.distro1.example/distro-release-someotherversion1-1/distro-architectureamd64.iso",
                     "image"),
               unpack};
    // The release word is put into lower case, so key "V9" asks for "distro-release-v9".
    QTest::newRow("untranslated 9")
        << "custom-switch.ts"
        << "Distro Name 9"
        << "V9"
        << QStringList{fetch("http://download.distro9.example/distro-release-v9/distro-architecturei386.iso", "image"),
                       unpack};
    // A custom build does not fall back to the catalogue recipes: Debian with this key has a plan
    // in catalogueKeys_data(), but none here.
    QTest::newRow("untranslated, catalogue name") << "custom-switch.ts"
                                                  << "Debian"
                                                  << "Stable_NetInstall" << QStringList{"no recipe"};
    // Translated: an "img" format makes a floppy recipe, "IMG" and "image"
    // do not; an empty "i386" translation keeps "i386"; a "%" in the
    // translated address or the release word stays as it is.
    QTest::newRow("image, translated arch")
        << "custom-recipes.ts" << QString::fromUtf8("Dístro Ünö") << "2.0_x64"
        << QStringList{fetch("http://get.example/uno/2.0/uno-x86-64.iso?x=100%25", "image"), unpack};
    QTest::newRow("image, empty i386 translation")
        << "custom-recipes.ts" << QString::fromUtf8("Dístro Ünö") << "2.0"
        << QStringList{fetch("http://get.example/uno/2.0/uno-i386.iso?x=100%25", "image"), unpack};
    // The key "A%2B" becomes "a%2b" in the address. If release and architecture were filled in one
    // after the other, the second step would take this "%2" for its placeholder and give "ai386b".
    QTest::newRow("release word with %2")
        << "custom-recipes.ts" << QString::fromUtf8("Dístro Ünö") << "A%2B"
        << QStringList{fetch("http://get.example/uno/a%2b/uno-i386.iso?x=100%25", "image"), unpack};
    // The steps follow the floppy recipes of the catalogue: memdisk, then the image as the initrd,
    // with nothing to unpack.
    QTest::newRow("floppy-img") << "custom-recipes.ts"
                                << "Floppy Three"
                                << "3.1"
                                << QStringList{memdisk, fetch("http://get.example/three/3.1/boot-i386.img", "initrd")};
    QTest::newRow("format IMG") << "custom-recipes.ts"
                                << "Upper Four"
                                << "4" << QStringList{fetch("http://get.example/four-4.iso", "image"), unpack};
    QTest::newRow("format image") << "custom-recipes.ts"
                                  << "Image Five"
                                  << "5" << QStringList{fetch("http://get.example/five-5.iso", "image"), unpack};
    // "%1" and "%3" without "%2": the two lowest placeholders take the
    // release and the architecture word.
    QTest::newRow("placeholders 1 and 3")
        << "custom-recipes.ts"
        << "Six Skips Two"
        << "6.0_x64" << QStringList{fetch("http://get.example/six/6.0/six-x86-64.iso", "image"), unpack};
    // This entry keeps its source name and address although the same file translates others, so
    // translated and untranslated entries can be mixed.
    QTest::newRow("untranslated entry 2 name")
        << "custom-recipes.ts"
        << "Distro Name 2"
        << "1"
        << QStringList{fetch("http://download.distro2.example/distro-release-1/distro-architecturei386.iso", "image"),
                       unpack};
    // Elive has a recipe in the catalogue but is not among the custom entries of this file, so it
    // has no plan in a custom build.
    QTest::newRow("name of no entry") << "custom-recipes.ts"
                                      << "Elive"
                                      << "Stable_Live" << QStringList{"no recipe"};
}

void TestRecipePlans::customBuilds()
{
    QFETCH(QString, ts);
    QFETCH(QString, distribution);
    QFETCH(QString, key);
    QFETCH(QStringList, plan);
    // Checked here because compile() writes into this directory; without it the failure would look
    // like one of lrelease.
    QVERIFY(qmDir.isValid());
    const QString qm = compile(ts);
    QVERIFY2(!qm.isEmpty(), "lrelease could not compile the translation");
    QTranslator translator;
    QVERIFY(translator.load(qm));
    // The .ts file reaches the planner's input through this translator alone, so it has to be
    // installed before the custom build values are fetched below.
    QCoreApplication::installTranslator(&translator);
    RecipeInput in = inputFor(distribution, key);
    in.customBuild = customBuildEnabled();
    // Makes sure the row really tests a custom build. Otherwise the plan would come from the wrong
    // branch and the compare would fail for a misleading reason.
    QVERIFY(in.customBuild);
    in.custom = translatedCustomBuildTexts();
    const QStringList got = render(planRecipe(in));
    // Taken out before the compare, because a failing QCOMPARE leaves the function at once. The
    // next row then starts without this row's texts.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(got, plan);
}

// Creates the application object that installTranslator() needs and runs the slots. The class is
// declared in this source file, so its moc output has to be included here.
QTEST_MAIN(TestRecipePlans)
#include "test_recipeplans.moc"
