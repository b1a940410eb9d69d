// Downloads for the window: one file from an address with progress on the
// page, redirects and refresh pages followed, and the failure page.
#include "shell/korvalinth.h"

#include "fetch/listings.h"
#include "fetch/redirectchain.h"
#include "fetch/transfer.h"
#include "system/terminaltext.h"

#include "system/beneath.h"
#include "system/filehelpers.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>
#include <cstdlib>

namespace {

// Redirects and refresh pages followed in one chain; the next one fails.
const int maxChainSteps = 20;

// Why a chain that went on past maxChainSteps failed.
QString chainTooLongText()
{
    return korvalinth::tr("the server sent more than %1 redirects or refresh pages in a row").arg(maxChainSteps);
}

// The name of what an address fetches, for the failure page: its last path
// segment, decoded, or else its host, or else the address itself.
QString downloadedName(const QString &url)
{
    const RequestAddress a = splitRequestAddress(url);
    QString path = a.path.section(QLatin1Char('?'), 0, 0);
    const QString name = QUrl::fromPercentEncoding(path.section(QLatin1Char('/'), -1).toLatin1());
    if (!name.isEmpty())
        return name;
    return a.host.isEmpty() ? url : a.host;
}

// Where a download is received.  On a USB drive a file that is only placed on
// the stick (a kernel, an initrd, a floppy image) is received in place
// beneath the target root, no link followed; anything else first lands in
// the private temporary directory, then moves to its destination.
struct DownloadPlace
{
    QString root;      // the target root, for a file received in place
    QString relative;  // its path beneath the root
    bool inPlaceOnStick = false;
    bool viaTemporary = false;
    QString receiving;  // the file the transfer writes (not in place)
};

DownloadPlace downloadPlace(bool usb, const QString &targetRoot, const QString &tempDir, const QString &destination)
{
    DownloadPlace place;
    place.root = targetRoot;
    place.inPlaceOnStick = usb && !targetRoot.isEmpty() && relativeBeneath(targetRoot, destination, &place.relative)
        && isPlainRelativePath(place.relative);
    place.viaTemporary = usb && !place.inPlaceOnStick;
    place.receiving = place.viaTemporary ? randomFileName(tempDir, QStringLiteral("tmp")) : destination;
    return place;
}

// A partial or refused file is removed the way it was made.
void removeReceived(const DownloadPlace &place)
{
    if (place.inPlaceOnStick)
        removeBeneath(place.root, place.relative);
    else
        QFile::remove(place.receiving);
}

// One transfer of a download into its place, its progress shown on the
// window's page.
TransferResult runDownloadTransfer(korvalinth *window, const QString &address, const DownloadPlace &place)
{
    Transfer transfer(address);
    if (place.inPlaceOnStick)
        transfer.setDestinationBeneath(place.root, place.relative);
    else
        transfer.setDestinationFile(place.receiving);
    window->setUpTransfer(transfer);
    QObject::connect(&transfer, &Transfer::progress, window, &korvalinth::dlprogressupdate64);
    const TransferResult result = transfer.run();
    // Progress still queued is shown before the labels change again.
    QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    return result;
}

// Moves a file received in the temporary directory to its destination; *size
// is what was received.  On failure neither file is left.
bool moveReceivedFile(const QString &receiving, const QString &destination, qint64 *size)
{
    *size = QFileInfo(receiving).size();
    if (QFile::rename(receiving, destination) && QFileInfo(destination).size() == *size)
        return true;
    QFile::remove(receiving);
    QFile::remove(destination);
    return false;
}

// The target a small received page refreshes to ("" for none); *size is the
// file's size.
QString refreshPageTarget(const QString &path, qint64 *size)
{
    QFile received(path);
    *size = received.size();
    QString target;
    if (*size <= refreshScanLimit && received.open(QIODevice::ReadOnly))
        target = findRefreshTarget(received.read(refreshScanLimit + 1));
    return target;
}

// The failure page for a download without an address: a mirror search that
// found nothing leaves one, and its report says where it looked and why.
void reportMissingAddress(korvalinth *window)
{
    if (!window->failedSearchReason.isEmpty()) {
        const QString where = window->failedSearchAddress, why = window->failedSearchReason;
        window->failedSearchAddress.clear();
        window->failedSearchReason.clear();
        window->reportDownloadFailure(where, why);
        return;
    }
    window->reportDownloadFailure(QString(), korvalinth::tr("no download address was given"));
}

// What one transfer of a download left: a failure (its page shown), a
// redirect or refresh page that leads on to target (what it received
// removed), or the file at its destination with its size.
struct ReceivedDownload
{
    enum Kind { Failed, LeadsOn, File };
    Kind kind = Failed;
    QString target;
    qint64 size = 0;
};

ReceivedDownload receiveDownload(korvalinth *window, const QString &address, const QString &destination,
                                 const DownloadPlace &place)
{
    ReceivedDownload out;
    const TransferResult result = runDownloadTransfer(window, address, place);
    if (result.isRedirect()) {
        removeReceived(place);
        out.kind = ReceivedDownload::LeadsOn;
        out.target = result.location;
        return out;
    }
    if (!result.completed) {
        removeReceived(place);
        window->reportDownloadFailure(address, result.reason);
        return out;
    }
    qint64 received = 0;
    if (place.viaTemporary && !moveReceivedFile(place.receiving, destination, &received)) {
        window->reportDownloadFailure(
            address,
            korvalinth::tr("the downloaded file could not be moved to %1 (is there room for %2 bytes?)")
                .arg(destination)
                .arg(received));
        return out;
    }

    // A small page may be a refresh page that names the real file.
    out.target = refreshPageTarget(destination, &out.size);
    if (!out.target.isEmpty()) {
        window->removeFile(destination);
        out.kind = ReceivedDownload::LeadsOn;
        return out;
    }
    out.kind = ReceivedDownload::File;
    return out;
}

}  // namespace

