// The installation run started by the OK button: progress page, target and
// boot-line fields, the chosen source, then the boot-loader step.
#include "shell/korvalinth.h"

#include "drives/volumes.h"
#include "fetch/listings.h"
#include "recipes/recipes.h"

#include "system/filehelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

const int minimumDownloadSize = 524288;

bool isChosenKind(QComboBox *box, const QString &kind)
{
    const int index = box->findText(kind, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return index >= 0 && box->currentIndex() == index;
}

// The device mounted on dir; a device word without a node (such as
// /dev/root) is looked up by the directory's device number instead.
QString hardDiskDeviceOf(korvalinth *w, const QString &dir)
{
    const QString device = w->findDeviceOfMountPoint(dir);
    if (device.isEmpty())
        return blockDeviceOfDirectory(dir);
    return device;
}

}  // namespace

void korvalinth::fetchFilesAndInstall()
{
    // Progress page.
    currentStepMarker = tr("(Current)");
    doneStepMarker = tr("(Done)");
    firstlayer->setEnabled(false);
    firstlayer->hide();
    secondlayer->setEnabled(true);
    secondlayer->show();
    progressPage.startRun();

    // Choices and names.
    targetKind = typeselect->currentText();
    targetRootDir = driveselect->currentText();
    persistenceSizeMiB = persistencevalue->value();
    const QString runImageFile = randomFileName(tempDirPath, QStringLiteral("iso"));

    // Target.  The boot prefix is where the boot loader finds the boot files
    // on its file system; the boot subdirectory is where they go under the
    // target root.
    QString bootPrefix, bootSubdir;
    if (targetIsHardDisk() && !takeHardDiskTarget(&bootPrefix, &bootSubdir))
        return;
    if (targetIsUsb() && !takeUsbTarget())
        return;
    targetDisk = diskOfPartition(targetDevice);
    // A target mounted read-only takes nothing: said before anything is tried.
    if (!downloadTestOnly && (isMountedReadOnly(targetRootDir) || isMountedReadOnly(targetRootDir + bootSubdir))) {
        stopRunWithMessage(tr("%1 is mounted read-only, so nothing can be written to it. Nothing was changed; "
                              "mount it for writing and start again.")
                               .arg(targetDevice));
        return;
    }

    QString targetKernelFile, targetInitrdFile;
    prepareBootFiles(bootPrefix, bootSubdir, &targetKernelFile, &targetInitrdFile);
    if (!placeChosenSource(runImageFile, targetKernelFile, targetInitrdFile))
        return;

    // A failed download has put up its page; nothing is installed.  After
    // "Yes" to the out-of-space question nothing more is written either.
    if (downloadFailureSeen || installationAbandoned || runStopped)
        return;

    // Closing steps.
    progressPage.moveStepLinesToBootloader();
    progressPage.emptyBar();
    if (persistenceSizeMiB > 0 && !saltImageMode) {
        kernelOptions += QStringLiteral(" persistent");
        for (QString &options : menuEntryOptions)
            options += QStringLiteral(" persistent");
    }

    dispatchInstallByType();
}

bool korvalinth::takeHardDiskTarget(QString *bootPrefix, QString *bootSubdir)
{
    const QString bootDevice = hardDiskDeviceOf(this, QStringLiteral("/boot"));
    *bootSubdir = QStringLiteral("boot/");
    // The kernel options name the partition that holds the image's
    // files: the root, also when /boot is a file system of its own.
    imageRootDevice = hardDiskDeviceOf(this, QStringLiteral("/"));
    bootIsSeparate = bootDevice != QLatin1String(VolumeAnswer::notFound);
    if (!bootIsSeparate) {
        *bootPrefix = QStringLiteral("boot/");
        targetDevice = imageRootDevice;
    } else {
        targetDevice = bootDevice;
    }
    rootDeviceSpec = makeRootDeviceSpec(imageRootDevice);
    // Nothing is written when GRUB could not find what it is to boot (a
    // download test installs nothing).
    const bool imageSource = radioFloppy->isChecked() && isChosenKind(diskimagetypeselect, tr("ISO"));
    const QString problem =
        downloadTestOnly ? QString() : hardDiskNamingProblem(imageSource || radioDistro->isChecked());
    if (!problem.isEmpty()) {
        stopRunWithMessage(problem);
        return false;
    }
    return true;
}

bool korvalinth::takeUsbTarget()
{
    targetDevice = driveselect->currentText();
    imageRootDevice = targetDevice;
    // Mounted when the choices were checked, but it may have been
    // unmounted since: nothing is written then.
    const QString mountPoint = findMountPoint(targetDevice);
    if (mountPoint == QLatin1String(VolumeAnswer::notMounted)) {
        stopRunWithMessage(tr("%1 is not mounted any more. Nothing was written to it; mount it and start the "
                              "installation again.")
                               .arg(targetDevice));
        return false;
    }
    rootDeviceSpec = makeRootDeviceSpec(targetDevice);
    targetRootDir = QStringLiteral("%1/").arg(mountPoint);
    return true;
}

