// The one exit handler: what the process leaves behind, undone in a fixed order.
#include "system/exitcleanup.h"

#include <QFile>
#include <QMutex>
#include <QSet>

#include <atomic>
#include <dirent.h>
#include <csignal>
#include <cstdlib>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

struct Registry
{
    // Guards the four sets below; each function that touches them takes it, so they may be called
    // from different threads.
    QMutex lock;
    QSet<qint64> processes;
    QSet<QString> partialFiles;
    QSet<QString> stagingDirectories;
    QSet<QByteArray> directories;
};

// Atomic because it is read without taking the registry's lock.
std::atomic<bool> ending{false};

void cleanUpAtExit();

// Built before the handler is registered, so it is still there when the
// handler runs.
Registry &registry()
{
    // The static initializer runs once even when threads race, so the handler is registered a
    // single time.
    static Registry *r = [] {
        static Registry instance;
        std::atexit(cleanUpAtExit);
        return &instance;
    }();
    return *r;
}

void cleanUpAtExit()
{
    ending = true;
    // Must come before the lock below: it takes the same mutex, which is not recursive.
    killProcessesMarkedForExit();
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    // These are single files, so unlink is enough; a path that is already gone just fails and is
    // passed over.
    for (const QString &path : qAsConst(r.partialFiles))
        ::unlink(QFile::encodeName(path).constData());
    r.partialFiles.clear();
    for (const QString &dir : qAsConst(r.stagingDirectories))
        removePathTree(QFile::encodeName(dir));
    r.stagingDirectories.clear();
    for (const QByteArray &dir : qAsConst(r.directories))
        removePathTree(dir);
    r.directories.clear();
}

// Gives one key per directory: "/tmp/x//" becomes "/tmp/x", while "/" stays as it is.
QByteArray nativeDir(const QString &dir)
{
    QByteArray d = QFile::encodeName(dir);
    while (d.size() > 1 && d.endsWith('/'))
        d.chop(1);
    return d;
}

}  // namespace

void removePathTree(const QByteArray &path)
{
    struct stat st;
    // With lstat a link to a directory does not count as a directory, so the link is unlinked and
    // its target kept.
    if (lstat(path.constData(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode)) {
        if (DIR *d = opendir(path.constData())) {
            while (struct dirent *e = readdir(d)) {
                const QByteArray name(e->d_name);
                if (name == "." || name == "..")
                    continue;
                removePathTree(path + '/' + name);
            }
            closedir(d);
        }
        // Succeeds only once the loop has emptied the directory.
        rmdir(path.constData());
    } else {
        unlink(path.constData());
    }
}

void killAtExit(qint64 pid)
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    // kill() takes 0 or a negative id as a process group, so such ids are never stored.
    if (pid > 0)
        r.processes.insert(pid);
}

void forgetAtExit(qint64 pid)
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    r.processes.remove(pid);
}

void killProcessesMarkedForExit()
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    for (qint64 pid : qAsConst(r.processes))
        ::kill(pid_t(pid), SIGKILL);
    // A later call, such as the exit handler's, then does not signal the same ids again.
    r.processes.clear();
}

void removePartialFileAtExit(const QString &path)
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    r.partialFiles.insert(path);
}

// The path must be spelled as it was registered, since nothing normalizes it.
void forgetPartialFileAtExit(const QString &path)
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    r.partialFiles.remove(path);
}

bool processIsEnding()
{
    return ending;
}

void removeStagingDirectoryAtExit(const QString &dir)
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    r.stagingDirectories.insert(dir);
}

void forgetStagingDirectoryAtExit(const QString &dir)
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    r.stagingDirectories.remove(dir);
}

void removeDirectoryAtExit(const QString &dir)
{
    if (dir.isEmpty())
        return;
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    r.directories.insert(nativeDir(dir));
}

void keepDirectoryAtExit(const QString &dir)
{
    Registry &r = registry();
    QMutexLocker locker(&r.lock);
    // Goes through nativeDir as registering does, so a trailing slash makes no difference.
    r.directories.remove(nativeDir(dir));
}
