/*
 * Picks the kernel and the initrd of an image by size, name patterns and name priorities, and maps
 * a path written in a boot menu to a listed file. Both choosers run through choose(), whose
 * pattern filter also settles a menu path that fits several files. The window methods wrap these
 * searches in progress messages; the copy methods locate a file first, then look up its size and
 * hand both to placeImageBootFile. Names and sizes travel as two parallel lists, so index i must
 * mean the same file in both.
 */
#include "image/kernellocate.h"

#include "shell/korvalinth.h"

#include <QDir>

namespace {

QList<QRegExp> patternList(const QStringList &texts)
{
    QList<QRegExp> list;
    for (const QString &t : texts)
        list.append(QRegExp(t, Qt::CaseInsensitive));
    return list;
}

// Priorities are tested on this part alone, or a directory could count as a match: isolinux/readme
// holds "linux" only in its directory name.
QString baseName(const QString &name)
{
    const int slash = name.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? name : name.mid(slash + 1);
}

// Narrows by size, then by pattern, then by name. The result is empty when no remaining base name
// holds one of the priorities, even if candidates are left.
QString choose(const QStringList &fileNames, const QList<quint64> &fileSizes, quint64 minSize, quint64 maxSize,
               const QList<QRegExp> &patterns, const QStringList &priorities)
{
    QStringList candidates;
    for (int i = 0; i < fileNames.size(); ++i) {
        // value() gives 0 for an index past the end, so a file with no listed size falls below
        // either minimum and drops out.
        const quint64 size = fileSizes.value(i);
        if (size >= minSize && size <= maxSize)
            candidates.append(fileNames.at(i));
    }
    // Must follow the size check: the filter spares its last name, and that survivor has to be a
    // file of acceptable size.
    candidates = filterIgnoredFiles(candidates, patterns);
    // Priorities are the outer loop, so a better name beats an earlier place in the listing: with
    // linux26 listed before vmlinuz, vmlinuz is returned. Listing order decides only between files
    // that hold the same part.
    for (const QString &part : priorities) {
        for (const QString &candidate : candidates) {
            if (baseName(candidate).contains(part, Qt::CaseInsensitive))
                return candidate;
        }
    }
    return QString();
}

QString normalForm(const QString &path)
{
    QString p = QDir::fromNativeSeparators(path);
    if (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    // The leading slash makes the suffix test in findArchivePath start at a directory boundary:
    // "linux" becomes "/linux", which ends "/boot/linux" but not "/boot/vmlinux".
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    return p;
}

}  // namespace

// An unescaped dot matches any character, and $ ties a pattern to the end of the name. The last
// entry has no $, so it also catches names such as System.map-generic.
const QList<QRegExp> ignoredFileTypePatterns = patternList({"isolinux.bin$",  "isolinux.cfg$",
                                                            "memtest$",       "memtest.bin$",
                                                            "memtest86$",     "memtest86.bin$",
                                                            "memtest+$",      "memtest+.bin$",
                                                            "memtest86+$",    "memtest86+.bin$",
                                                            "memtestplus$",   "memtestplus.bin$",
                                                            "memtest86plus$", "memtest86plus.bin$",
                                                            "mt86plus$",      "mt86+$",
                                                            "mt86.bin$",      "mt86plus.bin$",
                                                            "mt86+.bin$",     "system.map$",
                                                            ".efimg$",        ".html$",
                                                            ".jpg$",          ".png$",
                                                            ".pdf$",          ".pcx$",
                                                            ".rle$",          ".fnt$",
                                                            ".psd$",          ".xcf$",
                                                            ".bmp$",          ".svg$",
                                                            ".md5$",          ".md5sum$",
                                                            ".sha1$",         ".sha1sum$",
                                                            ".c32$",          ".sig$",
                                                            ".msg$",          ".cat$",
                                                            ".txt$",          ".tar$",
                                                            ".exe$",          ".deb$",
                                                            ".udeb$",         "system.map"});
const QList<QRegExp> initrdFileNamePatterns = patternList({"initrd.gz$", "initrd.img$"});
const QList<QRegExp> kernelFileNamePatterns = patternList({"bzImage$"});

const QStringList kernelNamePriorities = {"vmlinuz", "vmlinux", "bzImage", "kernel",     "sabayon", "gentoo",
                                          "linux26", "linux24", "bsd",     "unix",       "linux",   "rescue",
                                          "xpud",    "bzI",     "kexec",   "vmlinuz.efi"};
// Specific names stand before bare extensions, so initrd.gz is chosen over modules.gz although
// both hold ".gz".
const QStringList initrdNamePriorities = {
    "initrd.img.gz", "initrd.lz", "initrd.igz", "initrd.gz", "initrd.xz", "initrd.lzma", "initrd.img", "initramfs.gz",
    "initramfs.img", "initrd",    "initramfs",  "minirt",    "miniroot",  "sabayon.igz", "gentoo.igz", "archlive.img",
    "rootfs.gz",     ".igz",      ".cgz",       ".img",      "rootfs",    "fs.gz",       "root.gz",    ".gz",
    "initram",       "initr",     "init",       "ram",       ".lz",       ".lzma",       ".xz"};

const QString saltMarker = QStringLiteral("*SaLT*");

QStringList filterIgnoredFiles(const QStringList &fileNames, const QList<QRegExp> &patterns)
{
    QStringList current = fileNames;
    for (const QRegExp &pattern : patterns) {
        // Stops at one name, whatever it is: from a.txt and b.png the .png pattern leaves a.txt,
        // and the later .txt pattern is not tried. An empty list also ends here.
        if (current.size() <= 1)
            break;
        QStringList kept;
        for (const QString &name : current) {
            if (pattern.indexIn(name) < 0)
                kept.append(name);
        }
        if (!kept.isEmpty())
            current = kept;
    }
    return current;
}

QString firstNonIgnoredFile(const QStringList &fileNames, const QList<QRegExp> &patterns)
{
    const QStringList survivors = filterIgnoredFiles(fileNames, patterns);
    return survivors.isEmpty() ? QString() : survivors.first();
}

QString chooseKernelFile(const QStringList &fileNames, const QList<quint64> &fileSizes)
{
    // The kernel and initrd size windows overlap (5000000 bytes fits both), so the initrd patterns
    // are added to drop a name such as linux-initrd.img, which would otherwise match "linux".
    return choose(fileNames, fileSizes, kernelMinSize, kernelMaxSize, ignoredFileTypePatterns + initrdFileNamePatterns,
                  kernelNamePriorities);
}

QString chooseInitrdFile(const QStringList &fileNames, const QList<quint64> &fileSizes)
{
    return choose(fileNames, fileSizes, initrdMinSize, initrdMaxSize, ignoredFileTypePatterns + kernelFileNamePatterns,
                  initrdNamePriorities);
}

QString findArchivePath(const QString &menuPath, const QStringList &fileNames)
{
    const QString wanted = normalForm(menuPath);
    QStringList matches;
    for (const QString &name : fileNames) {
        const QString normal = normalForm(name);
        if (normal.endsWith(wanted, Qt::CaseInsensitive))
            matches.append(normal);
    }
    if (matches.isEmpty())
        return QString();
    // Several files may end with the same path, as /a/linux and /b/linux do for "linux"; the first
    // in listing order that survives the filter wins.
    return firstNonIgnoredFile(matches, ignoredFileTypePatterns);
}

// ---- window operations ----------------------------------------------------------

QString korvalinth::locateKernelFile(const QString &archive, const QStringList &fileNames,
                                     const QList<quint64> &fileSizes)
{
    progressPage.showStep(tr("Locating kernel file in %1").arg(archive));
    // This mode skips the search, so the returned path need not be among fileNames.
    if (saltImageMode)
        return QStringLiteral("boot/grub2-linux.img");
    const QString found = chooseKernelFile(fileNames, fileSizes);
    if (found.isEmpty())
        progressPage.clearStep();
    return found;
}

QString korvalinth::locateInitrdFile(const QString &archive, const QStringList &fileNames,
                                     const QList<quint64> &fileSizes)
{
    progressPage.showStep(tr("Locating initrd file in %1").arg(archive));
    const QString found = chooseInitrdFile(fileNames, fileSizes);
    if (found.isEmpty())
        progressPage.clearStep();
    return found;
}

// Gives -1 for a name that is not listed in exactly this spelling, which the fixed path from
// locateKernelFile can be.
static qint64 listedSize(const QString &name, const QStringList &fileNames, const QList<quint64> &fileSizes)
{
    const int i = fileNames.indexOf(name);
    return i < 0 ? -1 : qint64(fileSizes.value(i));
}

bool korvalinth::copyKernelFromImage(const QString &archive, const QString &destination, const QStringList &fileNames,
                                     const QList<quint64> &fileSizes)
{
    const QString kernel = locateKernelFile(archive, fileNames, fileSizes);
    if (kernel.isEmpty())
        return false;
    progressPage.showStep(tr("Copying kernel file from %1").arg(kernel));
    return placeImageBootFile(kernel, destination, archive, listedSize(kernel, fileNames, fileSizes));
}

bool korvalinth::copyInitrdFromImage(const QString &archive, const QString &destination, const QStringList &fileNames,
                                     const QList<quint64> &fileSizes)
{
    const QString initrd = locateInitrdFile(archive, fileNames, fileSizes);
    if (initrd.isEmpty())
        return false;
    progressPage.showStep(tr("Copying initrd file from %1").arg(initrd));
    return placeImageBootFile(initrd, destination, archive, listedSize(initrd, fileNames, fileSizes));
}

QString korvalinth::findArchivePath(const QString &menuPath, const QStringList &fileNames)
{
    // The leading :: selects the free function; without it this method would call itself without
    // end.
    return ::findArchivePath(menuPath, fileNames);
}
