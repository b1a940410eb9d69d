// The removal of a hard-disk installation at the next start, and the records it reads.
#include "bootloader/removal.h"
#include "bootloader/grub.h"
#include "system/staging.h"
#include "bootloader/records.h"
#include "system/filehelpers.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool identifyPlacedItem(const QString &path, bool withContent, PlacedItem *item)
{
    struct statx st;
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), AT_SYMLINK_NOFOLLOW | AT_STATX_SYNC_AS_STAT,
                STATX_TYPE | STATX_INO | STATX_SIZE | STATX_MTIME | STATX_BTIME, &st)
        != 0)
        return false;
    PlacedItem id;
    if (S_ISREG(st.stx_mode))
        id.kind = 'f';
    else if (S_ISLNK(st.stx_mode))
        id.kind = 'l';
    else if (S_ISDIR(st.stx_mode))
        id.kind = 'd';
    else
        return false;
    id.inode = st.stx_ino;
    if (st.stx_mask & STATX_BTIME) {
        id.hasBirth = true;
        id.birth = qint64(st.stx_btime.tv_sec) * 1000000000 + st.stx_btime.tv_nsec;
    }
    if (withContent && id.kind != 'd') {
        id.hasContent = true;
        id.size = qint64(st.stx_size);
        id.modified = qint64(st.stx_mtime.tv_sec) * 1000000000 + st.stx_mtime.tv_nsec;
    }
    id.path = item->path;
    *item = id;
    return true;
}

bool isStillPlaced(const PlacedItem &recorded, const QString &path)
{
    PlacedItem now;
    if (!identifyPlacedItem(path, recorded.hasContent, &now))
        return false;
    if (now.kind != recorded.kind || now.inode != recorded.inode)
        return false;
    // A birth time counts where both sides know one.
    if (recorded.hasBirth && now.hasBirth && now.birth != recorded.birth)
        return false;
    return !recorded.hasContent || (now.size == recorded.size && now.modified == recorded.modified);
}

namespace {

QByteArray lineCheck(const QByteArray &text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().left(16);
}

QByteArray numberOrDash(bool known, qint64 value)
{
    return known ? QByteArray::number(value) : QByteArray("-");
}

bool readNumber(const QByteArray &field, bool *known, qint64 *value)
{
    if (field == "-") {
        *known = false;
        *value = 0;
        return true;
    }
    bool ok = false;
    *value = field.toLongLong(&ok);
    *known = ok;
    return ok;
}

// The identity fields: kind, inode, birth, size, modified.
QByteArray identityFields(const PlacedItem &item)
{
    return QByteArray(1, item.kind) + ' ' + QByteArray::number(item.inode) + ' '
        + numberOrDash(item.hasBirth, item.birth) + ' ' + numberOrDash(item.hasContent, item.size) + ' '
        + numberOrDash(item.hasContent, item.modified);
}

bool readIdentityFields(const QList<QByteArray> &fields, int from, PlacedItem *item)
{
    if (fields.size() < from + 5)
        return false;
    const QByteArray &kind = fields.at(from);
    if (kind != "f" && kind != "l" && kind != "d")
        return false;
    item->kind = kind.at(0);
    bool ok = false;
    item->inode = fields.at(from + 1).toULongLong(&ok);
    if (!ok || !readNumber(fields.at(from + 2), &item->hasBirth, &item->birth))
        return false;
    bool hasSize = false, hasModified = false;
    if (!readNumber(fields.at(from + 3), &hasSize, &item->size)
        || !readNumber(fields.at(from + 4), &hasModified, &item->modified) || hasSize != hasModified)
        return false;
    item->hasContent = hasSize;
    return true;
}

}  // namespace

QByteArray formatPlacedLine(const PlacedItem &item)
{
    const QByteArray text = identityFields(item) + ' ' + QFile::encodeName(item.path).toPercentEncoding("/");
    return text + ' ' + lineCheck(text) + '\n';
}

bool parsePlacedLine(const QByteArray &line, PlacedItem *item)
{
    const int lastBlank = line.lastIndexOf(' ');
    if (lastBlank < 0 || line.mid(lastBlank + 1) != lineCheck(line.left(lastBlank)))
        return false;
    const QList<QByteArray> fields = line.left(lastBlank).split(' ');
    PlacedItem parsed;
    if (fields.size() != 6 || !readIdentityFields(fields, 0, &parsed))
        return false;
    if (!checkedRecordPath(QFile::decodeName(QByteArray::fromPercentEncoding(fields.at(5))), &parsed.path))
        return false;
    *item = parsed;
    return true;
}

