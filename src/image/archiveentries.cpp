// Listing an image and extracting its entries onto the target.
//
// 7-Zip extracts entries into a private staging directory on the same file
// system, and each file is renamed into place once it is complete, has the
// size the listing gave it, and the user agreed to replace whatever was there.
// On a USB drive, where no link can lie on the way to a file's place (FAT, or
// directories of this program's user that no one else can write to), 7-Zip
// writes the file straight there instead, the question about an old file
// asked before the run.  Many entries share one 7-Zip run, since every run
// re-reads the image's whole directory.  The image's symbolic links are made
// from the listing.
#include "image/archive.h"
#include "image/retryplan.h"
#include "system/beneath.h"
#include "system/processend.h"

#include "system/filehelpers.h"
#include "shell/korvalinth.h"
#include "bootloader/records.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QVector>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace {

// At most this many entries, and names of this many bytes given as
// arguments, per 7-Zip run.  Names in a list file pass no command line: the
// bound on them only keeps a run's bookkeeping in reason.
const int maxEntriesPerRun = 4096;
const int maxEntriesPerListedRun = 1 << 18;
const int maxNameBytesPerRun = 512 * 1024;
// How long the placing waits for 7-Zip to complete a whole group of files
// where each group's record lines are synced (the hard disk).
const int groupGatherMsecs = 50;

QByteArray readLinkText(const QString &path)
{
    QByteArray buf(4096, '\0');
    const ssize_t n = readlink(QFile::encodeName(path).constData(), buf.data(), size_t(buf.size()));
    return n < 0 ? QByteArray() : buf.left(int(n));
}

