// File helpers that need no window: temporary names, words, marker classes.
#ifndef FILEHELPERS_H
#define FILEHELPERS_H

#include <QFile>
#include <QObject>
#include <QString>

// A file in the given directory with a random free name and the given extension.
// Nothing is created until the caller opens it (with QIODevice::NewOnly).
class RandomlyNamedFile : public QFile
{
public:
    RandomlyNamedFile(const QString &dir, const QString &extension);
};

// A free name "<dir>kv<number>.<ext>"; a name drawn again because the first one
// exists has no "kv".  Creates nothing.
QString randomFileName(const QString &dir, const QString &extension);

// The first word of a text, split at white space; "" when there is none.
QString firstNonSpaceWord(const QString &text);

// Removes the regular files directly inside dir, then dir itself.
void removeDirectoryWithFiles(const QString &dir);

// Makes a private directory (mode 0700) for this process's temporary files
// under baseDir and returns it with a trailing separator, or "" on failure.
QString makePrivateTempDir(const QString &baseDir);

// True when programs may run from dir: its file system is not mounted
// "noexec" (as /tmp often is on hardened systems).
bool allowsRunningPrograms(const QString &dir);

// Replaces a file's contents safely: a new file in the same directory, made
// durable, then renamed over the old one (whose permissions it keeps).  A
// symbolic link at path is not followed: the call fails and changes nothing.
// On failure error (when given) says why.
bool replaceFileContents(const QString &path, const QByteArray &data, QString *error = nullptr);

// True when anything is at path, a dangling symbolic link included.
bool existsNoFollow(const QString &path);

// Removes a file or symbolic link without following links.  Returns false when
// something was there and could not be removed.
bool removePathNoFollow(const QString &path);

// True when the file system that holds dir is mounted read-only.
bool isMountedReadOnly(const QString &dir);

// A byte count as the progress labels and the transfer reasons show it:
// "%1 B" below 10,000 bytes, "%1 KB" below 10,240,000, "%1 MB" above,
// rounded down; never translated.
QString byteSizeText(quint64 bytes);

// Text contexts without behaviour: start-up and removal texts, custom builds.
class uninstaller : public QObject
{
    Q_OBJECT
};

class customver : public QObject
{
    Q_OBJECT
};

#endif
