// The run page's progress part: the one writer of its lines, bar and step lines.
#ifndef PROGRESSPAGE_H
#define PROGRESSPAGE_H

#include <QString>
#include <QtGlobal>

class QLabel;
class QProgressBar;
class QTextEdit;
class QWidget;
namespace Ui {
class korvalinthui;
}

// What the run page shows while a run goes on, and its switch to the final
// page.  The texts come finished from the window (translated in its
// context); this object only decides which widget shows them.  The step
// lines are marked with the window's step markers, read when a line changes.
//
// The progress lines, top to bottom, are pdesc5 to pdesc1: a transfer shows
// a heading, its source, its destination and its count there; pdesc1 alone
// shows what the current step does.
class ProgressPage
{
public:
    // Takes the form's widgets and the window's step markers; called once
    // when the window is set up.
    void attach(const Ui::korvalinthui &form, const QString *currentMarker, const QString *doneMarker);

    // ---- the step lines ------------------------------------------------------
    // The start of a run: the progress part shown in place of the final part,
    // the first step running and the bar empty.
    void startRun();
    // The first step done, the second running; nothing changes while the
    // second runs already (an image inside an image).
    void moveStepLinesToExtraction();
    // The first two steps done (the first unless done already), the third
    // running.
    void moveStepLinesToBootloader();
    // The third step done, the fourth running.
    void moveStepLinesToCompletion();

    // ---- the progress lines ------------------------------------------------
    // What the current step does, on the bottom line.
    void showStep(const QString &text);
    void clearStep();
    // How well the directory searched last matched, on the line above.
    void showSearchMatches(const QString &text);
    // A download or copy begins: no top line, then its heading, source,
    // destination and count.
    void showTransfer(const QString &heading, const QString &source, const QString &destination, const QString &count);
    // A download or copy has ended: its lines and the bar empty.
    void clearTransfer();
    // An extraction of files entries begins: the bar counts them, the lines
    // show the heading, the image, and the source, destination and count.
    void showExtraction(int files, const QString &heading, const QString &archive, const QString &source,
                        const QString &destination, const QString &count);
    // The entry being extracted, and done of the files on the bar.
    void showExtractedEntry(const QString &source, const QString &destination, const QString &count, int done);
    // An extraction has ended: all lines and the bar empty.
    void clearExtraction();

    // ---- the bar --------------------------------------------------------------
    void emptyBar();
    // The bar counts up to maximum, from 0.
    void startBar(int maximum);
    void moveBar(int value);
    // The bar at numerator / denominator of its maximum.
    void moveBarToFraction(int numerator, int denominator);
    void fillBar();

    // ---- the byte counts of the three progress slots -------------------------
    enum ReportSlot { DownloadReport, Download64Report, CopyReport, ReportSlots };
    // True when the slot showed a report in this wall-clock second already;
    // the last report of a transfer (all of its total) is always shown.
    bool throttled(ReportSlot slot, qint64 done, qint64 total);
    // The bar at done of total, and label on the bottom line.
    void showByteCount(qint64 done, qint64 total, const QString &label);

    // ---- the final page ------------------------------------------------------
    void showFinalPage();
    // The same, with text on the page as plain text.
    void showFinalPage(const QString &text);

private:
    QLabel *line1 = nullptr;  // pdesc1, the bottom line
    QLabel *line2 = nullptr;
    QLabel *line3 = nullptr;
    QLabel *line4 = nullptr;
    QLabel *line5 = nullptr;  // pdesc5, the top line
    QProgressBar *bar = nullptr;
    QLabel *step1 = nullptr;
    QLabel *step2 = nullptr;
    QLabel *step3 = nullptr;
    QLabel *step4 = nullptr;
    QWidget *progressPart = nullptr;
    QWidget *finalPart = nullptr;
    QTextEdit *finalMessage = nullptr;
    const QString *currentStepMarker = nullptr;
    const QString *doneStepMarker = nullptr;
    // The second of the day that each slot showed a report in last.
    int lastSecond[ReportSlots] = {};
};

// A step line shown as running: "<b>TEXT CURRENT</b>".
QString runningStepLine(const QString &text, const QString &currentMarker);

// A running step line shown as finished: every "<b>" removed and the current
// marker with its closing "</b>" replaced by the done marker.
QString finishedStepLine(const QString &text, const QString &currentMarker, const QString &doneMarker);

#endif
