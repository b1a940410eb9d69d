// The choice slots of the main window: distribution, version, image type,
// the four file selectors, Cancel and Exit.
#include "catalogue/catalogue.h"
#include "shell/korvalinth.h"

#include <QDir>
#include <QFileDialog>

namespace {

QString askForFile(QWidget *parent, const QString &caption, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QDir::homePath(), filter);
}

}  // namespace

// The item data is a string list: entry 0 is the default version key, entry 1 the introduction
// text. Clearing and refilling dverselect runs its own slot too, as its current index changes.
void korvalinth::on_distroselect_currentIndexChanged(int distroselectIndex)
{
    dverselect->clear();
    // The index is -1 when distroselect is emptied, as applyCustomBuild does before refilling it;
    // there is no item to read then.
    if (distroselectIndex == -1)
        return;
    const QStringList itemData = distroselect->itemData(distroselectIndex).toStringList();
    for (const QString &key : shownVersionKeys(itemData))
        dverselect->addItem(key);
    // A default that is not among the shown keys gives -1, and the first key added stays current.
    const int defaultIndex = dverselect->findText(itemData.value(0), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (defaultIndex >= 0)
        dverselect->setCurrentIndex(defaultIndex);
    intromessage->setText(itemData.value(1));
    radioDistro->setChecked(true);
}

void korvalinth::on_dverselect_currentIndexChanged()
{
    radioDistro->setChecked(true);
}

// Adding the first item at start-up also lands here; fillCatalogue then moves the choice to
// radioDistro.
void korvalinth::on_diskimagetypeselect_currentIndexChanged()
{
    radioFloppy->setChecked(true);
}

void korvalinth::on_FloppyFileSelector_clicked()
{
    const QString filter = tr("All Files") + QStringLiteral(" (*);;") + tr("ISO") + QStringLiteral(" (*.iso);;")
        + tr("Floppy") + QStringLiteral(" (*.img)");
    const QString path = QDir::toNativeSeparators(askForFile(this, tr("Open Disk Image File"), filter));
    const DiskImageGuess guess = guessDiskImageType(path);
    // The two guesses are tested independently, so Floppy wins if both are set. The texts must
    // match those initializeMainWindow added, or findText gives -1 and the type stays as it was.
    if (guess.iso) {
        const int index = diskimagetypeselect->findText(tr("ISO"), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            diskimagetypeselect->setCurrentIndex(index);
    }
    if (guess.floppy) {
        const int index = diskimagetypeselect->findText(tr("Floppy"), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            diskimagetypeselect->setCurrentIndex(index);
    }
    // A cancelled dialog returns an empty path, so the field ends up empty, yet the floppy mode is
    // still selected.
    FloppyPath->clear();
    FloppyPath->insert(path);
    radioFloppy->setChecked(true);
}

void korvalinth::on_KernelFileSelector_clicked()
{
    const QString path = QDir::toNativeSeparators(askForFile(this, tr("Open Kernel File"), tr("All Files (*)")));
    KernelPath->clear();
    KernelPath->insert(path);
    radioManual->setChecked(true);
}

void korvalinth::on_InitrdFileSelector_clicked()
{
    const QString path = QDir::toNativeSeparators(askForFile(this, tr("Open Initrd File"), tr("All Files (*)")));
    InitrdPath->clear();
    InitrdPath->insert(path);
    radioManual->setChecked(true);
}

void korvalinth::on_CfgFileSelector_clicked()
{
    // The path is only read from, never shown, so its separators are not converted.
    const QString path = askForFile(this, tr("Open Bootloader Config File"), tr("All Files (*)"));
    OptionEnter->clear();
    QString options;
    if (!path.isEmpty()) {
        // Syslinux syntax is tried first, and the file is read as a GRUB legacy menu only if that
        // yields nothing. If both fail, the option field stays empty.
        options = firstSyslinuxAppendOptions(path, QString(), QStringList(), QStringList());
        if (options.isEmpty())
            options = firstGrubLegacyKernelOptions(path);
    }
    OptionEnter->insert(options);
    radioManual->setChecked(true);
}

void korvalinth::on_cancelbutton_clicked()
{
    close();
}

void korvalinth::on_fexitbutton_clicked()
{
    close();
}