RemovalRecordLines readRemovalRecord(const QString &path)
{
    RemovalRecordLines record;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return record;
    QList<QByteArray> lines = f.readAll().split('\n');
    // What follows the last line end is a line cut short.
    lines.removeLast();
    for (const QByteArray &line : lines) {
        PlacedItem item;
        if (parsePlacedLine(line, &item))
            record.items.append(item);
        else if (!line.isEmpty())
            record.unidentified.append(QString::fromLocal8Bit(line));
    }
    return record;
}

QString installationRecordName()
{
    return QStringLiteral("kvlstate.txt");
}

// The record is one line per item, fields separated by blanks, every text
// that could hold a blank in base64:
//   menu <name> created=0|1 written=<hex> backup=<hex>|- added=<b64> line=<b64>:<b64> ...
//   file <b64 path> <kind> <inode> <birth> <size> <modified>
//   stage <b64 path> <kind> <inode> <birth> <size> <modified>
// (the identity fields as in the removal records)
QByteArray formatInstallationRecord(const InstallationRecord &record)
{
    QByteArray out;
    for (const MenuChangeRecord &m : record.menus) {
        out += "menu " + m.menu.toUtf8().toBase64() + " created=" + (m.created ? "1" : "0")
            + " written=" + (m.writtenSha256.isEmpty() ? QByteArray("-") : m.writtenSha256) + " backup="
            + (m.backupSha256.isEmpty() ? QByteArray("-") : m.backupSha256) + " added=" + m.added.toBase64();
        for (const auto &l : m.replacedLines)
            out += " line=" + l.first.toBase64() + ':' + l.second.toBase64();
        out += '\n';
    }
    for (const PlacedItem &f : record.createdFiles)
        out += "file " + f.path.toUtf8().toBase64() + ' ' + identityFields(f) + '\n';
    for (const PlacedItem &d : record.stagingDirectories)
        out += "stage " + d.path.toUtf8().toBase64() + ' ' + identityFields(d) + '\n';
    return out;
}

namespace {

// A "file" or "stage" line, split at its blanks, as the item it names;
// false when it cannot be read.  *path gets the path the line gives, and
// stays empty when that path is refused.
bool readPlacedRecordLine(const QList<QByteArray> &fields, bool stage, PlacedItem *item, QString *path)
{
    const bool pathOk = checkedRecordPath(QString::fromUtf8(QByteArray::fromBase64(fields.at(1))), path);
    item->path = *path;
    return pathOk && fields.size() == 7 && readIdentityFields(fields, 2, item)
        && (stage ? item->kind == 'd' && QFileInfo(*path).fileName().startsWith(QLatin1String(".kvlstage-"))
                  : item->kind == 'f');
}

// A "menu" line, split at its blanks; false when it names neither of the
// two menus.  Fields of an unknown key are passed over.
bool readMenuRecordLine(const QList<QByteArray> &fields, MenuChangeRecord *m)
{
    m->menu = QString::fromUtf8(QByteArray::fromBase64(fields.at(1)));
    if (m->menu != QLatin1String("grub/grub.cfg") && m->menu != QLatin1String("grub/menu.lst"))
        return false;
    for (int i = 2; i < fields.size(); ++i) {
        const QByteArray &f = fields.at(i);
        const int eq = f.indexOf('=');
        const QByteArray key = f.left(eq);
        const QByteArray value = f.mid(eq + 1);
        if (key == "created")
            m->created = value == "1";
        else if (key == "written")
            m->writtenSha256 = value == "-" ? QByteArray() : value;
        else if (key == "backup")
            m->backupSha256 = value == "-" ? QByteArray() : value;
        else if (key == "added")
            m->added = QByteArray::fromBase64(value);
        else if (key == "line") {
            const int colon = value.indexOf(':');
            m->replacedLines.append(
                qMakePair(QByteArray::fromBase64(value.left(colon)), QByteArray::fromBase64(value.mid(colon + 1))));
        }
    }
    return true;
}

}  // namespace

