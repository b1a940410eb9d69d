// Distribution recipes as data: the plan of downloads that a catalogue entry
// (or a custom build's entry) and a version key turn into.
#ifndef RECIPES_H
#define RECIPES_H

#include <QList>
#include <QString>
#include <QStringList>

// Where a download goes.
enum class RecipeDestination {
    RunImage,    // the run's image file, unpacked afterwards
    KernelFile,  // the target kernel file
    InitrdFile,  // the target initrd file
};

// One step of a plan, carried out in order by the runner.
struct RecipeStep
{
    enum Kind {
        IncludeSymlinks,  // FTP listings offer readable symbolic links from now on
        Search,           // best-matching name over directories; its address feeds the next Fetch
        Fetch,            // one download
        Unpack,           // unpack the run image file, unless a download failed
        Memdisk,          // the carried memdisk program becomes the target kernel file
        Note,             // the post-install note
        Options,          // the kernel command line, replacing what it held
    };
    Kind kind = Fetch;
    // Search
    QStringList directories;
    qint64 lowerBound = 0;  // exclusive, applied to FTP listings only
    qint64 upperBound = 0;  // exclusive, applied to FTP listings only
    QStringList patterns;   // regular expressions, each matched ignoring case
    // Fetch
    QString address;  // empty when the address is the search's result
    bool addressFromSearch = false;
    RecipeDestination destination = RecipeDestination::RunImage;
    qint64 minimumSize = 524288;
    // Note, Options
    QString text;
};

struct RecipePlan
{
    bool matched = false;  // a recipe (or a custom entry) took the distribution name
    QList<RecipeStep> steps;
    // True when at least one step downloads something.
    bool downloads() const;
};

// The texts of the nine custom-build entries, as the custom build's
// translation gives them (context "customver").
struct CustomBuildTexts
{
    QString amd64Word;     // translation of "amd64"
    QString i386Word;      // translation of "i386"
    QString names[9];      // "Distro Name 1" to "Distro Name 9"
    QString formats[9];    // "distro1format-iso" to "distro9format-iso"
    QString addresses[9];  // the address keys
};

// What a plan is made from.
struct RecipeInput
{
    QString distribution;  // the selected distribution name
    QString version;       // the version key without its markers, case kept
    bool live = false;
    bool netInstall = false;
    bool hdMedia = false;
    bool x64 = false;
    bool customBuild = false;
    CustomBuildTexts custom;  // read only in custom-build mode
};

// The plan for a distribution and version.  Pure: the only outside state it
// reads is the installed translations (for the post-install notes) and the
// host table.
RecipePlan planRecipe(const RecipeInput &input);

// The custom-build texts as the installed translations give them.
CustomBuildTexts translatedCustomBuildTexts();

// The host of a server role of the recipes, with the path prefix that the
// host needs before the recipes' paths ("" for an unknown role).
QString recipeHost(const QString &role);

// Every (role, host) of the host table, in table order.
QList<QPair<QString, QString>> recipeHostTable();

// The distribution names that have a recipe, in chain order.
QStringList recipeDistributions();

// The source texts of the recipes' notes as they are looked up in the
// translations: servers in place, folder placeholders still open. Each text
// once, in table order.
QStringList recipeNoteSources();

// A catalogue version key split into its release text and its markers, each
// marker removed wherever it occurs (exact letter case).
struct VersionKey
{
    QString version;  // the key without its markers
    bool live = false;
    bool netInstall = false;
    bool hdMedia = false;
    bool x64 = false;
};
VersionKey splitVersionKey(const QString &key);

#endif
