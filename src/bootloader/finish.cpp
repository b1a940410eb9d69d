#include "bootloader/finish.h"
#include "bootloader/removal.h"
#include "system/beneath.h"
#include "system/terminaltext.h"
#include "system/processend.h"

#include "system/externalcommand.h"
#include "system/filehelpers.h"
#include "shell/korvalinth.h"
#include "bootloader/records.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

namespace {

// Fills file with blocks MiB of zeros, calling beforeBlock with each
// block's number first, then flushes, syncs and closes it.  *written counts
// the blocks written; returns why writing stopped, "" when nothing failed.
QString writeZeroBlocks(QFile &file, int blocks, const std::function<void(int)> &beforeBlock, int *written)
{
    const QByteArray zeros(1048576, '\0');
    // Why writing stopped, taken before close() forgets it.
    QString error;
    for (int i = 0; i < blocks; ++i) {
        beforeBlock(i);
        if (file.write(zeros) != zeros.size()) {
            error = file.errorString();
            break;
        }
        ++*written;
    }
    if (error.isEmpty() && !file.flush())
        error = file.errorString();
    if (error.isEmpty() && ::fsync(file.handle()) != 0)
        error = QString::fromLocal8Bit(strerror(errno));
    file.close();
    if (error.isEmpty() && file.error() != QFile::NoError)
        error = file.errorString();
    return error;
}

}  // namespace

bool korvalinth::writePersistenceFile()
{
    const int blocks = persistenceSizeMiB;
    progressPage.showStep(tr("Setting up persistence"));
    progressPage.startBar(blocks);

    const bool fat = directoryIsOnFat(bootFilesDir) || (targetIsUsb() && !targetIsExtFs);
    const int limit = largestPersistenceMiB(fat);
    if (limit > 0 && blocks > limit) {
        runReport.addFailure(
            tr("A persistence file of %1 MiB does not fit in one file on the FAT file system of %2 (at most %3 MiB).")
                .arg(blocks)
                .arg(targetDevice)
                .arg(limit));
        return false;
    }

    const QString name = persistenceFileName(saltImageMode, saltImageRoot);
    // Made beneath the boot-file directory, through no link on the target.
    if (saltImageMode && !saltImageRoot.isEmpty())
        makeDirectories(bootFilesDir, QStringList() << saltImageRoot + QStringLiteral("/persistence"));
    const QString path = bootFilesDir + name;
    removeBeneath(bootFilesDir, name);

    QFile file;
    QString why;
    if (!openNewFileBeneath(bootFilesDir, name, &file, &why)) {
        runReport.addFailure(tr("The persistence file %1 could not be created.").arg(path), why);
        return false;
    }
    // On record as soon as it exists, by the file itself: its content is
    // written now, formatted next and changed by every boot that uses it.
    if (targetIsHardDisk())
        records().recordCreatedBootFile(name);
    // Until it is formatted the file is of no use: a signal that ends the
    // program meanwhile takes it along.
    removeFileAtExit(path);
    int written = 0;
    const auto beforeBlock = [this](int i) {
        endOnPendingSignal();
        progressPage.moveBar(i);
    };
    const QString error = writeZeroBlocks(file, blocks, beforeBlock, &written);
    progressPage.fillBar();
    if (written < blocks || !error.isEmpty()) {
        runReport.addFailure(tr("The persistence file %1 could not be written in full (%2 of %3 MiB).")
                                 .arg(path)
                                 .arg(written)
                                 .arg(blocks),
                             error);
        // A partial file is of no use and would only hold the space.
        removeBeneath(bootFilesDir, name);
        return false;
    }
    const CommandResult formatted = runCommand(mke2fsPath, {QStringLiteral("-F"), path});
    if (!formatted.succeeded()) {
        runReport.addFailure(tr("The persistence file %1 could not be formatted.").arg(path),
                             formatted.combinedOutput());
        return false;
    }
    keepFileAtExit(path);
    return true;
}

void korvalinth::showSkippedSystemFiles()
{
    if (runReport.skippedSystemFiles.isEmpty())
        return;
    const QString heading =
        tr("These files of the image were not written, because the system has files of its own there:");
    QStringList items;
    for (const QString &f : runReport.skippedSystemFiles)
        items.append(f.toHtmlEscaped());
    rebootmsgtext->setText(rebootmsgtext->toHtml() + QStringLiteral("<p>") + heading.toHtmlEscaped()
                           + QStringLiteral("<br/>") + items.join(QStringLiteral("<br/>")) + QStringLiteral("</p>"));
    if (quitWhenDone) {
        fprintf(stderr, "%s\n", terminalText(heading).constData());
        for (const QString &f : runReport.skippedSystemFiles)
            fprintf(stderr, "  %s\n", terminalText(f).constData());
    }
}

void korvalinth::finishInstallation()
{
    progressPage.moveBarToFraction(2, 3);
    progressPage.showStep(tr("Syncing filesystems"));
    runExternalCommand(QStringLiteral("sync"));
    if (persistenceSizeMiB > 0)
        writePersistenceFile();
    progressPage.clearStep();

    progressPage.showFinalPage();

    progressPage.moveStepLinesToCompletion();

    // An image file that could not be placed leaves a drive that may not
    // start: the installation did not complete.  Entries left out on
    // purpose are only named.
    const QString unplaced = unplacedImageFilesText();
    if (!unplaced.isEmpty())
        runReport.failures.append(unplaced);
    QStringList notes = runReport.notes;
    if (!runReport.refusedEntries.isEmpty())
        notes.append(tr("These entries of the image were left out, because they would lead outside %1 or its file "
                        "system cannot hold them:")
                         .arg(targetDevice)
                     + QLatin1Char('\n') + runReport.refusedEntries.join(QLatin1Char('\n')));
    QString notesHtml;
    for (const QString &n : notes)
        notesHtml += QStringLiteral("<br/><br/>") + reportLineHtml(n);

    if (runReport.completed()) {
        if (targetIsHardDisk())
            rebootmsgtext->setText(
                tr("After rebooting, select the Korvalinth menu entry to boot.%1").arg(postInstallNote) + notesHtml);
        if (targetIsUsb())
            rebootmsgtext->setText(
                tr("After rebooting, select the USB boot option in the BIOS boot menu.%1").arg(postInstallNote)
                + notesHtml);
    } else {
        QStringList items;
        for (const QString &f : runReport.failures)
            items.append(reportLineHtml(f));
        rebootmsgtext->setText(tr("<b>The installation did not complete:</b>") + QStringLiteral("<br/>")
                               + items.join(QStringLiteral("<br/><br/>")) + notesHtml);
    }
    showSkippedSystemFiles();

    if (quitWhenDone)
        endRun(runReport.completed() ? RunOutcome::Success : RunOutcome::InstallFailed, runReport.failures + notes);
}
