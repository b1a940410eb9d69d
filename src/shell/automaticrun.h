// Automatic runs (autoinstall=yes) never wait for a person, and whatever the
// process leaves in its private temporary directory goes with it.
#ifndef AUTOMATICRUN_H
#define AUTOMATICRUN_H

#include <QString>

#include "system/exitcleanup.h"
#include "shell/korvalinth.h"

// True when the options ask for an automatic run: an "autoinstall" option
// whose value contains "y".
bool automaticRunRequested(const OptionPairs &optionPairs);

// Ends an automatic run in place of a message box: the box's title and text
// on standard error (markup removed), "exitstatus:installfailed" on standard
// output, status 1.
[[noreturn]] void failAutomaticRun(const QString &title, const QString &text);

// The box's text as plain text: tags dropped, line breaks kept.
QString plainBoxText(const QString &text);

// Text from outside (paths, entry names, addresses, server replies) made safe
// for a terminal or a page: every control character becomes \xHH, so that it
// cannot move the cursor, clear the screen or set the title.  With
// keepLineBreaks the line end and the tab stay.
QString escapeControlCharacters(const QString &text, bool keepLineBreaks = false);
// The same for standard error, line ends and tabs kept, in the locale's
// encoding.
QByteArray terminalText(const QString &text);

// Makes SIGINT, SIGTERM and SIGHUP end the process through exit(), so that
// every exit handler (staging directories, temporary directory) runs.  The
// signal is acted on by the thread of the event loop: when that loop runs,
// or when the thread calls endOnPendingSignal(); safe to call more than once.
void endProcessCleanlyOnSignals();

// The signal that asked the process to end and was not acted on yet, or 0.
// Worker threads stop their work when it is set.
int pendingEndSignal();
// Ends the process through exit() with status 128 + the signal number when
// a signal asked it to end.  Work that runs without the event loop calls it
// as it goes (each file placed, each block written); it does nothing on
// other threads than that of the event loop.
void endOnPendingSignal();

#endif
