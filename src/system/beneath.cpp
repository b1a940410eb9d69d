// Files and directories beneath a root directory, reached without following a symbolic link.
#include "system/beneath.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <unistd.h>

// Works on files and directories named by a root and a relative path, going through directory
// descriptors so that a symbolic link below the root is refused rather than followed. Most
// operations split the path, open the parent with openDirectoryBeneath, act on the last name
// relative to that descriptor, then close it with errno kept, because errno carries the cause to
// the caller. The root itself is opened as an ordinary path. The flag declared here is shared
// state: it starts true and is cleared once the kernel answers ENOSYS, after which directories are
// opened component by component.
bool beneathUsesOpenat2 = true;

namespace {

// Keeps errno across the close of a descriptor.
void closeKeepingErrno(int fd)
{
    const int saved = errno;
    ::close(fd);
    errno = saved;
}

// An empty root stands for the current directory, since open() on an empty path fails with ENOENT.
QByteArray rootName(const QString &root)
{
    return QFile::encodeName(root.isEmpty() ? QStringLiteral(".") : root);
}

// One step of the walk: the directory name inside dirFd, never through a link.
int openChild(int dirFd, const QByteArray &name)
{
    // O_NOFOLLOW guards only the last component of a path, which suffices here because the walk
    // passes one component at a time.
    return ::openat(dirFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// The whole directory path at once, when the kernel offers openat2.
int openWithOpenat2(int rootFd, const QByteArray &relative)
{
    struct open_how how;
    // The kernel rejects the call if unused fields are not zero, mode included when nothing is
    // being created.
    std::memset(&how, 0, sizeof how);
    how.flags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    // Unlike O_NOFOLLOW, RESOLVE_NO_SYMLINKS refuses a link at any position in the path, and
    // RESOLVE_BENEATH refuses a path that leaves rootFd.
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const long fd = ::syscall(SYS_openat2, rootFd, relative.constData(), &how, sizeof how);
    return int(fd);
}

// Splits a plain relative path into its directory part and its last name.
bool splitLast(const QString &relative, QString *dir, QByteArray *name)
{
    if (!isPlainRelativePath(relative)) {
        errno = EINVAL;
        return false;
    }
    // "boot/grub/grub.cfg" gives "boot/grub" and "grub.cfg"; "vmlinuz" gives an empty directory,
    // which openDirectoryBeneath answers with the root itself.
    const int slash = relative.lastIndexOf(QLatin1Char('/'));
    *dir = slash < 0 ? QString() : relative.left(slash);
    *name = QFile::encodeName(slash < 0 ? relative : relative.mid(slash + 1));
    return true;
}

// The directory that holds relative, opened beneath root, and the last
// component's name; -1 (errno set) when either cannot be had.
int openParentBeneath(const QString &root, const QString &relative, QByteArray *name)
{
    QString dir;
    if (!splitLast(relative, &dir, name))
        return -1;
    return openDirectoryBeneath(root, dir);
}

bool writeAll(int fd, const char *p, qint64 left)
{
    // write() may take less than asked: if 4 of 10 bytes go out, p moves on by 4 and the loop
    // continues with 6. An interrupted call is repeated unchanged.
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so EIO is supplied to give the caller a real
            // cause.
            if (n == 0)
                errno = EIO;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

QString describe(const QString &root, const QString &relative)
{
    QString r = root;
    if (!r.isEmpty() && !r.endsWith(QLatin1Char('/')))
        r += QLatin1Char('/');
    return r + relative;
}

// The error code is passed as a value, so later calls that change errno cannot alter the message.
// A null error pointer means the caller wants no text.
void setError(QString *error, const QString &root, const QString &relative, int err)
{
    if (error)
        *error = QStringLiteral("%1: %2").arg(describe(root, relative), QString::fromLocal8Bit(strerror(err)));
}

}  // namespace

bool isPlainRelativePath(const QString &relative)
{
    // A NUL would end the C string early, so the name opened would differ from the name checked
    // here.
    if (relative.isEmpty() || relative.startsWith(QLatin1Char('/')) || relative.contains(QChar(0)))
        return false;
    for (const QString &part : relative.split(QLatin1Char('/'))) {
        // Empty parts rule out "a//b" and a trailing slash as in "a/", so the last component is a
        // real name.
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
    }
    return true;
}

bool relativeBeneath(const QString &root, const QString &path, QString *relative)
{
    QString r = root;
    // The slash makes the prefix end at a component boundary: with root "/mnt/usb",
    // "/mnt/usb/boot/" yields "boot", while "/mnt/usb2/boot" is refused.
    if (!r.endsWith(QLatin1Char('/')))
        r += QLatin1Char('/');
    if (!path.startsWith(r) || path.size() == r.size())
        return false;
    QString rest = path.mid(r.size());
    while (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    if (relative)
        *relative = rest;
    return !rest.isEmpty();
}

// Returns a descriptor the caller must close, or -1 with errno set. With create, missing
// directories are made, and made receives just those this call created, outermost first: for
// "a/b/c" where only "a" exists it gets "a/b" and "a/b/c". They stay in place if a later step
// fails.
int openDirectoryBeneath(const QString &root, const QString &relativeDir, bool create, QStringList *made)
{
    if (!relativeDir.isEmpty() && !isPlainRelativePath(relativeDir)) {
        errno = EINVAL;
        return -1;
    }
    const int rootFd = ::open(rootName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (rootFd < 0 || relativeDir.isEmpty())
        return rootFd;
    if (beneathUsesOpenat2) {
        const int fd = openWithOpenat2(rootFd, QFile::encodeName(relativeDir));
        if (fd < 0 && errno == ENOSYS)
            beneathUsesOpenat2 = false;
        // The walk below also makes what is missing, and stands in when a
        // rename elsewhere made the kernel ask for a retry (EAGAIN).
        else if (fd >= 0 || !((create && errno == ENOENT) || errno == EAGAIN)) {
            // Other failures are final, such as a link in the path or a missing directory without
            // create.
            closeKeepingErrno(rootFd);
            return fd;
        }
    }
    // Component by component, each opened without following a link and,
    // with create, made when it is missing.
    int dirFd = rootFd;
    QString done;
    for (const QString &part : relativeDir.split(QLatin1Char('/'))) {
        const QByteArray name = QFile::encodeName(part);
        done += (done.isEmpty() ? QString() : QStringLiteral("/")) + part;
        int next = openChild(dirFd, name);
        if (next < 0 && errno == ENOENT && create) {
            if (::mkdirat(dirFd, name.constData(), 0755) == 0) {
                if (made)
                    made->append(done);
            } else if (errno != EEXIST) {
                // EEXIST is tolerated because something else may have made the name since the
                // failed open. The open that follows still refuses it if it is a link or not a
                // directory.
                closeKeepingErrno(dirFd);
                return -1;
            }
            next = openChild(dirFd, name);
        }
        // The parent is no longer needed once its child is open or has failed to open; on the
        // first pass this closes the root descriptor.
        closeKeepingErrno(dirFd);
        if (next < 0)
            return -1;
        dirFd = next;
    }
    return dirFd;
}

// The last name is not followed if it is a link. The mode counts only when flags ask for creation.
int openFileBeneath(const QString &root, const QString &relative, int flags, mode_t mode)
{
    QByteArray name;
    const int dirFd = openParentBeneath(root, relative, &name);
    if (dirFd < 0)
        return -1;
    const int fd = ::openat(dirFd, name.constData(), flags | O_NOFOLLOW | O_CLOEXEC, mode);
    closeKeepingErrno(dirFd);
    return fd;
}

bool openNewFileBeneath(const QString &root, const QString &relative, QFile *file, QString *why)
{
    // O_EXCL makes this fail if the name is already taken, even by a dangling link.
    const int fd = openFileBeneath(root, relative, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd >= 0 && file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle))
        return true;
    if (why)
        *why = fd < 0 ? QString::fromLocal8Bit(strerror(errno)) : file->errorString();
    if (fd >= 0)
        ::close(fd);
    return false;
}

// A link as the last name is described itself, not its target.
bool statBeneath(const QString &root, const QString &relative, struct stat *st)
{
    QByteArray name;
    const int dirFd = openParentBeneath(root, relative, &name);
    if (dirFd < 0)
        return false;
    const bool ok = ::fstatat(dirFd, name.constData(), st, AT_SYMLINK_NOFOLLOW) == 0;
    closeKeepingErrno(dirFd);
    return ok;
}

bool existsBeneath(const QString &root, const QString &relative)
{
    struct stat st;
    return statBeneath(root, relative, &st);
}

// Success means that nothing is left under the name, so a missing file or a missing parent also
// counts. Directories are refused with EISDIR.
bool removeBeneath(const QString &root, const QString &relative)
{
    QByteArray name;
    const int dirFd = openParentBeneath(root, relative, &name);
    if (dirFd < 0)
        return errno == ENOENT;
    struct stat st;
    bool ok = true;
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            ok = false;
        } else if (::unlinkat(dirFd, name.constData(), 0) != 0) {
            // A read-only file on a file system that honours it: made
            // writable (never through a link) and tried again.
            ok = false;
            if ((errno == EACCES || errno == EPERM) && !S_ISLNK(st.st_mode)) {
                ::fchmodat(dirFd, name.constData(), S_IWUSR, 0);
                ok = ::unlinkat(dirFd, name.constData(), 0) == 0;
            }
        }
    } else {
        ok = errno == ENOENT;
    }
    closeKeepingErrno(dirFd);
    return ok;
}

// Makes one level only, so the parent must exist. An existing directory gives false with EEXIST,
// which keeps makeDirectories' list to those newly created.
bool makeDirectoryBeneath(const QString &root, const QString &relative)
{
    QByteArray name;
    const int dirFd = openParentBeneath(root, relative, &name);
    if (dirFd < 0)
        return false;
    const bool ok = ::mkdirat(dirFd, name.constData(), 0755) == 0;
    closeKeepingErrno(dirFd);
    return ok;
}

bool replaceFileBeneath(const QString &root, const QString &relative, const QByteArray &data, QString *error)
{
    // Written to a new file beside the old one and renamed over it only when
    // every byte is on the device, so the old content is never lost.
    QString dir;
    QByteArray name;
    if (!splitLast(relative, &dir, &name)) {
        setError(error, root, relative, errno);
        return false;
    }
    const int dirFd = openDirectoryBeneath(root, dir);
    if (dirFd < 0) {
        setError(error, root, relative, errno);
        return false;
    }
    mode_t mode = 0644;
    struct stat st;
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!S_ISREG(st.st_mode)) {
            // Renaming over a link would replace the link and leave its target unchanged, so it is
            // refused.
            const int err = S_ISLNK(st.st_mode) ? ELOOP : EISDIR;
            setError(error, root, relative, err);
            ::close(dirFd);
            errno = err;
            return false;
        }
        // Keeps the permission bits and drops the file type: 0100644 becomes 0644.
        mode = st.st_mode & 07777;
    }
    // A free temporary name beside the file, made with O_EXCL.
    QByteArray tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = "." + name + ".kv" + QByteArray::number(qulonglong(::random()) % 1000000u);
        fd = ::openat(dirFd, tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name collision is worth another random number; other errors would just repeat.
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        setError(error, root, describe(dir, QFile::decodeName(tmp)), errno);
        closeKeepingErrno(dirFd);
        return false;
    }
    bool ok = writeAll(fd, data.constData(), data.size());
    // The data must reach the device before the rename, or a crash could leave the name pointing
    // at incomplete content.
    ok = ok && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    int err = errno;
    // close() can report a delayed write error, so it counts as a failure too. The first error is
    // kept in err because the cleanup below overwrites errno.
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::renameat(dirFd, tmp.constData(), dirFd, name.constData()) == 0) {
        ::fsync(dirFd);
        ::close(dirFd);
        return true;
    }
    if (ok)
        err = errno;
    ::unlinkat(dirFd, tmp.constData(), 0);
    ::close(dirFd);
    setError(error, root, relative, err);
    errno = err;
    return false;
}

