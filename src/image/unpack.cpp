// Unpacking an ISO image onto the target: compressed, nested and rescue
// images, the common top directory, the image's own syslinux menus, default
// options and boot entries, kernel and initrd, directories, files and the two
// removal records.
#include "image/unpack.h"

#include "image/archive.h"
#include "image/kernellocate.h"
#include "system/beneath.h"
#include "system/filehelpers.h"
#include "shell/korvalinth.h"
#include "bootloader/records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <climits>
#include <sys/stat.h>

TopDirectoryPlan planCommonTopDirectory(const QStringList &directoryNames, const QStringList &fileNames)
{
    TopDirectoryPlan plan;
    plan.directoriesToCreate = directoryNames;
    plan.destinationNames = fileNames;
    if (directoryNames.isEmpty())
        return plan;

    QString top = directoryNames.first();
    for (const QString &d : directoryNames) {
        if (d.size() < top.size())
            top = d;
    }
    plan.topDir = top;
    static const QStringList bootDirs = {"boot", "syslinux", "grub", "isolinux", "extlinux", "pxelinux"};
    plan.strip = !bootDirs.contains(top);
    // Whole path components only: "live" is not the top of "live-extra/x"
    // or of "casper.txt" beside "casper".
    auto below = [&top](const QString &name) { return name == top || name.startsWith(top + QLatin1Char('/')); };
    for (const QString &d : directoryNames)
        plan.strip = plan.strip && below(d);
    for (const QString &f : fileNames)
        plan.strip = plan.strip && f.startsWith(top + QLatin1Char('/'));
    if (!plan.strip)
        return plan;

    auto shorten = [&](const QString &name) {
        QString rest = name.mid(top.size());
        if (rest.startsWith(QLatin1Char('/')))
            rest.remove(0, 1);
        return rest;
    };
    plan.directoriesToCreate.clear();
    for (const QString &d : directoryNames) {
        const QString rest = shorten(d);
        if (!rest.isEmpty())
            plan.directoriesToCreate.append(rest);
    }
    plan.destinationNames.clear();
    for (const QString &f : fileNames)
        plan.destinationNames.append(shorten(f));
    return plan;
}

bool listingShowsUnreadableImage(const QString &listingText, const ArchiveListing &listing)
{
    if (listing.fileNames.isEmpty() && listing.directoryNames.isEmpty())
        return true;
    // Line by line, without splitting the whole listing at once.
    for (int pos = 0; pos <= listingText.size();) {
        int end = listingText.indexOf(QLatin1Char('\n'), pos);
        if (end < 0)
            end = listingText.size();
        const QStringRef line = listingText.midRef(pos, end - pos);
        if (line.startsWith(QLatin1String("ERROR:")) || line.startsWith(QLatin1String("ERRORS:")))
            return true;
        pos = end + 1;
    }
    return false;
}

int findNestedImage(const QStringList &fileNames, const QList<quint64> &fileSizes, quint64 imageSize)
{
    if (fileNames.size() >= 10)
        return -1;
    const quint64 threshold = imageSize / 4 * 3;
    const QRegExp iso(QStringLiteral(".iso$"), Qt::CaseInsensitive);
    for (int i = 0; i < fileNames.size(); ++i) {
        if (iso.indexIn(fileNames.at(i)) < 0)
            continue;
        return fileSizes.value(i) > threshold ? i : -1;
    }
    return -1;
}

QString saltRootFrom(const QStringList &directoryNames, bool *found)
{
    const QRegExp modules(QStringLiteral("/modules$"), Qt::CaseInsensitive);
    for (const QString &d : directoryNames) {
        if (modules.indexIn(d) >= 0) {
            if (found)
                *found = true;
            return QString(d).replace(QRegExp(QStringLiteral("(.*)/modules")), QStringLiteral("\\1"));
        }
    }
    if (found)
        *found = false;
    return QString();
}

namespace {

// Directory names that stay below the root they are made in: no "/" at the
// start, no ".." component.
QStringList safeDirectories(const QStringList &names)
{
    QStringList out;
    for (const QString &name : names) {
        if (name.isEmpty() || isUnsafeEntryName(name))
            continue;
        out.append(name);
    }
    return out;
}

// The safe ones of the directories, made one at a time, each through no
// link below the target root (makeDirectories refuses a path that crosses
// one, so nothing is made outside it); returns those made.  Where the
// records must survive a crash, a few directories at a time go on record
// (one write and one sync), before anything is placed in them; elsewhere
// (a USB drive, which nothing removes from) all their lines go in one write.
QStringList makeDirectoriesInside(korvalinth *w, const QString &root, const QStringList &dirs)
{
    const int group = w->records().durable ? RemovalRecords::durableRecordGroup : INT_MAX;
    QStringList created, unrecorded;
    for (const QString &dir : safeDirectories(dirs)) {
        const QStringList made = w->makeDirectories(root, {dir});
        created += made;
        unrecorded += made;
        if (unrecorded.size() >= group) {
            w->records().recordCreatedDirectories(unrecorded);
            unrecorded.clear();
        }
    }
    w->records().recordCreatedDirectories(unrecorded);
    return created;
}

}  // namespace

