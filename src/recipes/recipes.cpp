// The recipe table of the catalogue distributions and the pure function that
// turns a distribution, a version key and the custom-build texts into a plan.
//
// Templates name their servers by role ("@role@", resolved through the host
// table) and may join words in without any placeholder scan ("@RELEASE@",
// "@ARCH@"); "%1" and "%2" are filled with QString::arg, two placeholders
// always in one pass, so that a value is never searched for placeholders.
#include "recipes/recipes.h"

#include "catalogue/catalogue.h"

#include <QCoreApplication>
#include <QSet>

namespace {

// Names the value a numbered placeholder takes. None means that the slot is unused, and
// fillPlaceholders finds the number of values by looking for the last slot that isn't None, so a
// template lists its words without gaps, starting from the first.
enum class Word { None, Release, Version, Arch, Series, Edition };

// A template and the words for its "%1" to "%4".
struct TextTemplate
{
    // Server roles and "@RELEASE@"-style words in this text are resolved by joinPieces first, and
    // the numbered placeholders are filled afterwards from the four slots below.
    QString text;
    // The slots give the values in placeholder order, not in order of appearance. A Salix live
    // address reads "salixlive-%4-%2-%3" and lists Series, Release, Arch, Edition, so the edition
    // comes first in the file name although it is the fourth word.
    Word first = Word::None;
    Word second = Word::None;
    Word third = Word::None;
    Word fourth = Word::None;
};

// The words of one run of a recipe.
struct Words
{
    // The version key in lower case, as planRecipe makes it, and possibly rewritten later by a
    // prepare function or a branch hook. When::ReleaseIs compares against this word.
    QString release;
    // The version key with its case kept, for servers whose paths depend on it: the key "5R3"
    // gives the release "5r3" but the version "5R3". The hooks in the table leave it alone.
    QString version;
    // Comes from the recipe's arch64 or arch32 text and may be empty. An empty word still replaces
    // its placeholder, so a file name simply loses that part.
    QString arch;
    // Empty until one of the Salix hooks sets it, so a template that uses Word::Series needs such
    // a hook on its branch.
    QString series;
    // Set by salixEdition before a branch is chosen, because Branch::requiredEdition is tested
    // against it. It stays empty for recipes without that prepare function.
    QString edition;