bool parseInstallationRecord(const QByteArray &text, InstallationRecord *record, QStringList *unread)
{
    *record = InstallationRecord();
    bool allRead = true;
    auto notRead = [&](const QByteArray &line, const QString &name) {
        allRead = false;
        if (unread)
            unread->append(name.isEmpty() ? QString::fromUtf8(line) : name);
    };
    QList<QByteArray> lines = text.split('\n');
    // What follows the last line end is a line cut short.
    const QByteArray cut = lines.takeLast();
    if (!cut.isEmpty())
        allRead = false;
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(' ');
        const QByteArray kind = fields.size() >= 2 ? fields.at(0) : QByteArray();
        if (kind == "stage" || kind == "file") {
            const bool stage = kind == "stage";
            PlacedItem item;
            QString path;
            if (!readPlacedRecordLine(fields, stage, &item, &path))
                notRead(line, path);
            else if (stage)
                record->stagingDirectories.append(item);
            else
                record->createdFiles.append(item);
            continue;
        }
        MenuChangeRecord m;
        if (kind == "menu" && readMenuRecordLine(fields, &m))
            record->menus.append(m);
        else
            notRead(line, QString());
    }
    return allRead;
}

InstallationRecord readInstallationRecord(const QString &bootDir)
{
    InstallationRecord record;
    QFile f(bootDir + installationRecordName());
    if (f.open(QIODevice::ReadOnly))
        parseInstallationRecord(f.readAll(), &record);
    return record;
}

bool storeInstallationRecord(const QString &bootDir, const InstallationRecord &record)
{
    QDir().mkpath(bootDir);
    return replaceFileContents(bootDir + installationRecordName(), formatInstallationRecord(record));
}

bool checkedRecordPath(const QString &line, QString *relativePath)
{
    QString path = line;
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    if (path.isEmpty() || path.contains(QChar(0)))
        return false;
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return false;
    for (const QString &p : parts) {
        if (p == QLatin1String("..") || p == QLatin1String("."))
            return false;
    }
    *relativePath = parts.join(QLatin1Char('/'));
    return true;
}

bool removeAppendedEntries(const QByteArray &current, const MenuChangeRecord &record, QByteArray *result)
{
    if (record.added.isEmpty())
        return false;
    const int at = current.lastIndexOf(record.added);
    if (at < 0)
        return false;
    // The appended block took the place of the old content's last line end.
    QByteArray text =
        current.left(at) + (at > 0 ? QByteArray("\n") : QByteArray()) + current.mid(at + record.added.size());
    // The rewritten timeout lines go back to what they were, when still there.
    QList<QByteArray> lines = text.split('\n');
    for (const auto &l : record.replacedLines) {
        for (QByteArray &line : lines) {
            if (line == l.second) {
                line = l.first;
                break;
            }
        }
    }
    *result = lines.join('\n');
    return true;
}

namespace {

QByteArray readAllOf(const QString &path, bool *ok)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *ok = false;
        return QByteArray();
    }
    QByteArray data = f.readAll();
    *ok = f.error() == QFile::NoError;
    return data;
}

QString notRemovedNote(const QString &path)
{
    return uninstaller::tr("%1 (could not be removed)").arg(path);
}

// The menu is gone; a backup of ours still takes its place.
// Reads the backup into *bak; true when it is the one the installation made.
bool readOwnBackup(const QString &backup, const MenuChangeRecord &m, QByteArray *bak)
{
    bool ok = false;
    *bak = readAllOf(backup, &ok);
    return ok && !m.backupSha256.isEmpty() && sha256Hex(*bak) == m.backupSha256;
}

void putBackupInPlace(const QString &path, const QString &backup, const MenuChangeRecord &m, RemovalReport &report)
{
    QByteArray bak;
    if (readOwnBackup(backup, m, &bak) && QFile::rename(backup, path))
        report.removed.append(backup);
}

// Whether the run ended between the backup and the change: the menu is the
// backed-up one, with nothing to take out.
bool menuNeverChanged(const QByteArray &current, const MenuChangeRecord &m)
{
    return !m.created && !m.backupSha256.isEmpty() && sha256Hex(current) == m.backupSha256
        && sha256Hex(current) != m.writtenSha256;
}

