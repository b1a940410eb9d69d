// Directory listings of mirrors (FTP LIST, HTML index pages) and the search
// for the best-matching file name over several directories.
#include "shell/korvalinth.h"

#include "fetch/listings.h"
#include "fetch/transfer.h"

#include <QRegExp>
#include <QUrl>

#include <limits>

namespace {

QString withTrailingSlash(const QString &address)
{
    return address.endsWith(QLatin1Char('/')) ? address : address + QLatin1Char('/');
}

}  // namespace

QString korvalinth::searchMirrorsForFile(const QStringList &directories, qint64 minSize, qint64 maxSize,
                                         const QList<QRegExp> &patterns)
{
    failedSearchAddress.clear();
    failedSearchReason.clear();
    QString bestAddress;
    int bestCount = 0;
    QStringList searched, notes;
    for (const QString &directory : directories) {
        const QPair<QString, int> found = searchDirectoryForFile(directory, minSize, maxSize, patterns);
        if (found.second == patterns.size())
            return found.first;
        if (found.second > bestCount) {
            bestAddress = found.first;
            bestCount = found.second;
        }
        searched << withTrailingSlash(directory);
        notes << tr("%1 (%2)").arg(withTrailingSlash(directory), lastDirectoryNote);
    }
    // Nothing found: the download of the empty address says where the search
    // looked and why each directory gave nothing.
    if (bestAddress.isEmpty() && !directories.isEmpty()) {
        failedSearchAddress = searched.join(QStringLiteral(", "));
        failedSearchReason = tr("no file matching the patterns was found: %1").arg(notes.join(QStringLiteral("; ")));
    }
    return bestAddress;
}

QPair<QString, int> korvalinth::searchDirectoryForFile(const QString &directory, qint64 minSize, qint64 maxSize,
                                                       const QList<QRegExp> &patterns)
{
    const QString address = withTrailingSlash(directory);
    const bool ftp = address.startsWith(QLatin1String("ftp"));
    progressPage.showStep(tr("Searching in <a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()));
    const QStringList names = listRemoteDirectory(address, minSize, maxSize);
    // FTP names are file names of the directory; index-page links are
    // resolved against the page they came from (after its redirects), and
    // only links to http, https and ftp addresses count.
    const QString base = ftp || loadedPageAddress.isEmpty() ? address : loadedPageAddress;
    QStringList candidates, addresses;
    for (const QString &name : names) {
        // Page text holds one character per byte (loadPageText): a link's
        // bytes are encoded as a redirect target's are.
        const QString full = ftp ? address + QString::fromLatin1(QUrl::toPercentEncoding(name))
                                 : resolveAddress(base, encodeTargetBytes(name.toLatin1()));
        if (!isFetchableAddress(full))
            continue;
        candidates << name;
        addresses << full;
    }
    const QPair<QString, int> best = bestMatchingFile(candidates, patterns);
    const int index = candidates.indexOf(best.first);
    if (!lastListing.failure.isEmpty())
        lastDirectoryNote = lastListing.unreachable ? tr("unreachable: %1").arg(lastListing.failure)
                                                    : tr("the listing failed: %1").arg(lastListing.failure);
    else if (candidates.isEmpty() && ftp && lastListing.files > 0)
        lastDirectoryNote = tr("no file is larger than %1 and smaller than %2 bytes").arg(minSize).arg(maxSize);
    else if (candidates.isEmpty())
        lastDirectoryNote = tr("no files are listed");
    else if (best.second == 0)
        lastDirectoryNote = tr("no entry matched the patterns");
    else
        lastDirectoryNote.clear();
    // The line names where the match lies: the directory, the server for a
    // link absolute on it, or the whole address for a complete link.
    QString shown = address;
    static const QRegExp hasScheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    QRegExp schemeRx = hasScheme;
    if (index >= 0 && schemeRx.indexIn(best.first) == 0) {
        shown = addresses.at(index);
    } else if (index >= 0 && best.first.startsWith(QLatin1Char('/'))) {
        const int slash = shown.indexOf(QLatin1Char('/'), 8);
        if (slash >= 0)
            shown.truncate(slash);
    }
    progressPage.showSearchMatches(
        tr("%1/%2 matches in <a href=\"%3\">%3</a>").arg(best.second).arg(patterns.size()).arg(shown.toHtmlEscaped()));
    return qMakePair(index >= 0 ? addresses.at(index) : address, best.second);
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
    lastListing = ListingOutcome();
    Transfer transfer(withTrailingSlash(directory));
    setUpTransfer(transfer);
    const TransferResult result = transfer.run();
    if (!result.completed) {
        lastListing.failure = result.reason;
        lastListing.unreachable = result.unreachable;
        return QStringList();
    }
    for (const kvl::QUrlInfo &entry : parseFtpListing(transfer.body())) {
        // Files the size bounds could take, so that a search can tell "none
        // in the bounds" from "none at all".
        if (acceptListingEntry(entry, -1, std::numeric_limits<qint64>::max(), collector.includeSymlinks))
            ++lastListing.files;
        collector.sAppendSelfUrlInfoList(entry);
    }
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
