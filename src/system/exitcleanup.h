// What the process undoes when it ends: one exit handler, in a fixed order.
#ifndef EXITCLEANUP_H
#define EXITCLEANUP_H

#include <QByteArray>
#include <QString>

// When the process ends through exit() (also after SIGINT, SIGTERM or SIGHUP,
// see endProcessCleanlyOnSignals), one handler undoes, in this order:
//  1. transfers are told to stop writing (processIsEnding);
//  2. the processes marked below are killed, so that nothing writes into
//     what the next steps remove;
//  3. the partial files of transfers are removed;
//  4. the staging directories of extractions are removed;
//  5. the directories and files registered with removeDirectoryAtExit (the
//     private temporary directory, files of no use unless finished) are
//     removed.
// Every function here may be called from any thread.

// Removes a path and, when it is a directory, everything below it, following
// no links.
void removePathTree(const QByteArray &path);

// Processes killed should this program end while they run: the commands run
// with killAtExit, and others that a caller adds by process id.
void killAtExit(qint64 pid);
void forgetAtExit(qint64 pid);
// Kills them now.
void killProcessesMarkedForExit();

// Partial files of transfers, removed at the end unless they were finished.
void removePartialFileAtExit(const QString &path);
void forgetPartialFileAtExit(const QString &path);
// True once the process has begun to end: transfers stop writing.
bool processIsEnding();

// Staging directories of extractions (removed together with what is in them).
void removeStagingDirectoryAtExit(const QString &dir);
void forgetStagingDirectoryAtExit(const QString &dir);

// Removes dir and everything in it (following no links) at the end.  Several
// directories may be registered; "" is ignored.
void removeDirectoryAtExit(const QString &dir);
// Drops dir from that list again (it was removed or handed on).
void keepDirectoryAtExit(const QString &dir);
// The same for a file that is of no use unless it is finished.
inline void removeFileAtExit(const QString &path)
{
    removeDirectoryAtExit(path);
}
inline void keepFileAtExit(const QString &path)
{
    keepDirectoryAtExit(path);
}

#endif