void korvalinth::setUpTransfer(Transfer &transfer) const
{
    transfer.setLimits(downloadLimits);
    transfer.setCaFile(downloadCaFile);
}

void korvalinth::fetchFileFromUrl(const QString &url, const QString &destination, int minimumSize)
{
    if (url.isEmpty()) {
        reportMissingAddress(this);
        return;
    }

    ChainRequest request = firstChainRequest(url);
    const QString &address = request.address;
    for (;;) {
        if (QFile::exists(destination))
            removeFile(destination);
        if (!request.refusal.isEmpty()) {
            reportDownloadFailure(address, request.refusal);
            return;
        }

        progressPage.showTransfer(tr("Downloading files, please wait..."),
                                  tr("<b>Source:</b> <a href=\"%1\">%1</a>").arg(address.toHtmlEscaped()),
                                  tr("<b>Destination:</b> %1").arg(destination.toHtmlEscaped()),
                                  tr("<b>Downloaded:</b> 0 bytes"));

        const DownloadPlace place = downloadPlace(targetIsUsb(), targetRootDir, tempDirPath, destination);
        const ReceivedDownload received = receiveDownload(this, address, destination, place);
        if (received.kind == ReceivedDownload::Failed)
            return;
        if (received.kind == ReceivedDownload::LeadsOn) {
            // Follows one more step of the chain, or reports the chain too long.
            const ChainRequest next = nextChainRequest(request, received.target, maxChainSteps);
            if (next.tooLong) {
                reportDownloadFailure(address, chainTooLongText());
                return;
            }
            request = next;
            continue;
        }

        const qint64 size = received.size;
        if (size >= qint64(minimumSize)) {
            progressPage.clearTransfer();
            if (downloadTestOnly)
                endRun(RunOutcome::DownloadComplete);
            return;
        }
        if (place.inPlaceOnStick)
            removeBeneath(place.root, place.relative);
        else
            QFile::remove(destination);
        reportDownloadFailure(
            address, tr("only %1 bytes arrived, fewer than the %2 bytes expected at least").arg(size).arg(minimumSize));
        return;
    }
}

QString korvalinth::loadPageText(const QString &url)
{
    loadedPageAddress.clear();
    lastListing = ListingOutcome();
    ChainRequest request = firstChainRequest(url);
    for (;;) {
        lastListing.failure = request.refusal;
        if (!lastListing.failure.isEmpty())
            return QString();
        Transfer transfer(request.address);
        setUpTransfer(transfer);
        const TransferResult result = transfer.run();
        if (result.isRedirect()) {
            request = nextChainRequest(request, result.location, maxChainSteps);
            if (request.tooLong)
                break;
            continue;
        }
        if (!result.completed) {
            lastListing.failure = result.reason;
            lastListing.unreachable = result.unreachable;
            return QString();
        }
        loadedPageAddress = request.address;
        QByteArray body = transfer.body();
        const int zero = body.indexOf('\0');
        if (zero >= 0)
            body.truncate(zero);
        return QString::fromLatin1(body);
    }
    lastListing.failure = chainTooLongText();
    return QString();
}

void korvalinth::reportDownloadFailure(const QString &url, const QString &reason)
{
    // A disk image or a kernel given as an address belongs to no catalogue
    // distribution: the page names the address's file.
    QString message = selectedDistroName.isEmpty() && !url.isEmpty()
        ? tr("Download of %1 from %2 failed. Please try downloading the file from the website directly and give its "
             "local path in place of the address.")
              .arg(downloadedName(url), url)
        : tr("Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website directly and "
             "supply it via the diskimage option.")
              .arg(selectedDistroName, selectedDistroVersion, url);
    if (!reason.isEmpty())
        message += QLatin1Char(' ') + tr("Reason: %1.").arg(reason);
    // Addresses and server replies are outside text: no control character
    // of theirs reaches the terminal or the page.
    message = escapeControlCharacters(message);
    downloadFailureSeen = true;
    stopRun(RunOutcome::DownloadFailed, message);
}