    // The switch has no default, so that a compiler can warn when a new Word is added without a
    // case here. None falls out of the switch and gives a null string.
    QString valueOf(Word w) const
    {
        switch (w) {
        case Word::Release:
            return release;
        case Word::Version:
            return version;
        case Word::Arch:
            return arch;
        case Word::Series:
            return series;
        case Word::Edition:
            return edition;
        case Word::None:
            break;
        }
        return QString();
    }
};

// A hook of a recipe that rewrites its words.
typedef void (*WordHook)(Words &words, const RecipeInput &input);

// The step of a recipe row, before its words are known.
struct StepTemplate
{
    // A step can't be made without its kind, since this is the sole constructor besides the
    // copying ones. Being explicit, it also keeps a bare kind from turning into a step in a "+"
    // expression; such steps go through plainStep.
    explicit StepTemplate(RecipeStep::Kind k)
        : kind(k)
    {
    }
    // Decides which of the fields below makeStep reads. The fields that belong to another kind
    // keep their defaults and are ignored.
    RecipeStep::Kind kind;
    QList<TextTemplate> directories;  // Search
    // Both bounds are 64-bit because a table row may go past the 32-bit range, as the Fedora live
    // search does with 2233125376. makeStep hands them on unchanged.
    qint64 lowerBound = 0;
    qint64 upperBound = 0;
    QStringList patterns;      // Search, joined with "@ARCH@" and "@RELEASE@"
    TextTemplate address{""};  // Fetch (empty text: the search's result)
    RecipeDestination destination = RecipeDestination::RunImage;
    // Wider than what the run uses: runDistributionRecipe casts the value to int before the
    // download, so a row must keep it within the int range.
    qint64 minimumSize = 524288;
    TextTemplate text{""};  // Note (translated), Options
};

// The main test of a branch, evaluated in branchHolds. Live, HdMedia and NetInstall read flags of
// the input, while ReleaseIs reads the release word, which is in lower case by then; its literal
// in the table must therefore be lower case too.
enum class When { Always, Live, HdMedia, NetInstall, ReleaseIs, NotLive };

// Which version keys a branch takes besides its When test.
enum class LiveKeys { Either, OnlyLive, OnlyOthers };

// One alternative of a recipe. It is taken when its liveKeys, requiredEdition and when tests all
// hold, and all three look at the words as they are before the branch's own hook runs.
struct Branch
{
    When when = When::Always;
    // This and requiredEdition are read as C strings without a null check, so "no value" is
    // written as "" and not as nullptr.
    const char *release = "";  // When::ReleaseIs: the release word, compared exactly
    QList<StepTemplate> steps;
    WordHook hook = nullptr;               // rewrites the words once the branch is chosen
    const char *requiredEdition = "";      // when set, the edition word must equal it
    LiveKeys liveKeys = LiveKeys::Either;  // live keys, other keys, or either
};

// One row of the table. The rows are brace-initialised by position, so the order of these fields
// is part of the table's format: moving one means changing the rows. A row without a prepare
// function simply ends after its branches.
struct Recipe
{
    // Compared with the chosen distribution exactly, including case. Names must differ from row to
    // row, since planRecipe doesn't stop at the first match and would append the steps of both
    // rows.
    const char *name;
    // Selected by the x64 flag of the input. The spelling follows each server's own file names,
    // hence "x86_64", "amd64", "64" or, for FreeBSD, "-x64" with its dash, which disappears along
    // with the word in the 32-bit name.
    const char *arch64;  // architecture words, "" when the recipe has none
    const char *arch32;
    QList<Branch> branches;      // the first whose test holds runs
    WordHook prepare = nullptr;  // rewrites the words before a branch is chosen
};

// 512 KiB (512 × 1024). A row for a smaller file has to pass its own minimum, as Gujin does with
// 81920 and Smart Boot Manager with 16384. StepTemplate::minimumSize repeats the same number as
// its default, so the two should change together.
const qint64 defaultMinimum = 524288;

// ---- the four shapes --------------------------------------------------------

StepTemplate fetchStep(TextTemplate address, RecipeDestination destination, qint64 minimum = defaultMinimum)
{
    StepTemplate s(RecipeStep::Fetch);
    s.address = address;
    s.destination = destination;
    s.minimumSize = minimum;
    return s;
}

// The patterns are kept as raw text here. makeStep later joins "@ARCH@", "@RELEASE@" and
// "@VERSION@" into them but fills no numbered placeholders, so a pattern can't use "%1".
StepTemplate searchStep(QList<TextTemplate> directories, qint64 lower, qint64 upper, QStringList patterns)
{
    StepTemplate s(RecipeStep::Search);
    s.directories = directories;
    s.lowerBound = lower;
    s.upperBound = upper;
    s.patterns = patterns;
    return s;
}

// For the kinds that need no address or search data. Note and Options pass their text; Unpack,
// Memdisk and IncludeSymlinks leave it empty.
StepTemplate plainStep(RecipeStep::Kind kind, TextTemplate text = TextTemplate{""})
{
    StepTemplate s(kind);
    s.text = text;
    return s;
}

// For a whole disc image. The run unpacks the run image file, so the fetch has to go to RunImage
// and come before Unpack. If the download failed, runDistributionRecipe skips the unpacking.
QList<StepTemplate> imageRecipe(TextTemplate address)
{
    return {fetchStep(address, RecipeDestination::RunImage), plainStep(RecipeStep::Unpack)};
}

// Like imageRecipe, but the address isn't known in advance. The empty fetch address means "use
// what the last search found", so the search must stand directly ahead of its fetch: a second
// search would overwrite the result.
QList<StepTemplate> mirrorSearchRecipe(QList<TextTemplate> directories, qint64 lower, qint64 upper,
                                       QStringList patterns)
{
    return {searchStep(directories, lower, upper, patterns), fetchStep(TextTemplate{""}, RecipeDestination::RunImage),
            plainStep(RecipeStep::Unpack)};
}

// Both files are used as downloaded, so no Unpack step follows. Each goes to its own destination,
// and the kernel is fetched first.
QList<StepTemplate> kernelAndInitrdRecipe(TextTemplate kernel, TextTemplate initrd)
{
    return {fetchStep(kernel, RecipeDestination::KernelFile), fetchStep(initrd, RecipeDestination::InitrdFile)};
}

// Memdisk takes the place of the kernel and receives the floppy image as its initrd, which is why
// the image is fetched to InitrdFile. Memdisk comes first because a failure to place it abandons
// the run, and then nothing has been downloaded in vain.
QList<StepTemplate> floppyRecipe(TextTemplate image, qint64 minimum)
{
    return {plainStep(RecipeStep::Memdisk), fetchStep(image, RecipeDestination::InitrdFile, minimum)};
}

// Lets a row append a note or options to one of the shapes above. The list is taken by value, so
// the caller's list stays as it was. Joining two lists, as the Dr.Web row does, uses QList's own
// operator instead.
QList<StepTemplate> operator+(QList<StepTemplate> a, const StepTemplate &b)
{
    a.append(b);
    return a;
}

// With the defaults a branch holds for every key, so a call with steps alone serves as the
// catch-all and belongs last in its recipe. The live-key restriction isn't a parameter;
// forLiveKeys adds it.
Branch branch(QList<StepTemplate> steps, When when = When::Always, const char *release = "", WordHook hook = nullptr,
              const char *requiredEdition = "")
{
    Branch b;
    b.when = when;
    b.release = release;
    b.steps = steps;
    b.hook = hook;
    b.requiredEdition = requiredEdition;
    return b;
}

// The network-install note, with its server and folder template in place.
QString networkInstallNote(const char *serverRole, const char *folder)
{
    // Both values go in with one call, so the folder's own "%1" and "%2" survive as placeholders
    // for fillPlaceholders. With "centos-mirror-1" and "/centos/%1/os/%2" the note asks for the
    // server '@centos-mirror-1@' and the folder '/centos/%1/os/%2'; makeStep resolves the role and
    // then the numbers.
    return QStringLiteral("\n*IMPORTANT* After rebooting, ignore any error messages and select back if prompted for a "
                          "CD, then go to the main menu, select the 'Start Installation' option, choose 'Network' as "
                          "the source, choose 'HTTP' as the protocol, enter '@%1@' when prompted for a server, and "
                          "enter '%2' when asked for the folder.")
        .arg(QLatin1String(serverRole), QLatin1String(folder));
}

// Here "%1" is the architecture, while in the release folder below "%1" is the release and "%2"
// the architecture. The words listed beside each note in the table have to follow that difference.
const char *const fedoraRawhideFolder = "/pub/fedora/linux/development/rawhide/Everything/%1/os";
const char *const fedoraReleaseFolder = "/pub/fedora/linux/releases/%1/Server/%2/os";
const char *const splashOptions = "splash=silent showopts";
// The largest signed 32-bit number, 2^31 - 1. It travels through the plan as an ordinary upper
// bound; no code here gives it a special meaning.
const qint64 noUpperLimit = 2147483647;
// A gzip-compressed boot-manager floppy is a few dozen KiB.
const qint64 smallFloppyMinimum = 16384;

// Frugalware's ten mirror directories: mirror sites A to D over FTP and HTTP,
// E and F over FTP only.
QList<TextTemplate> frugalwareDirectories()
{
    // The Frugalware recipe uses this list twice, once to search for the kernel and once for the
    // initrd. The release is joined in with "@RELEASE@", so the entries need no word slots, and
    // "@frugalware-domain@" is a host role used as a folder name inside the path.
    return {{"ftp://@frugalware-a@/distro/frugalware/frugalware-@RELEASE@/boot/"},
            {"http://@frugalware-a@/distro/frugalware/frugalware-@RELEASE@/boot/"},
            {"ftp://@frugalware-b@/pub/linux/frugalware/frugalware-@RELEASE@/boot/"},
            {"http://@frugalware-b@/pub/linux/frugalware/frugalware-@RELEASE@/boot/"},
            {"ftp://@frugalware-c@/mirrors/@frugalware-domain@/pub/frugalware/frugalware-@RELEASE@/boot/"},
            {"http://@frugalware-c@/mirrors/@frugalware-domain@/pub/frugalware/frugalware-@RELEASE@/boot/"},
            {"ftp://@frugalware-d@/pub/linux/distributions/frugalware/frugalware-@RELEASE@/boot/"},
            {"http://@frugalware-d@/pub/linux/distributions/frugalware/frugalware-@RELEASE@/boot/"},
            {"ftp://@frugalware-e@/frugalware/pub/frugalware/frugalware-@RELEASE@/boot/"},
            {"ftp://@frugalware-f@/mirrors/frugalware/pub/frugalware/frugalware-@RELEASE@/boot/"}};
}

// ---- word hooks -------------------------------------------------------------

// Ubuntu's release numbers as the code names of its installer paths, newest
// first, so that "16.10" becomes "yakkety" before "6.10" could match in it.
void ubuntuCodeNames(Words &w, const RecipeInput &)
{
    // This hook runs after the branch is chosen and just for the two installer branches, so
    // "daily" and the live directories still see the plain number. For example "14.04" becomes
    // "trusty", which gives "dists/trusty/main/installer-amd64".
    static const char *const names[][2] = {
        {"16.10", "yakkety"}, {"16.04", "xenial"},  {"15.10", "wily"},     {"15.04", "vivid"},   {"14.10", "utopic"},
        {"14.04", "trusty"},  {"13.10", "saucy"},   {"13.04", "raring"},   {"12.10", "quantal"}, {"12.04", "precise"},
        {"11.10", "oneiric"}, {"11.04", "natty"},   {"10.10", "maverick"}, {"10.04", "lucid"},   {"9.10", "karmic"},
        {"9.04", "jaunty"},   {"8.10", "intrepid"}, {"8.04", "hardy"},     {"7.10", "gutsy"},    {"7.04", "feisty"},
        {"6.10", "edgy"},     {"6.06", "dapper"},
    };
    // Every row is tried without stopping at a hit. That does no harm, as a code name holds no
    // digits that a later row could match. A release without a row here goes into the path
    // unchanged.
    for (const auto &row : names)
        w.release.replace(QLatin1String(row[0]), QLatin1String(row[1]));
}

// Salix: the edition suffix leaves the release word and becomes the edition
// word ("NONE" without one).
void salixEdition(Words &w, const RecipeInput &)
{
    // The suffixes are in lower case because the release word already is. This runs as the
    // recipe's prepare function: "latest_xfce" must be cut to "latest" before When::ReleaseIs can
    // match it, and the edition must be known before requiredEdition is tested.
    static const char *const editions[][2] = {
        {"_xfce", "xfce"}, {"_lxde", "lxde"}, {"_kde", "kde"}, {"_fluxbox", "fluxbox"}, {"_ratpoison", "ratpoison"},
    };
    // A word that no real suffix yields, so a branch can ask for "no edition" by requiring it. An
    // empty string wouldn't do, because an empty requiredEdition means that the test is switched
    // off.
    w.edition = QStringLiteral("NONE");
    for (const auto &e : editions) {
        if (w.release.contains(QLatin1String(e[0]))) {
            w.release.remove(QLatin1String(e[0]));
            w.edition = QLatin1String(e[1]);
            break;
        }
    }
}

// Salix latest builds: the series is the architecture's directory.
void salixLatestWords(Words &w, const RecipeInput &in)
{
    // The 64-bit key "latest_xfce" leads to "/x86_64/salix64-xfce.iso" and the 32-bit one to
    // "/i486/salix-xfce.iso". The architecture word is empty for 32 bits because those file names
    // carry no number.
    w.series = in.x64 ? QStringLiteral("x86_64") : QStringLiteral("i486");
    w.arch = in.x64 ? QStringLiteral("64") : QString();
}

// Salix releases: the series is the release's first two numbers.
void salixSeries(Words &w)
{
    // "14.0.1" gives the series "14.0", and "13" gives "13". Splitting an empty string still
    // returns one empty part, so at(0) is valid for any release.
    const QStringList parts = w.release.split(QLatin1Char('.'));
    w.series = parts.size() > 1 ? parts.at(0) + QLatin1Char('.') + parts.at(1) : parts.at(0);
}

// Live images name the architecture in both cases: 32-bit files carry "32", unlike the install
// images, where that part is missing. With "14.0.1_xfce" and x64 the address ends in
// "salix/14.0/salixlive-xfce-14.0.1-64.iso".
void salixLiveWords(Words &w, const RecipeInput &in)
{
    salixSeries(w);
    w.arch = in.x64 ? QStringLiteral("64") : QStringLiteral("32");
}

// Shared by the branches with and without an edition. "14.0.1" for 64 bits ends in
// "salix/14.0/salix64-14.0.1.iso", and "14.0.1_kde" in "salix/14.0/salix64-kde-14.0.1.iso"; for 32
// bits the "64" drops out.
void salixInstallWords(Words &w, const RecipeInput &in)
{
    salixSeries(w);
    w.arch = in.x64 ? QStringLiteral("64") : QString();
}

// Adds a second condition to a branch whose When slot is already taken. Salix needs this for
// "latest", where live and install keys share the release word but lead to different file names.
Branch forLiveKeys(Branch b, LiveKeys keys)
{
    b.liveKeys = keys;
    return b;
}

// Ubuntu and its three flavours: daily build, live search, hard-disk-media
// installer and network installer, tested in that order.
Recipe ubuntuFamily(const char *name, const QString &word, const char *dailyPath,
                    const QList<TextTemplate> &liveDirectories)
{
    // The role in this text is resolved to the host name alone, without a path prefix, since
    // makeStep joins notes with hostOnly set.
    const QString hdNote = QStringLiteral(
        "\n*IMPORTANT* Before rebooting, place an Ubuntu alternate (not desktop) install iso file on the root "
        "directory of your hard drive or USB drive. These can be obtained from @ubuntu-cdimage@");
    // Stays a template: "%1" is the release's code name and "%2" the architecture. The netboot
    // paths append a second "%2", which is fine because QString::arg replaces each occurrence of a
    // number.
    const QString base = QStringLiteral("http://@ubuntu-archive@/ubuntu/dists/%1/main/installer-%2/current/images/");
    // "daily" is tested first, so it wins even for a live key. There is no catch-all: a key that
    // isn't "daily" and has none of the three variants matches no branch, the plan stays without
    // steps, and the run reports a download failure.
    return {name,
            "amd64",
            "i386",
            {branch(mirrorSearchRecipe({{QStringLiteral("http://@ubuntu-cdimage@") + QLatin1String(dailyPath)}},
                                       61440000, 1048576000, {".iso$", "desktop\\S{0,}.iso$", "desktop-@ARCH@.iso$"}),
                    When::ReleaseIs, "daily"),
             branch(mirrorSearchRecipe(liveDirectories, 524288000, noUpperLimit,
                                       {".iso$", "@ARCH@.iso$", "desktop-@ARCH@.iso$", "desktop-@ARCH@.iso$",
                                        word + "\\S{0,}@RELEASE@\\S{0,}desktop\\S{0,}@ARCH@\\S{0,}.iso$",
                                        word + "-@RELEASE@\\S{0,}-desktop-@ARCH@.iso$"}),
                    When::Live),
             branch(kernelAndInitrdRecipe({base + "hd-media/vmlinuz", Word::Release, Word::Arch},
                                          {base + "hd-media/initrd.gz", Word::Release, Word::Arch})
                        + plainStep(RecipeStep::Note, {hdNote}),
                    When::HdMedia, "", ubuntuCodeNames),
             branch(kernelAndInitrdRecipe({base + "netboot/ubuntu-installer/%2/linux", Word::Release, Word::Arch},
                                          {base + "netboot/ubuntu-installer/%2/initrd.gz", Word::Release, Word::Arch}),
                    When::NetInstall, "", ubuntuCodeNames)}};
}

// The flavour is filled in at once, while "@RELEASE@" stays for joinPieces. No numbered
// placeholder is left afterwards, which is why the entry lists no words.
QList<TextTemplate> flavourLive(const char *flavour)
{
    return {{QStringLiteral("http://@ubuntu-cdimage@/%1/releases/@RELEASE@/release").arg(QLatin1String(flavour))}};
}

// ---- the table --------------------------------------------------------------

const QList<Recipe> &recipeTable()
{
    // Built once, on the first call, and then shared by reference. Host roles stay unresolved in
    // it and are looked up each time a plan is made. Within a recipe the specific branches must
    // stand before the catch-all, since the first that holds is taken.
    static const QList<Recipe> table = {
        {"Arch Linux",
         "x86_64",
         "i686",
         {branch(mirrorSearchRecipe({{"http://@arch-mirror-1@/archlinux/iso/latest/"},
                                     {"http://@arch-mirror-2@/archlinux/iso/latest/"},
                                     {"http://@arch-mirror-3@/archlinux/iso/latest/"}},
                                    3072000, 2048576000, {"^arch", "^archlinux", ".iso$", "@ARCH@", "@RELEASE@"}))}},

        {"BackTrack",
         "64",
         "32",
         {branch(imageRecipe(
             {"http://@backtrack-web@/ajax/download_redirect.php?id=BT%1-%2.iso", Word::Version, Word::Arch}))}},

        {"CentOS",
         "x86_64",
         "i386",
         {branch(mirrorSearchRecipe({{"http://@centos-mirror-1@/centos/%1/isos/%2/", Word::Release, Word::Arch},
                                     {"http://@centos-mirror-2@/yum/pub/centos/%1/isos/%2/", Word::Release, Word::Arch},
                                     {"http://@centos-mirror-3@/pub/centos/%1/isos/%2/", Word::Release, Word::Arch},
                                     {"http://@centos-mirror-4@/pub/linux/distributions/centos/%1/isos/%2/",
                                      Word::Release, Word::Arch}},
                                    524288000, 1048576000, {".iso$", "LiveCD\\S{0,}.iso$"}),
                 When::Live),
          branch(
              kernelAndInitrdRecipe(
                  {"http://@centos-redirector@/centos/%1/os/%2/images/pxeboot/vmlinuz", Word::Release, Word::Arch},
                  {"http://@centos-redirector@/centos/%1/os/%2/images/pxeboot/initrd.img", Word::Release, Word::Arch})
              + plainStep(RecipeStep::Note,
                          {networkInstallNote("centos-mirror-1", "/centos/%1/os/%2"), Word::Version, Word::Arch})
              + plainStep(RecipeStep::Options, {splashOptions}))}},

        {"CloneZilla",
         "",
         "",
         {branch(imageRecipe({"http://@sourceforge-download@/clonezilla/clonezilla-live-%1.iso", Word::Release}))}},

        {"Damn Small Linux",
         "",
         "",
         {branch(mirrorSearchRecipe({{"ftp://@dsl-a@/pub/Linux/distributions/damnsmall/current/"},
                                     {"http://@dsl-a@/pub/Linux/distributions/damnsmall/current/"},
                                     {"ftp://@dsl-b@/opsys/linux/damnsmall/current/"},
                                     {"http://@dsl-b@/opsys/linux/damnsmall/current/"},
                                     {"ftp://@dsl-c@/linux/distributions/damnsmall/current/"},
                                     {"http://@dsl-d@/packages/damnsmalllinux/current/"},
                                     {"ftp://@dsl-e@/mirrors/@dsl-domain@/current/"},
                                     {"http://@dsl-e@/mirrors/@dsl-domain@/current/"}},
                                    3072000, 1048576000,
                                    {"^dsl", ".iso$", "initrd", "initrd.iso$", "^dsl-\\S{1,}-initrd.iso$"}))}},

        {"Debian",
         "amd64",
         "i386",
         {branch(kernelAndInitrdRecipe(
                     {"http://@debian-archive@/debian/dists/%1/main/installer-%2/current/images/hd-media/vmlinuz",
                      Word::Release, Word::Arch},
                     {"http://@debian-archive@/debian/dists/%1/main/installer-%2/current/images/hd-media/initrd.gz",
                      Word::Release, Word::Arch})
                     + plainStep(RecipeStep::Note,
                                 {"\n*IMPORTANT* Before rebooting, place a Debian install iso file on the root "
                                  "directory of your hard drive or USB drive. These can be obtained from "
                                  "@debian-cdimage@"}),
                 When::HdMedia),
          branch(kernelAndInitrdRecipe(
              {"http://@debian-archive@/debian/dists/%1/main/installer-%2/current/images/netboot/debian-installer/%2/linux",
               Word::Release, Word::Arch},
              {"http://@debian-archive@/debian/dists/%1/main/installer-%2/current/images/netboot/debian-installer/%2/initrd.gz",
               Word::Release, Word::Arch}))}},

        {"Dreamlinux",
         "",
         "",
         {branch(mirrorSearchRecipe({{"ftp://@dreamlinux-a@/pub/os/Linux/distr/dreamlinux/stable/"},
                                     {"http://@dreamlinux-a@/pub/os/Linux/distr/dreamlinux/stable/"},
                                     {"ftp://@dreamlinux-b@/pub/os/Linux/distr/dreamlinux/stable/"},
                                     {"http://@dreamlinux-b@/pub/os/Linux/distr/dreamlinux/stable/"}},
                                    524288000, 1048576000, {".iso$", "DL\\S{0,}.iso$"}))}},

        {"Dr.Web AntiVirus",
         "",
         "",
         {branch(QList<StepTemplate>{plainStep(RecipeStep::IncludeSymlinks)}
                 + mirrorSearchRecipe({{"ftp://@drweb-ftp@/pub/drweb/livecd/"}}, 9288000, 1048576000,
                                      {".iso$", "DrWeb\\S{0,}.iso$"}))}},

        {"Elive",
         "",
         "",
         {branch(mirrorSearchRecipe({{"http://@elive-1@/isos/@RELEASE@/"},
                                     {"http://@elive-2@/@RELEASE@/"},
                                     {"http://@elive-3@/@RELEASE@/"},
                                     {"http://@elive-4@/@RELEASE@/"},
                                     {"http://@elive-5@/isos/@RELEASE@/"},
                                     {"http://@elive-6@/isos/@RELEASE@/"}},
                                    524288000, 1048576000, {".iso$", "elive\\S{0,}.iso$"}))}},

        {"Fedora",
         "x86_64",
         "i386",
         {branch(mirrorSearchRecipe({{"http://@fedora-redirector@/pub/fedora/linux/releases/@RELEASE@/Live/@ARCH@/"}},
                                    524288000, 2233125376LL, {".iso$", "Fedora", "Live", "LXDE"}),
                 When::Live),
          branch(
              kernelAndInitrdRecipe(
                  {"http://@fedora-redirector@/pub/fedora/linux/development/rawhide/Everything/%1/os/images/pxeboot/vmlinuz",
                   Word::Arch},
                  {"http://@fedora-redirector@/pub/fedora/linux/development/rawhide/Everything/%1/os/images/pxeboot/initrd.img",
                   Word::Arch})
                  + plainStep(RecipeStep::Note,
                              {networkInstallNote("fedora-note-server", fedoraRawhideFolder), Word::Arch})
                  + plainStep(RecipeStep::Options, {splashOptions}),
              When::ReleaseIs, "rawhide"),
          branch(kernelAndInitrdRecipe(
                     {"http://@fedora-redirector@/pub/fedora/linux/releases/%1/Server/%2/os/images/pxeboot/vmlinuz",
                      Word::Release, Word::Arch},
                     {"http://@fedora-redirector@/pub/fedora/linux/releases/%1/Server/%2/os/images/pxeboot/initrd.img",
                      Word::Release, Word::Arch})
                 + plainStep(RecipeStep::Note,
                             {networkInstallNote("fedora-note-server", fedoraReleaseFolder), Word::Release, Word::Arch})
                 + plainStep(RecipeStep::Options, {splashOptions}))}},

        {"FreeBSD",
         "-x64",
         "",
         {branch(floppyRecipe(
             {"http://@sourceforge-download@/sourceforge/mavo/freebsd-%1%2.img.gz", Word::Release, Word::Arch},
             defaultMinimum))}},

        {"FreeDOS",
         "",
         "",
         {branch(floppyRecipe(
             {"http://@freedos-mirror@/pub/micro/pc-stuff/freedos/files/distributions/%1/fdboot.img", Word::Release},
             defaultMinimum))}},

        {"FreeNAS",
         "amd64",
         "i386",
         {branch(floppyRecipe(
             {"http://@sourceforge-download@/sourceforge/mavo/FreeNAS-%1-LiveCD-%2.img.gz", Word::Arch, Word::Release},
             defaultMinimum))}},

        {"Frugalware",
         "x86_64",
         "i686",
         {branch({searchStep(frugalwareDirectories(), 307200, 104857600,
                             {"vmlinuz", "^vmlinuz-", "@ARCH@", "-@ARCH@$", "^vmlinuz-\\S{1,}-@ARCH@$"}),
                  fetchStep(TextTemplate{""}, RecipeDestination::KernelFile),
                  searchStep(frugalwareDirectories(), 3145728, 1048576000,
                             {"initrd", "^initrd-", "@ARCH@", "-@ARCH@.img", "-@ARCH@.img.gz$",
                              "^initrd-\\S{0,}@ARCH@.img.gz$"}),
                  fetchStep(TextTemplate{""}, RecipeDestination::InitrdFile),
                  plainStep(RecipeStep::Options,
                            {"load_ramdisk=1 prompt_ramdisk=0 ramdisk_size=100000 rw root=/dev/ram quiet vga=791"})})}},

        {"GeeXboX",
         "",
         "",
         {branch(imageRecipe({"http://@geexbox-web@/wp-content/plugins/download-monitor/download.php?id=geexbox-%1.iso",
                              Word::Release}))}},

        {"gNewSense",
         "",
         "",
         {branch(mirrorSearchRecipe(
             {{"http://@gnewsense-image@/"},
              {"http://@gnewsense-archive@/gnewsense/cdimage/"},
              {"http://@gnewsense-mirror@/gnewsense/cdimage/"}},
             61440000, 1048576000,
             {"gnewsense\\S{0,}livecd\\S{0,}.iso$", "livecd\\S{0,}.iso$", "gnewsense\\S{0,}.iso$", ".iso$"}))}},

        {"Kaspersky Rescue Disk",
         "",
         "",
         {branch(mirrorSearchRecipe({{"http://@kaspersky-devbuilds@/devbuilds/RescueDisk/"},
                                     {"http://@kaspersky-ftp@/devbuilds/RescueDisk/"},
                                     {"ftp://@kaspersky-ftp@/devbuilds/RescueDisk/"}},
                                    9288000, 1048576000, {".iso$", "k\\S{0,}.iso$"}),
                 When::ReleaseIs, "8"),
          branch(mirrorSearchRecipe({{"http://@kaspersky-devbuilds@/devbuilds/RescueDisk10/"},
                                     {"http://@kaspersky-ftp@/devbuilds/RescueDisk10/"},
                                     {"ftp://@kaspersky-ftp@/devbuilds/RescueDisk10/"}},
                                    9288000, 1048576000, {".iso$", "k\\S{0,}.iso$"}))}},

        {"Gujin",
         "",
         "",
         {branch(
             floppyRecipe({"http://@sourceforge-download@/sourceforge/mavo/gujin-%1.img.gz", Word::Release}, 81920))}},

        {"LinuxConsole",
         "",
         "",
         {branch(imageRecipe({"http://@linuxconsole-download@/official/linuxconsole%1.iso", Word::Release}))}},

        {"Linux Mint",
         "64",
         "32",
         {branch(mirrorSearchRecipe(
             {{"http://@mint-mirror-1@/pub/@mint-domain@/stable/%1/", Word::Release},
              {"http://@mint-mirror-2@/linuxmint/stable/%1/", Word::Release},
              {"http://@mint-mirror-3@/linuxmint/stable/%1/", Word::Release},
              {"http://@mint-mirror-4@/linuxmint/isos/stable/%1/", Word::Release},
              {"http://@mint-mirror-5@/@mint-domain@/stable/%1/", Word::Release},
              {"http://@mint-mirror-6@/stable/%1/", Word::Release},
              {"http://@mint-mirror-7@/pub/Linux/LinuxMint-ISO/stable/%1/", Word::Release},
              {"http://@mint-mirror-8@/pub/Linux/linuxmint/stable/%1/", Word::Release},
              {"http://@mint-mirror-9@/pub/Mint/LinuxMint-ISO/stable/%1/", Word::Release},
              {"http://@mint-mirror-10@/linux/mint/isos/stable/%1/", Word::Release},
              {"http://@mint-mirror-11@/pub/linuxmint/isos/stable/%1/", Word::Release},
              {"http://@mint-mirror-12@/linux/mint/stable/%1/", Word::Release},
              {"http://@mint-mirror-13@/ftp/linuxmint/stable/%1/", Word::Release},
              {"http://@mint-mirror-14@/pub/linux/debian/mint/stable/%1/", Word::Release},
              {"http://@mint-mirror-15@/mint/stable/%1/", Word::Release},
              {"http://@mint-mirror-16@/mirrors/linux/linuxmint/stable/%1/", Word::Release},
              {"http://@mint-mirror-17@/Linux/Mint/stable/%1/", Word::Release},
              {"http://@mint-mirror-18@/pub/linuxmint/stable/%1/", Word::Release},
              {"http://@mint-mirror-19@/pub/linuxmint/stable/%1/", Word::Release},
              {"http://@mint-mirror-20@/ftp/mirror/linuxmint/stable/%1/", Word::Release},
              {"http://@mint-mirror-21@/@mint-domain@/stable/%1/", Word::Release},
              {"http://@mint-mirror-22@/linuxmint/stable/%1/", Word::Release},
              {"http://@mint-mirror-23@/pub/linuxmint/stable/%1/", Word::Release},
              {"http://@mint-mirror-24@/pub/linux/linuxmint/linuxmint-isos/@mint-domain@/stable/%1/", Word::Release},
              {"ftp://@mint-mirror-25@/@mint-domain@/stable/%1/", Word::Release},
              {"ftp://@mint-mirror-26@/mirror/@mint-domain@/stable/%1/", Word::Release},
              {"ftp://@mint-mirror-27@/pub/linux/linuxmint/isos/stable/%1/", Word::Release},
              {"ftp://@mint-mirror-28@/pub/iso/linux-mint/stable/%1/", Word::Release}},
             61440000, noUpperLimit, {".iso$", "linuxmint", "@ARCH@", "^((?!nocodecs).)*$", "cinnamon"}))}},

        {"Mandriva",
         "x86_64",
         "i586",
         {branch(floppyRecipe(
             {"ftp://@mandriva-mirror@/mirrors/@mandriva-ftp-domain@/MandrivaLinux/official/%1/%2/install/images/all.img",
              Word::Release, Word::Arch},
             defaultMinimum))}},

        {"MEPIS",
         "64",
         "32",
         {branch(mirrorSearchRecipe({{"ftp://@public-mirror-a@/pub/linux/distributions/mepis/released/antix/"},
                                     {"http://@public-mirror-b@/pub/linux/distributions/mepis/released/antix/"},
                                     {"ftp://@public-mirror-c@/pub/linux/distributions/mepis/released/antix/"},
                                     {"http://@public-mirror-d@/linux/mepis/released/antix/"},
                                     {"ftp://@public-mirror-e@/pub/linux/mepis/released/antix/"},
                                     {"http://@public-mirror-f@/pub/MEPIS/antix/"}},
                                    61440000, noUpperLimit, {"antiX\\S{0,}.iso$", ".iso$"}),
                 When::ReleaseIs, "antix"),
          branch(mirrorSearchRecipe({{"ftp://@public-mirror-a@/pub/linux/distributions/mepis/released/"},
                                     {"http://@public-mirror-b@/pub/linux/distributions/mepis/released/"},
                                     {"ftp://@public-mirror-c@/pub/linux/distributions/mepis/released/"},
                                     {"http://@public-mirror-d@/linux/mepis/released/"},
                                     {"ftp://@public-mirror-e@/pub/linux/mepis/released/"},
                                     {"http://@public-mirror-f@/pub/MEPIS/"}},
                                    61440000, noUpperLimit, {"MEPIS\\S{0,}.iso$", ".iso$", "\\S{0,}@ARCH@.iso$"}))}},

        {"NetbootCD", "", "", {branch(imageRecipe({"http://@netbootcd-download@/netbootcd/NetbootCD-current.iso"}))}},

        {"NimbleX", "", "", {branch(imageRecipe({"http://@nimblex-download@/Download/NimbleX-latest.iso"}))}},

        {"NTPasswd",
         "",
         "",
         {branch(kernelAndInitrdRecipe(
                     {"http://@sourceforge-download@/sourceforge/mavo/ntpasswd-%1-kernel", Word::Release},
                     {"http://@sourceforge-download@/sourceforge/mavo/ntpasswd-%1-initrd.gz", Word::Release})
                 + plainStep(RecipeStep::Options, {"rw vga=1 init=/linuxrc"}))}},

        {"openSUSE",
         "x86_64",
         "i386",
         {branch(
              kernelAndInitrdRecipe({"http://@opensuse-download@/factory/repo/oss/boot/%1/loader/linux", Word::Arch},
                                    {"http://@opensuse-download@/factory/repo/oss/boot/%1/loader/initrd", Word::Arch})
                  + plainStep(RecipeStep::Note,
                              {networkInstallNote("opensuse-download", "@PREFIX:opensuse-download@/factory/repo/oss")})
                  + plainStep(RecipeStep::Options, {splashOptions}),
              When::ReleaseIs, "factory"),
          branch(
              kernelAndInitrdRecipe({"http://@opensuse-archive@/distribution/%1/repo/oss/boot/%2/loader/linux",
                                     Word::Release, Word::Arch},
                                    {"http://@opensuse-archive@/distribution/%1/repo/oss/boot/%2/loader/initrd",
                                     Word::Release, Word::Arch})
              + plainStep(RecipeStep::Note,
                          {networkInstallNote("opensuse-archive", "@PREFIX:opensuse-archive@/distribution/%1/repo/oss"),
                           Word::Release})
              + plainStep(RecipeStep::Options, {splashOptions}))}},

        {"Ophcrack",
         "",
         "",
         {branch(imageRecipe({"http://@sourceforge-download@/ophcrack/ophcrack-%1.iso", Word::Release}))}},

        {"Parted Magic",
         "",
         "",
         {branch(kernelAndInitrdRecipe({"http://@sourceforge-download@/sourceforge/mavo/partedmagic-2.1-kernel"},
                                       {"http://@sourceforge-download@/sourceforge/mavo/partedmagic-2.1-initrd"})
                     + plainStep(RecipeStep::Options,
                                 {"noapic root=/dev/ram0 init=/linuxrc ramdisk_size=200000 keymap=us "
                                  "liveusb vga=791 quiet toram"}),
                 When::ReleaseIs, "2.1"),
          branch(imageRecipe({"http://@partedmagic-web@/partedmagic-latest.iso"}))}},

        {"Puppy Linux",
         "",
         "",
         {branch(mirrorSearchRecipe({{"ftp://@public-mirror-g@/pub/linux/distributions/puppylinux/"},
                                     {"http://@public-mirror-b@/pub/linux/distributions/puppylinux/"},
                                     {"ftp://@public-mirror-h@/ftp/pub/os/Linux/distr/puppylinux/"},
                                     {"http://@public-mirror-h@/ftp/pub/os/Linux/distr/puppylinux/"}},
                                    61440000, 1048576000,
                                    {".iso$", "^puppy-\\d{1,}\\S{1,}.iso$", "^puppy-4\\S{1,}.iso$"}))}},

        {"Sabayon Linux",
         "amd64",
         "x86",
         {branch(mirrorSearchRecipe(
             {{"http://@sabayon-download@/iso/"},
              {"http://@public-mirror-f@/pub/SabayonLinux/iso/"},
              {"http://@sabayon-mirror-3@/sabayonlinux/iso/"},
              {"http://@public-mirror-b@/pub/linux/distributions/sabayonlinux/"},
              {"http://@public-mirror-h@/pub/os/Linux/distr/sabayonlinux/iso/"},
              {"http://@sabayon-mirror-6@/pub/SabayonLinux/iso/"},
              {"http://@sabayon-mirror-7@/mirrors/sabayonlinux/iso/"},
              {"http://@sabayon-mirror-8@/pub/sabayon/iso/"},
              {"http://@sabayon-mirror-9@/pub/linux/distributions/sabayon/iso/"}},
             61440000, noUpperLimit,
             {".iso$", "^Sabayon\\S{0,}Linux\\S{0,}.iso$", "^Sabayon\\S{0,}Linux\\S{0,}@ARCH@\\S{0,}.iso$",
              "^Sabayon\\S{0,}Linux\\S{0,}@VERSION@\\S{0,}.iso$", "^Sabayon\\S{0,}Linux\\S{0,1}@VERSION@\\S{0,}.iso$",
              "^Sabayon\\S{0,}Linux\\S{0,}@VERSION@\\S{0,}\\S{0,}.iso$",
              "^Sabayon\\S{0,}Linux\\S{0,}@VERSION@\\S{0,}@ARCH@\\S{0,}.iso$",
              "^Sabayon\\S{0,}Linux\\S{0,}@VERSION@\\S{0,}\\S{0,}@ARCH@\\S{0,}.iso$"}))}},

        {"Salix",
         "",
         "",
         {forLiveKeys(branch(imageRecipe({"http://@salix-latest@/%1/salixlive%2-%3.iso", Word::Series, Word::Arch,
                                          Word::Edition}),
                             When::ReleaseIs, "latest", salixLatestWords),
                      LiveKeys::OnlyLive),
          forLiveKeys(
              branch(imageRecipe({"http://@salix-latest@/%1/salix%2-%3.iso", Word::Series, Word::Arch, Word::Edition}),
                     When::ReleaseIs, "latest", salixLatestWords),
              LiveKeys::OnlyOthers),
          branch(imageRecipe({"http://@sourceforge-download@/salix/%1/salixlive-%4-%2-%3.iso", Word::Series,
                              Word::Release, Word::Arch, Word::Edition}),
                 When::Live, "", salixLiveWords),
          branch(imageRecipe({"http://@sourceforge-download@/salix/%1/salix%3-%2.iso", Word::Series, Word::Release,
                              Word::Arch}),
                 When::Always, "", salixInstallWords, "NONE"),
          branch(imageRecipe({"http://@sourceforge-download@/salix/%1/salix%3-%4-%2.iso", Word::Series, Word::Release,
                              Word::Arch, Word::Edition}),
                 When::Always, "", salixInstallWords)},
         salixEdition},

        {"Slax", "", "", {branch(imageRecipe({"http://@slax-web@/get_slax.php?download=iso"}))}},

        {"SliTaz",
         "",
         "",
         {branch(mirrorSearchRecipe({{"http://@slitaz-mirror@/iso/%1/", Word::Release}}, 3072000, 1048576000,
                                    {"^slitaz", ".iso$", "^slitaz-\\S{1,}.iso$"}))}},

        {"Smart Boot Manager",
         "",
         "",
         {branch(floppyRecipe({"http://@sourceforge-download@/sourceforge/mavo/sbm-%1.img.gz", Word::Release},
                              smallFloppyMinimum))}},

        {"Super Grub Disk", "", "", {branch(floppyRecipe({"http://@mavo-web@/sgd-latest.img"}, defaultMinimum))}},

        {"Super OS", "", "", {branch(imageRecipe({"http://@superos-web@/download/os"}))}},

        ubuntuFamily("Ubuntu", "ubuntu", "/daily-live/current/",
                     {{"http://@ubuntu-releases@/@RELEASE@"},
                      {"http://@ubuntu-releases@/releases/@RELEASE@"},
                      {"ftp://@ubuntu-releases@/releases/.pool/"},
                      {"http://@ubuntu-mirror-1@/ubuntu/@RELEASE@"},
                      {"http://@ubuntu-mirror-2@/linux/ubuntu-releases/@RELEASE@"},
                      {"http://@ubuntu-mirror-3@/pub/ubuntu-releases/@RELEASE@"},
                      {"http://@ubuntu-mirror-4@/linux_distributions/ubuntu/@RELEASE@"},
                      {"http://@ubuntu-mirror-5@/@RELEASE@"}}),
        ubuntuFamily("Kubuntu", "kubuntu", "/kubuntu/daily-live/current/", flavourLive("kubuntu")),
        ubuntuFamily("Lubuntu", "lubuntu", "/lubuntu/daily-live/current/", flavourLive("lubuntu")),

        // Two release words, compared exactly; any other starts no download.
        {"xPUD",
         "",
         "",
         {branch(imageRecipe({"http://@xpud-web@/xpud-latest-iso.php"}), When::ReleaseIs, "stable"),
          branch(imageRecipe({"http://@xpud-web@/xpud-latest-snapshot.php"}), When::ReleaseIs, "unstable")}},

        ubuntuFamily("Xubuntu", "xubuntu", "/xubuntu/daily-live/current/", flavourLive("xubuntu")),

        {"Zenwalk",
         "",
         "",
         {branch(imageRecipe({"ftp://@zenwalk-mirror@/pub/linux/zenlive/zenwalk-live-%1.iso", Word::Release}))}},
    };
    return table;
}

// ---- filling the templates --------------------------------------------------

// Joins the hosts ("@role@") and the words ("@RELEASE@", "@ARCH@") into a
// template in one scan; what is joined in is never scanned again.  With
// hostOnly a server role gives its host name without the path prefix.
QString joinPieces(const QString &text, const Words &words, bool hostOnly = false)
{
    // The result is built in a separate string, so positions in the input stay valid while pieces
    // of other lengths go in.
    QString out;
    int i = 0;
    while (i < text.size()) {
        // Finds the closing "@" of a marker that starts here. Any other character, and an "@" with
        // no partner, gives -1 and is copied as it is.
        const int end = text.at(i) == QLatin1Char('@') ? text.indexOf(QLatin1Char('@'), i + 1) : -1;
        // The name between the signs must have at least one character, so "@@" isn't taken for a
        // marker.
        if (end > i + 1) {
            const QString name = text.mid(i + 1, end - i - 1);
            QString value;
            // Words are told apart from roles because an empty word is a valid value, while an
            // empty host means that the role is unknown.
            const bool isWord =
                name == QLatin1String("RELEASE") || name == QLatin1String("ARCH") || name == QLatin1String("VERSION");
            // The path prefix of a role is what follows the first slash of its host entry. An
            // entry "host/a/b" gives "/a/b", to be put in front of a folder. The 7 passed to mid
            // is the length of "PREFIX:".
            if (name == QLatin1String("RELEASE"))
                value = words.release;
            else if (name == QLatin1String("ARCH"))
                value = words.arch;
            else if (name == QLatin1String("VERSION"))
                value = words.version;
            else if (name.startsWith(QLatin1String("PREFIX:")))
                value = recipeHost(name.mid(7)).section(QLatin1Char('/'), 1).prepend(QLatin1Char('/'));
            else
                value = recipeHost(name);
            // A role without a host isn't replaced: its "@" is copied and the scan goes on with
            // the next character. The text therefore survives unchanged, and its closing "@" may
            // still open a real marker.
            if (isWord || name.startsWith(QLatin1String("PREFIX:")) || !value.isEmpty()) {
                // An entry without a path yields just the "/" that was prepended. It is cleared so
                // that the folder, which begins with its own slash, doesn't get two.
                if (name.startsWith(QLatin1String("PREFIX:")) && value == QLatin1String("/"))
                    value.clear();
                const bool serverRole = !isWord && !name.startsWith(QLatin1String("PREFIX:"));
                // For a note the user types server and folder separately. From "host/a/b" a plain
                // role then gives "host", and the "@PREFIX:role@" marker supplies "/a/b" for the
                // folder.
                out += hostOnly && serverRole ? value.section(QLatin1Char('/'), 0, 0) : value;
                // Continues behind the closing "@", which keeps that sign from opening another
                // marker.
                i = end + 1;
                continue;
            }
        }
        out += text.at(i);
        ++i;
    }
    return out;
}

// "%1" to "%4" filled in one pass (one value: one call), a template without
// words left as it is.
QString fillPlaceholders(const QString &text, const TextTemplate &t, const Words &words)
{
    // The last slot in use decides how many values are passed, so the tests run from fourth to
    // first. A None before that slot would still take part, as an empty value, and blank out a
    // placeholder.
    if (t.fourth != Word::None)
        return text.arg(words.valueOf(t.first), words.valueOf(t.second), words.valueOf(t.third),
                        words.valueOf(t.fourth));
    if (t.third != Word::None)
        return text.arg(words.valueOf(t.first), words.valueOf(t.second), words.valueOf(t.third));
    if (t.second != Word::None)
        return text.arg(words.valueOf(t.first), words.valueOf(t.second));
    if (t.first != Word::None)
        return text.arg(words.valueOf(t.first));
    // Leaving the text alone here also keeps a "%" in it untouched, and avoids calling arg on a
    // text that has nothing to replace.
    return text;
}

// Markers are joined before the numbers are filled, so whatever joinPieces puts in is part of what
// QString::arg scans. Table entries with numbered words therefore don't also use "@RELEASE@" and
// the like, and a host entry mustn't contain "%1".
QString fill(const TextTemplate &t, const Words &words)
{
    return fillPlaceholders(joinPieces(t.text, words), t, words);
}

// Turns one table step into a step that the run can carry out. All values are resolved here, so
// the finished plan holds no reference to the table or the words.
RecipeStep makeStep(const StepTemplate &s, const Words &words)
{
    RecipeStep step;
    step.kind = s.kind;
    switch (s.kind) {
    case RecipeStep::Search:
        // Directories go through both stages, roles and then numbers, because rows write the
        // release either way: Elive with "@RELEASE@", Linux Mint with "%1".
        for (const TextTemplate &d : s.directories)
            step.directories << fill(d, words);
        step.lowerBound = s.lowerBound;
        step.upperBound = s.upperBound;
        // Only the "@" markers are joined into patterns. Their regular expression syntax, such as
        // "\\S{0,}", passes through as it is.
        for (const QString &p : s.patterns)
            step.patterns << joinPieces(p, words);
        break;
    case RecipeStep::Fetch:
        // Tested on the unfilled template, so what counts is what the row says and not what its
        // words turn out to be. When true, the address stays empty and the run takes the result of
        // its last search.
        step.addressFromSearch = s.address.text.isEmpty();
        if (!step.addressFromSearch)
            step.address = fill(s.address, words);
        step.destination = s.destination;
        step.minimumSize = s.minimumSize;
        break;
    // For openSUSE, a host entry "host/a" puts "host" in the server's place and
    // "/a/factory/repo/oss" in the folder's.
    case RecipeStep::Note: {
        // Translated with its server in place, then its folder filled in.
        const QString source = joinPieces(s.text.text, words, true);
        // The lookup key still contains "%1" and "%2", so one translation serves every release and
        // architecture. Without a translation Qt returns the source text itself. The key must be
        // formed as in recipeNoteSources, or the two lists of texts drift apart.
        const QString translated = QCoreApplication::translate("korvalinth", source.toUtf8().constData());
        // Filling comes after translation, so a translator may move the placeholders within the
        // sentence; the number, not the position, picks the value.
        step.text = fillPlaceholders(translated, s.text, words);
        break;
    }
    // Kernel options are passed on word for word. Neither roles nor placeholders are resolved, so
    // an Options template can't contain them.
    case RecipeStep::Options:
        step.text = s.text.text;
        break;
    // Unpack, Memdisk and IncludeSymlinks consist of their kind alone, and the other fields keep
    // their defaults.
    default:
        break;
    }
    return step;
}

// Expects words that have been through the recipe's prepare function but not through the branch's
// hook. The two extra restrictions come first and can only rule a branch out; the When test then
// decides.
bool branchHolds(const Branch &b, const RecipeInput &input, const Words &words)
{
    // Either passes both kinds of keys. For Salix "latest" a live key fails the OnlyOthers branch
    // and any other key fails the OnlyLive one, so exactly one of the two is left.
    if ((b.liveKeys == LiveKeys::OnlyLive && !input.live) || (b.liveKeys == LiveKeys::OnlyOthers && input.live))
        return false;
    // An empty requirement accepts any edition. The Salix branch that asks for "NONE" takes the
    // keys without a suffix, and those with one move on to the catch-all after it.
    if (*b.requiredEdition != '\0' && words.edition != QLatin1String(b.requiredEdition))
        return false;
    switch (b.when) {
    case When::Always:
        return true;
    case When::Live:
        return input.live;
    case When::NotLive:
        return !input.live;
    case When::HdMedia:
        return input.hdMedia;
    case When::NetInstall:
        return input.netInstall;
    case When::ReleaseIs:
        // A comparison of the whole word: "2.1" doesn't match "2.1.1". The input's own case
        // doesn't matter, because planRecipe has lowered it.
        return words.release == QLatin1String(b.release);
    }
    return false;
}

// QT_TRANSLATE_NOOP marks each text for the translation tools and leaves the string as it is. The
// real lookup happens in translatedCustomBuildTexts under the same "customver" context, so a
// translation file can supply the actual addresses. Index k belongs to custom entry k + 1.
const char *const customAddressKeys[9] = {
    QT_TRANSLATE_NOOP("customver", "http://download.distro1.example/distro-release-%1/distro-architecture%2.iso"),
    QT_TRANSLATE_NOOP("customver", "http://download.distro2.example/distro-release-%1/distro-architecture%2.iso"),
    QT_TRANSLATE_NOOP("customver", "http://download.distro3.example/distro-release-%1/distro-architecture%2.iso"),
    QT_TRANSLATE_NOOP("customver", "http://download.distro4.example/distro-release-%1/distro-architecture%2.iso"),
    QT_TRANSLATE_NOOP("customver", "http://download.distro5.example/distro-release-%1/distro-architecture%2.iso"),
    QT_TRANSLATE_NOOP("customver", "http://download.distro6.example/distro-release-%1/distro-architecture%2.iso"),
    QT_TRANSLATE_NOOP("customver", "http://download.distro7.example/distro-release-%1/distro-architecture%2.iso"),
    QT_TRANSLATE_NOOP("customver", "http://download.distro8.example/distro-release-%1/distro-architecture%2.iso"),
    QT_TRANSLATE_NOOP("customver", "http://download.distro9.example/distro-release-%1/distro-architecture%2.iso"),
};

// Runs parallel to customAddressKeys. A translation that contains "img" makes the entry a floppy
// image; the untranslated "distro1format-iso" doesn't, so it counts as a disc image.
const char *const customFormatKeys[9] = {
    QT_TRANSLATE_NOOP("customver", "distro1format-iso"), QT_TRANSLATE_NOOP("customver", "distro2format-iso"),
    QT_TRANSLATE_NOOP("customver", "distro3format-iso"), QT_TRANSLATE_NOOP("customver", "distro4format-iso"),
    QT_TRANSLATE_NOOP("customver", "distro5format-iso"), QT_TRANSLATE_NOOP("customver", "distro6format-iso"),
    QT_TRANSLATE_NOOP("customver", "distro7format-iso"), QT_TRANSLATE_NOOP("customver", "distro8format-iso"),
    QT_TRANSLATE_NOOP("customver", "distro9format-iso"),
};

// How many different placeholders a text holds, read as QString::arg with
// several values reads them: "%", an optional "L", and a number up to 999.
int placeholderCount(const QString &text)
{
    // A set, because QString::arg fills every occurrence of a number with the same value:
    // "%1/%2/%2" counts as two.
    QSet<int> numbers;
    int i = 0;
    while (i < text.size()) {
        if (text.at(i) != QLatin1Char('%')) {
            ++i;
            continue;
        }
        int j = i + 1;
        // "%L1" is the localised form of "%1" in Qt and has the same number, so the letter is
        // skipped.
        if (j < text.size() && text.at(j) == QLatin1Char('L'))
            ++j;
        const int first = j;
        int number = 0;
        while (j < text.size() && text.at(j) >= QLatin1Char('0') && text.at(j) <= QLatin1Char('9')) {
            // Capped at 1000 so that a long row of digits can't overflow the int. The loop still
            // reads to the end of the digits, and any number that reaches the cap fails the test
            // below: "%1234" ends at 1000 and isn't counted.
            number = qMin(number * 10 + (text.at(j).unicode() - '0'), 1000);
            ++j;
        }
        // At least one digit is required, which rules out a lone "%" and "%L". The number 0 is
        // accepted, so "%0" counts.
        if (j > first && number <= 999) {
            numbers.insert(number);
            i = j;
        } else {
            // Steps over the "%" alone, since the next character may begin a placeholder: in "%%1"
            // the second sign is still found.
            ++i;
        }
    }
    return numbers.size();
}

// Plans one of the nine custom entries from texts alone, without the recipe table. If no entry has
// the chosen name, the plan comes back unmatched and without steps, and the run reports this as a
// failed download.
RecipePlan customPlan(const RecipeInput &input, const QString &release)
{
    const CustomBuildTexts &c = input.custom;
    Words words;
    words.release = release;
    words.version = input.version;
    // The architecture words come from translations. An empty one falls back to the plain word, so
    // the address doesn't silently lose that part.
    if (input.x64)
        words.arch = c.amd64Word.isEmpty() ? QStringLiteral("amd64") : c.amd64Word;
    else
        words.arch = c.i386Word.isEmpty() ? QStringLiteral("i386") : c.i386Word;

    RecipePlan plan;
    // The loop goes on after a match, so two entries of the same name would both add their steps,
    // in entry order.
    for (int k = 0; k < 9; ++k) {
        if (input.distribution != c.names[k])
            continue;
        plan.matched = true;
        // The address comes from a translation: filled in one pass, lowest
        // placeholder first, so that a "%" in a value is never read as a
        // placeholder and "%1" with "%3" takes both words like "%1" with "%2".
        const QString &key = c.addresses[k];
        QString address = key;
        const int placeholders = placeholderCount(key);
        // With "%1" and "%2" the release goes into the first and the architecture into the second.
        // A third number finds no value and stays in the address as written.
        if (placeholders >= 2)
            address = key.arg(words.release, words.arch);
        else if (placeholders == 1)
            address = key.arg(words.release);
        // The test is case-sensitive and looks anywhere in the text. Any format without "img" is
        // handled as a disc image to be unpacked.
        const bool floppy = c.formats[k].contains(QLatin1String("img"));
        // Just the shape of the recipe is reused here. The steps are copied by hand rather than
        // through makeStep, which would read an "@" pair in the custom address as a server role.
        for (const StepTemplate &s :
             floppy ? floppyRecipe(TextTemplate{address}, defaultMinimum) : imageRecipe(TextTemplate{address})) {
            RecipeStep step;
            step.kind = s.kind;
            step.destination = s.destination;
            step.minimumSize = s.minimumSize;
            // Set for the fetch step alone. The Unpack or Memdisk step beside it carries no
            // address, and addressFromSearch isn't set, as a custom entry doesn't search.
            if (s.kind == RecipeStep::Fetch)
                step.address = address;
            plan.steps << step;
        }
    }
    return plan;
}

}  // namespace

