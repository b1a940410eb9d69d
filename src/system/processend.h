// The process's end through exit(), so that every exit handler (staging
// directories, temporary directory) runs, and the signals that ask for it.
#ifndef PROCESSEND_H
#define PROCESSEND_H

// Ends the process with status and no exitstatus line: standard output is
// flushed first, then the process ends through exit().
[[noreturn]] void endProcess(int status);

// Makes SIGINT, SIGTERM and SIGHUP end the process through exit(), so that
// every exit handler runs.  The signal is acted on by the thread of the event
// loop: when that loop runs, or when the thread calls endOnPendingSignal();
// safe to call more than once.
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
