// The OK button's checks and the display of transfer progress.
#include "shell/korvalinth.h"
#include "drives/volumes.h"
#include "fetch/listings.h"

#include "shell/runend.h"

#include "system/filehelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {

// A download address (isDownloadAddress: the same prefix test the run uses to
// decide what it downloads), or a local file with something in it: unlike
// isDownloadAddress it also looks at the file, since a directory or an empty
// file is no image, kernel or initrd.
bool acceptablePath(const QString &path)
{
    if (isDownloadAddress(path))
        return true;
    const QFileInfo info(path);
    return info.isFile() && info.size() > 0;
}

// Why a path given as an image, kernel or initrd cannot be used; missingText
// (with %1) when nothing is there.
QString unusableFileText(const QString &path, const QString &missingText)
{
    const QFileInfo info(path);
    if (info.isDir())
        return korvalinth::tr("%1 is a directory, not a file.").arg(path);
    if (info.exists())
        return korvalinth::tr("The file %1 is empty.").arg(path);
    return missingText.arg(path);
}

// The box of a check of the OK button that failed.
struct RefusalBox
{
    QString title;
    QString text;
};

// The checks of what is to be installed (a distribution, a disk image, or a
// kernel with its initrd), in their order: true, with *box filled, at the first
// that fails.  Each check looks only when the ones before it passed.
bool choiceRefusal(Ui::korvalinthui &f, RefusalBox *box)
{
    const auto refuse = [box](const QString &title, const QString &text) {
        box->title = title;
        box->text = text;
        return true;
    };
    if (f.radioDistro->isChecked()
        && f.distroselect->currentIndex()
            == f.distroselect->findText(korvalinth::tr("== Select Distribution =="),
                                        Qt::MatchExactly | Qt::MatchCaseSensitive))
        return refuse(korvalinth::tr("Select a distro"), korvalinth::tr("You must select a distribution to load."));
    if (f.radioFloppy->isChecked() && f.FloppyPath->text().isEmpty())
        return refuse(korvalinth::tr("Select a disk image file"),
                      korvalinth::tr("You must select a disk image file to load."));
    if (f.radioManual->isChecked() && f.KernelPath->text().isEmpty())
        return refuse(korvalinth::tr("Select a kernel and/or initrd file"),
                      korvalinth::tr("You must select a kernel and/or initrd file to load."));
    if (f.radioFloppy->isChecked() && !acceptablePath(f.FloppyPath->text()))
        return refuse(
            korvalinth::tr("Diskimage file not found"),
            unusableFileText(f.FloppyPath->text(), korvalinth::tr("The specified diskimage file %1 does not exist.")));
    if (f.radioManual->isChecked() && !acceptablePath(f.KernelPath->text()))
        return refuse(
            korvalinth::tr("Kernel file not found"),
            unusableFileText(f.KernelPath->text(), korvalinth::tr("The specified kernel file %1 does not exist.")));
    if (f.radioManual->isChecked() && !f.InitrdPath->text().trimmed().isEmpty()
        && !acceptablePath(f.InitrdPath->text()))
        return refuse(
            korvalinth::tr("Initrd file not found"),
            unusableFileText(f.InitrdPath->text(), korvalinth::tr("The specified initrd file %1 does not exist.")));
    return false;
}

}  // namespace

void korvalinth::on_okbutton_clicked()
{
    if (okInProgress)
        return;
    okInProgress = true;

    // In an automatic run nobody could answer a box: its text ends the run.
    auto report = [this](QMessageBox::Icon icon, const QString &title, const QString &text) {
        if (automaticRun)
            failAutomaticRun(title, text);
        QMessageBox box(icon, title, text, QMessageBox::Ok);
        box.exec();
    };
    auto offeredDrivesText = [this] {
        const QStringList offered = currentTargetDrives();
        return offered.isEmpty() ? tr("none is offered") : tr("offered: %1").arg(offered.join(QStringLiteral(", ")));
    };

    const bool usb = selectedTypeIsUsb();
    const QString drive = driveselect->currentText();
    bool failed = true;
    RefusalBox choiceBox;
    if (!refusedTargetDrive.isEmpty()) {
        report(
            QMessageBox::Warning, tr("%1 is not offered as a target").arg(refusedTargetDrive),
            tr("The target drive %1 is not one of the drives offered for the install type %2 (%3). Nothing was written.")
                .arg(refusedTargetDrive, typeselect->currentText(), offeredDrivesText()));
        // Said once: the choice is the list's from now on.
        refusedTargetDrive.clear();
    } else if (usb && drive.isEmpty() && !downloadTestOnly)
        report(
            QMessageBox::Information, tr("Insert a USB flash drive"),
            tr("No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32."));
    else if (usb && findMountPoint(drive) == QLatin1String(VolumeAnswer::notMounted))
        report(
            QMessageBox::Warning, tr("%1 not mounted").arg(drive),
            tr("You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.")
                .arg(drive));
    else if (usb && !drive.isEmpty() && !currentTargetDrives().contains(drive))
        report(
            QMessageBox::Warning, tr("%1 is not offered as a target").arg(drive),
            tr("The target drive %1 is not one of the drives offered for the install type %2 (%3). Nothing was written.")
                .arg(drive, typeselect->currentText(), offeredDrivesText()));
    else if (choiceRefusal(*form(), &choiceBox))
        report(QMessageBox::Information, choiceBox.title, choiceBox.text);
    else
        failed = false;

    if (!failed)
        fetchFilesAndInstall();  // the run hides the choices page for good
    okInProgress = false;
}

QString korvalinth::formatByteSize(quint64 bytes)
{
    return byteSizeText(bytes);
}

// The download label: what arrived of the total, or, without a total (no
// Content-Length), what arrived.
static QString downloadedText(korvalinth &w, qint64 done, qint64 total)
{
    const QString arrived = w.formatByteSize(quint64(qMax<qint64>(done, 0)));
    return total > 0 ? korvalinth::tr("<b>Downloaded:</b> %1 of %2").arg(arrived, w.formatByteSize(quint64(total)))
                     : korvalinth::tr("<b>Downloaded:</b> %1").arg(arrived);
}

void korvalinth::dlprogressupdate(int dlbytes, int maxbytes)
{
    if (progressPage.throttled(ProgressPage::DownloadReport, dlbytes, maxbytes))
        return;
    progressPage.showByteCount(dlbytes, maxbytes, downloadedText(*this, dlbytes, maxbytes));
}

void korvalinth::dlprogressupdate64(qint64 dlbytes, qint64 maxbytes)
{
    if (progressPage.throttled(ProgressPage::Download64Report, dlbytes, maxbytes))
        return;
    progressPage.showByteCount(dlbytes, maxbytes, downloadedText(*this, dlbytes, maxbytes));
}

void korvalinth::cpprogressupdate64(qint64 dlbytes, qint64 maxbytes)
{
    if (progressPage.throttled(ProgressPage::CopyReport, dlbytes, maxbytes))
        return;
    progressPage.showByteCount(
        dlbytes, maxbytes,
        tr("<b>Copied:</b> %1 of %2").arg(formatByteSize(quint64(dlbytes)), formatByteSize(quint64(maxbytes))));
}
