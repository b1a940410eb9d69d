// Downloads and distribution recipes are not built yet.  Every address, and
// every catalogue distribution, ends the run here on the download-failure
// page, exactly as a failed download does; the download code replaces these
// two functions.
#include "shell/korvalinth.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

void korvalinth::fetchSourceFromAddress(const QString &url, const QString &destination, int minimumSize)
{
    Q_UNUSED(destination);
    Q_UNUSED(minimumSize);
    progresslayer->setEnabled(false);
    progresslayer->hide();
    rebootlayer->setEnabled(true);
    rebootlayer->show();
    rebootmsgtext->setText(tr("Download of %1 %2 from %3 failed. Please try downloading the ISO file from the website "
                              "directly and supply it via the diskimage option.")
                               .arg(selectedDistroName, selectedDistroVersion, url));
    downloadFailureSeen = true;
    if (quitWhenDone) {
        std::printf("exitstatus:downloadfailed\n");
        std::fflush(stdout);
        QCoreApplication::exit(0);
        std::exit(0);
    }
}

void korvalinth::runDistributionRecipe(const QString &release, const QString &runImageFile)
{
    Q_UNUSED(release);
    fetchSourceFromAddress(QString(), runImageFile, 524288);
}
