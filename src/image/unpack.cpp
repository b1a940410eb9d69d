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

bool holdsRescueMarker(const QStringList &fileNames)
{
    for (const QString &name : fileNames) {
        if (name.compare(QLatin1String("rescue/KRD.VERSION"), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

RescueBootPlan planRescueBootFiles(const ArchiveListing &listing)
{
    RescueBootPlan plan;
    for (int i = 0; i < listing.fileNames.size(); ++i) {
        if (listing.fileNames.at(i).startsWith(QLatin1String("boot"), Qt::CaseInsensitive)) {
            plan.fileNames.append(listing.fileNames.at(i));
            plan.fileSizes.append(listing.fileSizes.value(i));
        }
    }
    for (const QString &d : listing.directoryNames) {
        if (d.startsWith(QLatin1String("boot"), Qt::CaseInsensitive))
            plan.directories.append(d);
    }
    if (!plan.directories.contains(QStringLiteral("rescue")))
        plan.directories.append(QStringLiteral("rescue"));
    return plan;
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

namespace {

// The image's listing; false, with the run stopped, when nothing on the
// target may change: an image that cannot be read (not an image at all, or
// cut short) has 7-Zip list nothing or report errors.
bool readLayerListing(korvalinth &w, const QString &imagePath, const QString &absolute, int depth,
                      ArchiveListing *listing)
{
    QString listingText = runSevenZipListing(w.sevenZipPath, absolute);
    *listing = parseArchiveListing(listingText, absolute);
    const bool unreadable = listingShowsUnreadableImage(listingText, *listing);
    // The parsed listing serves from here on; its text is not held any longer.
    listingText = QString();
    if (unreadable) {
        w.stopRunWithMessage(
            korvalinth::tr("The image %1 could not be read: it is no image that 7-Zip can open, or it is "
                           "damaged or cut short. Nothing on %2 was changed.")
                .arg(QDir::toNativeSeparators(depth == 0 ? imagePath : QFileInfo(imagePath).fileName()),
                     w.targetDevice));
        return false;
    }
    return true;
}

// An image inside this one (compressed, or a large ISO in a small image) is
// unpacked in its place, at most maxImageLayers deep.
void unpackInnerImage(korvalinth &w, const ArchiveListing &listing, const QString &absolute, int index, int depth)
{
    const QString inner = listing.fileNames.at(index);
    if (depth >= maxImageLayers) {
        w.progressPage.showStep(korvalinth::tr("<b>Not unpacking %1:</b> images are unpacked at most %2 layers deep")
                                    .arg(inner)
                                    .arg(maxImageLayers));
        w.records().close(QStringList());
        return;
    }
    RandomlyNamedFile temporary(w.tempDirPath, inner.right(3));
    w.progressPage.showStep(korvalinth::tr("<b>Extracting compressed iso:</b> %1").arg(inner));
    if (listing.unnamedStream) {
        const qint64 size = listing.fileSizes.value(index) > 0 ? qint64(listing.fileSizes.value(index)) : -1;
        w.extractEntryToFile(inner, temporary.fileName(), absolute, size, true);
    } else {
        w.unpackArchiveEntry(inner, temporary.fileName(), absolute);
    }
    w.unpackImageLayer(temporary.fileName(), depth + 1);
}

// On a USB drive the syslinux menus that the image brings replace those of
// an earlier run; the window notes which the image brings.
void noteImageSyslinuxMenus(korvalinth &w, const QStringList &destinationNames)
{
    static const QStringList menus = {"boot/syslinux/syslinux.cfg", "syslinux/syslinux.cfg", "syslinux.cfg",
                                      "isolinux.cfg", "extlinux.conf"};
    for (const QString &menu : menus) {
        // Never through a link on the stick: what lies behind one is not ours.
        removeBeneath(w.bootFilesDir, menu);
        if (destinationNames.contains(menu)) {
            w.imageHasSyslinuxConfig = true;
            w.imageSyslinuxConfigs.append(menu);
        }
    }
}

// An image without syslinux menus of its own: its default options and boot
// entries, or the SaLT settings, and its kernel and initrd as the boot
// files.  The run that reads the image's menus brings the kernel and initrd
// along.
void takeImageBootFiles(korvalinth &w, const QString &absolute, const ArchiveListing &listing)
{
    const QStringList &fileNames = listing.fileNames;
    const QList<quint64> &fileSizes = listing.fileSizes;
    w.bootFilesToStage = QStringList{chooseKernelFile(fileNames, fileSizes), chooseInitrdFile(fileNames, fileSizes)};
    w.kernelOptions = w.findDefaultKernelOptions(absolute, fileNames);
    w.saltImageMode = w.kernelOptions == saltMarker;
    if (!w.saltImageMode) {
        w.setMenuEntries(w.collectBootEntries(absolute, fileNames));
    } else {
        bool found = false;
        const QString root = saltRootFrom(listing.directoryNames, &found);
        if (found)
            w.saltImageRoot = root;
        w.kernelKeyword = QStringLiteral("linux");
        w.kernelOptions.clear();
        w.initrdKeyword.clear();
        w.initrdPath.clear();
        w.initrdTypeArgument.clear();
        w.syslinuxInitrdPrefix.clear();
    }
    w.copyKernelFromImage(absolute, w.bootFilesDir + QStringLiteral("kvlkern"), fileNames, fileSizes);
    if (!w.saltImageMode)
        w.copyInitrdFromImage(absolute, w.bootFilesDir + QStringLiteral("kvlinit"), fileNames, fileSizes);
    w.dropStagedImageBootFiles();
}

}  // namespace

void korvalinth::unpackImageLayer(const QString &imagePath, int depth)
{
    progressPage.moveStepLinesToExtraction();
    progressPage.emptyBar();

    const QString absolute = QFileInfo(imagePath).absoluteFilePath();
    ArchiveListing listing;
    if (!readLayerListing(*this, imagePath, absolute, depth, &listing))
        return;
    const QStringList &fileNames = listing.fileNames;
    const QList<quint64> &fileSizes = listing.fileSizes;
    const QStringList &directoryNames = listing.directoryNames;

    if (fileNames.size() == 1) {
        unpackInnerImage(*this, listing, absolute, 0, depth);
        return;
    }
    if (holdsRescueMarker(fileNames)) {
        installRescueImage(imagePath, listing);
        return;
    }
    const int nested = findNestedImage(fileNames, fileSizes, quint64(QFileInfo(absolute).size()));
    if (nested >= 0) {
        unpackInnerImage(*this, listing, absolute, nested, depth);
        return;
    }

    const TopDirectoryPlan plan = planCommonTopDirectory(directoryNames, fileNames);
    if (!directoryNames.isEmpty()) {
        stripCommonTopDir = plan.strip;
        commonTopDir = plan.topDir;
    }
    if (targetIsUsb())
        noteImageSyslinuxMenus(*this, plan.destinationNames);
    if (!imageHasSyslinuxConfig)
        takeImageBootFiles(*this, absolute, listing);

    records().open();
    makeDirectoriesInside(this, targetRootDir, plan.directoriesToCreate);

    QStringList extracted;
    if (!skipImageExtraction)
        extracted =
            unpackArchiveEntries(absolute, targetRootDir, fileNames, fileSizes, plan.destinationNames, &listing);
    records().close(extracted);
}

namespace {

// A path of the image as the target's boot files name it: "/" separated,
// with a leading "/".
QString rootedPath(const QString &path)
{
    QString p = QDir::fromNativeSeparators(path);
    if (!p.startsWith(QLatin1Char('/')))
        p.prepend(QLatin1Char('/'));
    return p;
}

// Only the entries that have options of their own.
BootEntries entriesWithOptions(const BootEntries &entries)
{
    BootEntries withOptions;
    for (const BootEntry &entry : entries) {
        if (!entry.options.isEmpty())
            withOptions << entry;
    }
    return withOptions;
}

// The rescue image's marker file at the target's root; a new one goes on
// record (and in *extracted), one already there is replaced by an empty one
// with the user's "Yes".
void placeRescueMarker(korvalinth &w, QStringList *extracted)
{
    const QString marker = QStringLiteral("%1liveusb").arg(w.targetRootDir);
    if (!existsNoFollow(marker)) {
        if (w.records().createRecordedFile(marker))
            extracted->append(marker);
    } else if (w.confirmOverwrite(marker)) {
        QFile f(marker);
        f.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        f.close();
    }
}

// The rescue image itself as rescue/rescue.iso on the target, when that
// directory lies inside the target root.
void copyRescueImage(korvalinth &w, const QString &imagePath, QStringList *extracted)
{
    const QString copy = QStringLiteral("%1rescue%2rescue.iso").arg(w.targetRootDir, QDir::separator());
    w.progressPage.showStep(QStringLiteral("Copying %1 to %2").arg(imagePath, copy));
    const QString rescueDir = w.targetRootDir + QStringLiteral("rescue");
    if (!QFileInfo(rescueDir).isDir() || !directoryIsInside(w.targetRootDir, rescueDir))
        return;
    if (!existsNoFollow(copy)) {
        if (w.records().createRecordedFile(copy)) {
            if (w.copyFileWithProgress(imagePath, copy)) {
                extracted->append(copy);
            } else {
                removePathNoFollow(copy);
                w.records().recordFileNotPlaced(copy);
            }
        }
    } else if (w.confirmOverwrite(copy)) {
        w.copyFileWithProgress(imagePath, copy);
    }
}

}  // namespace

void korvalinth::installRescueImage(const QString &imagePath, const ArchiveListing &listing)
{
    const QString absolute = QFileInfo(imagePath).absoluteFilePath();

    kernelPath = rootedPath(locateKernelFile(absolute, listing.fileNames, listing.fileSizes));
    initrdPath = rootedPath(locateInitrdFile(absolute, listing.fileNames, listing.fileSizes));
    kernelOptions = findDefaultKernelOptions(absolute, listing.fileNames);
    setMenuEntries(entriesWithOptions(collectBootEntries(absolute, listing.fileNames)));

    const RescueBootPlan boot = planRescueBootFiles(listing);
    records().open();
    makeDirectoriesInside(this, targetRootDir, boot.directories);

    QStringList extracted =
        unpackArchiveEntries(absolute, targetRootDir, boot.fileNames, boot.fileSizes, boot.fileNames, &listing);
    placeRescueMarker(*this, &extracted);
    copyRescueImage(*this, imagePath, &extracted);
    records().close(extracted);
}
