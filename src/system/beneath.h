// Files and directories beneath a root directory, reached without following a symbolic link.
#ifndef BENEATH_H
#define BENEATH_H

#include <QString>

class QFile;
#include <QStringList>

#include <sys/stat.h>
#include <sys/types.h>

// Every operation here takes a root directory (with or without a trailing
// "/") and a path relative to it.  The root itself is opened as given; below
// it no component of the path may be a symbolic link, so nothing is ever read,
// written, made or removed outside the root through a link that lies on it.
// A relative path must be plain: not empty, not absolute, no "." or ".."
// component and no empty component.  Failures leave errno set (ELOOP or
// ENOTDIR where a component is a link, EINVAL for a path that is not plain).

// True when relative is a plain path in the sense above.
bool isPlainRelativePath(const QString &relative);

// The part of path below root, when path lies below it (text only, nothing is
// resolved).  False for root itself and for paths elsewhere.
bool relativeBeneath(const QString &root, const QString &path, QString *relative);

// Opens the directory root/relativeDir ("" is the root itself) for reading.
// With create, missing directories on the way are made (mode 0755) and, when
// made is given, appended to it, relative to the root, parents first.
// Returns the descriptor, or -1.
int openDirectoryBeneath(const QString &root, const QString &relativeDir, bool create = false,
                         QStringList *made = nullptr);

// Opens a file beneath the root with the given open flags (O_NOFOLLOW is
// always added, so a link as the last component fails with ELOOP).
int openFileBeneath(const QString &root, const QString &relative, int flags, mode_t mode = 0644);

// Makes a new file (mode 0644) beneath the root and opens it for writing in
// file; on failure why (when given) says why.
bool openNewFileBeneath(const QString &root, const QString &relative, QFile *file, QString *why = nullptr);

// lstat of the entry beneath the root; false when it is not there or cannot be
// reached without following a link.
bool statBeneath(const QString &root, const QString &relative, struct stat *st);

// True when an entry (a dangling link included) is at relative and can be
// reached without following a link.
bool existsBeneath(const QString &root, const QString &relative);

// Removes the file or symbolic link at relative (never what a link leads to,
// never a directory).  True when nothing is there afterwards; false, with
// nothing removed, when the path cannot be reached without a link.
bool removeBeneath(const QString &root, const QString &relative);

// Makes one directory (its parent must exist); true when it made it.
bool makeDirectoryBeneath(const QString &root, const QString &relative);

// Replaces the contents of the file at relative, or creates it: a new file
// beside it, made durable, renamed over it (its permissions kept).  A symbolic
// link there is neither followed nor replaced: the call fails with ELOOP.
bool replaceFileBeneath(const QString &root, const QString &relative, const QByteArray &data, QString *error = nullptr);

// Writes data as a new file at relative; what was there (a file or a link)
// is removed first.
bool writeNewFileBeneath(const QString &root, const QString &relative, const QByteArray &data,
                         QString *error = nullptr);

// Renames the file at the path from (resolved as usual) to relative beneath
// the root.  With noReplace an entry already at relative is kept and the call
// fails with EEXIST.
bool renameIntoBeneath(const QString &from, const QString &root, const QString &relative, bool noReplace);

// The same for a directory already open (dirFd, from openDirectoryBeneath)
// and a name in it, which must be one plain component.
bool renameIntoDirectory(const QString &from, int dirFd, const QString &name, bool noReplace);

// Whether the directory walk uses openat2 (set false when the kernel lacks it,
// or by tests to check the walk that takes its place).
extern bool beneathUsesOpenat2;

// True for a name that begins with "/" or holds a ".." path component.
bool isUnsafeEntryName(const QString &name);

#endif