void korvalinth::unpackImage(const QString &imagePath)
{
    unpackImageLayer(imagePath, 0);
}

void korvalinth::unpackImageLayer(const QString &imagePath, int depth)
{
    progressPage.moveStepLinesToExtraction();
    progressPage.emptyBar();

    const QString absolute = QFileInfo(imagePath).absoluteFilePath();
    QString listingText = runSevenZipListing(sevenZipPath, absolute);
    const ArchiveListing listing = parseArchiveListing(listingText, absolute);
    // Nothing on the target changes for an image that cannot be read (not
    // an image at all, or cut short): 7-Zip lists nothing or reports errors.
    const bool unreadable = listingShowsUnreadableImage(listingText, listing);
    // The parsed listing serves from here on; its text is not held any longer.
    listingText = QString();
    if (unreadable) {
        stopRunWithMessage(
            tr("The image %1 could not be read: it is no image that 7-Zip can open, or it is "
               "damaged or cut short. Nothing on %2 was changed.")
                .arg(QDir::toNativeSeparators(depth == 0 ? imagePath : QFileInfo(imagePath).fileName()), targetDevice));
        return;
    }
    const QStringList &fileNames = listing.fileNames;
    const QList<quint64> &fileSizes = listing.fileSizes;
    const QStringList &directoryNames = listing.directoryNames;

    // An image inside this one (compressed, or a large ISO in a small image)
    // is unpacked in its place.
    auto unpackInner = [&](int index) {
        const QString inner = fileNames.at(index);
        if (depth >= maxImageLayers) {
            progressPage.showStep(tr("<b>Not unpacking %1:</b> images are unpacked at most %2 layers deep")
                                      .arg(inner)
                                      .arg(maxImageLayers));
            records().close(QStringList());
            return;
        }
        RandomlyNamedFile temporary(tempDirPath, inner.right(3));
        progressPage.showStep(tr("<b>Extracting compressed iso:</b> %1").arg(inner));
        if (listing.unnamedStream) {
            const qint64 size = fileSizes.value(index) > 0 ? qint64(fileSizes.value(index)) : -1;
            extractEntryToFile(inner, temporary.fileName(), absolute, size, true);
        } else {
            unpackArchiveEntry(inner, temporary.fileName(), absolute);
        }
        unpackImageLayer(temporary.fileName(), depth + 1);
    };

    if (fileNames.size() == 1) {
        unpackInner(0);
        return;
    }
    for (const QString &name : fileNames) {
        if (name.compare(QLatin1String("rescue/KRD.VERSION"), Qt::CaseInsensitive) == 0) {
            installRescueImage(imagePath);
            return;
        }
    }
    const int nested = findNestedImage(fileNames, fileSizes, quint64(QFileInfo(absolute).size()));
    if (nested >= 0) {
        unpackInner(nested);
        return;
    }

    const TopDirectoryPlan plan = planCommonTopDirectory(directoryNames, fileNames);
    if (!directoryNames.isEmpty()) {
        stripCommonTopDir = plan.strip;
        commonTopDir = plan.topDir;
    }

    if (targetIsUsb()) {
        static const QStringList menus = {"boot/syslinux/syslinux.cfg", "syslinux/syslinux.cfg", "syslinux.cfg",
                                          "isolinux.cfg", "extlinux.conf"};
        for (const QString &menu : menus) {
            // Never through a link on the stick: what lies behind one is not ours.
            removeBeneath(bootFilesDir, menu);
            if (plan.destinationNames.contains(menu)) {
                imageHasSyslinuxConfig = true;
                imageSyslinuxConfigs.append(menu);
            }
        }
    }

    if (!imageHasSyslinuxConfig) {
        // The run that reads the image's menus brings the kernel and initrd
        // along.
        bootFilesToStage = QStringList{chooseKernelFile(fileNames, fileSizes), chooseInitrdFile(fileNames, fileSizes)};
        kernelOptions = findDefaultKernelOptions(absolute, fileNames);
        saltImageMode = kernelOptions == saltMarker;
        if (!saltImageMode) {
            setMenuEntries(collectBootEntries(absolute, fileNames));
        } else {
            bool found = false;
            const QString root = saltRootFrom(directoryNames, &found);
            if (found)
                saltImageRoot = root;
            kernelKeyword = QStringLiteral("linux");
            kernelOptions.clear();
            initrdKeyword.clear();
            initrdPath.clear();
            initrdTypeArgument.clear();
            syslinuxInitrdPrefix.clear();
        }
        copyKernelFromImage(absolute, bootFilesDir + QStringLiteral("kvlkern"), fileNames, fileSizes);
        if (!saltImageMode)
            copyInitrdFromImage(absolute, bootFilesDir + QStringLiteral("kvlinit"), fileNames, fileSizes);
        dropStagedImageBootFiles();
    }

    records().open();
    makeDirectoriesInside(this, targetRootDir, plan.directoriesToCreate);

    QStringList extracted;
    if (!skipImageExtraction)
        extracted =
            unpackArchiveEntries(absolute, targetRootDir, fileNames, fileSizes, plan.destinationNames, &listing);
    records().close(extracted);
}

