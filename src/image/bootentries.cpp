// Every menu of an image is copied out and read with the reader of its kind;
// the entries of all menus are merged, and their kernels and initrds resolved
// to files of the image.
#include "image/bootentries.h"
#include "image/kernellocate.h"
#include "shell/korvalinth.h"

#include <QHash>
#include <QSet>

const QStringList grubLegacyMenuNames = {QStringLiteral("menu.lst"), QStringLiteral("grub.conf")};
const QStringList entryMenuNames = {QStringLiteral("syslinux.cfg"), QStringLiteral("isolinux.cfg"),
                                    QStringLiteral("extlinux.cfg"), QStringLiteral("pxelinux.cfg"),
                                    QStringLiteral("grubenv"),      QStringLiteral("extlinux.conf"),
                                    QStringLiteral("grub.cfg")};
const QStringList defaultOptionsMenuNames = {QStringLiteral("syslinux.cfg"), QStringLiteral("isolinux.cfg"),
                                             QStringLiteral("extlinux.cfg"), QStringLiteral("pxelinux.cfg"),
                                             QStringLiteral("grubenv"),      QStringLiteral("menu_en.cfg"),
                                             QStringLiteral("en.cfg"),       QStringLiteral("extlinux.conf"),
                                             QStringLiteral("grub.cfg"),     QStringLiteral(".cfg")};
const QStringList saltMarkerNames = {QStringLiteral("boot/grub2-linux.img"), QStringLiteral("boot/grub/salt.env")};

namespace {

QStringList filesMatching(const QString &menuName, const QStringList &fileNames)
{
    QStringList matching;
    for (const QString &name : fileNames) {
        if (name.contains(menuName, Qt::CaseInsensitive))
            matching << name;
    }
    return matching;
}

// The texts whose presence in a name makes it one of the menus: those of the
// three lists that hold none of the others (".cfg" stands for every
// "*.cfg" name).
const QStringList &menuNameParts()
{
    static const QStringList parts = [] {
        QStringList all = grubLegacyMenuNames + entryMenuNames + defaultOptionsMenuNames;
        all.removeDuplicates();
        QStringList kept;
        for (const QString &name : all) {
            bool holdsAnother = false;
            for (const QString &other : all) {
                if (other != name && name.contains(other, Qt::CaseInsensitive))
                    holdsAnother = true;
            }
            if (!holdsAnother)
                kept << name;
        }
        return kept;
    }();
    return parts;
}

// The names that one of the menu lists can match, in order: the passes over
// the lists look at these alone, not at every file of the image.
QStringList menuCandidates(const QStringList &fileNames)
{
    QStringList candidates;
    for (const QString &name : fileNames) {
        for (const QString &part : menuNameParts()) {
            if (name.contains(part, Qt::CaseInsensitive)) {
                candidates << name;
                break;
            }
        }
    }
    return candidates;
}

QString menuCopy(const ImageMenuEnv &env, const QString &name, const QString &extension)
{
    return env.menus.readEntry ? env.menus.readEntry(name, extension) : QString();
}

enum class MenuKind { Variables, Grub2, Syslinux };

// By the name as listed; the "grub" tests are case-sensitive.
MenuKind kindOf(const QString &name)
{
    if (name.contains(QLatin1String("grubenv")))
        return MenuKind::Variables;
    if (name.contains(QLatin1String("grub")))
        return MenuKind::Grub2;
    return MenuKind::Syslinux;
}

// Reads the GRUB variables of an environment block into the shared map.
void readVariables(const ImageMenuEnv &env, const QString &text)
{
    if (env.menus.grubVariables)
        readGrubVariablesText(text, *env.menus.grubVariables);
}

// Hands each menu that the names match among the candidates (menuCandidates)
// to visit with its copied text (the copy named with the extension), name
// by name and the files of each in listing order, until visit returns true.
template <typename Visit>
void visitMenus(const ImageMenuEnv &env, const QStringList &candidates, const QStringList &menuNames,
                const QString &extension, Visit visit)
{
    for (const QString &menuName : menuNames) {
        for (const QString &name : filesMatching(menuName, candidates)) {
            if (visit(name, menuCopy(env, name, extension)))
                return;
        }
    }
}

// visitMenus over ".cfg" menus: the variables of an environment block go
// into the shared map, the other menus to visit with their kind.
template <typename Visit>
void visitCfgMenus(const ImageMenuEnv &env, const QStringList &candidates, const QStringList &menuNames, Visit visit)
{
    visitMenus(env, candidates, menuNames, QStringLiteral("cfg"), [&](const QString &name, const QString &text) {
        const MenuKind kind = kindOf(name);
        if (kind == MenuKind::Variables) {
            readVariables(env, text);
            return false;
        }
        return visit(kind, name, text);
    });
}

// Menus name the same few kernels and initrds over and over: each path is
// looked up in the file list once.
class PathResolver
{
public:
    explicit PathResolver(const ImageMenuEnv &env)
        : env(env)
    {
    }