void removeOwnBackup(const QString &backup, const MenuChangeRecord &m, RemovalReport &report)
{
    QByteArray bak;
    if (readOwnBackup(backup, m, &bak) && QFile::remove(backup))
        report.removed.append(backup);
}

// Takes this installation's entries out of a menu changed since; false (and
// the menu kept) when they cannot be found.
bool takeOutEntries(const QString &path, const QByteArray &current, const MenuChangeRecord &m, RemovalReport &report)
{
    QByteArray rest;
    if (removeAppendedEntries(current, m, &rest) && replaceFileContents(path, rest)) {
        report.removed.append(path + QStringLiteral(" (entries)"));
        return true;
    }
    report.kept.append(uninstaller::tr("%1 (changed since the installation; its Korvalinth entries "
                                       "could not be found and were left in it)")
                           .arg(path));
    return false;
}

// A menu that the installation created: removed as a whole while unchanged.
bool restoreCreatedMenu(const QString &path, const QByteArray &current, const MenuChangeRecord &m,
                        RemovalReport &report)
{
    if (sha256Hex(current) != m.writtenSha256)
        return takeOutEntries(path, current, m, report);
    if (QFile::remove(path)) {
        report.removed.append(path);
        return true;
    }
    report.kept.append(notRemovedNote(path));
    return false;
}

// A menu that the installation changed: its backup comes back while the
// menu is as written.
bool restoreChangedMenu(const QString &path, const QString &backup, const QByteArray &current,
                        const MenuChangeRecord &m, RemovalReport &report)
{
    QByteArray bak;
    const bool bakIsOurs = readOwnBackup(backup, m, &bak);
    if (sha256Hex(current) == m.writtenSha256 && bakIsOurs) {
        if (replaceFileContents(path, bak)) {
            QFile::remove(backup);
            report.removed.append(path + QStringLiteral(" (restored)"));
            return true;
        }
        report.kept.append(uninstaller::tr("%1 (could not be restored from %2)").arg(path, backup));
        return false;
    }
    if (!takeOutEntries(path, current, m, report))
        return false;
    if (bakIsOurs && QFile::remove(backup))
        report.removed.append(backup);
    return true;
}

// Returns false when the menu keeps entries of this installation.
bool restoreMenu(const QString &bootDir, const MenuChangeRecord &m, RemovalReport &report)
{
    const QString path = bootDir + m.menu;
    const QString backup = path + QStringLiteral(".bak");
    bool ok = false;
    const QByteArray current = readAllOf(path, &ok);
    if (!ok) {
        putBackupInPlace(path, backup, m, report);
        return true;
    }
    if (menuNeverChanged(current, m)) {
        removeOwnBackup(backup, m, report);
        return true;
    }
    if (m.created)
        return restoreCreatedMenu(path, current, m, report);
    return restoreChangedMenu(path, backup, current, m, report);
}

// Without a record of this program's own, the backups are all there is.
void restoreFromBackup(const QString &path, RemovalReport &report)
{
    const QString backup = path + QStringLiteral(".bak");
    if (!QFileInfo::exists(backup))
        return;
    if (QFileInfo::exists(path))
        QFile::remove(path);
    if (QFile::rename(backup, path))
        report.removed.append(path + QStringLiteral(" (restored)"));
}

void removeBootFiles(const QString &bootDir, RemovalReport &report)
{
    for (const char *name : {"kvlinit", "kvlkern"}) {
        const QString path = bootDir + QLatin1String(name);
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            continue;
        if (removePathNoFollow(path))
            report.removed.append(path);
        else
            report.kept.append(notRemovedNote(path));
    }
}

// Only what is still the very item that the installation placed goes;
// anything else at a recorded path is left and named.
QString replacedNote(const QString &path)
{
    return uninstaller::tr("%1 (changed or replaced since the installation; left in place)").arg(path);
}

QString unidentifiedNote(const QString &line, const QString &recordPath)
{
    return uninstaller::tr("%1 (a line of %2 that does not identify what the installation placed; nothing was "
                           "removed for it)")
        .arg(line, recordPath);
}

void removeStagingDirectories(const QString &root, const QList<PlacedItem> &dirs, RemovalReport &report)
{
    for (const PlacedItem &d : dirs) {
        const QString path = root + d.path;
        if (!existsNoFollow(path))
            continue;
        if (!isStillPlaced(d, path)) {
            report.notes.append(replacedNote(path));
            continue;
        }
        removeStagingDirectory(path);
        report.removed.append(path);
    }
}

