// The end of a run: the final page, the closing lines and the process's exit.
#ifndef RUNEND_H
#define RUNEND_H

#include <QStringList>

class QTextEdit;
class QWidget;

// How a run ended, as the "exitstatus:" line on standard output names it.
enum class RunOutcome {
    Success,           // "exitstatus:success", status 0
    InstallFailed,     // "exitstatus:installfailed", status 1
    DownloadComplete,  // "exitstatus:downloadcomplete", status 0
    DownloadFailed,    // "exitstatus:downloadfailed", status 1
};

// The "exitstatus:" line of outcome, without its line end.
const char *exitStatusLine(RunOutcome outcome);
// The status the process ends with for outcome.
int exitStatusCode(RunOutcome outcome);

// Puts the final page in place of the progress page.
void showFinalPage(QWidget *progressLayer, QWidget *finalLayer);
// The same, with text on the page as plain text.
void showFinalPage(QWidget *progressLayer, QWidget *finalLayer, QTextEdit *messageView, const QString &text);

// Ends the run: each of errorLines on standard error with a line end (its
// control characters escaped, line ends and tabs kept, in the locale's
// encoding), then the exitstatus line of outcome on standard output, both
// flushed; the process ends with exitStatusCode(outcome) through exit(), so
// that every exit handler runs.
[[noreturn]] void endRun(RunOutcome outcome, const QStringList &errorLines = QStringList());

// Ends an automatic run in place of a message box: the box's title and text
// on standard error (markup removed), "exitstatus:installfailed" on standard
// output, status 1.
[[noreturn]] void failAutomaticRun(const QString &title, const QString &text);

#endif