void korvalinth::installRescueImage(const QString &imagePath)
{
    progressPage.moveStepLinesToExtraction();
    progressPage.emptyBar();

    const QString absolute = QFileInfo(imagePath).absoluteFilePath();
    const ArchiveListing listing = listArchive(sevenZipPath, absolute);

    auto targetForm = [](const QString &path) {
        QString p = QDir::fromNativeSeparators(path);
        if (!p.startsWith(QLatin1Char('/')))
            p.prepend(QLatin1Char('/'));
        return p;
    };
    kernelPath = targetForm(locateKernelFile(absolute, listing.fileNames, listing.fileSizes));
    initrdPath = targetForm(locateInitrdFile(absolute, listing.fileNames, listing.fileSizes));
    kernelOptions = findDefaultKernelOptions(absolute, listing.fileNames);

    // Only the entries that have options of their own.
    BootEntries withOptions;
    for (const BootEntry &entry : collectBootEntries(absolute, listing.fileNames)) {
        if (!entry.options.isEmpty())
            withOptions << entry;
    }
    setMenuEntries(withOptions);

    QStringList bootFiles;
    QList<quint64> bootSizes;
    for (int i = 0; i < listing.fileNames.size(); ++i) {
        if (listing.fileNames.at(i).startsWith(QLatin1String("boot"), Qt::CaseInsensitive)) {
            bootFiles.append(listing.fileNames.at(i));
            bootSizes.append(listing.fileSizes.value(i));
        }
    }
    QStringList bootDirs;
    for (const QString &d : listing.directoryNames) {
        if (d.startsWith(QLatin1String("boot"), Qt::CaseInsensitive))
            bootDirs.append(d);
    }
    if (!bootDirs.contains(QStringLiteral("rescue")))
        bootDirs.append(QStringLiteral("rescue"));

    records().open();
    makeDirectoriesInside(this, targetRootDir, bootDirs);

    QStringList extracted = unpackArchiveEntries(absolute, targetRootDir, bootFiles, bootSizes, bootFiles, &listing);

    const QString marker = QStringLiteral("%1liveusb").arg(targetRootDir);
    auto createEmpty = [](const QString &path) {
        QFile f(path);
        const bool ok = f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        f.close();
        return ok;
    };
    if (!existsNoFollow(marker)) {
        if (records().createRecordedFile(marker))
            extracted.append(marker);
    } else if (confirmOverwrite(marker)) {
        createEmpty(marker);
    }

    const QString copy = QStringLiteral("%1rescue%2rescue.iso").arg(targetRootDir, QDir::separator());
    progressPage.showStep(QStringLiteral("Copying %1 to %2").arg(imagePath, copy));
    const QString rescueDir = targetRootDir + QStringLiteral("rescue");
    if (QFileInfo(rescueDir).isDir() && directoryIsInside(targetRootDir, rescueDir)) {
        if (!existsNoFollow(copy)) {
            if (records().createRecordedFile(copy)) {
                if (copyFileWithProgress(imagePath, copy)) {
                    extracted.append(copy);
                } else {
                    removePathNoFollow(copy);
                    records().recordFileNotPlaced(copy);
                }
            }
        } else if (confirmOverwrite(copy)) {
            copyFileWithProgress(imagePath, copy);
        }
    }
    records().close(extracted);
}
