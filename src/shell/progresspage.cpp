// The run page's progress part: the one writer of its lines, bar and step lines.
#include "shell/progresspage.h"

#include "shell/runend.h"
#include "shell/ui_korvalinthui.h"

#include <QTime>

namespace {

// The progress bar holds ints; larger counts are scaled down together so that
// the fraction shown stays right.  The range is set before the value, which
// the bar would otherwise drop when it lies beyond the old range.  Without a
// total the bar shows that something is going on.
void showProgress(QProgressBar *bar, qint64 done, qint64 total)
{
    // A range of 0 to 0 is how QProgressBar shows a busy state.
    if (total <= 0) {
        bar->setRange(0, 0);
        return;
    }
    // Both counts get the same shift. With a total of 6442450944 and 3221225472 done, a shift of 1
    // still leaves 3221225472, too large; a shift of 2 gives 1610612736 and 805306368, still one
    // half.
    int shift = 0;
    while ((total >> shift) > 0x7fffffffLL || (done >> shift) > 0x7fffffffLL)
        ++shift;
    bar->setRange(0, int(total >> shift));
    bar->setValue(int(done >> shift));
}

// One display per wall-clock second for each slot; the last report of a
// transfer (all of its total) is always shown.
bool throttledReport(int &lastSecond, qint64 done, qint64 total)
{
    const int second = QTime::currentTime().second();
    // Needs a known total, so 0 of 0 is not taken for the last report. The second is noted here as
    // well, so a following report in the same second is held back.
    if (total > 0 && done == total) {
        lastSecond = second;
        return false;
    }
    if (second == lastSecond)
        return true;
    lastSecond = second;
    return false;
}

}  // namespace

// Must run before any other method, since they use these pointers unchecked. Neither the widgets
// nor the marker strings are copied or owned, so both have to outlive this object.
void ProgressPage::attach(const Ui::korvalinthui &form, const QString *currentMarker, const QString *doneMarker)
{
    line1 = form.pdesc1;
    line2 = form.pdesc2;
    line3 = form.pdesc3;
    line4 = form.pdesc4;
    line5 = form.pdesc5;
    bar = form.tprogress;
    step1 = form.sdesc1;
    step2 = form.sdesc2;
    step3 = form.sdesc3;
    step4 = form.sdesc4;
    progressPart = form.progresslayer;
    finalPart = form.rebootlayer;
    finalMessage = form.rebootmsgtext;
    currentStepMarker = currentMarker;
    doneStepMarker = doneMarker;
}

void ProgressPage::startRun()
{
    finalPart->setEnabled(false);
    finalPart->hide();
    progressPart->setEnabled(true);
    progressPart->show();
    // Wraps whatever the label holds, so the line should be unmarked when a run starts.
    step1->setText(runningStepLine(step1->text(), *currentStepMarker));
    bar->setValue(0);
}

void ProgressPage::moveStepLinesToExtraction()
{
    // Without this return a second call would wrap the line again and show the marker twice.
    if (step2->text().contains(*currentStepMarker))
        return;
    step1->setText(finishedStepLine(step1->text(), *currentStepMarker, *doneStepMarker));
    step2->setText(runningStepLine(step2->text(), *currentStepMarker));
}

// Works whether or not an extraction was shown before, by looking at the markers already in the
// lines.
void ProgressPage::moveStepLinesToBootloader()
{
    // moveStepLinesToExtraction may have finished this line already.
    if (!step1->text().contains(*doneStepMarker))
        step1->setText(finishedStepLine(step1->text(), *currentStepMarker, *doneStepMarker));
    // No current marker means the second step never ran. Its line then has no bold tags to take
    // off, and the done marker is simply added: "Extract" becomes "Extract (Done)" with a marker
    // "(Done)".
    if (step2->text().contains(*currentStepMarker))
        step2->setText(finishedStepLine(step2->text(), *currentStepMarker, *doneStepMarker));
    else
        step2->setText(QStringLiteral("%1 %2").arg(step2->text(), *doneStepMarker));
    step3->setText(runningStepLine(step3->text(), *currentStepMarker));
}

void ProgressPage::moveStepLinesToCompletion()
{
    // Expects the third line to be running, as moveStepLinesToBootloader leaves it; an unmarked
    // line would not get the done marker.
    step3->setText(finishedStepLine(step3->text(), *currentStepMarker, *doneStepMarker));
    step4->setText(runningStepLine(step4->text(), *currentStepMarker));
}

