// The OK button's checks and the display of transfer progress.
#include "shell/korvalinth.h"

#include <QFile>
#include <QMessageBox>
#include <QTime>

namespace {

bool acceptablePath(const QString &path)
{
    return QFile::exists(path) || path.startsWith(QLatin1String("http://"))
        || path.startsWith(QLatin1String("https://")) || path.startsWith(QLatin1String("ftp://"));
}

void report(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok);
    box.exec();
}

// The progress bar holds ints; larger counts are scaled down together so that
// the fraction shown stays right.
void showProgress(QProgressBar *bar, qint64 done, qint64 total)
{
    int shift = 0;
    while ((total >> shift) > 0x7fffffffLL || (done >> shift) > 0x7fffffffLL)
        ++shift;
    bar->setValue(int(done >> shift));
    bar->setMaximum(int(total >> shift));
}

// One display per wall-clock second for each slot.
bool throttled(int &lastSecond)
{
    const int second = QTime::currentTime().second();
    if (second == lastSecond)
        return true;
    lastSecond = second;
    return false;
}

} // namespace

void korvalinth::on_okbutton_clicked()
{
    if (okInProgress)
        return;
    okInProgress = true;

    const bool usb = typeselect->currentIndex() == typeselect->findText(tr("USB Drive"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    const QString drive = driveselect->currentText();
    bool failed = true;
    if (usb && drive.isEmpty() && !downloadTestOnly)
        report(QMessageBox::Information, tr("Insert a USB flash drive"),
               tr("No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32."));
    else if (usb && findMountPoint(drive) == QLatin1String("NOT MOUNTED"))
        report(QMessageBox::Warning, tr("%1 not mounted").arg(drive),
               tr("You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.").arg(drive));
    else if (radioDistro->isChecked() && distroselect->currentIndex() == distroselect->findText(tr("== Select Distribution =="), Qt::MatchExactly | Qt::MatchCaseSensitive))
        report(QMessageBox::Information, tr("Select a distro"), tr("You must select a distribution to load."));
    else if (radioFloppy->isChecked() && FloppyPath->text().isEmpty())
        report(QMessageBox::Information, tr("Select a disk image file"), tr("You must select a disk image file to load."));
    else if (radioManual->isChecked() && KernelPath->text().isEmpty())
        report(QMessageBox::Information, tr("Select a kernel and/or initrd file"), tr("You must select a kernel and/or initrd file to load."));
    else if (radioFloppy->isChecked() && !acceptablePath(FloppyPath->text()))
        report(QMessageBox::Information, tr("Diskimage file not found"), tr("The specified diskimage file %1 does not exist.").arg(FloppyPath->text()));
    else if (radioManual->isChecked() && !acceptablePath(KernelPath->text()))
        report(QMessageBox::Information, tr("Kernel file not found"), tr("The specified kernel file %1 does not exist.").arg(KernelPath->text()));
    else if (radioManual->isChecked() && !InitrdPath->text().trimmed().isEmpty() && !acceptablePath(InitrdPath->text()))
        report(QMessageBox::Information, tr("Initrd file not found"), tr("The specified initrd file %1 does not exist.").arg(InitrdPath->text()));
    else
        failed = false;

    if (!failed)
        fetchFilesAndInstall();   // the run hides the choices page for good
    okInProgress = false;
}

QString korvalinth::formatByteSize(quint64 bytes)
{
    if (bytes < 10000ULL)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes < 10240000ULL)
        return QStringLiteral("%1 KB").arg(bytes / 1024ULL);
    return QStringLiteral("%1 MB").arg(bytes / 1048576ULL);
}

void korvalinth::dlprogressupdate(int dlbytes, int maxbytes)
{
    static int lastSecond = 0;
    if (throttled(lastSecond))
        return;
    showProgress(tprogress, dlbytes, maxbytes);
    pdesc1->setText(tr("<b>Downloaded:</b> %1 of %2").arg(formatByteSize(quint64(qint64(dlbytes))), formatByteSize(quint64(qint64(maxbytes)))));
}

void korvalinth::dlprogressupdate64(qint64 dlbytes, qint64 maxbytes)
{
    static int lastSecond = 0;
    if (throttled(lastSecond))
        return;
    showProgress(tprogress, dlbytes, maxbytes);
    pdesc1->setText(tr("<b>Downloaded:</b> %1 of %2").arg(formatByteSize(quint64(dlbytes)), formatByteSize(quint64(maxbytes))));
}

void korvalinth::cpprogressupdate64(qint64 dlbytes, qint64 maxbytes)
{
    static int lastSecond = 0;
    if (throttled(lastSecond))
        return;
    showProgress(tprogress, dlbytes, maxbytes);
    pdesc1->setText(tr("<b>Copied:</b> %1 of %2").arg(formatByteSize(quint64(dlbytes)), formatByteSize(quint64(maxbytes))));
}