// Returns the files that could not be removed.
QList<PlacedItem> removeCreatedFiles(const QString &bootDir, const QList<PlacedItem> &files, RemovalReport &report)
{
    QList<PlacedItem> left;
    for (const PlacedItem &f : files) {
        const QString path = bootDir + f.path;
        if (!existsNoFollow(path))
            continue;
        if (!isStillPlaced(f, path)) {
            report.notes.append(replacedNote(path));
        } else if (removePathNoFollow(path)) {
            report.removed.append(path);
        } else {
            report.kept.append(notRemovedNote(path));
            left.append(f);
        }
    }
    return left;
}

// Undoes what the installation record names (menus, staging directories,
// created files); returns what is still there, to stay on record.
InstallationRecord undoRecordedChanges(const QString &root, const QString &bootDir, const QString &recordPath,
                                       RemovalReport &report)
{
    InstallationRecord left;
    InstallationRecord record;
    QStringList unread;
    bool readOk = false;
    parseInstallationRecord(readAllOf(recordPath, &readOk), &record, &unread);
    for (const QString &line : unread)
        report.notes.append(unidentifiedNote(line, recordPath));
    for (const MenuChangeRecord &m : record.menus) {
        if (!restoreMenu(bootDir, m, report))
            left.menus.append(m);
    }
    removeStagingDirectories(root, record.stagingDirectories, report);
    left.createdFiles = removeCreatedFiles(bootDir, record.createdFiles, report);
    return left;
}

// The recorded paths, each once, in the order of their first line.
QStringList distinctPaths(const QList<PlacedItem> &items)
{
    QStringList paths;
    for (const PlacedItem &item : items) {
        if (!paths.contains(item.path))
            paths.append(item.path);
    }
    return paths;
}

// Removes the files of the file record; returns those that could not be removed.
QList<PlacedItem> removeRecordedFiles(const QString &root, const QString &fileRecord, RemovalReport &report)
{
    QList<PlacedItem> left;
    const RemovalRecordLines record = readRemovalRecord(fileRecord);
    for (const QString &line : record.unidentified)
        report.notes.append(unidentifiedNote(line, fileRecord));
    // A path may be on record more than once (a file copied into place
    // after its line was written); any of its lines may match.
    for (const QString &rel : distinctPaths(record.items)) {
        const QString path = root + rel;
        if (!existsNoFollow(path))
            continue;
        const PlacedItem *match = nullptr;
        for (const PlacedItem &item : record.items) {
            if (item.path == rel && item.kind != 'd' && isStillPlaced(item, path))
                match = &item;
        }
        if (!match) {
            report.notes.append(replacedNote(path));
        } else if (removePathNoFollow(path)) {
            report.removed.append(path);
        } else {
            report.kept.append(notRemovedNote(path));
            left.append(*match);
        }
    }
    return left;
}

// Removes the directories of the directory record that hold nothing else;
// returns those that are still there.
QList<PlacedItem> removeRecordedDirectories(const QString &root, const QString &pathRecord, RemovalReport &report)
{
    QList<PlacedItem> left;
    const RemovalRecordLines record = readRemovalRecord(pathRecord);
    for (const QString &line : record.unidentified)
        report.notes.append(unidentifiedNote(line, pathRecord));
    // Deepest first, whatever the order of the lines.
    QList<PlacedItem> dirs = record.items;
    std::stable_sort(dirs.begin(), dirs.end(), [](const PlacedItem &a, const PlacedItem &b) {
        return a.path.count(QLatin1Char('/')) > b.path.count(QLatin1Char('/'));
    });
    QDir top(root);
    for (const PlacedItem &d : dirs) {
        const QString path = root + d.path;
        if (!existsNoFollow(path))
            continue;
        if (d.kind != 'd' || !isStillPlaced(d, path)) {
            report.notes.append(replacedNote(path));
        } else if (top.rmdir(d.path)) {
            report.removed.append(path);
        } else {
            report.notes.append(uninstaller::tr("%1 (a directory that now holds other files)").arg(path));
            left.append(d);
        }
    }
    return left;
}

