// Directory listings of mirrors (FTP LIST, HTML index pages) and the search
// for the best-matching file name over several directories.
#include "shell/korvalinth.h"

#include "fetch/listings.h"

QString korvalinth::searchMirrorsForFile(const QStringList &directories, qint64 minSize, qint64 maxSize,
                                         const QList<QRegExp> &patterns)
{
    Q_UNUSED(directories);
    Q_UNUSED(minSize);
    Q_UNUSED(maxSize);
    Q_UNUSED(patterns);
    return QString();
}

QPair<QString, int> korvalinth::searchDirectoryForFile(const QString &directory, qint64 minSize, qint64 maxSize,
                                                       const QList<QRegExp> &patterns)
{
    Q_UNUSED(minSize);
    Q_UNUSED(maxSize);
    Q_UNUSED(patterns);
    return qMakePair(directory, 0);
}

QStringList korvalinth::listRemoteDirectory(const QString &directory, qint64 minSize, qint64 maxSize)
{
    Q_UNUSED(directory);
    Q_UNUSED(minSize);
    Q_UNUSED(maxSize);
    return QStringList();
}

QStringList korvalinth::listFtpDirectory(const QString &directory, qint64 minSize, qint64 maxSize)
{
    Q_UNUSED(directory);
    Q_UNUSED(minSize);
    Q_UNUSED(maxSize);
    return QStringList();
}

QStringList korvalinth::listHttpDirectoryLinks(const QString &directory)
{
    Q_UNUSED(directory);
    return QStringList();
}

QPair<QString, int> korvalinth::bestMatchingFile(const QStringList &names, const QList<QRegExp> &patterns)
{
    return bestMatchingName(names, patterns);
}