// A regular file (not a link) of the expected size; expectedSize < 0 checks
// only that it is there.
bool stagedFileMatches(const QString &path, qint64 expectedSize)
{
    struct stat st;
    if (lstat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    return expectedSize < 0 || qint64(st.st_size) == expectedSize;
}

// A link text that is relative and, read from where the link is placed
// (destName below the root), stays below the root.
bool linkTextStaysInside(const QString &target, const QString &destName)
{
    if (target.isEmpty() || target.startsWith(QLatin1Char('/')))
        return false;
    const int slash = destName.lastIndexOf(QLatin1Char('/'));
    const QString from = slash < 0 ? QString() : destName.left(slash + 1);
    const QString resolved = QDir::cleanPath(from + target);
    return resolved != QLatin1String("..") && !resolved.startsWith(QLatin1String("../"))
        && !resolved.startsWith(QLatin1Char('/'));
}

// The entry a link entry of the image leads to, following links among the
// listed ones; "" when it leads out of the image or round in a circle.
QString linkedEntry(const QString &entry, const QHash<QString, QString> &links)
{
    QString at = entry;
    for (int hops = 0; hops < 16; ++hops) {
        const auto it = links.constFind(at);
        if (it == links.constEnd())
            return at;
        if (it.value().startsWith(QLatin1Char('/')))
            return QString();
        const int slash = at.lastIndexOf(QLatin1Char('/'));
        at = QDir::cleanPath((slash < 0 ? QString() : at.left(slash + 1)) + it.value());
        if (at == QLatin1String("..") || at.startsWith(QLatin1String("../")))
            return QString();
    }
    return QString();
}

// Whether links can be made in a directory (not on FAT, for one).
bool directoryHoldsLinks(const QString &dir)
{
    const QByteArray probe = QFile::encodeName(dir + QStringLiteral("/.kvllinkprobe"));
    if (::symlink("kvl", probe.constData()) != 0)
        return false;
    ::unlink(probe.constData());
    return true;
}

// The only regular file in a directory tree, or "" when there is not exactly one.
QString onlyFileIn(const QString &dir)
{
    QStringList found;
    QStringList pending = {dir};
    while (!pending.isEmpty() && found.size() < 2) {
        const QString d = pending.takeFirst();
        DIR *h = opendir(QFile::encodeName(d).constData());
        if (!h)
            continue;
        while (struct dirent *e = readdir(h)) {
            const QByteArray name(e->d_name);
            if (name == "." || name == "..")
                continue;
            const QString path = d + QLatin1Char('/') + QFile::decodeName(name);
            struct stat st;
            if (lstat(QFile::encodeName(path).constData(), &st) != 0)
                continue;
            if (S_ISDIR(st.st_mode))
                pending.append(path);
            else if (S_ISREG(st.st_mode))
                found.append(path);
        }
        closedir(h);
    }
    return found.size() == 1 ? found.first() : QString();
}

// What 7-Zip left at a staged path, from one look at it: whether anything is
// there, whether it is a link whose text stays below the root from where it
// is placed (destName), and whether it is complete (such a link, or a regular
// file of the expected size).
struct StagedState
{
    bool given = false;
    bool link = false;
    bool complete = false;
};

StagedState inspectStaged(const QString &path, const QString &destName, qint64 expectedSize)
{
    StagedState state;
    struct stat st;
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return state;
    state.given = true;
    if (S_ISLNK(st.st_mode)) {
        state.link = linkTextStaysInside(QFile::decodeName(readLinkText(path)), destName);
        state.complete = state.link;
    } else {
        state.complete = S_ISREG(st.st_mode) && qint64(st.st_size) == expectedSize;
    }
    return state;
}

// The directory of the destinations being placed, kept open while entries
// of one directory follow one another, as 7-Zip gives them.  A missing one is
// made, as 7-Zip itself would for its output directory, but only below the
// root and through no link at all: a destination whose path crosses a link
// (even one that stays on the target) is not placed.
class DestinationDirectory
{
public:
    DestinationDirectory() = default;
    DestinationDirectory(const DestinationDirectory &) = delete;
    DestinationDirectory &operator=(const DestinationDirectory &) = delete;
    ~DestinationDirectory() { close(); }

    // The descriptor of the directory that holds destination (made when it
    // is missing, the directories made added to *created), and its name in
    // it; -1 when it cannot be reached.
    int open(const QString &root, const QString &destination, QString *name, QStringList *created)
    {
        QString rel;
        if (!relativeBeneath(root, destination, &rel) || !isPlainRelativePath(rel))
            return -1;
        const int slash = rel.lastIndexOf(QLatin1Char('/'));
        const QString dir = slash < 0 ? QString() : rel.left(slash);
        *name = rel.mid(slash + 1);
        if (fd_ >= 0 && root == root_ && dir == dir_)
            return fd_;
        close();
        fd_ = openDirectoryBeneath(root, dir, true, created);
        root_ = root;
        dir_ = dir;
        return fd_;
    }
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    QString root_;
    QString dir_;
    int fd_ = -1;
};

// Whether 7-Zip may write straight into directories below a root: only where
// nobody but this program can put a link on the way there.  A FAT file system
// holds no links at all; elsewhere the root and every directory below it on
// the way must belong to this program's user and be writable by no one else.
// Anywhere else a file is written into the private staging directory and
// renamed into place, which no link can redirect.
class InPlaceCheck
{
public:
    explicit InPlaceCheck(const QString &root)
        : rootFd_(::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        struct statfs fs;
        noLinks_ = rootFd_ >= 0 && ::fstatfs(rootFd_, &fs) == 0 && fs.f_type == MSDOS_SUPER_MAGIC;
    }
    InPlaceCheck(const InPlaceCheck &) = delete;
    InPlaceCheck &operator=(const InPlaceCheck &) = delete;
    ~InPlaceCheck()
    {
        if (rootFd_ >= 0)
            ::close(rootFd_);
    }

    // relativeDir: "" for the root, else a plain path below it.
    bool allows(const QString &relativeDir)
    {
        if (rootFd_ < 0)
            return false;
        if (noLinks_)
            return true;
        const auto known = safe_.constFind(relativeDir);
        if (known != safe_.constEnd())
            return *known;
        bool ok;
        struct stat st;
        if (relativeDir.isEmpty()) {
            ok = ::fstat(rootFd_, &st) == 0 && ownedAndClosed(st);
        } else {
            const int slash = relativeDir.lastIndexOf(QLatin1Char('/'));
            ok = allows(slash < 0 ? QString() : relativeDir.left(slash))
                && ::fstatat(rootFd_, QFile::encodeName(relativeDir).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
                && S_ISDIR(st.st_mode) && ownedAndClosed(st);
        }
        safe_.insert(relativeDir, ok);
        return ok;
    }

private:
    static bool ownedAndClosed(const struct stat &st)
    {
        return st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
    }

    int rootFd_;
    bool noLinks_ = false;
    QHash<QString, bool> safe_;
};

// Copies a staged file to a new file beneath the root (another file system).
bool copyIntoBeneath(const QString &staged, const QString &root, const QString &relative)
{
    QFile in(staged);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const int fd = openFileBeneath(root, relative, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0)
        return false;
    QFile out;
    if (!out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    bool ok = true;
    while (ok && !in.atEnd()) {
        const qint64 got = in.read(buffer.data(), buffer.size());
        ok = got >= 0 && out.write(buffer.constData(), got) == got;
    }
    ok = ok && out.flush() && ::fsync(out.handle()) == 0;
    out.close();
    if (!ok)
        removeBeneath(root, relative);
    return ok;
}

}  // namespace

void korvalinth::readArchiveListing(const QString &archive, QStringList &fileNames, QList<quint64> &fileSizes,
                                    QStringList &directoryNames)
{
    const QString absolute = QFileInfo(archive).absoluteFilePath();
    const ArchiveListing listing = listArchive(sevenZipPath, absolute);
    fileNames = listing.fileNames;
    fileSizes = listing.fileSizes;
    directoryNames = listing.directoryNames;
}

bool korvalinth::placeStagedFile(const QString &staged, const QString &destination, const QString &root)
{
    // On the hard disk nothing that appeared meanwhile is replaced.
    QString rel;
    if (!root.isEmpty()) {
        if (!relativeBeneath(root, destination, &rel))
            return false;
        const bool noReplace = !targetIsUsb();
        if (renameIntoBeneath(staged, root, rel, noReplace))
            return true;
        if (errno != EXDEV || existsBeneath(root, rel) || QFileInfo(staged).isSymLink())
            return false;
        const bool copied = copyIntoBeneath(staged, root, rel);
        QFile::remove(staged);
        return copied;
    }
    const QByteArray from = QFile::encodeName(staged);
    const QByteArray to = QFile::encodeName(destination);
    // On the hard disk nothing that appeared meanwhile is replaced.
    const bool keepExisting = !targetIsUsb();
    int err = 0;
    if (keepExisting) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
            return true;
        err = errno;
        if (err != EINVAL && err != ENOSYS && err != EXDEV)
            return false;
    }
    if (err != EXDEV) {
        if (keepExisting && existsNoFollow(destination))
            return false;
        if (::rename(from.constData(), to.constData()) == 0)
            return true;
        err = errno;
    }
    if (err != EXDEV)
        return false;
    // The destination lies on another file system than the staging directory.
    if (existsNoFollow(destination) || QFileInfo(staged).isSymLink())
        return false;
    const bool copied = QFile::copy(staged, destination);
    QFile::remove(staged);
    return copied;
}

bool korvalinth::extractEntryToFile(const QString &entry, const QString &destination, const QString &archive,
                                    qint64 expectedSize, bool wholeStream)
{
    const QString destDir = QFileInfo(destination).absolutePath();
    const QString stage = makeStagingDirectory(destDir, QStringLiteral(".kvlstage-"));
    if (stage.isEmpty())
        return false;
    records().recordStagingDirectory(stage);
    bool exitOk = false;
    const QString absolute = QFileInfo(archive).absoluteFilePath();
    runSevenZip(sevenZipPath, sevenZipExtractArguments(absolute, wholeStream ? QStringList() : QStringList{entry}),
                stage, &exitOk);
    const QString staged = wholeStream ? onlyFileIn(stage) : stage + QLatin1Char('/') + entry;
    // The boot files (kvlkern, kvlinit) go beneath the boot-file directory.
    const QString root =
        !bootFilesDir.isEmpty() && relativeBeneath(bootFilesDir, destination, nullptr) ? bootFilesDir : QString();
    const bool ok = exitOk && !staged.isEmpty() && stagedFileMatches(staged, expectedSize)
        && placeStagedFile(staged, destination, root);
    removeStagingDirectory(stage);
    return ok;
}

bool korvalinth::placeImageBootFile(const QString &entry, const QString &destination, const QString &archive,
                                    qint64 expectedSize)
{
    const QString staged = stagedImageBootFile(entry, archive);
    if (staged.isEmpty() || !stagedFileMatches(staged, expectedSize))
        return unpackArchiveEntry(entry, destination, archive, expectedSize);
    if (!targetIsUsb() && entry.contains(QLatin1String("boot/grub")))
        return false;
    if (existsNoFollow(destination) && !confirmOverwrite(destination))
        return false;
    const QString root =
        !bootFilesDir.isEmpty() && relativeBeneath(bootFilesDir, destination, nullptr) ? bootFilesDir : QString();
    const bool ok = placeStagedFile(staged, destination, root);
    askToAbortIfOutOfSpace(QFileInfo(destination).absolutePath());
    return ok;
}

bool korvalinth::unpackArchiveEntry(const QString &entry, const QString &destination, const QString &archive,
                                    qint64 expectedSize)
{
    if (!targetIsUsb() && entry.contains(QLatin1String("boot/grub")))
        return false;
    const QString destDir = QFileInfo(destination).absolutePath();
    if (existsNoFollow(destination) && !confirmOverwrite(destination))
        return false;
    const bool ok = extractEntryToFile(entry, destination, archive, expectedSize, false);
    askToAbortIfOutOfSpace(destDir);
    return ok;
}

QStringList korvalinth::unpackArchiveEntries(const QString &archive, const QString &destPrefix,
                                             const QStringList &fileNames, const QList<quint64> &fileSizes,
                                             const QStringList &destNames, const ArchiveListing *listing)
{
    const int n = fileNames.size();
    progressPage.showExtraction(n, tr("Extracting files, please wait..."), tr("<b>Archive:</b> %1").arg(archive),
                                tr("<b>Source:</b>"), tr("<b>Destination:</b>"),
                                tr("<b>Extracted:</b> 0 of %1 files").arg(n));

    const bool hardDisk = !targetIsUsb();
    const QString absolute = QFileInfo(archive).absoluteFilePath();

    // Which entries are extracted at all: never a name that could leave the
    // destination, never "boot/grub" on the hard disk.
    QVector<bool> wanted(n, false);
    bool anyWanted = false;
    for (int i = 0; i < n; ++i) {
        const QString &entry = fileNames.at(i);
        const QString dest = destNames.value(i);
        wanted[i] = !dest.isEmpty() && !isUnsafeEntryName(dest) && !isUnsafeEntryName(entry)
            && !(hardDisk && entry.contains(QLatin1String("boot/grub")));
        anyWanted = anyWanted || wanted[i];
    }

    // 7-Zip writes entries in archive order; where the given order differs,
    // the waiting must know the archive's.  The listing also tells which
    // entries are symbolic links.  The caller's listing serves when it has
    // one: the image is listed only once.
    QHash<QString, int> archivePosition;
    ArchiveListing ownListing;
    if (anyWanted && !listing) {
        ownListing = listArchive(sevenZipPath, absolute);
        listing = &ownListing;
    }
    const ArchiveListing &order = listing ? *listing : ownListing;
    if (anyWanted) {
        for (int k = order.fileNames.size() - 1; k >= 0; --k)
            archivePosition.insert(order.fileNames.at(k), k);
    }

    QVector<bool> extracted(n, false);
    QVector<bool> declined(n, false);  // "No" to the overwrite question
    const QString stage = anyWanted ? makeStagingDirectory(destPrefix, QStringLiteral(".kvlstage-")) : QString();
    records().recordStagingDirectory(stage);
    auto noteRefused = [&](int i) { runReport.addRefusedEntry(fileNames.at(i)); };
    auto noteFailed = [&](int i) { runReport.addUnplacedEntry(fileNames.at(i)); };

    // Links are made here, not by 7-Zip: 7-Zip writes an empty file in a
    // link's place and makes it a link only at the end of its run, so the
    // placeholder would pass for the finished entry.  A link is kept only
    // when it stays below the root; where the file system holds no links
    // (FAT) the file it leads to is placed under its name.
    const bool linksPossible = !stage.isEmpty() && directoryHoldsLinks(stage);
    QVector<bool> isLink(n, false);
    for (int i = 0; i < n; ++i) {
        const auto it = order.linkTargets.constFind(fileNames.at(i));
        if (!wanted[i] || it == order.linkTargets.constEnd())
            continue;
        isLink[i] = true;
        if (!linkTextStaysInside(it.value(), destNames.at(i))) {
            wanted[i] = false;
            noteRefused(i);
        }
    }

    // An entry whose path in the staging directory or on the target would
    // pass the system's path limit cannot be written, and neither can one
    // whose name (or link text) 7-Zip printed in bytes that are no UTF-8:
    // the name read from the listing no longer names the entry.  Both are
    // named as not placed; unsafe names as left out.
    for (int i = 0; i < n; ++i) {
        const QByteArray staged = QFile::encodeName(stage + QLatin1Char('/') + fileNames.at(i));
        const QByteArray destination = QFile::encodeName(destPrefix + destNames.value(i));
        if (!wanted[i]) {
            if (!isLink[i] && !(hardDisk && fileNames.at(i).contains(QLatin1String("boot/grub"))))
                noteRefused(i);
            continue;
        }
        const QChar bad = QChar::ReplacementCharacter;
        if (staged.size() >= PATH_MAX || destination.size() >= PATH_MAX || fileNames.at(i).contains(bad)
            || order.linkTargets.value(fileNames.at(i)).contains(bad)) {
            wanted[i] = false;
            noteFailed(i);
        }
    }

    // The lines show the entry being extracted; entries that are ready one
    // after another are shown ten times a second, not each (laying out the
    // lines costs more than placing a small file).
    QElapsedTimer shown;
    auto showEntry = [&](int i, bool always) {
        if (!always && shown.isValid() && !shown.hasExpired(100))
            return;
        shown.start();
        progressPage.showExtractedEntry(
            tr("<b>Source:</b> %1 (%2)").arg(fileNames.at(i), formatByteSize(fileSizes.value(i))),
            tr("<b>Destination:</b> %1%2").arg(destPrefix, destNames.value(i)),
            tr("<b>Extracted:</b> %1 of %2 files").arg(i).arg(n), i);
    };

    // Places the complete files (or links) staged for the given entries;
    // each is removed when it is not placed.  Their record lines go on record
    // together before the first is placed.  The space is checked once, before
    // a partial file goes, which would free the space it filled.
    struct Staged
    {
        int k;
        QString staged;
        bool complete;
    };
    DestinationDirectory destinationDir;
    // The end of a group: the space is checked, then what was not placed is
    // removed.
    auto endGroup = [&](const QList<Staged> &group) {
        if (group.isEmpty())
            return;
        const QString lastDir = QFileInfo(destPrefix + destNames.at(group.last().k)).absolutePath();
        askToAbortIfOutOfSpace(QFileInfo::exists(lastDir) ? lastDir : destPrefix);
        for (const Staged &e : group) {
            if (!extracted[e.k])
                removePathNoFollow(e.staged);
        }
    };
    auto placeEntries = [&](const QList<Staged> &group) {
        QList<int> ready;  // indexes into group
        QList<QPair<QString, QString>> toRecord;
        for (int g = 0; g < group.size(); ++g) {
            // A signal ends the run between any two files, not only between
            // groups.
            endOnPendingSignal();
            const Staged &e = group.at(g);
            const int k = e.k;
            const QString destination = destPrefix + destNames.at(k);
            QStringList madeDirs;
            QString leaf;
            const int dirFd = e.complete ? destinationDir.open(destPrefix, destination, &leaf, &madeDirs) : -1;
            records().recordCreatedDirectories(madeDirs);
            bool ok = dirFd >= 0;
            struct stat st;
            if (ok && ::fstatat(dirFd, QFile::encodeName(leaf).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                // A file of the system (hard disk) is kept without a question,
                // and named apart.
                if (records().keepsSystemFile(destNames.at(k), destination)) {
                    ok = false;
                    declined[k] = true;
                } else {
                    ok = confirmOverwrite(destination);
                    declined[k] = !ok;
                }
            }
            if (!ok) {
                records().recordFileNotPlaced(destNames.at(k));
                extracted[k] = false;
                continue;
            }
            ready.append(g);
            toRecord.append(qMakePair(destNames.at(k), e.staged));
        }
        records().recordFilesBeforePlacing(toRecord);
        const bool noReplace = hardDisk;
        for (int r = 0; r < ready.size(); ++r) {
            endOnPendingSignal();
            const Staged &e = group.at(ready.at(r));
            const int k = e.k;
            const QString destination = destPrefix + destNames.at(k);
            // The directory is open still when the entries before share it.
            QString leaf;
            QStringList madeDirs;
            const int dirFd = destinationDir.open(destPrefix, destination, &leaf, &madeDirs);
            records().recordCreatedDirectories(madeDirs);
            bool ok = dirFd >= 0 && renameIntoDirectory(e.staged, dirFd, leaf, noReplace);
            if (!ok && errno == EXDEV) {
                ok = placeStagedFile(e.staged, destination, destPrefix);
                if (ok)
                    records().recordFilePlaced(destNames.at(k), destination);
            }
            if (!ok)
                records().recordFileNotPlaced(destNames.at(k));
            extracted[k] = ok;
        }
        endGroup(group);
    };
    auto placeEntry = [&](int k, const QString &staged, bool complete) {
        placeEntries({Staged{k, staged, complete}});
        return extracted[k];
    };
    // Files that 7-Zip wrote in their place: the complete ones go on record,
    // the others are removed (after the space check, as above).
    auto keepInPlace = [&](const QList<Staged> &group) {
        QList<QPair<QString, QString>> complete;
        for (const Staged &e : group) {
            extracted[e.k] = e.complete;
            if (e.complete)
                complete.append(qMakePair(destNames.at(e.k), e.staged));
        }
        records().recordFilesBeforePlacing(complete);
        endGroup(group);
    };

    // On a USB drive an entry goes straight to its place when its name there
    // is its name in the image and nothing but this program can change the way
    // there (InPlaceCheck): its directory is made now, and a file already in
    // its place is asked about now.  The others take the staging directory.
    QVector<bool> inPlace(n, false);
    if (!hardDisk && !stage.isEmpty()) {
        InPlaceCheck check(destPrefix);
        for (int i = 0; i < n; ++i) {
            if (!wanted[i] || isLink[i] || fileNames.at(i) != destNames.at(i))
                continue;
            const QString destination = destPrefix + destNames.at(i);
            QString leaf;
            QStringList madeDirs;
            const int dirFd = destinationDir.open(destPrefix, destination, &leaf, &madeDirs);
            records().recordCreatedDirectories(madeDirs);
            const int slash = destNames.at(i).lastIndexOf(QLatin1Char('/'));
            if (dirFd < 0 || !check.allows(slash < 0 ? QString() : destNames.at(i).left(slash)))
                continue;
            const QByteArray name = QFile::encodeName(leaf);
            struct stat st;
            if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
                if (!confirmOverwrite(destination)) {
                    declined[i] = true;
                    wanted[i] = false;
                    continue;
                }
                // Something that could not be removed (a directory, say)
                // keeps the entry out of the run into the place, where it
                // would pass for what 7-Zip has written.
                if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
                    continue;
            }
            inPlace[i] = true;
        }
        destinationDir.close();
    }

    // The list files of the runs go in the program's private temporary
    // directory (never on the target); without one, names are arguments.
    const QString listDir = QFileInfo(tempDirPath).isDir() ? tempDirPath : QString();
    if (stage.isEmpty()) {
        for (int i = 0; i < n; ++i)
            showEntry(i, true);
    }
    // The runs for the entries of the queue (still to extract, in listing
    // order), written below outputDir: into their place (direct), or into the
    // staging directory to be placed.  Entries that a failed run never
    // reached go back to the front and get a run of their own.
    auto extractQueue = [&](QList<int> queue, const QString &outputDir, bool direct) {
        while (!queue.isEmpty()) {
            // One 7-Zip run for the next stretch of entries.
            // The names go to 7-Zip in a list file in the program's temporary
            // directory; only those that do not fit one count against the
            // length of the command line.
            QList<int> batch;
            QStringList entries;
            int nameBytes = 0;
            int argumentCount = 0;
            const int maxEntries = listDir.isEmpty() ? maxEntriesPerRun : maxEntriesPerListedRun;
            while (!queue.isEmpty() && batch.size() < maxEntries && argumentCount < maxEntriesPerRun
                   && nameBytes < maxNameBytesPerRun) {
                const int k = queue.takeFirst();
                batch.append(k);
                entries.append(fileNames.at(k));
                if (listDir.isEmpty() || !fitsSevenZipListFile(fileNames.at(k))) {
                    nameBytes += fileNames.at(k).toUtf8().size() + 1;
                    ++argumentCount;
                }
            }

            QList<int> positions;
            for (const QString &entry : entries)
                positions.append(archivePosition.value(entry, -1));
            StagedExtraction run(sevenZipPath, absolute, outputDir, entries, positions, listDir);
            run.start();
            QList<int> placed;
            // Entries that 7-Zip never gave (b indexes), and those it gave
            // broken (wrong size: it stopped while writing them).
            QList<int> neverGiven, broken;
            // At most this many files ready are placed together.  Where the
            // records are made durable (the hard disk), a group's lines reach
            // the disk together before its first file is placed: a small group
            // keeps what an end by a signal or a crash leaves on record close
            // to what was placed.
            const int maxGroup = records().durable ? RemovalRecords::durableRecordGroup : 256;
            for (int b = 0; b < batch.size();) {
                // Files ready in the staging directory are placed without the
                // event loop running: a signal is acted on here.
                endOnPendingSignal();
                if (!run.isEntryComplete(b)) {
                    showEntry(batch.at(b), true);
                    run.waitForEntry(b);
                }
                // Each group's record lines cost a sync there: while 7-Zip
                // gives files quickly, a whole group is gathered first.
                if (records().durable)
                    run.waitForEntry(qMin(b + maxGroup, batch.size()) - 1, groupGatherMsecs);
                // The entries after it that 7-Zip is done with go with it.
                int end = b + 1;
                while (end < batch.size() && end - b < maxGroup
                       && (run.outputShowsComplete(end) || (records().durable && run.isEntryComplete(end))))
                    ++end;
                QList<Staged> group;
                QList<bool> links;
                for (int g = b; g < end; ++g) {
                    const int k = batch.at(g);
                    showEntry(k, false);
                    const QString staged = run.stagedPath(g);
                    // A link the listing did not name as one is kept like the others.
                    const StagedState state = inspectStaged(staged, destNames.at(k), qint64(fileSizes.value(k)));
                    if (!state.given)
                        neverGiven.append(g);
                    else if (!state.complete)
                        broken.append(g);
                    // A broken entry stays broken: it is named at once, so that an
                    // automatic run that ends at the out-of-space question names it.
                    if (state.given && !state.complete)
                        noteFailed(k);
                    group.append(Staged{k, staged, state.complete});
                    links.append(state.link);
                }
                if (direct)
                    keepInPlace(group);
                else
                    placeEntries(group);
                for (int g = 0; g < group.size(); ++g) {
                    if (extracted[group.at(g).k] && !links.at(g))
                        placed.append(group.at(g).k);
                }
                b = end;
            }
            // A run that failed: the entries that its messages name are not
            // extracted.  When it names none (it stopped on a write error, for
            // example), the files it gave are checked by reading them once more
            // from the image, which needs no space on the target.
            if (!run.waitForFinished()) {
                const ArchiveRetryPlan plan = planArchiveRetry(run.entriesWithErrors(), broken, neverGiven, positions);
                for (int b2 : plan.notExtracted) {
                    const int k = batch.at(b2);
                    if (extracted[k])
                        removePathNoFollow(destPrefix + destNames.at(k));
                    extracted[k] = false;
                }
                if (plan.checkGiven && !placed.isEmpty()) {
                    QStringList placedNames;
                    for (int k : placed)
                        placedNames.append(fileNames.at(k));
                    bool allRead = false;
                    runSevenZip(sevenZipPath, sevenZipTestArguments(absolute, placedNames), QString(), &allRead);
                    for (int k : placed) {
                        if (allRead)
                            break;
                        bool read = false;
                        runSevenZip(sevenZipPath, sevenZipTestArguments(absolute, {fileNames.at(k)}), QString(), &read);
                        if (!read) {
                            removePathNoFollow(destPrefix + destNames.at(k));
                            extracted[k] = false;
                        }
                    }
                }
                // The entries after the one the run stopped on go on in a new
                // run.
                QList<int> again;
                for (int b : plan.again)
                    again.append(batch.at(b));
                queue = again + queue;
            }
        }
    };
    QList<int> direct, staged;
    for (int i = 0; i < n; ++i) {
        if (wanted[i] && !isLink[i] && !stage.isEmpty())
            (inPlace[i] ? direct : staged).append(i);
    }
    extractQueue(direct, destPrefix, true);
    extractQueue(staged, stage, false);

    // The links, once the files they may lead to are in place.
    const QString linkStage = stage + QStringLiteral("/.kvllink");
    for (int k = 0; k < n; ++k) {
        if (!wanted[k] || !isLink[k] || stage.isEmpty())
            continue;
        showEntry(k, false);
        if (linksPossible) {
            const QByteArray text = QFile::encodeName(order.linkTargets.value(fileNames.at(k)));
            const bool made = ::symlink(text.constData(), QFile::encodeName(linkStage).constData()) == 0;
            placeEntry(k, linkStage, made);
            continue;
        }
        // Without links: a copy of the file the link leads to, when that is
        // one of the image's files placed here; a link to a directory, or to
        // nothing, is left out.
        const QString to = linkedEntry(fileNames.at(k), order.linkTargets);
        const int t = to.isEmpty() ? -1 : fileNames.indexOf(to);
        if (t < 0 || isLink[t]) {
            wanted[k] = false;
            noteRefused(k);
            continue;
        }
        if (!extracted[t]) {
            // The file itself is missing (named already) or was kept.
            declined[k] = declined[t];
            continue;
        }
        removePathNoFollow(linkStage);
        const bool copied = QFile::copy(destPrefix + destNames.at(t), linkStage);
        placeEntry(k, linkStage, copied && stagedFileMatches(linkStage, qint64(fileSizes.value(t))));
    }
    for (int k = 0; k < n; ++k) {
        if (wanted[k] && !extracted[k] && !declined[k])
            noteFailed(k);
    }
    removeStagingDirectory(stage);

    QStringList list;
    for (int k = 0; k < n; ++k) {
        if (extracted[k])
            list.append(destNames.at(k));
    }
    progressPage.clearExtraction();
    return list;
}