QByteArray placedLines(const QList<PlacedItem> &items)
{
    QByteArray lines;
    for (const PlacedItem &item : items)
        lines += formatPlacedLine(item);
    return lines;
}

}  // namespace

RemovalReport removeHardDiskInstallation(const QString &rootDir)
{
    RemovalReport report;
    QString root = rootDir;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QString bootDir = QDir::toNativeSeparators(QStringLiteral("%1boot/").arg(root));
    removeBootFiles(bootDir, report);

    // What is still there after this removal stays on record.
    InstallationRecord left;
    const QString recordPath = bootDir + installationRecordName();
    const bool haveRecord = QFileInfo::exists(recordPath);
    if (haveRecord) {
        left = undoRecordedChanges(root, bootDir, recordPath, report);
    } else {
        restoreFromBackup(bootDir + QStringLiteral("grub/menu.lst"), report);
        restoreFromBackup(bootDir + QStringLiteral("grub/grub.cfg"), report);
    }

    QList<PlacedItem> filesLeft;
    const QString fileRecord = bootDir + QLatin1String(RemovalRecords::fileRecordName);
    const bool haveFileRecord = QFileInfo::exists(fileRecord);
    if (haveFileRecord)
        filesLeft = removeRecordedFiles(root, fileRecord, report);

    QList<PlacedItem> dirsLeft;
    const QString pathRecord = bootDir + QLatin1String(RemovalRecords::directoryRecordName);
    const bool havePathRecord = QFileInfo::exists(pathRecord);
    if (havePathRecord)
        dirsLeft = removeRecordedDirectories(root, pathRecord, report);

    if (report.kept.isEmpty()) {
        QFile::remove(recordPath);
        QFile::remove(fileRecord);
        QFile::remove(pathRecord);
    } else {
        // A later removal tries again with what is left.
        if (haveRecord)
            storeInstallationRecord(bootDir, left);
        if (haveFileRecord)
            replaceFileContents(fileRecord, placedLines(filesLeft));
        if (havePathRecord)
            replaceFileContents(pathRecord, placedLines(dirsLeft));
    }
    ::sync();
    return report;
}

QString removalMessage(const RemovalReport &report)
{
    const QString name = QStringLiteral("Korvalinth");
    if (report.kept.isEmpty() && report.notes.isEmpty())
        return uninstaller::tr("%1 has been uninstalled.").arg(name);
    QString text;
    if (report.kept.isEmpty()) {
        text = uninstaller::tr("%1 has been uninstalled.").arg(name);
    } else {
        text = uninstaller::tr("%1 could not be removed completely. These were kept:").arg(name) + QLatin1Char('\n')
            + report.kept.join(QLatin1Char('\n')) + QLatin1Char('\n')
            + uninstaller::tr("The removal will be offered again at the next start.");
    }
    if (!report.notes.isEmpty())
        text += QLatin1Char('\n') + uninstaller::tr("Left in place:") + QLatin1Char('\n')
            + report.notes.join(QLatin1Char('\n'));
    return text;
}

void clearInstallationSetting()
{
    QSettings settings(QSettings::SystemScope, QStringLiteral("Korvalinth"));
    settings.clear();
    settings.sync();
    // An empty settings file would be all that is left of the installation.
    if (settings.status() == QSettings::NoError && QFileInfo(settings.fileName()).size() == 0)
        QFile::remove(settings.fileName());
}

void uninstallPreviousInstall()
{
    const RemovalReport report = removeHardDiskInstallation(QStringLiteral("/"));
    // The setting stays while anything recorded is left, so that the next
    // start offers the removal again.
    if (report.kept.isEmpty())
        clearInstallationSetting();
    // A long list (the lines of a record of an earlier version, say) is
    // shown in full under the box's details.
    const QString message = removalMessage(report);
    const QStringList lines = message.split(QLatin1Char('\n'));
    const int shown = 25;
    QMessageBox box(report.kept.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                    uninstaller::tr("Uninstallation Complete"),
                    lines.size() <= shown
                        ? message
                        : QStringList(lines.mid(0, shown)).join(QLatin1Char('\n')) + QStringLiteral("\n…"),
                    QMessageBox::Ok);
    if (lines.size() > shown)
        box.setDetailedText(message);
    box.exec();
}