// The old entry is removed first, so a link there is not written through and O_EXCL can succeed.
// Unlike replaceFileBeneath, a failed write leaves neither the old content nor the new.
bool writeNewFileBeneath(const QString &root, const QString &relative, const QByteArray &data, QString *error)
{
    if (!removeBeneath(root, relative)) {
        setError(error, root, relative, errno);
        return false;
    }
    const int fd = openFileBeneath(root, relative, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        setError(error, root, relative, errno);
        return false;
    }
    bool ok = writeAll(fd, data.constData(), data.size());
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        removeBeneath(root, relative);
        setError(error, root, relative, err);
        errno = err;
    }
    return ok;
}

// Only the destination is confined to the root; from is resolved as an ordinary path. Both must
// lie on the same file system, since rename does not copy.
bool renameIntoBeneath(const QString &from, const QString &root, const QString &relative, bool noReplace)
{
    QByteArray name;
    const int dirFd = openParentBeneath(root, relative, &name);
    if (dirFd < 0)
        return false;
    const bool ok = renameIntoDirectory(from, dirFd, QFile::decodeName(name), noReplace);
    closeKeepingErrno(dirFd);
    return ok;
}

bool renameIntoDirectory(const QString &from, int dirFd, const QString &name, bool noReplace)
{
    // A single component is required, as a slash or ".." would lead out of dirFd.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String(".")
        || name == QLatin1String("..")) {
        errno = EINVAL;
        return false;
    }
    const QByteArray source = QFile::encodeName(from);
    const QByteArray leaf = QFile::encodeName(name);
    if (!noReplace)
        return ::renameat(AT_FDCWD, source.constData(), dirFd, leaf.constData()) == 0;
    if (::renameat2(AT_FDCWD, source.constData(), dirFd, leaf.constData(), RENAME_NOREPLACE) == 0)
        return true;
    // Only these two errors suggest that the flag is unsupported; others, such as EEXIST, are the
    // real answer.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without the flag: checked first, then renamed.
    struct stat st;
    if (::fstatat(dirFd, leaf.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        errno = EEXIST;
        return false;
    }
    return ::renameat(AT_FDCWD, source.constData(), dirFd, leaf.constData()) == 0;
}

bool isUnsafeEntryName(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')))
        return true;
    const QStringList parts = name.split(QLatin1Char('/'));
    // Whole components are compared, so "a/../b" is caught while "a..b" passes. Empty parts and
    // "." are accepted, unlike in isPlainRelativePath.
    return parts.contains(QStringLiteral(".."));
}
