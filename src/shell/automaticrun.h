// Automatic runs (autoinstall=yes) never wait for a person, and whatever the
// process leaves in its private temporary directory goes with it.
#ifndef AUTOMATICRUN_H
#define AUTOMATICRUN_H

#include <QString>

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

// Removes dir and everything in it (following no links) when the process
// ends: by exit(), or by SIGINT, SIGTERM or SIGHUP, which end the process
// through exit() with status 128 + the signal number.  Several directories
// may be registered; "" is ignored.
void removeDirectoryAtExit(const QString &dir);
// Drops dir from that list again (it was removed or handed on).
void keepDirectoryAtExit(const QString &dir);

// Makes SIGINT, SIGTERM and SIGHUP end the process through exit(), so that
// every exit handler (staging directories, temporary directory) runs.  The
// signal is handled on the thread of the event loop; safe to call more than
// once.
void endProcessCleanlyOnSignals();

// Removes a path and, when it is a directory, everything below it, following
// no links.
void removePathTree(const QByteArray &path);

#endif
