// The window's menu readers: the text readers of image/menureaders.h with the
// window's boot-line fields, its GRUB variables, its option adaptation and
// extraction from the image.
#include "image/archive.h"
#include "image/bootentries.h"
#include "image/menureaders.h"
#include "shell/korvalinth.h"
#include "bootloader/records.h"

#include <QDir>
#include <QFileInfo>

#include <sys/stat.h>

MenuReaderEnv windowMenuEnv(korvalinth *window, const QString &archive, const QStringList &archiveFiles)
{
    MenuReaderEnv env;
    env.kernelPath = window->kernelPath;
    env.initrdPath = window->initrdPath;
    env.archiveFiles = archiveFiles;
    env.grubVariables = &window->grubVariables;
    env.adaptOptions = [window](const QString &options) { return window->adaptKernelOptions(options); };
    env.readEntry = [window, archive, archiveFiles](const QString &entry, const QString &) {
        return window->readImageEntryText(entry, archive, archiveFiles);
    };
    return env;
}

void korvalinth::setMenuEntries(const BootEntries &entries)
{
    menuEntryKernels.clear();
    menuEntryInitrds.clear();
    menuEntryLabels.clear();
    menuEntryOptions.clear();
    for (const BootEntry &entry : entries) {
        menuEntryKernels << entry.kernel;
        menuEntryInitrds << entry.initrd;
        menuEntryLabels << entry.label;
        menuEntryOptions << entry.options;
    }
}

// The texts read from one image, while it stays the same file with the same
// listing: both menu passes of a run, and every reader, share them.
struct ImageTextCache
{
    QString archive;
    struct stat identity = {};
    QStringList archiveFiles;
    bool menusExtracted = false;
    QHash<QString, QString> texts;
    // The boot files extracted with the menus: their staging directory and
    // each one's path in it.
    QString bootStage;
    QHash<QString, QString> bootFiles;
};

namespace {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size
        && a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// At most this many names are given to one 7-Zip run: the image's menus
// beyond them are extracted when they are read.
const int maxNamesPerRun = 1000;

// The texts of the entries, extracted in one 7-Zip run into a private
// staging directory in the temporary directory and read from there; an
// entry that 7-Zip did not write as a regular file below the staging
// directory has none.  False when 7-Zip failed.
//
// With boot files, the same run extracts them too, and the staging directory
// lies beneath the boot-file directory, where they are to be placed; it is
// kept (*keptStage) with them in it (*stagedBootFiles) when the run gave any.
bool extractEntryTexts(korvalinth &window, const QString &archive, const QStringList &entries,
                       QHash<QString, QString> *texts, const QStringList &bootFiles = QStringList(),
                       QString *keptStage = nullptr, QHash<QString, QString> *stagedBootFiles = nullptr)
{
    const bool withBootFiles = !bootFiles.isEmpty() && keptStage && stagedBootFiles;
    const QString stage =
        makeStagingDirectory(withBootFiles ? window.bootFilesDir : window.tempDirPath, QStringLiteral(".kvlstage-"));
    if (stage.isEmpty())
        return false;
    window.records().recordStagingDirectory(stage);
    bool exitOk = false;
    runSevenZip(window.sevenZipPath, sevenZipExtractArguments(archive, withBootFiles ? entries + bootFiles : entries),
                stage, &exitOk);
    const QString root = exitOk ? QFileInfo(stage).canonicalFilePath() : QString();
    auto regularFileAt = [&](const QString &entry) {
        const QString staged = stage + QLatin1Char('/') + entry;
        struct stat st;
        return lstat(QFile::encodeName(staged).constData(), &st) == 0 && S_ISREG(st.st_mode)
            && QFileInfo(staged).canonicalFilePath() == QDir::cleanPath(root + QLatin1Char('/') + entry);
    };
    if (exitOk) {
        for (const QString &entry : entries)
            texts->insert(entry, regularFileAt(entry) ? readMenuFile(stage + QLatin1Char('/') + entry) : QString());
    }
    if (exitOk && withBootFiles) {
        for (const QString &entry : bootFiles) {
            if (regularFileAt(entry))
                stagedBootFiles->insert(entry, stage + QLatin1Char('/') + entry);
        }
    }
    if (withBootFiles && !stagedBootFiles->isEmpty())
        *keptStage = stage;
    else
        removeStagingDirectory(stage);
    return exitOk;
}

}  // namespace