// Tells whether the plan contains a download, not whether one succeeded. The run asks this after
// the last step, to report a failure for a plan that had nothing to fetch.
bool RecipePlan::downloads() const
{
    for (const RecipeStep &s : steps)
        if (s.kind == RecipeStep::Fetch)
            return true;
    return false;
}

// Turns the input into a list of steps without downloading or changing any window state. For
// Debian with version "Stable", hdMedia and x64, the release becomes "stable" and the architecture
// "amd64", the first branch holds, and the plan is kernel, initrd and note.
RecipePlan planRecipe(const RecipeInput &input)
{
    const QString release = input.version.toLower();
    // Custom entries have their own names and texts, so the table isn't consulted for them at all.
    if (input.customBuild)
        return customPlan(input, release);

    RecipePlan plan;
    // Every guard is tested; the names differ, so at most one recipe runs.
    for (const Recipe &recipe : recipeTable()) {
        if (input.distribution != QLatin1String(recipe.name))
            continue;
        // Set before any branch is tested. A known distribution whose key fits no branch is thus
        // matched but has no steps, as with an xPUD release other than "stable" or "unstable".
        plan.matched = true;
        Words words;
        words.release = release;
        words.version = input.version;
        words.arch = QLatin1String(input.x64 ? recipe.arch64 : recipe.arch32);
        // Must run before the branches are tested, since they compare the release and the edition
        // it produces.
        if (recipe.prepare)
            recipe.prepare(words, input);
        for (const Branch &b : recipe.branches) {
            if (!branchHolds(b, input, words))
                continue;
            // The hook works on a copy, so its rewriting applies to the steps of this branch and
            // not to the words the tests used.
            Words branchWords = words;
            if (b.hook)
                b.hook(branchWords, input);
            for (const StepTemplate &s : b.steps)
                plan.steps << makeStep(s, branchWords);
            // The first branch that holds ends the search. Without this, a catch-all later in the
            // row would add its steps as well.
            break;
        }
    }
    return plan;
}

