// The window's menu readers: the text readers of image/menureaders.h with the
// window's boot-line fields, its GRUB variables, its option adaptation and
// extraction from the image.
#include "image/menureaders.h"
#include "shell/filehelpers.h"
#include "shell/korvalinth.h"

#include <QFile>

MenuReaderEnv windowMenuEnv(korvalinth *window, const QString &archive, const QStringList &archiveFiles)
{
    MenuReaderEnv env;
    env.kernelPath = window->kernelPath;
    env.initrdPath = window->initrdPath;
    env.archiveFiles = archiveFiles;
    env.grubVariables = &window->grubVariables;
    env.adaptOptions = [window](const QString &options) { return window->adaptKernelOptions(options); };
    env.readEntry = [window, archive](const QString &entry, const QString &extension) {
        return window->readImageEntryText(entry, archive, extension);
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

QString korvalinth::readImageEntryText(const QString &entry, const QString &archive, const QString &extension)
{
    RandomlyNamedFile copy(tempDirPath, extension);
    unpackArchiveEntry(entry, copy.fileName(), archive);
    const QString text = readMenuFile(copy.fileName());
    removeOpenFile(copy);
    return text;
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
