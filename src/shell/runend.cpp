// The end of a run: the final page, the closing lines and the process's exit.
#include "shell/runend.h"

#include "bootloader/records.h"
#include "shell/korvalinth.h"

#include "system/filehelpers.h"
#include "system/processend.h"
#include "system/terminaltext.h"

#include <QCoreApplication>
#include <QTextEdit>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

// Closes a run along one path: stopRunWithMessage adds the unplaced image files to the reason,
// stopRun puts the message on the final page, and endRun, reached only when quitWhenDone is set,
// writes the closing lines and ends the process. The status line and the exit code both derive
// from one RunOutcome, so a new outcome needs a case here and a decision in exitStatusCode.
const char *exitStatusLine(RunOutcome outcome)
{
    switch (outcome) {
    case RunOutcome::Success:
        return "exitstatus:success";
    case RunOutcome::InstallFailed:
        return "exitstatus:installfailed";
    case RunOutcome::DownloadComplete:
        return "exitstatus:downloadcomplete";
    case RunOutcome::DownloadFailed:
        return "exitstatus:downloadfailed";
    }
    return "exitstatus:installfailed";
}

int exitStatusCode(RunOutcome outcome)
{
    return outcome == RunOutcome::Success || outcome == RunOutcome::DownloadComplete ? 0 : 1;
}

void showFinalPage(QWidget *progressLayer, QWidget *finalLayer)
{
    progressLayer->setEnabled(false);
    progressLayer->hide();
    // A layer that was created disabled would otherwise appear with buttons that take no clicks.
    finalLayer->setEnabled(true);
    finalLayer->show();
}

void showFinalPage(QWidget *progressLayer, QWidget *finalLayer, QTextEdit *messageView, const QString &text)
{
    showFinalPage(progressLayer, finalLayer);
    messageView->setPlainText(text);
}

void endRun(RunOutcome outcome, const QStringList &errorLines)
{
    QByteArray errorText;
    for (const QString &line : errorLines)
        errorText += terminalText(line) + '\n';
    std::fputs(errorText.constData(), stderr);
    // Flushed before the status line is printed, so that the errors come first when both streams
    // go to the same terminal.
    std::fflush(stderr);
    std::printf("%s\n", exitStatusLine(outcome));
    endProcess(exitStatusCode(outcome));
}

void failAutomaticRun(const QString &title, const QString &text)
{
    endRun(RunOutcome::InstallFailed, {plainBoxText(title), plainBoxText(text)});
}

void korvalinth::stopRun(RunOutcome outcome, const QString &message)
{
    records().withdrawEmptyInstallation();
    progressPage.showFinalPage(message);
    // Without quitWhenDone the call returns and the message stays on the final page.
    if (quitWhenDone)
        endRun(outcome, {message});
}

void korvalinth::stopRunWithMessage(const QString &text)
{
    // The image's files that could not be placed are named with the reason.
    const QString unplaced = unplacedImageFilesText();
    const QString message = unplaced.isEmpty() ? text : text + QStringLiteral("\n\n") + unplaced;
    // Set before stopRun, which does not come back when quitWhenDone is set.
    runStopped = true;
    stopRun(RunOutcome::InstallFailed, message);
}

QString korvalinth::unplacedImageFilesText()
{
    if (runReport.unplacedEntries.isEmpty())
        return QString();
    // The entries are joined on after arg() has run, so a file name that contains %1 stays as it
    // is.
    QString text = tr("These files of the image could not be placed on %1:").arg(targetDevice) + QLatin1Char('\n')
        + runReport.unplacedEntries.join(QLatin1Char('\n'));
    if (isMountedReadOnly(targetRootDir))
        text += QLatin1Char('\n') + tr("%1 is mounted read-only, so nothing can be written to it.").arg(targetDevice);
    return text;
}
