// The one-time initialisation of the main window: option lists, catalogue,
// custom-build catalogue, helper commands, temporary directory, default
// install type, the window's command-line options and the manual mode.
#include "catalogue/catalogue.h"
#include "shell/automaticrun.h"
#include "shell/filehelpers.h"
#include "shell/korvalinth.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

bool korvalinth::initializeMainWindow(OptionPairs optionPairs)
{
    persistenceSizeMiB = 0;
    skipImageExtraction = false;
    is64Bit = false;
    isLiveVariant = false;
    isNetInstallVariant = false;
    isHdMediaVariant = false;
    overwriteWithoutAsking = false;
    ftpIncludeSymlinks = false;
    outOfSpaceIgnored = false;
    imageHasSyslinuxConfig = false;
    downloadFailureSeen = false;
    quitWhenDone = false;
    downloadTestOnly = false;
    saltImageMode = false;
    stripCommonTopDir = false;
    targetIsExtFs = false;

    secondlayer->setEnabled(false);
    secondlayer->hide();
    firstlayer->setEnabled(true);
    firstlayer->show();

    setWindowTitle(QStringLiteral("Korvalinth"));

    // The first item of each list becomes current at once and runs its slot:
    // the drive list is filled for the hard disk before any command is located.
    typeselect->addItem(tr("Hard Disk"));
    typeselect->addItem(tr("USB Drive"));
    diskimagetypeselect->addItem(tr("ISO"));
    diskimagetypeselect->addItem(tr("Floppy"));
    optionslayer->setEnabled(true);
    optionslayer->show();

    // Known before anything could show a box (a helper command missing).
    automaticRun = automaticRunRequested(optionPairs);

    fillCatalogue();
    applyCustomBuild();
    locateHelperCommands();

    QString tempBase = QDir::toNativeSeparators(QStringLiteral("%1/").arg(QDir::tempPath()));
    if (tempBase.isEmpty() || tempBase == QLatin1String("/"))
        tempBase = QStringLiteral("/tmp/");
    // A directory of our own, so that nobody else can plant or read the files
    // that the run puts there under predictable names.
    const QString privateDir = makePrivateTempDir(tempBase);
    tempDirPath = privateDir.isEmpty() ? tempBase : QDir::toNativeSeparators(privateDir);
    // It goes with the process, by whatever end: decompressed and nested
    // images in it take gigabytes.
    removeDirectoryAtExit(privateDir);
    endProcessCleanlyOnSignals();
    // The installers carried by the program are written there when used:
    // nothing of the running system is touched.
    syslinuxInstallerPath = tempDirPath + QStringLiteral("kvlsylnx");
    extlinuxInstallerPath = tempDirPath + QStringLiteral("kvlexlnx");

    const int usbIndex = typeselect->findText(tr("USB Drive"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (usbIndex >= 0)
        typeselect->setCurrentIndex(usbIndex);

    bool hide = true;
    if (applyWindowOptions(optionPairs, &hide))
        return true;
    if (hide)
        hideManualMode();
    return false;
}

void korvalinth::fillCatalogue()
{
    distroselect->addItem(tr(kPlaceholderDistroText), placeholderItemData());
    for (const CatalogueEntry &entry : builtInCatalogue())
        distroselect->addItem(entry.name, catalogueItemData(entry));
}

void korvalinth::applyCustomBuild()
{
    if (!customBuildEnabled())
        return;
    const QString title = QCoreApplication::translate("customver", "Custom Korvalinth Build");
    if (title != QLatin1String("Custom Korvalinth Build"))
        setWindowTitle(title);

    distroselect->clear();
    distroselect->addItem(customEntryName(1), customEntryItemData(1));
    for (int k = 2; k <= 9; ++k) {
        const QString name = customEntryName(k);
        if (name.isEmpty() || name == QLatin1String(customEntryNameSource(k)))
            continue;
        distroselect->addItem(name, customEntryItemData(k));
    }
}

void korvalinth::locateHelperCommands()
{
    auto locate = [this](const char *fixedPath, const char *name, const QString &mode, const char *package) {
        const QString fixed = QString::fromLatin1(fixedPath);
        if (QFile::exists(fixed))
            return fixed;
        return findRequiredCommand(QString::fromLatin1(name), mode, QString::fromLatin1(package));
    };
    const QString either = tr("either");
    const QString arch = QStringLiteral("Arch Linux");

    fdiskPath = locate("/sbin/fdisk", "fdisk", either, "util-linux");
    dfPath = locate("/bin/df", "df", either, "util-linux");
    sfdiskPath = locate("/sbin/sfdisk", "sfdisk", either, "silent");
    volIdPath = locate("/lib/udev/vol_id", "vol_id", either, "silent");
    if (!volIdPath.isEmpty())
        blkidPath = QStringLiteral("/sbin/blkid");
    else
        blkidPath = locate("/sbin/blkid", "blkid", either, "e2fsprogs");
    mke2fsPath = locate("/sbin/mke2fs", "mke2fs", tr("LiveUSB persistence"), "e2fsprogs");
    e2labelPath = locate("/sbin/e2label", "e2label", arch, "e2fsprogs");
    mlabelPath = locate("/usr/bin/mlabel", "mlabel", arch, "mtools");
    sevenZipPath = findRequiredCommand(QStringLiteral("7z"), either, QStringLiteral("p7zip-full"));
}

void korvalinth::hideManualMode()
{
    QWidget *manual[] = {radioManual, labelkernel, labelinitrd, labeloption, KernelFileSelector,
                         InitrdFileSelector, CfgFileSelector, OptionEnter, KernelPath, InitrdPath};
    for (QWidget *w : manual) {
        w->setEnabled(false);
        w->setVisible(false);
    }
    // The layout gives the spacer up; it stays alive so that the form's
    // pointer to it never dangles.
    radioLayout->removeItem(radioSpacer);
}