void ProgressPage::showStep(const QString &text)
{
    line1->setText(text);
}

void ProgressPage::clearStep()
{
    line1->setText(QString());
}

void ProgressPage::showSearchMatches(const QString &text)
{
    // The same label holds a transfer's destination, so the two replace each other. clearStep
    // leaves this line alone; clearTransfer and clearExtraction empty it.
    line2->setText(text);
}

void ProgressPage::showTransfer(const QString &heading, const QString &source, const QString &destination,
                                const QString &count)
{
    // An extraction uses the top line for its heading, which would otherwise stay above the
    // transfer.
    line5->setText(QString());
    line4->setText(heading);
    line3->setText(source);
    line2->setText(destination);
    line1->setText(count);
}

// Leaves the top line out, since showTransfer has emptied it already.
void ProgressPage::clearTransfer()
{
    line4->setText(QString());
    line3->setText(QString());
    line2->setText(QString());
    line1->setText(QString());
    bar->setValue(0);
}

void ProgressPage::showExtraction(int files, const QString &heading, const QString &archive, const QString &source,
                                  const QString &destination, const QString &count)
{
    // The range comes first, so that the values given later by showExtractedEntry fall inside it.
    // With 0 files the bar shows its busy state.
    bar->setRange(0, files);
    bar->setValue(0);
    line5->setText(heading);
    line4->setText(archive);
    line3->setText(source);
    line2->setText(destination);
    line1->setText(count);
}

// Changes only what differs from entry to entry; the heading and archive from showExtraction stay.
// A done count beyond the files given there is ignored by the bar.
void ProgressPage::showExtractedEntry(const QString &source, const QString &destination, const QString &count, int done)
{
    line3->setText(source);
    line2->setText(destination);
    line1->setText(count);
    bar->setValue(done);
}

void ProgressPage::clearExtraction()
{
    line1->setText(QString());
    line2->setText(QString());
    line3->setText(QString());
    line4->setText(QString());
    line5->setText(QString());
    bar->setValue(0);
}

void ProgressPage::emptyBar()
{
    bar->setValue(0);
}

void ProgressPage::startBar(int maximum)
{
    bar->setMaximum(maximum);
    bar->setValue(0);
}

void ProgressPage::moveBar(int value)
{
    bar->setValue(value);
}

void ProgressPage::moveBarToFraction(int numerator, int denominator)
{
    // Multiplied before dividing, as these are ints: a third of 100 gives 33, while 1 / 3 first
    // would give 0. The denominator must not be 0.
    bar->setValue(bar->maximum() * numerator / denominator);
}

void ProgressPage::fillBar()
{
    bar->setValue(bar->maximum());
}

bool ProgressPage::throttled(ReportSlot slot, qint64 done, qint64 total)
{
    // Each slot has its own entry, so a copy does not hold back a download's report. ReportSlots
    // is the size of the array and must not be passed as a slot.
    return throttledReport(lastSecond[slot], done, total);
}

// Shows each report it is given; holding back frequent ones is up to the caller, through
// throttled.
void ProgressPage::showByteCount(qint64 done, qint64 total, const QString &label)
{
    showProgress(bar, done, total);
    line1->setText(label);
}

// The leading :: in both overloads reaches the free functions of the same name; without it only
// the members would be found, and these take other arguments.
void ProgressPage::showFinalPage()
{
    ::showFinalPage(progressPart, finalPart);
}

void ProgressPage::showFinalPage(const QString &text)
{
    ::showFinalPage(progressPart, finalPart, finalMessage, text);
}

QString runningStepLine(const QString &text, const QString &currentMarker)
{
    // Both texts go in with one arg call, so a "%2" inside the step text is not taken for a
    // placeholder.
    return QStringLiteral("<b>%1 %2</b>").arg(text, currentMarker);
}

// Undoes runningStepLine: with markers "(Current)" and "(Done)", "<b>Copy (Current)</b>" first
// loses its "<b>" and then becomes "Copy (Done)".
QString finishedStepLine(const QString &text, const QString &currentMarker, const QString &doneMarker)
{
    QString line = text;
    line.remove(QStringLiteral("<b>"));
    // The marker has to be the one the line was started with. If it differs, nothing is replaced,
    // and the old marker and "</b>" remain.
    line.replace(currentMarker + QStringLiteral("</b>"), doneMarker);
    return line;
}
