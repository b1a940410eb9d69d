// The removal records of an installation ("kvlfilel.txt", "kvlpathl.txt"):
// they exist before the first file is placed and grow as files and
// directories are placed, so that a run ended at any point (the out-of-space
// question, a closed window, a signal, a power cut) is removed completely.
// On the hard disk every line names what identifies the placed item (see
// PlacedItem), the records are synced as they grow, and an existing file of
// the system is never replaced by a file of the image.
#include "bootloader/removal.h"
#include "shell/beneath.h"
#include "shell/filehelpers.h"
#include "shell/korvalinth.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char fileRecord[] = "kvlfilel.txt";
const char directoryRecord[] = "kvlpathl.txt";

void syncDirectory(const QString &dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Appends to the record at path, made when it is missing.  Durable: the
// bytes are on the device when it returns, and so is the name of a record
// it made.
bool appendToFile(const QString &path, const QByteArray &bytes, bool durable)
{
    const QByteArray native = QFile::encodeName(path);
    bool made = false;
    int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
        made = fd >= 0;
    }
    if (fd < 0)
        return false;
    qint64 done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    if (durable)
        ::fdatasync(fd);
    ::close(fd);
    if (durable && made)
        syncDirectory(QFileInfo(path).absolutePath());
    return done == bytes.size();
}

}  // namespace

bool korvalinth::hardDiskRecords() const
{
    return !targetIsUsb();
}

QByteArray korvalinth::recordLine(const PlacedItem &item) const
{
    // A USB drive keeps the plain list of names: nothing removes from it.
    if (!hardDiskRecords())
        return item.path.toLocal8Bit() + '\n';
    return formatPlacedLine(item);
}

QString korvalinth::recordPathOf(const QString &path) const
{
    if (!hardDiskRecords())
        return path;
    // Relative to the root, whichever form the caller gave.
    QString rel = path;
    if (!targetRootDir.isEmpty() && rel.startsWith(targetRootDir))
        rel = rel.mid(targetRootDir.size());
    QString checked;
    return checkedRecordPath(rel, &checked) ? checked : QString();
}

bool korvalinth::recordItemFor(const QString &path, const QString &identifyAt, bool withContent, PlacedItem *item) const
{
    item->path = recordPathOf(path);
    if (!hardDiskRecords())
        return true;
    return !item->path.isEmpty() && identifyPlacedItem(identifyAt, withContent, item);
}

bool korvalinth::isEarlierItem(const PlacedItem &item) const
{
    const auto earlier = earlierInstalledFiles.constFind(item.path);
    return earlier != earlierInstalledFiles.constEnd() && *earlier == item;
}

void korvalinth::writeRemovalRecord(const QString &name, const QList<PlacedItem> &items)
{
    // Replaced as a whole: the old record stays until the new one is complete.
    // Outside a run (no boot-file directory yet) there is nothing to record.
    if (bootFilesDir.isEmpty())
        return;
    const QString dir = QDir::toNativeSeparators(bootFilesDir);
    QDir().mkpath(dir);
    QByteArray bytes;
    for (const PlacedItem &item : items)
        bytes += recordLine(item);
    // A link under a record's name lies on the target, where the record goes:
    // it is removed, never followed.
    struct stat st;
    if (statBeneath(dir, name, &st) && S_ISLNK(st.st_mode))
        removeBeneath(dir, name);
    // The new record and its name are on the device when this returns.
    replaceFileBeneath(dir, name, bytes);
}

void korvalinth::beginHardDiskRecords()
{
    // What an earlier installation placed and recorded (its removal was
    // never run) may be replaced, and stays on record, as long as it is still
    // the very file that installation placed.  Lines that identify nothing
    // (damaged, or of an earlier version) give no such right.
    earlierInstalledFiles.clear();
    recordedFiles.clear();
    recordedDirectories.clear();
    for (const PlacedItem &item : readRemovalRecord(bootFilesDir + QLatin1String(fileRecord)).items) {
        if (item.kind != 'd' && !earlierInstalledFiles.contains(item.path)
            && isStillPlaced(item, targetRootDir + item.path)) {
            earlierInstalledFiles.insert(item.path, item);
            recordedFiles.append(item);
        }
    }
    for (const PlacedItem &item : readRemovalRecord(bootFilesDir + QLatin1String(directoryRecord)).items) {
        if (item.kind == 'd' && isStillPlaced(item, targetRootDir + item.path))
            recordedDirectories.append(item);
    }
    removalRecordsDurable = true;
    removalRecordsOpen = true;
    hardDiskRecordsBegun = true;
    // Nothing of the menus has changed yet: a record that says so keeps the
    // removal from taking an old backup for this installation's.
    storeInstallationRecord(bootFilesDir, InstallationRecord());
    writeRemovalRecord(QLatin1String(directoryRecord), recordedDirectories);
    writeRemovalRecord(QLatin1String(fileRecord), recordedFiles);
    recordHardDiskInstallation();
}