void korvalinth::prepareBootFiles(const QString &bootPrefix, const QString &bootSubdir, QString *kernelFile,
                                  QString *initrdFile)
{
    kernelKeyword = QStringLiteral("kernel");
    kernelPath = QStringLiteral("/%1kvlkern").arg(bootPrefix);
    initrdKeyword = QStringLiteral("initrd");
    syslinuxInitrdPrefix = QStringLiteral("initrd=");
    initrdPath = QStringLiteral("/%1kvlinit").arg(bootPrefix);

    bootFilesDir = QDir::toNativeSeparators(targetRootDir + bootSubdir);
    if (!QDir(bootFilesDir).exists())
        QDir().mkpath(bootFilesDir);
    // On the hard disk the installation is on record before anything is placed.
    if (targetIsHardDisk() && !downloadTestOnly)
        beginHardDiskRecords();
    *kernelFile = bootFilesDir + QStringLiteral("kvlkern");
    *initrdFile = bootFilesDir + QStringLiteral("kvlinit");
    if (existsNoFollow(*kernelFile))
        confirmOverwrite(*kernelFile);
    if (existsNoFollow(*initrdFile))
        confirmOverwrite(*initrdFile);
}

bool korvalinth::placeChosenSource(const QString &runImageFile, const QString &targetKernelFile,
                                   const QString &targetInitrdFile)
{
    if (radioFloppy->isChecked()) {
        const QString image = FloppyPath->text();
        if (isChosenKind(diskimagetypeselect, tr("Floppy"))) {
            if (!placeMemdisk(targetKernelFile))
                return false;
            if (isDownloadAddress(image))
                fetchFileFromUrl(image, targetInitrdFile, minimumDownloadSize);
            else if (!copySourceFile(image, targetInitrdFile))
                return false;
        }
        if (isChosenKind(diskimagetypeselect, tr("ISO"))) {
            if (isDownloadAddress(image)) {
                fetchFileFromUrl(image, runImageFile, minimumDownloadSize);
                if (!downloadFailureSeen)
                    unpackImage(runImageFile);
            } else {
                unpackImage(image);
            }
            removeRunLeftovers();
        }
    } else if (radioManual->isChecked()) {
        const QString kernel = KernelPath->text();
        if (isDownloadAddress(kernel))
            fetchFileFromUrl(kernel, targetKernelFile, minimumDownloadSize);
        else if (!copySourceFile(kernel, targetKernelFile))
            return false;
        // The initrd may be left out.
        const QString initrd = InitrdPath->text();
        if (isDownloadAddress(initrd))
            fetchFileFromUrl(initrd, targetInitrdFile, minimumDownloadSize);
        else if (!initrd.trimmed().isEmpty() && !copySourceFile(initrd, targetInitrdFile))
            return false;
        kernelOptions = OptionEnter->text();
    } else if (radioDistro->isChecked()) {
        selectedDistroName = distroselect->currentText();
        const VersionKey key = splitVersionKey(dverselect->currentText());
        selectedDistroVersion = key.version;
        isLiveVariant = key.live;
        isNetInstallVariant = key.netInstall;
        isHdMediaVariant = key.hdMedia;
        is64Bit = key.x64;
        runDistributionRecipe(runImageFile);
        removeRunLeftovers();
    }
    return true;
}

bool korvalinth::placeMemdisk(const QString &kernelFile)
{
    extractResourceFile(QStringLiteral("memdisk"), kernelFile);
    if (QFile::exists(kernelFile))
        return true;
    stopRunWithMessage(
        tr("The boot file memdisk could not be written to %1. The installation was stopped.").arg(kernelFile));
    return false;
}

bool korvalinth::copySourceFile(const QString &source, const QString &destination)
{
    // A file kept by a "No" to the overwrite question stays as it is.
    if (QFile::exists(destination))
        return true;
    if (copyFileWithProgress(source, destination))
        return true;
    stopRunWithMessage(tr("%1 could not be copied to %2. The installation was stopped; check that the file "
                          "can be read and that the drive has room for it.")
                           .arg(QDir::toNativeSeparators(source), destination));
    return false;
}

void korvalinth::removeRunLeftovers()
{
    for (const QString &name : {QStringLiteral("%1sevnz.exe"), QStringLiteral("%1\\7z.dll")}) {
        const QString path = name.arg(tempDirPath);
        if (QFile::exists(path))
            removeFile(path);
    }
}
