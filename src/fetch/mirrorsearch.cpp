// Directory listings of mirrors (FTP LIST, HTML index pages) and the search
// for the best-matching file name over several directories.
#include "shell/korvalinth.h"

#include "fetch/listings.h"
#include "fetch/transfer.h"

#include <QRegExp>

namespace {

QString withTrailingSlash(const QString &address)
{
    return address.endsWith(QLatin1Char('/')) ? address : address + QLatin1Char('/');
}

}  // namespace

QString korvalinth::searchMirrorsForFile(const QStringList &directories, qint64 minSize, qint64 maxSize,
                                         const QList<QRegExp> &patterns)
{
    QString bestAddress;
    int bestCount = 0;
    for (const QString &directory : directories) {
        const QPair<QString, int> found = searchDirectoryForFile(directory, minSize, maxSize, patterns);
        if (found.second == patterns.size())
            return found.first;
        if (found.second > bestCount) {
            bestAddress = found.first;
            bestCount = found.second;
        }
    }
    return bestAddress;
}

QPair<QString, int> korvalinth::searchDirectoryForFile(const QString &directory, qint64 minSize, qint64 maxSize,
                                                       const QList<QRegExp> &patterns)
{
    QString address = withTrailingSlash(directory);
    pdesc1->setText(tr("Searching in <a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    const QStringList names = listRemoteDirectory(address, minSize, maxSize);
    const QPair<QString, int> best = bestMatchingFile(names, patterns);
    QString name = best.first;
    static const QRegExp hasScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    QRegExp schemeRx = hasScheme;
    if (schemeRx.indexIn(name) == 0) {
        // A link that is a complete address is that address.
        address = name;
        name.clear();
    } else if (name.startsWith(QLatin1Char('/'))) {
        // A link absolute on the server: scheme and host of the directory.
        const int slash = address.indexOf(QLatin1Char('/'), 8);
        if (slash >= 0)
            address.truncate(slash);
    }
    pdesc2->setText(tr("%1/%2 matches in <a href=\"%3\">%3</a>")
                        .arg(best.second)
                        .arg(patterns.size())
                        .arg(address.toHtmlEscaped()));
    return qMakePair(address + name, best.second);
}

QStringList korvalinth::listRemoteDirectory(const QString &directory, qint64 minSize, qint64 maxSize)
{
    const QString address = withTrailingSlash(directory);
    if (address.startsWith(QLatin1String("ftp")))
        return listFtpDirectory(address, minSize, maxSize);
    return listHttpDirectoryLinks(address);
}

QStringList korvalinth::listFtpDirectory(const QString &directory, qint64 minSize, qint64 maxSize)
{
    nDirListStor collector;
    collector.minFileSize = minSize;
    collector.maxFileSize = maxSize;
    collector.includeSymlinks = ftpIncludeSymlinks;

    // A directory address ends in "/", so the server sends its LIST output.
    Transfer transfer(withTrailingSlash(directory));
    TransferLimits limits;
    limits.connectTimeoutSeconds = downloadConnectTimeoutSeconds;
    limits.stallSeconds = downloadStallSeconds;
    transfer.setLimits(limits);
    const TransferResult result = transfer.run();
    if (!result.completed)
        return QStringList();
    for (const kvl::QUrlInfo &entry : parseFtpListing(transfer.body()))
        collector.sAppendSelfUrlInfoList(entry);
    return collector.entryNames;
}

QStringList korvalinth::listHttpDirectoryLinks(const QString &directory)
{
    return extractHtmlLinks(loadPageText(directory));
}

QPair<QString, int> korvalinth::bestMatchingFile(const QStringList &names, const QList<QRegExp> &patterns)
{
    return bestMatchingName(names, patterns);
}