QString korvalinth::readImageEntryText(const QString &entry, const QString &archive, const QStringList &archiveFiles)
{
    // A private copy to read: the hard disk's refusal of "boot/grub" entries
    // keeps them out of the system's GRUB directory, not out of reading.
    const QString absolute = QFileInfo(archive).absoluteFilePath();
    struct stat identity;
    if (stat(QFile::encodeName(absolute).constData(), &identity) != 0)
        return QString();
    if (!imageTexts || imageTexts->archive != absolute || !sameFile(imageTexts->identity, identity)
        || imageTexts->archiveFiles != archiveFiles) {
        imageTexts = std::make_shared<ImageTextCache>();
        imageTexts->archive = absolute;
        imageTexts->identity = identity;
        imageTexts->archiveFiles = archiveFiles;
    }
    ImageTextCache &cache = *imageTexts;
    if (!cache.menusExtracted) {
        cache.menusExtracted = true;
        QStringList menus;
        for (const QString &name : imageMenuFiles(archiveFiles)) {
            if (!isUnsafeEntryName(name) && menus.size() < maxNamesPerRun)
                menus << name;
        }
        QStringList bootFiles;
        for (const QString &name : bootFilesToStage) {
            if (!name.isEmpty() && !isUnsafeEntryName(name) && !menus.contains(name) && !bootFiles.contains(name)
                && !bootFilesDir.isEmpty())
                bootFiles << name;
        }
        // When the run fails, every file is extracted alone when it is read.
        QHash<QString, QString> texts;
        if (!menus.isEmpty()
            && extractEntryTexts(*this, absolute, menus, &texts, bootFiles, &cache.bootStage, &cache.bootFiles))
            cache.texts = texts;
    }
    auto known = cache.texts.constFind(entry);
    if (known != cache.texts.constEnd())
        return *known;
    // A name that would leave the staging directory is never read.
    QHash<QString, QString> texts;
    if (!isUnsafeEntryName(entry))
        extractEntryTexts(*this, absolute, QStringList{entry}, &texts);
    const QString text = texts.value(entry);
    cache.texts.insert(entry, text);
    return text;
}

QString korvalinth::stagedImageBootFile(const QString &entry, const QString &archive)
{
    if (!imageTexts || imageTexts->archive != QFileInfo(archive).absoluteFilePath())
        return QString();
    return imageTexts->bootFiles.value(entry);
}

void korvalinth::dropStagedImageBootFiles()
{
    bootFilesToStage.clear();
    if (!imageTexts)
        return;
    removeStagingDirectory(imageTexts->bootStage);
    imageTexts->bootStage.clear();
    imageTexts->bootFiles.clear();
}

QString korvalinth::firstSyslinuxAppendOptions(const QString &cfgPath, const QString &imagePath,
                                               const QStringList &archiveFiles, QStringList visited)
{
    return firstSyslinuxOptionsText(readMenuFile(cfgPath), windowMenuEnv(this, imagePath, archiveFiles), visited);
}

QString korvalinth::firstSyslinuxAppendOptionsFromInclude(const QString &includePath, const QString &archive,
                                                          const QStringList &archiveFiles, QStringList visited)
{
    return firstSyslinuxOptionsFromIncludeEntry(includePath, windowMenuEnv(this, archive, archiveFiles), visited);
}

BootEntries korvalinth::parseSyslinuxConfig(const QString &cfgFile, const QString &archive,
                                            const QStringList &archiveFiles, QStringList visited)
{
    return parseSyslinuxText(readMenuFile(cfgFile), windowMenuEnv(this, archive, archiveFiles), visited);
}

BootEntries korvalinth::parseSyslinuxInclude(const QString &includePath, const QString &archive,
                                             const QStringList &archiveFiles, QStringList visited)
{
    return parseSyslinuxIncludeEntry(includePath, windowMenuEnv(this, archive, archiveFiles), visited);
}

void korvalinth::readGrubVariables(const QString &cfgFile)
{
    readGrubVariablesText(readMenuFile(cfgFile), grubVariables);
}

BootEntries korvalinth::parseGrub2Config(const QString &cfgFile, const QString &archive,
                                         const QStringList &archiveFiles, QStringList visited)
{
    return parseGrub2Text(readMenuFile(cfgFile), windowMenuEnv(this, archive, archiveFiles), visited);
}

BootEntries korvalinth::parseGrub2Include(const QString &includePath, const QString &archive,
                                          const QStringList &archiveFiles, QStringList visited)
{
    return parseGrub2IncludeEntry(includePath, windowMenuEnv(this, archive, archiveFiles), visited);
}

QString korvalinth::firstGrub2LinuxOptions(const QString &cfgFile, const QString &archive,
                                           const QStringList &archiveFiles, QStringList visited)
{
    return firstGrub2OptionsText(readMenuFile(cfgFile), windowMenuEnv(this, archive, archiveFiles), visited);
}

QString korvalinth::firstGrub2LinuxOptionsFromInclude(const QString &includePath, const QString &archive,
                                                      const QStringList &archiveFiles, QStringList visited)
{
    return firstGrub2OptionsFromIncludeEntry(includePath, windowMenuEnv(this, archive, archiveFiles), visited);
}

BootEntries korvalinth::parseGrubLegacyMenu(const QString &menuFile)
{
    return parseGrubLegacyText(readMenuFile(menuFile), windowMenuEnv(this, QString(), QStringList()));
}

QString korvalinth::firstGrubLegacyKernelOptions(const QString &menuPath)
{
    return firstGrubLegacyOptionsText(readMenuFile(menuPath), windowMenuEnv(this, QString(), QStringList()));
}