    QString resolved(const QString &path, const QString &fallback)
    {
        if (path.isEmpty())
            return fallback;
        auto it = found.constFind(path);
        if (it == found.constEnd()) {
            const QString listed = env.findArchivePath ? env.findArchivePath(path, env.menus.archiveFiles) : QString();
            it = found.insert(path, listed);
        }
        return it->isEmpty() ? fallback : *it;
    }

private:
    const ImageMenuEnv &env;
    QHash<QString, QString> found;
};

QString withoutTopDir(QString path, const QString &topDir)
{
    if (path.startsWith(topDir))
        path.remove(0, topDir.size());
    if (path.startsWith(QLatin1Char('/') + topDir))
        path.remove(0, topDir.size() + 1);
    return path;
}

}  // namespace

BootEntries collectImageBootEntries(const ImageMenuEnv &env)
{
    const QStringList files = menuCandidates(env.menus.archiveFiles);
    BootEntries collected;

    visitMenus(env, files, grubLegacyMenuNames, QStringLiteral("lst"), [&](const QString &, const QString &text) {
        collected << parseGrubLegacyText(text, env.menus);
        return false;
    });
    visitCfgMenus(env, files, entryMenuNames, [&](MenuKind kind, const QString &name, const QString &text) {
        if (kind == MenuKind::Grub2)
            collected << parseGrub2Text(text, env.menus, QStringList(name));
        else
            collected << parseSyslinuxText(text, env.menus, QStringList(name));
        return false;
    });

    BootEntries result;
    QSet<QString> labels;
    PathResolver paths(env);
    for (const BootEntry &entry : collected) {
        if (labels.contains(entry.label))
            continue;
        if (entry.kernel == env.menus.kernelPath && entry.initrd == env.menus.initrdPath
            && entry.label.contains(QLatin1String("Untitled Entry")) && entry.options.isEmpty())
            continue;
        labels.insert(entry.label);
        result << BootEntry{paths.resolved(entry.kernel, env.menus.kernelPath),
                            paths.resolved(entry.initrd, env.menus.initrdPath), entry.label, entry.options};
    }

    if (env.stripCommonTopDir && !env.commonTopDir.isEmpty()) {
        for (BootEntry &entry : result) {
            entry.kernel = withoutTopDir(entry.kernel, env.commonTopDir);
            entry.initrd = withoutTopDir(entry.initrd, env.commonTopDir);
        }
    }
    return result;
}

QString findImageDefaultOptions(const ImageMenuEnv &env)
{
    const QStringList files = menuCandidates(env.menus.archiveFiles);

    bool salt = true;
    for (const QString &marker : saltMarkerNames) {
        if (filesMatching(marker, env.menus.archiveFiles).isEmpty())
            salt = false;
    }
    if (salt)
        return saltMarker;

    QString legacy;
    visitMenus(env, files, grubLegacyMenuNames, QStringLiteral("lst"), [&](const QString &, const QString &text) {
        legacy = firstGrubLegacyOptionsText(text, env.menus).trimmed();
        return !legacy.isEmpty();
    });

    QString options;
    visitCfgMenus(env, files, defaultOptionsMenuNames, [&](MenuKind kind, const QString &name, const QString &text) {
        options = kind == MenuKind::Grub2 ? firstGrub2OptionsText(text, env.menus, QStringList(name))
                                          : firstSyslinuxOptionsText(text, env.menus, QStringList(name));
        options = options.trimmed();
        return !options.isEmpty();
    });
    return options.isEmpty() ? legacy : options;
}

QStringList imageMenuFiles(const QStringList &archiveFiles)
{
    QStringList menus = menuCandidates(archiveFiles);
    menus.removeDuplicates();
    return menus;
}

namespace {

ImageMenuEnv windowImageEnv(korvalinth *window, const QString &archive, const QStringList &archiveFiles)
{
    ImageMenuEnv env;
    env.menus = windowMenuEnv(window, archive, archiveFiles);
    env.findArchivePath = [](const QString &menuPath, const QStringList &fileNames) {
        return findArchivePath(menuPath, fileNames);
    };
    env.stripCommonTopDir = window->stripCommonTopDir;
    env.commonTopDir = window->commonTopDir;
    return env;
}

}  // namespace

BootEntries korvalinth::collectBootEntries(const QString &archive, const QStringList &archiveFiles)
{
    progressPage.showStep(tr("Extracting bootloader configuration"));
    return collectImageBootEntries(windowImageEnv(this, archive, archiveFiles));
}

QString korvalinth::findDefaultKernelOptions(const QString &archive, const QStringList &archiveFiles)
{
    progressPage.showStep(tr("Extracting bootloader configuration"));
    return findImageDefaultOptions(windowImageEnv(this, archive, archiveFiles));
}
