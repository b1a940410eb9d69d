// File helpers that need no window: temporary names, removals through no link, replaced files.
#include "system/filehelpers.h"
#include "system/beneath.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QRegExp>
#include <QTextCodec>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

// ---- free functions --------------------------------------------------------

RandomlyNamedFile::RandomlyNamedFile(const QString &dir, const QString &extension)
    : QFile()
{
    setFileName(randomFileName(dir, extension));
}

QString randomFileName(const QString &dir, const QString &extension)
{
    QRandomGenerator *rng = QRandomGenerator::global();
    QString candidate = QStringLiteral("%1kv%2.%3").arg(dir).arg(rng->bounded(999999)).arg(extension);
    while (QFileInfo(candidate).exists() || QFileInfo(candidate).isSymLink())
        candidate = QStringLiteral("%1%2.%3").arg(dir).arg(rng->bounded(999999)).arg(extension);
    return candidate;
}

QString firstNonSpaceWord(const QString &text)
{
    const QStringList parts = text.split(QRegExp(QStringLiteral("\\s{1,}")));
    for (const QString &p : parts) {
        if (p.contains(QRegExp(QStringLiteral("\\S{1,}"))))
            return p;
    }
    return QString();
}

bool replaceFileContents(const QString &path, const QByteArray &data, QString *error)
{
    // The directory is taken as given; the file itself is never a link that
    // is followed (replaceFileBeneath refuses one).
    const QFileInfo info(path);
    // The new file and its name are on the device when this returns (it
    // syncs both), so nothing else needs syncing.
    return replaceFileBeneath(info.absolutePath(), info.fileName(), data, error);
}

bool existsNoFollow(const QString &path)
{
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) == 0;
}

bool removePathNoFollow(const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st;
    if (lstat(native.constData(), &st) != 0)
        return true;
    if (S_ISDIR(st.st_mode))
        return false;
    if (::unlink(native.constData()) == 0)
        return true;
    if (errno == EACCES || errno == EPERM) {
        // A read-only file on a file system that honours it: make it writable
        // (not through a link, which unlink never follows) and try again.
        if (!S_ISLNK(st.st_mode))
            ::chmod(native.constData(), S_IWUSR);
        return ::unlink(native.constData()) == 0;
    }
    return false;
}

void removeDirectoryWithFiles(const QString &dir)
{
    QDir d(dir);
    const QStringList files = d.entryList(QDir::Files, QDir::Unsorted);
    for (const QString &name : files)
        removePathNoFollow(QDir::toNativeSeparators(dir + QLatin1Char('/') + name));
    d.rmdir(dir);
}

QString makePrivateTempDir(const QString &baseDir)
{
    QString base = baseDir;
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    QByteArray templ = QFile::encodeName(base + QStringLiteral("korvalinth-XXXXXX"));
    if (!mkdtemp(templ.data()))
        return QString();
    ::chmod(templ.constData(), S_IRWXU);
    return QFile::decodeName(templ) + QLatin1Char('/');
}

bool isMountedReadOnly(const QString &dir)
{
    struct statvfs st;
    return !dir.isEmpty() && statvfs(QFile::encodeName(dir).constData(), &st) == 0 && (st.f_flag & ST_RDONLY);
}

bool allowsRunningPrograms(const QString &dir)
{
    struct statvfs st;
    if (::statvfs(QFile::encodeName(dir).constData(), &st) != 0)
        return false;
    return (st.f_flag & ST_NOEXEC) == 0;
}

QString byteSizeText(quint64 bytes)
{
    if (bytes < 10000ULL)
        return QStringLiteral("%1 B").arg(bytes);
    if (bytes < 10240000ULL)
        return QStringLiteral("%1 KB").arg(bytes / 1024ULL);
    return QStringLiteral("%1 MB").arg(bytes / 1048576ULL);
}