void korvalinth::withdrawEmptyHardDiskInstallation()
{
    // A run that ends before it placed anything leaves no installation to
    // remove at the next start.
    if (!hardDiskRecordsBegun || !recordedFiles.isEmpty() || !recordedDirectories.isEmpty())
        return;
    for (const char *name : {"kvlkern", "kvlinit"}) {
        if (existsNoFollow(bootFilesDir + QLatin1String(name)))
            return;
    }
    const InstallationRecord record = readInstallationRecord(bootFilesDir);
    if (!record.menus.isEmpty() || !record.createdFiles.isEmpty())
        return;
    for (const PlacedItem &stage : record.stagingDirectories) {
        if (existsNoFollow(targetRootDir + stage.path))
            return;
    }
    for (const QString &name :
         {QString::fromLatin1(fileRecord), QString::fromLatin1(directoryRecord), installationRecordName()})
        QFile::remove(bootFilesDir + name);
    clearInstallationSetting();
    hardDiskRecordsBegun = false;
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
    // The record grows by their lines, parents first (the removal takes the
    // deepest first, whatever the order); the list keeps every directory
    // before its parent, the order the record gets when it is closed.
    QByteArray lines;
    for (const QString &dir : relativeDirs) {
        PlacedItem item;
        if (recordItemFor(dir, targetRootDir + dir, false, &item)) {
            recordedDirectories.prepend(item);
            lines += recordLine(item);
        }
    }
    if (lines.isEmpty() || bootFilesDir.isEmpty())
        return;
    appendToFile(QDir::toNativeSeparators(bootFilesDir) + QLatin1String(directoryRecord), lines, removalRecordsDurable);
}

void korvalinth::appendFileLine(const PlacedItem &item)
{
    recordedFiles.append(item);
    if (bootFilesDir.isEmpty())
        return;
    appendToFile(QDir::toNativeSeparators(bootFilesDir) + QLatin1String(fileRecord), recordLine(item),
                 removalRecordsDurable);
}

void korvalinth::recordFileBeforePlacing(const QString &relativePath, const QString &staged)
{
    recordFilesBeforePlacing({qMakePair(relativePath, staged)});
}

void korvalinth::recordFilesBeforePlacing(const QList<QPair<QString, QString>> &relativeAndStaged)
{
    openRemovalRecords();
    // The staged files keep their identity when they are renamed into place.
    // Their lines reach the record in one write (and on the hard disk one
    // sync) before the first of them is placed.
    QByteArray lines;
    for (const auto &file : relativeAndStaged) {
        PlacedItem item;
        if (recordItemFor(file.first, file.second, true, &item)
            && (recordedFiles.isEmpty() || !(recordedFiles.last() == item))) {
            recordedFiles.append(item);
            lines += recordLine(item);
        }
    }
    if (lines.isEmpty() || bootFilesDir.isEmpty())
        return;
    appendToFile(QDir::toNativeSeparators(bootFilesDir) + QLatin1String(fileRecord), lines, removalRecordsDurable);
}

void korvalinth::recordFilePlaced(const QString &relativePath, const QString &destination)
{
    // A file copied into place (from another file system) is a new file: its
    // own identity goes on record too.
    if (!hardDiskRecords())
        return;
    PlacedItem item;
    if (recordItemFor(relativePath, destination, true, &item)
        && (recordedFiles.isEmpty() || !(recordedFiles.last() == item)))
        appendFileLine(item);
}

bool korvalinth::createRecordedFile(const QString &path)
{
    openRemovalRecords();
    // Created here, so certainly ours; its content follows, so only the file
    // itself is its identity.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    if (removalRecordsDurable)
        ::fsync(fd);
    ::close(fd);
    PlacedItem item;
    if (recordItemFor(path, path, false, &item))
        appendFileLine(item);
    return true;
}

void korvalinth::recordFileNotPlaced(const QString &relativePath)
{
    // The line went on record before the file was to be placed; a file that
    // was not placed must not be removed later in its name.  An earlier
    // installation's line for it stays.
    const QString path = recordPathOf(relativePath);
    bool changed = false;
    for (int i = recordedFiles.size() - 1; i >= 0; --i) {
        if (recordedFiles.at(i).path == path && !isEarlierItem(recordedFiles.at(i))) {
            recordedFiles.removeAt(i);
            changed = true;
        }
    }
    if (changed)
        writeRemovalRecord(QLatin1String(fileRecord), recordedFiles);
}

void korvalinth::closeRemovalRecords(const QStringList &placedFiles)
{
    openRemovalRecords();
    // The exact list: what was placed now and what earlier installations
    // placed that is still there.
    QSet<QString> placed;
    for (const QString &f : placedFiles)
        placed.insert(recordPathOf(f));
    QList<PlacedItem> items;
    for (const PlacedItem &f : recordedFiles) {
        const bool earlier = isEarlierItem(f);
        if (earlier ? !placed.contains(f.path) && isStillPlaced(f, targetRootDir + f.path) : placed.contains(f.path))
            items.append(f);
    }
    recordedFiles = items;
    writeRemovalRecord(QLatin1String(fileRecord), recordedFiles);
    // Every directory before its parent, as the list keeps them.
    writeRemovalRecord(QLatin1String(directoryRecord), recordedDirectories);
}

bool korvalinth::keepsSystemFile(const QString &relativePath, const QString &destination)
{
    if (!hardDiskRecords() || !existsNoFollow(destination))
        return false;
    const auto earlier = earlierInstalledFiles.constFind(recordPathOf(relativePath));
    if (earlier != earlierInstalledFiles.constEnd() && isStillPlaced(*earlier, destination))
        return false;
    if (!skippedSystemFiles.contains(destination))
        skippedSystemFiles.append(destination);
    return true;
}

void korvalinth::recordStagingDirectory(const QString &stage)
{
    if (stage.isEmpty() || !hardDiskRecords() || !removalRecordsOpen || bootFilesDir.isEmpty())
        return;
    PlacedItem item;
    if (!stage.startsWith(targetRootDir) || !recordItemFor(stage, stage, false, &item) || item.kind != 'd')
        return;
    InstallationRecord record = readInstallationRecord(bootFilesDir);
    for (const PlacedItem &d : record.stagingDirectories) {
        if (d.path == item.path)
            return;
    }
    record.stagingDirectories.append(item);
    storeInstallationRecord(bootFilesDir, record);
}
