#include "bootloader/removal.h"
#include "bootloader/grub.h"
#include "image/archive.h"
#include "shell/filehelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QTextStream>

#include <unistd.h>

QString installationRecordName()
{
    return QStringLiteral("kvlstate.txt");
}

// The record is one line per item, fields separated by blanks, every text
// that could hold a blank in base64:
//   menu <name> created=0|1 written=<hex> backup=<hex>|- added=<b64> line=<b64>:<b64> ...
//   file <b64 path>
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
    for (const QString &f : record.createdFiles)
        out += "file " + f.toUtf8().toBase64() + '\n';
    for (const QString &d : record.stagingDirectories)
        out += "stage " + d.toUtf8().toBase64() + '\n';
    return out;
}

bool parseInstallationRecord(const QByteArray &text, InstallationRecord *record)
{
    *record = InstallationRecord();
    bool allRead = true;
    for (const QByteArray &line : text.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() == 2 && fields.at(0) == "stage") {
            QString path;
            if (checkedRecordPath(QString::fromUtf8(QByteArray::fromBase64(fields.at(1))), &path)
                && QFileInfo(path).fileName().startsWith(QLatin1String(".kvlstage-")))
                record->stagingDirectories.append(path);
            else
                allRead = false;
            continue;
        }
        if (fields.size() == 2 && fields.at(0) == "file") {
            QString path;
            if (checkedRecordPath(QString::fromUtf8(QByteArray::fromBase64(fields.at(1))), &path))
                record->createdFiles.append(path);
            else
                allRead = false;
            continue;
        }
        if (fields.size() < 2 || fields.at(0) != "menu") {
            allRead = false;
            continue;
        }
        MenuChangeRecord m;
        m.menu = QString::fromUtf8(QByteArray::fromBase64(fields.at(1)));
        if (m.menu != QLatin1String("grub/grub.cfg") && m.menu != QLatin1String("grub/menu.lst")) {
            allRead = false;
            continue;
        }
        for (int i = 2; i < fields.size(); ++i) {
            const QByteArray &f = fields.at(i);
            const int eq = f.indexOf('=');
            const QByteArray key = f.left(eq);
            const QByteArray value = f.mid(eq + 1);
            if (key == "created")
                m.created = value == "1";
            else if (key == "written")
                m.writtenSha256 = value == "-" ? QByteArray() : value;
            else if (key == "backup")
                m.backupSha256 = value == "-" ? QByteArray() : value;
            else if (key == "added")
                m.added = QByteArray::fromBase64(value);
            else if (key == "line") {
                const int colon = value.indexOf(':');
                m.replacedLines.append(
                    qMakePair(QByteArray::fromBase64(value.left(colon)), QByteArray::fromBase64(value.mid(colon + 1))));
            }
        }
        record->menus.append(m);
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

// Returns false when the menu keeps entries of this installation.
bool restoreMenu(const QString &bootDir, const MenuChangeRecord &m, RemovalReport &report)
{
    const QString path = bootDir + m.menu;
    const QString backup = path + QStringLiteral(".bak");
    bool ok = false;
    const QByteArray current = readAllOf(path, &ok);
    if (!ok) {
        // The menu is gone; a backup of ours still takes its place.
        bool bakOk = false;
        const QByteArray bak = readAllOf(backup, &bakOk);
        if (bakOk && !m.backupSha256.isEmpty() && sha256Hex(bak) == m.backupSha256 && QFile::rename(backup, path))
            report.removed.append(backup);
        return true;
    }
    // The run ended between the backup and the change: nothing to take out.
    if (!m.created && !m.backupSha256.isEmpty() && sha256Hex(current) == m.backupSha256
        && sha256Hex(current) != m.writtenSha256) {
        bool bakOk = false;
        const QByteArray bak = readAllOf(backup, &bakOk);
        if (bakOk && sha256Hex(bak) == m.backupSha256 && QFile::remove(backup))
            report.removed.append(backup);
        return true;
    }
    const bool unchanged = sha256Hex(current) == m.writtenSha256;
    const QString changedSince = uninstaller::tr("%1 (changed since the installation; its Korvalinth entries "
                                                 "could not be found and were left in it)")
                                     .arg(path);
    if (m.created) {
        if (unchanged) {
            if (QFile::remove(path)) {
                report.removed.append(path);
                return true;
            }
            report.kept.append(uninstaller::tr("%1 (could not be removed)").arg(path));
            return false;
        }
        QByteArray rest;
        if (removeAppendedEntries(current, m, &rest) && replaceFileContents(path, rest)) {
            report.removed.append(path + QStringLiteral(" (entries)"));
            return true;
        }
        report.kept.append(changedSince);
        return false;
    }
    bool bakOk = false;
    const QByteArray bak = readAllOf(backup, &bakOk);
    const bool bakIsOurs = bakOk && sha256Hex(bak) == m.backupSha256;
    if (unchanged && bakIsOurs) {
        if (replaceFileContents(path, bak)) {
            QFile::remove(backup);
            report.removed.append(path + QStringLiteral(" (restored)"));
            return true;
        }
        report.kept.append(uninstaller::tr("%1 (could not be restored from %2)").arg(path, backup));
        return false;
    }
    QByteArray rest;
    if (removeAppendedEntries(current, m, &rest) && replaceFileContents(path, rest)) {
        report.removed.append(path + QStringLiteral(" (entries)"));
        if (bakIsOurs && QFile::remove(backup))
            report.removed.append(backup);
        return true;
    }
    report.kept.append(changedSince);
    return false;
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

}  // namespace

QStringList readRecordLines(const QString &path)
{
    QStringList lines;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return lines;
    QTextStream in(&f);
    while (!in.atEnd())
        lines.append(in.readLine());
    return lines;
}

RemovalReport removeHardDiskInstallation(const QString &rootDir)
{
    RemovalReport report;
    QString root = rootDir;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QString bootDir = QDir::toNativeSeparators(QStringLiteral("%1boot/").arg(root));

    for (const char *name : {"kvlinit", "kvlkern"}) {
        const QString path = bootDir + QLatin1String(name);
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            continue;
        if (removePathNoFollow(path))
            report.removed.append(path);
        else
            report.kept.append(uninstaller::tr("%1 (could not be removed)").arg(path));
    }

    // What is still there after this removal stays on record.
    InstallationRecord left;
    const QString recordPath = bootDir + installationRecordName();
    const bool haveRecord = QFileInfo::exists(recordPath);
    if (haveRecord) {
        const InstallationRecord record = readInstallationRecord(bootDir);
        for (const MenuChangeRecord &m : record.menus) {
            if (!restoreMenu(bootDir, m, report))
                left.menus.append(m);
        }
        for (const QString &d : record.stagingDirectories) {
            const QFileInfo info(root + d);
            if (info.isDir() && !info.isSymLink()) {
                removeStagingDirectory(root + d);
                report.removed.append(root + d);
            }
        }
        for (const QString &f : record.createdFiles) {
            const QString path = bootDir + f;
            if (!QFileInfo(path).isFile())
                continue;
            if (removePathNoFollow(path)) {
                report.removed.append(path);
            } else {
                report.kept.append(uninstaller::tr("%1 (could not be removed)").arg(path));
                left.createdFiles.append(f);
            }
        }
    } else {
        restoreFromBackup(bootDir + QStringLiteral("grub/menu.lst"), report);
        restoreFromBackup(bootDir + QStringLiteral("grub/grub.cfg"), report);
    }

    const QString refused =
        uninstaller::tr("%1 (a line of %2 that names no path below %3; nothing was removed for it)");
    QStringList filesLeft;
    const QString fileRecord = bootDir + QStringLiteral("kvlfilel.txt");
    const bool haveFileRecord = QFileInfo::exists(fileRecord);
    if (haveFileRecord) {
        for (const QString &line : readRecordLines(fileRecord)) {
            QString rel;
            if (!checkedRecordPath(line, &rel)) {
                if (!line.isEmpty())
                    report.notes.append(refused.arg(line, fileRecord, root));
                continue;
            }
            const QString path = root + rel;
            const QFileInfo info(path);
            if (info.isDir() && !info.isSymLink())
                continue;
            if (!info.exists() && !info.isSymLink())
                continue;
            if (removePathNoFollow(path)) {
                report.removed.append(path);
            } else {
                report.kept.append(uninstaller::tr("%1 (could not be removed)").arg(path));
                filesLeft.append(rel);
            }
        }
    }

    QStringList dirsLeft;
    const QString pathRecord = bootDir + QStringLiteral("kvlpathl.txt");
    const bool havePathRecord = QFileInfo::exists(pathRecord);
    if (havePathRecord) {
        QDir top(root);
        for (const QString &line : readRecordLines(pathRecord)) {
            QString rel;
            if (!checkedRecordPath(line, &rel)) {
                if (!line.isEmpty())
                    report.notes.append(refused.arg(line, pathRecord, root));
                continue;
            }
            const QFileInfo info(root + rel);
            if (info.isSymLink() || !info.isDir())
                continue;
            if (top.rmdir(rel)) {
                report.removed.append(root + rel);
            } else {
                report.notes.append(uninstaller::tr("%1 (a directory that now holds other files)").arg(root + rel));
                dirsLeft.append(rel);
            }
        }
    }

    if (report.kept.isEmpty()) {
        QFile::remove(recordPath);
        QFile::remove(fileRecord);
        QFile::remove(pathRecord);
    } else {
        // A later removal tries again with what is left.
        if (haveRecord)
            storeInstallationRecord(bootDir, left);
        QByteArray files, dirs;
        for (const QString &f : filesLeft)
            files += f.toLocal8Bit() + '\n';
        for (const QString &d : dirsLeft)
            dirs += d.toLocal8Bit() + '\n';
        if (haveFileRecord)
            replaceFileContents(fileRecord, files);
        if (havePathRecord)
            replaceFileContents(pathRecord, dirs);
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

void uninstallPreviousInstall()
{
    QSettings settings(QSettings::SystemScope, QStringLiteral("Korvalinth"));
    const RemovalReport report = removeHardDiskInstallation(QStringLiteral("/"));
    // The setting stays while anything recorded is left, so that the next
    // start offers the removal again.
    if (report.kept.isEmpty()) {
        settings.clear();
        settings.sync();
    }
    QMessageBox box(report.kept.isEmpty() ? QMessageBox::Information : QMessageBox::Warning,
                    uninstaller::tr("Uninstallation Complete"), removalMessage(report), QMessageBox::Ok);
    box.exec();
}
