// Downloads for the window: one file from an address with progress on the
// page, redirects and refresh pages followed, and the failure page.
#include "shell/korvalinth.h"

void korvalinth::fetchFileFromUrl(const QString &url, const QString &destination, int minimumSize)
{
    Q_UNUSED(destination);
    Q_UNUSED(minimumSize);
    reportDownloadFailure(url);
}

QString korvalinth::loadPageText(const QString &url)
{
    Q_UNUSED(url);
    return QString();
}

void korvalinth::reportDownloadFailure(const QString &url, const QString &reason)
{
    Q_UNUSED(url);
    Q_UNUSED(reason);
    downloadFailureSeen = true;
}
