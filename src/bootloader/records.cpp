// The removal records of an installation ("kvlfilel.txt", "kvlpathl.txt"),
// written as files and directories are placed.
#include "bootloader/records.h"
#include "system/beneath.h"
#include "system/filehelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const fileRecord = RemovalRecords::fileRecordName;
const char *const directoryRecord = RemovalRecords::directoryRecordName;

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

void RemovalRecords::setTarget(const QString &root, const QString &bootDir, bool hardDiskTarget)
{
    targetRoot = root;
    bootFilesDir = bootDir;
    hardDisk = hardDiskTarget;
}

QByteArray RemovalRecords::recordLine(const PlacedItem &item) const
{
    // A USB drive keeps the plain list of names: nothing removes from it.
    if (!hardDisk)
        return item.path.toLocal8Bit() + '\n';
    return formatPlacedLine(item);
}

QString RemovalRecords::recordPathOf(const QString &path) const
{
    if (!hardDisk)
        return path;
    // Relative to the root, whichever form the caller gave.
    QString rel = path;
    if (!targetRoot.isEmpty() && rel.startsWith(targetRoot))
        rel = rel.mid(targetRoot.size());
    QString checked;
    return checkedRecordPath(rel, &checked) ? checked : QString();
}

bool RemovalRecords::recordItemFor(const QString &path, const QString &identifyAt, bool withContent,
                                   PlacedItem *item) const
{
    item->path = recordPathOf(path);
    if (!hardDisk)
        return true;
    return !item->path.isEmpty() && identifyPlacedItem(identifyAt, withContent, item);
}

bool RemovalRecords::isEarlierItem(const PlacedItem &item) const
{
    const auto earlier = earlierInstalledFiles.constFind(item.path);
    return earlier != earlierInstalledFiles.constEnd() && *earlier == item;
}

void RemovalRecords::writeRecord(const QString &name, const QList<PlacedItem> &items)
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

void RemovalRecords::beginHardDisk()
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
            && isStillPlaced(item, targetRoot + item.path)) {
            earlierInstalledFiles.insert(item.path, item);
            recordedFiles.append(item);
        }
    }
    for (const PlacedItem &item : readRemovalRecord(bootFilesDir + QLatin1String(directoryRecord)).items) {
        if (item.kind == 'd' && isStillPlaced(item, targetRoot + item.path))
            recordedDirectories.append(item);
    }
    durable = true;
    isOpen = true;
    hardDiskBegun = true;
    // Nothing of the menus has changed yet: a record that says so keeps the
    // removal from taking an old backup for this installation's.
    storeInstallationRecord(bootFilesDir, InstallationRecord());
    writeRecord(QLatin1String(directoryRecord), recordedDirectories);
    writeRecord(QLatin1String(fileRecord), recordedFiles);
}

void RemovalRecords::withdrawEmptyInstallation()
{
    // A run that ends before it placed anything leaves no installation to
    // remove at the next start.
    if (!hardDiskBegun || !recordedFiles.isEmpty() || !recordedDirectories.isEmpty())
        return;
    for (const char *name : {"kvlkern", "kvlinit"}) {
        if (existsNoFollow(bootFilesDir + QLatin1String(name)))
            return;
    }
    const InstallationRecord record = readInstallationRecord(bootFilesDir);
    if (!record.menus.isEmpty() || !record.createdFiles.isEmpty())
        return;
    for (const PlacedItem &stage : record.stagingDirectories) {
        if (existsNoFollow(targetRoot + stage.path))
            return;
    }
    for (const QString &name :
         {QString::fromLatin1(fileRecord), QString::fromLatin1(directoryRecord), installationRecordName()})
        QFile::remove(bootFilesDir + name);
    clearInstallationSetting();
    hardDiskBegun = false;
}

void RemovalRecords::open()
{
    if (isOpen)
        return;
    isOpen = true;
    recordedFiles.clear();
    recordedDirectories.clear();
    writeRecord(QLatin1String(directoryRecord), recordedDirectories);
    writeRecord(QLatin1String(fileRecord), recordedFiles);
}

