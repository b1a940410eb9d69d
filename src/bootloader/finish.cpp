#include "bootloader/finish.h"
#include "bootloader/removal.h"
#include "recipes/runsteps.h"
#include "shell/externalcommand.h"
#include "shell/korvalinth.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/vfs.h>
#include <unistd.h>

QString persistenceFileName(bool saltImage, const QString &saltRoot)
{
    if (saltImage && !saltRoot.isEmpty())
        return QStringLiteral("%1/persistence/%1.save").arg(saltRoot);
    return QStringLiteral("casper-rw");
}

int largestPersistenceMiB(bool fatFileSystem)
{
    // FAT keeps file sizes in 32 bits: 4 GiB less one byte.
    return fatFileSystem ? 4095 : 0;
}

bool directoryIsOnFat(const QString &dir)
{
    struct statfs st;
    if (::statfs(QFile::encodeName(dir).constData(), &st) != 0)
        return false;
    return st.f_type == 0x4d44;  // MSDOS_SUPER_MAGIC
}

bool korvalinth::writePersistenceFile()
{
    const int blocks = persistenceSizeMiB;
    pdesc1->setText(tr("Setting up persistence"));
    tprogress->setMaximum(blocks);
    tprogress->setValue(0);

    const bool fat = directoryIsOnFat(bootFilesDir) || (targetKind == tr("USB Drive") && !targetIsExtFs);
    const int limit = largestPersistenceMiB(fat);
    if (limit > 0 && blocks > limit) {
        noteInstallFailure(
            tr("A persistence file of %1 MiB does not fit in one file on the FAT file system of %2 (at most %3 MiB).")
                .arg(blocks)
                .arg(targetDevice)
                .arg(limit));
        return false;
    }

    const QString name = persistenceFileName(saltImageMode, saltImageRoot);
    if (saltImageMode && !saltImageRoot.isEmpty())
        makeDirectories(bootFilesDir + saltImageRoot, QStringList() << QStringLiteral("persistence"));
    const QString path = bootFilesDir + name;
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        removeFile(path);

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        noteInstallFailure(tr("The persistence file %1 could not be created.").arg(path), file.errorString());
        return false;
    }
    const QByteArray zeros(1048576, '\0');
    int written = 0;
    // Why writing stopped, taken before close() forgets it.
    QString error;
    for (int i = 0; i < blocks; ++i) {
        tprogress->setValue(i);
        if (file.write(zeros) != zeros.size()) {
            error = file.errorString();
            break;
        }
        ++written;
    }
    if (error.isEmpty() && !file.flush())
        error = file.errorString();
    if (error.isEmpty() && ::fsync(file.handle()) != 0)
        error = QString::fromLocal8Bit(strerror(errno));
    file.close();
    if (error.isEmpty() && file.error() != QFile::NoError)
        error = file.errorString();
    tprogress->setValue(tprogress->maximum());
    if (written < blocks || !error.isEmpty()) {
        noteInstallFailure(tr("The persistence file %1 could not be written in full (%2 of %3 MiB).")
                               .arg(path)
                               .arg(written)
                               .arg(blocks),
                           error);
        // A partial file is of no use and would only hold the space.
        removeFile(path);
        return false;
    }
    if (targetKind == tr("Hard Disk")) {
        InstallationRecord record = readInstallationRecord(bootFilesDir);
        record.createdFiles.append(name);
        storeInstallationRecord(bootFilesDir, record);
    }
    const CommandResult r = runCommand(mke2fsPath, {QStringLiteral("-F"), path});
    if (!r.succeeded()) {
        noteInstallFailure(tr("The persistence file %1 could not be formatted.").arg(path), r.combinedOutput());
        return false;
    }
    return true;
}

void korvalinth::showSkippedSystemFiles()
{
    if (skippedSystemFiles.isEmpty())
        return;
    const QString heading =
        tr("These files of the image were not written, because the system has files of its own there:");
    QStringList items;
    for (const QString &f : skippedSystemFiles)
        items.append(f.toHtmlEscaped());
    rebootmsgtext->setText(rebootmsgtext->toHtml() + QStringLiteral("<p>") + heading.toHtmlEscaped()
                           + QStringLiteral("<br/>") + items.join(QStringLiteral("<br/>")) + QStringLiteral("</p>"));
    if (quitWhenDone) {
        fprintf(stderr, "%s\n", heading.toLocal8Bit().constData());
        for (const QString &f : skippedSystemFiles)
            fprintf(stderr, "  %s\n", f.toLocal8Bit().constData());
    }
}

void korvalinth::finishInstallation()
{
    tprogress->setValue(tprogress->maximum() * 2 / 3);
    pdesc1->setText(tr("Syncing filesystems"));
    runExternalCommand(QStringLiteral("sync"));
    if (persistenceSizeMiB > 0)
        writePersistenceFile();
    pdesc1->setText(QString());

    progresslayer->setEnabled(false);
    progresslayer->hide();
    rebootlayer->setEnabled(true);
    rebootlayer->show();

    sdesc3->setText(finishedStepLine(sdesc3->text(), currentStepMarker, doneStepMarker));
    sdesc4->setText(runningStepLine(sdesc4->text(), currentStepMarker));

    QStringList notes = installNotes;
    if (!unplacedImageEntries.isEmpty())
        notes.append(tr("These files of the image could not be placed on %1:").arg(targetDevice) + QLatin1Char('\n')
                     + unplacedImageEntries.join(QLatin1Char('\n')));
    QString notesHtml;
    for (const QString &n : notes)
        notesHtml +=
            QStringLiteral("<br/><br/>") + n.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));

    if (installFailures.isEmpty()) {
        if (targetKind == tr("Hard Disk"))
            rebootmsgtext->setText(
                tr("After rebooting, select the Korvalinth menu entry to boot.%1").arg(postInstallNote) + notesHtml);
        if (targetKind == tr("USB Drive"))
            rebootmsgtext->setText(
                tr("After rebooting, select the USB boot option in the BIOS boot menu.%1").arg(postInstallNote)
                + notesHtml);
    } else {
        QStringList items;
        for (const QString &f : installFailures)
            items.append(f.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>")));
        rebootmsgtext->setText(tr("<b>The installation did not complete:</b>") + QStringLiteral("<br/>")
                               + items.join(QStringLiteral("<br/><br/>")) + notesHtml);
    }
    showSkippedSystemFiles();

    if (quitWhenDone) {
        const bool ok = installFailures.isEmpty();
        for (const QString &f : installFailures + notes)
            fprintf(stderr, "%s\n", f.toLocal8Bit().constData());
        printf("%s\n", ok ? "exitstatus:success" : "exitstatus:installfailed");
        fflush(stdout);
        fflush(stderr);
        QCoreApplication::exit(ok ? 0 : 1);
        std::exit(ok ? 0 : 1);
    }
}
