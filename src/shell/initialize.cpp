// The one-time initialisation of the main window: option lists, catalogue,
// custom-build catalogue, helper commands, temporary directory, default
// install type, the window's command-line options and the manual mode.
#include "catalogue/catalogue.h"
#include "system/exitcleanup.h"
#include "system/processend.h"
#include "shell/startup.h"

#include "system/filehelpers.h"
#include "shell/korvalinth.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// The run's settings that the options and the run may set, all cleared first.
void clearRunFlags(korvalinth &w)
{
    w.persistenceSizeMiB = 0;
    w.skipImageExtraction = false;
    w.is64Bit = false;
    w.isLiveVariant = false;
    w.isNetInstallVariant = false;
    w.isHdMediaVariant = false;
    w.overwriteWithoutAsking = false;
    w.ftpIncludeSymlinks = false;
    w.outOfSpaceIgnored = false;
    w.imageHasSyslinuxConfig = false;
    w.downloadFailureSeen = false;
    w.quitWhenDone = false;
    w.downloadTestOnly = false;
    w.saltImageMode = false;
    w.stripCommonTopDir = false;
    w.targetIsExtFs = false;
}

// The temporary directory of this process, ending in a separator: a private
// directory under the system's one, or that one itself when none could be made.
QString makeRunTempDir()
{
    QString tempBase = QDir::toNativeSeparators(QStringLiteral("%1/").arg(QDir::tempPath()));
    if (tempBase.isEmpty() || tempBase == QLatin1String("/"))
        tempBase = QStringLiteral("/tmp/");
    // A directory of our own, so that nobody else can plant or read the files
    // that the run puts there under predictable names.
    const QString privateDir = makePrivateTempDir(tempBase);
    // It goes with the process, by whatever end: decompressed and nested
    // images in it take gigabytes.
    removeDirectoryAtExit(privateDir);
    return privateDir.isEmpty() ? tempBase : QDir::toNativeSeparators(privateDir);
}

}  // namespace

bool korvalinth::initializeMainWindow(OptionPairs optionPairs)
{
    clearRunFlags(*this);

    secondlayer->setEnabled(false);
    secondlayer->hide();
    firstlayer->setEnabled(true);
    firstlayer->show();

    setWindowTitle(QStringLiteral("Korvalinth"));

    // The first item of each list becomes current at once and runs its slot:
    // the drive list is filled for the hard disk before any command is located.
    typeselect->addItem(hardDiskText());
    typeselect->addItem(usbDriveText());
    diskimagetypeselect->addItem(tr("ISO"));
    diskimagetypeselect->addItem(tr("Floppy"));
    optionslayer->setEnabled(true);
    optionslayer->show();

    // Known before anything could show a box (a helper command missing).
    automaticRun = automaticRunRequested(optionPairs);

    fillCatalogue();
    applyCustomBuild();
    locateHelperCommands();

    tempDirPath = makeRunTempDir();
    endProcessCleanlyOnSignals();
    // The installers carried by the program are written there when used:
    // nothing of the running system is touched.
    syslinuxInstallerPath = tempDirPath + QStringLiteral("kvlsylnx");
    extlinuxInstallerPath = tempDirPath + QStringLiteral("kvlexlnx");

    const int usbIndex = typeselect->findText(usbDriveText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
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
    // Every helper tool the installation runs, located once here: the fixed
    // path where it exists, else the search path.  A missing tool is
    // reported (the mode and package name the warning), except the "silent"
    // ones, which stay empty; the order is the order of the warnings.
    const QString either = tr("either");
    const QString arch = QStringLiteral("Arch Linux");
    const struct
    {
        QString korvalinth::*member;
        const char *fixedPath;  // nullptr: the search path only
        const char *name;
        QString mode;
        const char *package;
    } tools[] = {
        {&korvalinth::fdiskPath, "/sbin/fdisk", "fdisk", either, "util-linux"},
        {&korvalinth::dfPath, "/bin/df", "df", either, "util-linux"},
        {&korvalinth::sfdiskPath, "/sbin/sfdisk", "sfdisk", either, "silent"},
        {&korvalinth::volIdPath, "/lib/udev/vol_id", "vol_id", either, "silent"},
        {&korvalinth::blkidPath, "/sbin/blkid", "blkid", either, "e2fsprogs"},
        {&korvalinth::mke2fsPath, "/sbin/mke2fs", "mke2fs", tr("LiveUSB persistence"), "e2fsprogs"},
        {&korvalinth::e2labelPath, "/sbin/e2label", "e2label", arch, "e2fsprogs"},
        {&korvalinth::mlabelPath, "/usr/bin/mlabel", "mlabel", arch, "mtools"},
        {&korvalinth::sevenZipPath, nullptr, "7z", either, "p7zip-full"},
    };
    for (const auto &t : tools) {
        QString &path = this->*t.member;
        const QString fixed = QString::fromLatin1(t.fixedPath);
        if (t.member == &korvalinth::blkidPath && !volIdPath.isEmpty())
            path = fixed;  // vol_id answers instead; blkid is not looked for
        else if (t.fixedPath && QFile::exists(fixed))
            path = fixed;
        else
            path = findRequiredCommand(QString::fromLatin1(t.name), t.mode, QString::fromLatin1(t.package));
    }
}

void korvalinth::hideManualMode()
{
    QWidget *manual[] = {radioManual,        labelkernel,     labelinitrd, labeloption, KernelFileSelector,
                         InitrdFileSelector, CfgFileSelector, OptionEnter, KernelPath,  InitrdPath};
    for (QWidget *w : manual) {
        w->setEnabled(false);
        w->setVisible(false);
    }
    // The layout gives the spacer up and owns it no longer: it is deleted,
    // and the form's pointer to it cleared.
    if (radioSpacer) {
        radioLayout->removeItem(radioSpacer);
        delete radioSpacer;
        radioSpacer = nullptr;
    }
}