void RemovalRecords::recordCreatedDirectories(const QStringList &relativeDirs)
{
    if (relativeDirs.isEmpty())
        return;
    open();
    // The record grows by their lines, parents first (the removal takes the
    // deepest first, whatever the order); the list keeps every directory
    // before its parent, the order the record gets when it is closed.
    QByteArray lines;
    for (const QString &dir : relativeDirs) {
        PlacedItem item;
        if (recordItemFor(dir, targetRoot + dir, false, &item)) {
            recordedDirectories.prepend(item);
            lines += recordLine(item);
        }
    }
    if (lines.isEmpty() || bootFilesDir.isEmpty())
        return;
    appendToFile(QDir::toNativeSeparators(bootFilesDir) + QLatin1String(directoryRecord), lines, durable);
}

void RemovalRecords::appendFileLine(const PlacedItem &item)
{
    recordedFiles.append(item);
    if (bootFilesDir.isEmpty())
        return;
    appendToFile(QDir::toNativeSeparators(bootFilesDir) + QLatin1String(fileRecord), recordLine(item), durable);
}

void RemovalRecords::recordFilesBeforePlacing(const QList<QPair<QString, QString>> &relativeAndStaged)
{
    open();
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
    appendToFile(QDir::toNativeSeparators(bootFilesDir) + QLatin1String(fileRecord), lines, durable);
}

void RemovalRecords::recordFilePlaced(const QString &relativePath, const QString &destination)
{
    // A file copied into place (from another file system) is a new file: its
    // own identity goes on record too.
    if (!hardDisk)
        return;
    PlacedItem item;
    if (recordItemFor(relativePath, destination, true, &item)
        && (recordedFiles.isEmpty() || !(recordedFiles.last() == item)))
        appendFileLine(item);
}

bool RemovalRecords::createRecordedFile(const QString &path)
{
    open();
    // Created here, so certainly ours; its content follows, so only the file
    // itself is its identity.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    if (durable)
        ::fsync(fd);
    ::close(fd);
    PlacedItem item;
    if (recordItemFor(path, path, false, &item))
        appendFileLine(item);
    return true;
}

void RemovalRecords::recordFileNotPlaced(const QString &relativePath)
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
        writeRecord(QLatin1String(fileRecord), recordedFiles);
}

void RemovalRecords::close(const QStringList &placedFiles)
{
    open();
    // The exact list: what was placed now and what earlier installations
    // placed that is still there.
    QSet<QString> placed;
    for (const QString &f : placedFiles)
        placed.insert(recordPathOf(f));
    QList<PlacedItem> items;
    for (const PlacedItem &f : recordedFiles) {
        const bool earlier = isEarlierItem(f);
        if (earlier ? !placed.contains(f.path) && isStillPlaced(f, targetRoot + f.path) : placed.contains(f.path))
            items.append(f);
    }
    recordedFiles = items;
    writeRecord(QLatin1String(fileRecord), recordedFiles);
    // Every directory before its parent, as the list keeps them.
    writeRecord(QLatin1String(directoryRecord), recordedDirectories);
}

bool RemovalRecords::keepsSystemFile(const QString &relativePath, const QString &destination)
{
    if (!hardDisk || !existsNoFollow(destination))
        return false;
    const auto earlier = earlierInstalledFiles.constFind(recordPathOf(relativePath));
    if (earlier != earlierInstalledFiles.constEnd() && isStillPlaced(*earlier, destination))
        return false;
    return true;
}

void RemovalRecords::recordCreatedBootFile(const QString &name)
{
    PlacedItem created;
    created.path = name;
    if (!identifyPlacedItem(bootFilesDir + name, false, &created))
        return;
    InstallationRecord record = readInstallationRecord(bootFilesDir);
    record.createdFiles.append(created);
    storeInstallationRecord(bootFilesDir, record);
}

void RemovalRecords::recordStagingDirectory(const QString &stage)
{
    if (stage.isEmpty() || !hardDisk || !isOpen || bootFilesDir.isEmpty())
        return;
    PlacedItem item;
    if (!stage.startsWith(targetRoot) || !recordItemFor(stage, stage, false, &item) || item.kind != 'd')
        return;
    InstallationRecord record = readInstallationRecord(bootFilesDir);
    for (const PlacedItem &d : record.stagingDirectories) {
        if (d.path == item.path)
            return;
    }
    record.stagingDirectories.append(item);
    storeInstallationRecord(bootFilesDir, record);
}