// Looks the texts up at each call, so they follow the language installed at that moment. They
// travel to planRecipe inside the input, which keeps the lookup out of customPlan.
CustomBuildTexts translatedCustomBuildTexts()
{
    CustomBuildTexts c;
    c.amd64Word = QCoreApplication::translate("customver", "amd64");
    c.i386Word = QCoreApplication::translate("customver", "i386");
    for (int k = 0; k < 9; ++k) {
        // Entries are numbered from 1 to 9 and the arrays from 0 to 8, hence the + 1. Name, format
        // and address of one entry share the index k.
        c.names[k] = customEntryName(k + 1);  // the catalogue's entry names
        c.formats[k] = QCoreApplication::translate("customver", customFormatKeys[k]);
        c.addresses[k] = QCoreApplication::translate("customver", customAddressKeys[k]);
    }
    return c;
}

// Gives the names in table order, which isn't strictly alphabetical: "Gujin" follows "Kaspersky
// Rescue Disk".
QStringList recipeDistributions()
{
    QStringList names;
    for (const Recipe &recipe : recipeTable())
        names << QString::fromLatin1(recipe.name);
    return names;
}

// Collects the note texts exactly as makeStep passes them to translate, so the result can be
// compared with the texts of a translation.
QStringList recipeNoteSources()
{
    QStringList texts;
    for (const Recipe &recipe : recipeTable())
        for (const Branch &b : recipe.branches)
            for (const StepTemplate &s : b.steps)
                if (s.kind == RecipeStep::Note) {
                    // Empty words are enough because the notes take release and architecture
                    // through "%1" and "%2", which stay in the text. The final true must match
                    // makeStep; with the path prefixes included, the keys would differ.
                    const QString source = joinPieces(s.text.text, Words(), true);
                    // The four Ubuntu flavours share one note, which is listed once. Entries keep
                    // the order in which they first appear.
                    if (!texts.contains(source))
                        texts << source;
                }
    return texts;
}

// Separates the variant markers from a catalogue key: "16.04_Live_x64" becomes the version "16.04"
// with live and x64 set. Flags whose marker is absent keep their defaults.
VersionKey splitVersionKey(const QString &key)
{
    VersionKey result;
    result.version = key;
    // Pairs each marker with the member it sets through a pointer to member, so a new variant
    // takes one more line here and a matching flag in VersionKey.
    const struct
    {
        const char *marker;
        bool VersionKey::*flag;
    } markers[] = {
        {"_Live", &VersionKey::live},
        {"_NetInstall", &VersionKey::netInstall},
        {"_HdMedia", &VersionKey::hdMedia},
        {"_x64", &VersionKey::x64},
    };
    for (const auto &m : markers) {
        const QString marker = QLatin1String(m.marker);
        // Markers are found anywhere in the key and in any order, but in this exact case. Other
        // suffixes stay, so "14.0_xfce_Live" leaves "14.0_xfce", whose edition salixEdition takes
        // off later.
        if (result.version.contains(marker)) {
            result.version.remove(marker);
            result.*(m.flag) = true;
        }
    }
    return result;
}
