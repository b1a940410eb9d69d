#include "bootloader/removal.h"
#include "bootloader/grub.h"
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
            + " written=" + (m.writtenSha256.isEmpty() ? QByteArray("-") : m.writtenSha256)
            + " backup=" + (m.backupSha256.isEmpty() ? QByteArray("-") : m.backupSha256)
            + " added=" + m.added.toBase64();
        for (const auto &l : m.replacedLines)
            out += " line=" + l.first.toBase64() + ':' + l.second.toBase64();
        out += '\n';
    }
    for (const QString &f : record.createdFiles)
        out += "file " + f.toUtf8().toBase64() + '\n';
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
                m.replacedLines.append(qMakePair(QByteArray::fromBase64(value.left(colon)),
                                                 QByteArray::fromBase64(value.mid(colon + 1))));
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
    QByteArray text = current.left(at) + (at > 0 ? QByteArray("\n") : QByteArray())
        + current.mid(at + record.added.size());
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

// Reads a removal record: one path per line, line ends removed.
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

void restoreMenu(const QString &bootDir, const MenuChangeRecord &m, RemovalReport &report)
{
    const QString path = bootDir + m.menu;
    const QString backup = path + QStringLiteral(".bak");
    bool ok = false;
    const QByteArray current = readAllOf(path, &ok);
    if (!ok) {
        // The menu is gone; a backup of ours still takes its place.
        bool bakOk = false;
        const QByteArray bak = readAllOf(backup, &bakOk);
        if (bakOk && !m.backupSha256.isEmpty() && sha256Hex(bak) == m.backupSha256
            && QFile::rename(backup, path))
            report.removed.append(backup);
        return;
    }
    const bool unchanged = sha256Hex(current) == m.writtenSha256;
    if (m.created) {
        if (unchanged) {
            if (QFile::remove(path))
                report.removed.append(path);
            return;
        }
        QByteArray rest;
        if (removeAppendedEntries(current, m, &rest) && replaceFileContents(path, rest))
            report.removed.append(path + QStringLiteral(" (entries)"));
        else
            report.kept.append(path + QStringLiteral(" (changed since the installation)"));
        return;
    }
    bool bakOk = false;
    const QByteArray bak = readAllOf(backup, &bakOk);
    const bool bakIsOurs = bakOk && sha256Hex(bak) == m.backupSha256;
    if (unchanged && bakIsOurs) {
        if (replaceFileContents(path, bak)) {
            QFile::remove(backup);
            report.removed.append(path + QStringLiteral(" (restored)"));
        }
        return;
    }
    QByteArray rest;
    if (removeAppendedEntries(current, m, &rest) && replaceFileContents(path, rest))
        report.removed.append(path + QStringLiteral(" (entries)"));
    else
        report.kept.append(path + QStringLiteral(" (changed since the installation)"));
    if (bakIsOurs && QFile::remove(backup))
        report.removed.append(backup);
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

} // namespace

RemovalReport removeHardDiskInstallation(const QString &rootDir)
{
    RemovalReport report;
    QString root = rootDir;
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QString bootDir = QDir::toNativeSeparators(QStringLiteral("%1boot/").arg(root));

    for (const char *name : {"kvlinit", "kvlkern"}) {
        const QString path = bootDir + QLatin1String(name);
        if (QFileInfo::exists(path) && removePathNoFollow(path))
            report.removed.append(path);
    }

    const QString recordPath = bootDir + installationRecordName();
    if (QFileInfo::exists(recordPath)) {
        const InstallationRecord record = readInstallationRecord(bootDir);
        for (const MenuChangeRecord &m : record.menus)
            restoreMenu(bootDir, m, report);
        for (const QString &f : record.createdFiles) {
            const QString path = bootDir + f;
            if (QFileInfo(path).isFile() && removePathNoFollow(path))
                report.removed.append(path);
        }
        // A menu that this installation did not touch keeps its backup.
        QFile::remove(recordPath);
    } else {
        restoreFromBackup(bootDir + QStringLiteral("grub/menu.lst"), report);
        restoreFromBackup(bootDir + QStringLiteral("grub/grub.cfg"), report);
    }

    const QString fileRecord = bootDir + QStringLiteral("kvlfilel.txt");
    if (QFileInfo::exists(fileRecord)) {
        for (const QString &line : readRecordLines(fileRecord)) {
            QString rel;
            if (!checkedRecordPath(line, &rel)) {
                if (!line.isEmpty())
                    report.kept.append(line + QStringLiteral(" (not a path under the root)"));
                continue;
            }
            const QString path = root + rel;
            const QFileInfo info(path);
            if (info.isDir() && !info.isSymLink())
                continue;
            if ((info.exists() || info.isSymLink()) && removePathNoFollow(path))
                report.removed.append(path);
        }
        QFile::remove(fileRecord);
    }

    const QString pathRecord = bootDir + QStringLiteral("kvlpathl.txt");
    if (QFileInfo::exists(pathRecord)) {
        QDir top(root);
        for (const QString &line : readRecordLines(pathRecord)) {
            QString rel;
            if (!checkedRecordPath(line, &rel)) {
                if (!line.isEmpty())
                    report.kept.append(line + QStringLiteral(" (not a path under the root)"));
                continue;
            }
            const QFileInfo info(root + rel);
            if (info.isSymLink() || !info.isDir())
                continue;
            if (top.rmdir(rel))
                report.removed.append(root + rel);
            else
                report.kept.append(root + rel + QStringLiteral(" (not empty)"));
        }
        QFile::remove(pathRecord);
    }
    ::sync();
    return report;
}

void uninstallPreviousInstall()
{
    QSettings settings(QSettings::SystemScope, QStringLiteral("Korvalinth"));
    removeHardDiskInstallation(QStringLiteral("/"));
    settings.clear();
    settings.sync();
    QMessageBox box(QMessageBox::Information,
                    uninstaller::tr("Uninstallation Complete"),
                    uninstaller::tr("%1 has been uninstalled.").arg(QStringLiteral("Korvalinth")),
                    QMessageBox::Ok);
    box.exec();
}
