// The removal records of an installation ("kvlfilel.txt", "kvlpathl.txt"):
// they exist before the first file is placed and grow as files and
// directories are placed, so that a run ended at any point (the out-of-space
// question, a closed window, a signal, a power cut) is removed completely.
// On the hard disk they are synced as they grow, and an existing file of the
// system is never replaced by a file of the image.
#include "bootloader/removal.h"
#include "shell/beneath.h"
#include "shell/filehelpers.h"
#include "shell/korvalinth.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextStream>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char fileRecord[] = "kvlfilel.txt";
const char directoryRecord[] = "kvlpathl.txt";

QByteArray recordText(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLocal8Bit() + '\n';
    return bytes;
}

// The checked lines of an existing record (paths relative to the root).
QStringList readCheckedLines(const QString &path)
{
    QStringList lines;
    for (const QString &line : readRecordLines(path)) {
        QString rel;
        if (checkedRecordPath(line, &rel))
            lines.append(rel);
    }
    return lines;
}

void syncDirectory(const QString &dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void korvalinth::writeRemovalRecord(const QString &name, const QStringList &lines)
{
    // Replaced as a whole: the old record stays until the new one is complete.
    // Outside a run (no boot-file directory yet) there is nothing to record.
    if (bootFilesDir.isEmpty())
        return;
    const QString dir = QDir::toNativeSeparators(bootFilesDir);
    QDir().mkpath(dir);
    // A link under a record's name lies on the target, where the record goes:
    // it is removed, never followed.
    struct stat st;
    if (statBeneath(dir, name, &st) && S_ISLNK(st.st_mode))
        removeBeneath(dir, name);
    if (replaceFileBeneath(dir, name, recordText(lines)) && removalRecordsDurable)
        syncDirectory(dir);
}

void korvalinth::beginHardDiskRecords()
{
    // What an earlier installation placed and recorded (its removal was
    // never run) may be replaced, and stays on record.
    earlierInstalledFiles.clear();
    recordedFiles.clear();
    recordedDirectories.clear();
    for (const QString &line : readCheckedLines(bootFilesDir + QLatin1String(fileRecord))) {
        earlierInstalledFiles.append(line);
        if (existsNoFollow(targetRootDir + line))
            recordedFiles.append(line);
    }
    for (const QString &line : readCheckedLines(bootFilesDir + QLatin1String(directoryRecord))) {
        if (QFileInfo(targetRootDir + line).isDir())
            recordedDirectories.append(line);
    }
    removalRecordsDurable = true;
    removalRecordsOpen = true;
    // Nothing of the menus has changed yet: a record that says so keeps the
    // removal from taking an old backup for this installation's.
    storeInstallationRecord(bootFilesDir, InstallationRecord());
    writeRemovalRecord(QLatin1String(directoryRecord), recordedDirectories);
    writeRemovalRecord(QLatin1String(fileRecord), recordedFiles);
    recordHardDiskInstallation();
}

void korvalinth::openRemovalRecords()
{
    if (removalRecordsOpen)
        return;
    removalRecordsOpen = true;
    recordedFiles.clear();
    recordedDirectories.clear();
    writeRemovalRecord(QLatin1String(directoryRecord), recordedDirectories);
    writeRemovalRecord(QLatin1String(fileRecord), recordedFiles);
}

void korvalinth::recordCreatedDirectories(const QStringList &relativeDirs)
{
    if (relativeDirs.isEmpty())
        return;
    openRemovalRecords();
    // The last created first, so that every directory comes before its parent.
    for (const QString &dir : relativeDirs)
        recordedDirectories.prepend(dir);
    writeRemovalRecord(QLatin1String(directoryRecord), recordedDirectories);
}

void korvalinth::recordFileBeforePlacing(const QString &relativePath)
{
    openRemovalRecords();
    if (recordedFiles.contains(relativePath))
        return;
    recordedFiles.append(relativePath);
    if (bootFilesDir.isEmpty())
        return;
    const QString path = QDir::toNativeSeparators(bootFilesDir) + QLatin1String(fileRecord);
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return;
    const QByteArray line = relativePath.toLocal8Bit() + '\n';
    qint64 done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(fd, line.constData() + done, size_t(line.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    if (removalRecordsDurable)
        ::fdatasync(fd);
    ::close(fd);
}

void korvalinth::recordFileNotPlaced(const QString &relativePath)
{
    // The line went on record before the file was to be placed; a file that
    // was not placed must not be removed later in its name.
    if (!recordedFiles.removeOne(relativePath) || earlierInstalledFiles.contains(relativePath))
        return;
    writeRemovalRecord(QLatin1String(fileRecord), recordedFiles);
}

void korvalinth::closeRemovalRecords(const QStringList &placedFiles)
{
    openRemovalRecords();
    // The exact list: what was placed now and what earlier installations
    // placed that is still there.
    QStringList lines;
    QSet<QString> seen;
    for (const QString &f : recordedFiles) {
        if (earlierInstalledFiles.contains(f) && !placedFiles.contains(f) && existsNoFollow(targetRootDir + f)) {
            lines.append(f);
            seen.insert(f);
        }
    }
    for (const QString &f : placedFiles) {
        if (!seen.contains(f)) {
            lines.append(f);
            seen.insert(f);
        }
    }
    recordedFiles = lines;
    writeRemovalRecord(QLatin1String(fileRecord), recordedFiles);
}

bool korvalinth::keepsSystemFile(const QString &relativePath, const QString &destination)
{
    if (targetKind == tr("USB Drive") || !existsNoFollow(destination))
        return false;
    QString rel;
    if (checkedRecordPath(relativePath, &rel) && earlierInstalledFiles.contains(rel))
        return false;
    if (!skippedSystemFiles.contains(destination))
        skippedSystemFiles.append(destination);
    return true;
}

void korvalinth::recordStagingDirectory(const QString &stage)
{
    if (stage.isEmpty() || targetKind == tr("USB Drive") || !removalRecordsOpen || bootFilesDir.isEmpty())
        return;
    QString rel;
    if (!stage.startsWith(targetRootDir) || !checkedRecordPath(stage.mid(targetRootDir.size()), &rel))
        return;
    InstallationRecord record = readInstallationRecord(bootFilesDir);
    if (record.stagingDirectories.contains(rel))
        return;
    record.stagingDirectories.append(rel);
    storeInstallationRecord(bootFilesDir, record);
}
