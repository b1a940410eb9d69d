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
    QFile out;
    if (!openNewFileBeneath(root, relative, &out))
        return false;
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

namespace {

// The hard disk keeps its own GRUB: nothing under "boot/grub" is written there.
bool hardDiskSkipsEntry(const QString &entry, bool hardDisk)
{
    return hardDisk && entry.contains(QLatin1String("boot/grub"));
}

}  // namespace

bool korvalinth::placeImageBootFile(const QString &entry, const QString &destination, const QString &archive,
                                    qint64 expectedSize)
{
    const QString staged = stagedImageBootFile(entry, archive);
    if (staged.isEmpty() || !stagedFileMatches(staged, expectedSize))
        return unpackArchiveEntry(entry, destination, archive, expectedSize);
    if (hardDiskSkipsEntry(entry, !targetIsUsb()))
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
    if (hardDiskSkipsEntry(entry, !targetIsUsb()))
        return false;
    const QString destDir = QFileInfo(destination).absolutePath();
    if (existsNoFollow(destination) && !confirmOverwrite(destination))
        return false;
    const bool ok = extractEntryToFile(entry, destination, archive, expectedSize, false);
    askToAbortIfOutOfSpace(destDir);
    return ok;
}

namespace {

// Whether an entry is extracted at all: never a name that could leave the
// destination, never "boot/grub" on the hard disk.
bool entryWanted(const QString &entry, const QString &dest, bool hardDisk)
{
    return !dest.isEmpty() && !isUnsafeEntryName(dest) && !isUnsafeEntryName(entry)
        && !hardDiskSkipsEntry(entry, hardDisk);
}

// Whether an entry can be written: its paths in the staging directory and on
// the target stay below the system's path limit, and 7-Zip printed its name
// and link text in UTF-8 (else the name read from the listing no longer
// names the entry).
bool entryWritable(const QString &stagedPath, const QString &destination, const QString &entry,
                   const QHash<QString, QString> &links)
{
    const QChar bad = QChar::ReplacementCharacter;
    return QFile::encodeName(stagedPath).size() < PATH_MAX && QFile::encodeName(destination).size() < PATH_MAX
        && !entry.contains(bad) && !links.value(entry).contains(bad);
}

// Takes off the queue (still to extract, in listing order) the stretch that
// one 7-Zip run extracts, their names added to *entries.  With a list file
// (listed) only the names that do not fit one count against the length of
// the command line.
QList<int> takeRunBatch(QList<int> &queue, const QStringList &fileNames, bool listed, QStringList *entries)
{
    QList<int> batch;
    int nameBytes = 0;
    int argumentCount = 0;
    const int maxEntries = listed ? maxEntriesPerListedRun : maxEntriesPerRun;
    while (!queue.isEmpty() && batch.size() < maxEntries && argumentCount < maxEntriesPerRun
           && nameBytes < maxNameBytesPerRun) {
        const int k = queue.takeFirst();
        batch.append(k);
        entries->append(fileNames.at(k));
        if (!listed || !fitsSevenZipListFile(fileNames.at(k))) {
            nameBytes += fileNames.at(k).toUtf8().size() + 1;
            ++argumentCount;
        }
    }
    return batch;
}

// How far the group that starts at entry b of a run (of count entries)
// extends: over the entries after it that 7-Zip is done with (done(i), asked
// in order until one is not), at most maxGroup entries in all.
template <typename Done> int groupEnd(int b, int count, int maxGroup, Done done)
{
    int end = b + 1;
    while (end < count && end - b < maxGroup && done(end))
        ++end;
    return end;
}

// Where the target holds no links: the entry whose file a link entry is
// placed as, the image's file it leads to; -1 when it leads to a directory,
// to another link or to nothing.
int linkCopySource(const QString &entry, const QHash<QString, QString> &links, const QStringList &fileNames,
                   const QVector<bool> &isLink)
{
    const QString to = linkedEntry(entry, links);
    const int t = to.isEmpty() ? -1 : fileNames.indexOf(to);
    return t < 0 || isLink[t] ? -1 : t;
}

// The work of one unpackArchiveEntries call: which entries go, the 7-Zip
// runs, the placing of what they staged (in groups, with their record lines),
// the retries after a failed run, and the links.
class EntriesUnpack
{
public:
    EntriesUnpack(korvalinth &w, const QString &archive, const QString &destPrefix, const QStringList &fileNames,
                  const QList<quint64> &fileSizes, const QStringList &destNames);
    EntriesUnpack(const EntriesUnpack &) = delete;
    EntriesUnpack &operator=(const EntriesUnpack &) = delete;

    // The destination names of the entries placed.
    QStringList run(const ArchiveListing *listing);

private:
    // An entry's output of a run: the staged path, and whether it is complete.
    struct Staged
    {
        int k;
        QString staged;
        bool complete;
    };
    // What the placing of a run's output found: the entries placed (k
    // indexes, links left out), those that 7-Zip never gave and those it gave
    // broken (wrong size: it stopped while writing them), as b indexes.
    struct PlacingOutcome
    {
        QList<int> placed;
        QList<int> neverGiven;
        QList<int> broken;
    };

    bool chooseWanted();
    void readOrder(const ArchiveListing *listing, bool anyWanted);
    void noteRefused(int i);
    void noteFailed(int i);
    void sortOutLinks();
    void leaveOutUnwritable();
    void showEntry(int i, bool always);
    void endGroup(const QList<Staged> &group);
    bool mayPlace(const Staged &e);
    void moveIntoPlace(const Staged &e);
    void placeEntries(const QList<Staged> &group);
    void placeEntry(int k, const QString &staged, bool complete);
    void keepInPlace(const QList<Staged> &group);
    bool mayWriteInPlace(int i, InPlaceCheck &check);
    void chooseInPlace();
    void extractFiles();
    void extractQueue(QList<int> queue, const QString &outputDir, bool direct);
    void placeRunOutput(StagedExtraction &run, const QList<int> &batch, bool direct, PlacingOutcome *outcome);
    QList<Staged> gatherGroup(StagedExtraction &run, const QList<int> &batch, int b, int end, PlacingOutcome *outcome,
                              QList<bool> *links);
    QList<int> afterFailedRun(StagedExtraction &run, const QList<int> &batch, const QList<int> &positions,
                              const PlacingOutcome &outcome);
    void checkPlacedByReading(const QList<int> &placed);
    void placeLinks();
    void placeLinkAsCopy(int k, const QString &linkStage);
    QStringList finish();

    korvalinth &w_;
    // The run's records, their target set once: it stays while entries are placed.
    RemovalRecords &records_;
    const QString &destPrefix_;
    const QStringList &fileNames_;
    const QList<quint64> &fileSizes_;
    const QStringList &destNames_;
    const int n_;
    const bool hardDisk_;
    const QString absolute_;
    ArchiveListing ownListing_;
    const ArchiveListing *order_ = nullptr;
    QHash<QString, int> archivePosition_;
    QVector<bool> wanted_;
    QVector<bool> extracted_;
    QVector<bool> declined_;  // "No" to the overwrite question
    QVector<bool> isLink_;
    QVector<bool> inPlace_;
    QString stage_;
    QString listDir_;
    bool linksPossible_ = false;
    QElapsedTimer shown_;
    DestinationDirectory destinationDir_;
};

EntriesUnpack::EntriesUnpack(korvalinth &w, const QString &archive, const QString &destPrefix,
                             const QStringList &fileNames, const QList<quint64> &fileSizes,
                             const QStringList &destNames)
    : w_(w),
      records_(w.records()),
      destPrefix_(destPrefix),
      fileNames_(fileNames),
      fileSizes_(fileSizes),
      destNames_(destNames),
      n_(fileNames.size()),
      hardDisk_(!w.targetIsUsb()),
      absolute_(QFileInfo(archive).absoluteFilePath()),
      wanted_(n_, false),
      extracted_(n_, false),
      declined_(n_, false),
      isLink_(n_, false),
      inPlace_(n_, false)
{
}

QStringList EntriesUnpack::run(const ArchiveListing *listing)
{
    const bool anyWanted = chooseWanted();
    readOrder(listing, anyWanted);
    stage_ = anyWanted ? makeStagingDirectory(destPrefix_, QStringLiteral(".kvlstage-")) : QString();
    records_.recordStagingDirectory(stage_);
    // Links are made here, not by 7-Zip: 7-Zip writes an empty file in a
    // link's place and makes it a link only at the end of its run, so the
    // placeholder would pass for the finished entry.  A link is kept only
    // when it stays below the root; where the file system holds no links
    // (FAT) the file it leads to is placed under its name.
    linksPossible_ = !stage_.isEmpty() && directoryHoldsLinks(stage_);
    sortOutLinks();
    leaveOutUnwritable();
    chooseInPlace();
    // The list files of the runs go in the program's private temporary
    // directory (never on the target); without one, names are arguments.
    listDir_ = QFileInfo(w_.tempDirPath).isDir() ? w_.tempDirPath : QString();
    if (stage_.isEmpty()) {
        for (int i = 0; i < n_; ++i)
            showEntry(i, true);
    }
    extractFiles();
    placeLinks();
    return finish();
}

bool EntriesUnpack::chooseWanted()
{
    bool anyWanted = false;
    for (int i = 0; i < n_; ++i) {
        wanted_[i] = entryWanted(fileNames_.at(i), destNames_.value(i), hardDisk_);
        anyWanted = anyWanted || wanted_[i];
    }
    return anyWanted;
}

// 7-Zip writes entries in archive order; where the given order differs, the
// waiting must know the archive's.  The listing also tells which entries are
// symbolic links.  The caller's listing serves when it has one: the image is
// listed only once.
void EntriesUnpack::readOrder(const ArchiveListing *listing, bool anyWanted)
{
    if (anyWanted && !listing) {
        ownListing_ = listArchive(w_.sevenZipPath, absolute_);
        listing = &ownListing_;
    }
    order_ = listing ? listing : &ownListing_;
    if (anyWanted) {
        for (int k = order_->fileNames.size() - 1; k >= 0; --k)
            archivePosition_.insert(order_->fileNames.at(k), k);
    }
}

void EntriesUnpack::noteRefused(int i)
{
    w_.runReport.addRefusedEntry(fileNames_.at(i));
}

void EntriesUnpack::noteFailed(int i)
{
    w_.runReport.addUnplacedEntry(fileNames_.at(i));
}

// The link entries among the wanted ones; a link whose text would lead out
// of the root is left out.
void EntriesUnpack::sortOutLinks()
{
    for (int i = 0; i < n_; ++i) {
        const auto it = order_->linkTargets.constFind(fileNames_.at(i));
        if (!wanted_[i] || it == order_->linkTargets.constEnd())
            continue;
        isLink_[i] = true;
        if (!linkTextStaysInside(it.value(), destNames_.at(i))) {
            wanted_[i] = false;
            noteRefused(i);
        }
    }
}

// An entry whose path in the staging directory or on the target would pass
// the system's path limit cannot be written, and neither can one whose name
// (or link text) 7-Zip printed in bytes that are no UTF-8: the name read from
// the listing no longer names the entry.  Both are named as not placed;
// unsafe names as left out.
void EntriesUnpack::leaveOutUnwritable()
{
    for (int i = 0; i < n_; ++i) {
        if (!wanted_[i]) {
            if (!isLink_[i] && !hardDiskSkipsEntry(fileNames_.at(i), hardDisk_))
                noteRefused(i);
            continue;
        }
        if (!entryWritable(stage_ + QLatin1Char('/') + fileNames_.at(i), destPrefix_ + destNames_.value(i),
                           fileNames_.at(i), order_->linkTargets)) {
            wanted_[i] = false;
            noteFailed(i);
        }
    }
}

// The lines show the entry being extracted; entries that are ready one after
// another are shown ten times a second, not each (laying out the lines costs
// more than placing a small file).
void EntriesUnpack::showEntry(int i, bool always)
{
    if (!always && shown_.isValid() && !shown_.hasExpired(100))
        return;
    shown_.start();
    w_.progressPage.showExtractedEntry(
        korvalinth::tr("<b>Source:</b> %1 (%2)").arg(fileNames_.at(i), w_.formatByteSize(fileSizes_.value(i))),
        korvalinth::tr("<b>Destination:</b> %1%2").arg(destPrefix_, destNames_.value(i)),
        korvalinth::tr("<b>Extracted:</b> %1 of %2 files").arg(i).arg(n_), i);
}

// The end of a group: the space is checked once, before a partial file goes,
// which would free the space it filled; then what was not placed is removed.
void EntriesUnpack::endGroup(const QList<Staged> &group)
{
    if (group.isEmpty())
        return;
    const QString lastDir = QFileInfo(destPrefix_ + destNames_.at(group.last().k)).absolutePath();
    w_.askToAbortIfOutOfSpace(QFileInfo::exists(lastDir) ? lastDir : destPrefix_);
    for (const Staged &e : group) {
        if (!extracted_[e.k])
            removePathNoFollow(e.staged);
    }
}

// Whether a staged entry may go to its place: it is complete, its directory
// can be reached (made when missing), and whatever is in its place may be
// replaced.
bool EntriesUnpack::mayPlace(const Staged &e)
{
    const int k = e.k;
    const QString destination = destPrefix_ + destNames_.at(k);
    QStringList madeDirs;
    QString leaf;
    const int dirFd = e.complete ? destinationDir_.open(destPrefix_, destination, &leaf, &madeDirs) : -1;
    records_.recordCreatedDirectories(madeDirs);
    bool ok = dirFd >= 0;
    struct stat st;
    if (ok && ::fstatat(dirFd, QFile::encodeName(leaf).constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        // A file of the system (hard disk) is kept without a question, and
        // named apart.
        if (records_.keepsSystemFile(destNames_.at(k), destination)) {
            w_.runReport.addSkippedSystemFile(destination);
            ok = false;
            declined_[k] = true;
        } else {
            ok = w_.confirmOverwrite(destination);
            declined_[k] = !ok;
        }
    }
    return ok;
}

// Renames a staged entry that may be placed into its place (copies it where
// the place lies on another file system).
void EntriesUnpack::moveIntoPlace(const Staged &e)
{
    const int k = e.k;
    const QString destination = destPrefix_ + destNames_.at(k);
    // The directory is open still when the entries before share it.
    QString leaf;
    QStringList madeDirs;
    const int dirFd = destinationDir_.open(destPrefix_, destination, &leaf, &madeDirs);
    records_.recordCreatedDirectories(madeDirs);
    const bool noReplace = hardDisk_;
    bool ok = dirFd >= 0 && renameIntoDirectory(e.staged, dirFd, leaf, noReplace);
    if (!ok && errno == EXDEV) {
        ok = w_.placeStagedFile(e.staged, destination, destPrefix_);
        if (ok)
            records_.recordFilePlaced(destNames_.at(k), destination);
    }
    if (!ok)
        records_.recordFileNotPlaced(destNames_.at(k));
    extracted_[k] = ok;
}

// Places the complete files (or links) staged for the given entries; each is
// removed when it is not placed.  Their record lines go on record together
// before the first is placed.
void EntriesUnpack::placeEntries(const QList<Staged> &group)
{
    QList<int> ready;  // indexes into group
    QList<QPair<QString, QString>> toRecord;
    for (int g = 0; g < group.size(); ++g) {
        // A signal ends the run between any two files, not only between
        // groups.
        endOnPendingSignal();
        const Staged &e = group.at(g);
        if (!mayPlace(e)) {
            records_.recordFileNotPlaced(destNames_.at(e.k));
            extracted_[e.k] = false;
            continue;
        }
        ready.append(g);
        toRecord.append(qMakePair(destNames_.at(e.k), e.staged));
    }
    records_.recordFilesBeforePlacing(toRecord);
    for (int g : ready) {
        endOnPendingSignal();
        moveIntoPlace(group.at(g));
    }
    endGroup(group);
}

void EntriesUnpack::placeEntry(int k, const QString &staged, bool complete)
{
    placeEntries({Staged{k, staged, complete}});
}

// Files that 7-Zip wrote in their place: the complete ones go on record, the
// others are removed (after the space check, as above).
void EntriesUnpack::keepInPlace(const QList<Staged> &group)
{
    QList<QPair<QString, QString>> complete;
    for (const Staged &e : group) {
        extracted_[e.k] = e.complete;
        if (e.complete)
            complete.append(qMakePair(destNames_.at(e.k), e.staged));
    }
    records_.recordFilesBeforePlacing(complete);
    endGroup(group);
}

// Whether entry i may be written straight into its place: its directory is
// made now, and a file already in its place is asked about now.
bool EntriesUnpack::mayWriteInPlace(int i, InPlaceCheck &check)
{
    const QString destination = destPrefix_ + destNames_.at(i);
    QString leaf;
    QStringList madeDirs;
    const int dirFd = destinationDir_.open(destPrefix_, destination, &leaf, &madeDirs);
    records_.recordCreatedDirectories(madeDirs);
    const int slash = destNames_.at(i).lastIndexOf(QLatin1Char('/'));
    if (dirFd < 0 || !check.allows(slash < 0 ? QString() : destNames_.at(i).left(slash)))
        return false;
    const QByteArray name = QFile::encodeName(leaf);
    struct stat st;
    if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        if (!w_.confirmOverwrite(destination)) {
            declined_[i] = true;
            wanted_[i] = false;
            return false;
        }
        // Something that could not be removed (a directory, say) keeps the
        // entry out of the run into the place, where it would pass for what
        // 7-Zip has written.
        if (::fstatat(dirFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
            return false;
    }
    return true;
}

// On a USB drive an entry goes straight to its place when its name there is
// its name in the image and nothing but this program can change the way
// there (InPlaceCheck).  The others take the staging directory.
void EntriesUnpack::chooseInPlace()
{
    if (hardDisk_ || stage_.isEmpty())
        return;
    InPlaceCheck check(destPrefix_);
    for (int i = 0; i < n_; ++i) {
        if (!wanted_[i] || isLink_[i] || fileNames_.at(i) != destNames_.at(i))
            continue;
        inPlace_[i] = mayWriteInPlace(i, check);
    }
    destinationDir_.close();
}

// The files: those that go straight to their place first, then those that
// take the staging directory.
void EntriesUnpack::extractFiles()
{
    QList<int> direct, staged;
    for (int i = 0; i < n_; ++i) {
        if (wanted_[i] && !isLink_[i] && !stage_.isEmpty())
            (inPlace_[i] ? direct : staged).append(i);
    }
    extractQueue(direct, destPrefix_, true);
    extractQueue(staged, stage_, false);
}

// The runs for the entries of the queue (still to extract, in listing order),
// written below outputDir: into their place (direct), or into the staging
// directory to be placed.  Entries that a failed run never reached go back
// to the front and get a run of their own.
void EntriesUnpack::extractQueue(QList<int> queue, const QString &outputDir, bool direct)
{
    while (!queue.isEmpty()) {
        // One 7-Zip run for the next stretch of entries.  The names go to
        // 7-Zip in a list file in the program's temporary directory.
        QStringList entries;
        const QList<int> batch = takeRunBatch(queue, fileNames_, !listDir_.isEmpty(), &entries);
        QList<int> positions;
        for (const QString &entry : entries)
            positions.append(archivePosition_.value(entry, -1));
        StagedExtraction run(w_.sevenZipPath, absolute_, outputDir, entries, positions, listDir_);
        run.start();
        PlacingOutcome outcome;
        placeRunOutput(run, batch, direct, &outcome);
        if (!run.waitForFinished())
            queue = afterFailedRun(run, batch, positions, outcome) + queue;
    }
}

// Places (or, direct, keeps) the entries of a run group by group as 7-Zip
// completes them.
void EntriesUnpack::placeRunOutput(StagedExtraction &run, const QList<int> &batch, bool direct, PlacingOutcome *outcome)
{
    // At most this many files ready are placed together.  Where the records
    // are made durable (the hard disk), a group's lines reach the disk
    // together before its first file is placed: a small group keeps what an
    // end by a signal or a crash leaves on record close to what was placed.
    const bool durable = records_.durable;
    const int maxGroup = durable ? RemovalRecords::durableRecordGroup : 256;
    for (int b = 0; b < batch.size();) {
        // Files ready in the staging directory are placed without the event
        // loop running: a signal is acted on here.
        endOnPendingSignal();
        if (!run.isEntryComplete(b)) {
            showEntry(batch.at(b), true);
            run.waitForEntry(b);
        }
        // Each group's record lines cost a sync there: while 7-Zip gives
        // files quickly, a whole group is gathered first.
        if (durable)
            run.waitForEntry(qMin(b + maxGroup, batch.size()) - 1, groupGatherMsecs);
        // The entries after it that 7-Zip is done with go with it.
        const int end = groupEnd(b, batch.size(), maxGroup, [&](int i) {
            return run.outputShowsComplete(i) || (durable && run.isEntryComplete(i));
        });
        QList<bool> links;
        const QList<Staged> group = gatherGroup(run, batch, b, end, outcome, &links);
        if (direct)
            keepInPlace(group);
        else
            placeEntries(group);
        for (int g = 0; g < group.size(); ++g) {
            if (extracted_[group.at(g).k] && !links.at(g))
                outcome->placed.append(group.at(g).k);
        }
        b = end;
    }
}

// What 7-Zip left for the entries b to end of a run, and whether each is a
// link (*links, in the same order).
QList<EntriesUnpack::Staged> EntriesUnpack::gatherGroup(StagedExtraction &run, const QList<int> &batch, int b, int end,
                                                        PlacingOutcome *outcome, QList<bool> *links)
{
    QList<Staged> group;
    for (int g = b; g < end; ++g) {
        const int k = batch.at(g);
        showEntry(k, false);
        const QString staged = run.stagedPath(g);
        // A link the listing did not name as one is kept like the others.
        const StagedState state = inspectStaged(staged, destNames_.at(k), qint64(fileSizes_.value(k)));
        if (!state.given) {
            outcome->neverGiven.append(g);
        } else if (!state.complete) {
            outcome->broken.append(g);
            // A broken entry stays broken: it is named at once, so that an
            // automatic run that ends at the out-of-space question names it.
            noteFailed(k);
        }
        group.append(Staged{k, staged, state.complete});
        links->append(state.link);
    }
    return group;
}

// A run that failed: the entries that its messages name are not extracted.
// When it names none (it stopped on a write error, for example), the files
// it gave are checked by reading them once more from the image, which needs
// no space on the target.  Returns the entries (k indexes) after the one the
// run stopped on, which go on in a new run.
QList<int> EntriesUnpack::afterFailedRun(StagedExtraction &run, const QList<int> &batch, const QList<int> &positions,
                                         const PlacingOutcome &outcome)
{
    const ArchiveRetryPlan plan =
        planArchiveRetry(run.entriesWithErrors(), outcome.broken, outcome.neverGiven, positions);
    for (int b : plan.notExtracted) {
        const int k = batch.at(b);
        if (extracted_[k])
            removePathNoFollow(destPrefix_ + destNames_.at(k));
        extracted_[k] = false;
    }
    if (plan.checkGiven && !outcome.placed.isEmpty())
        checkPlacedByReading(outcome.placed);
    QList<int> again;
    for (int b : plan.again)
        again.append(batch.at(b));
    return again;
}

// Reads the placed entries from the image once more, all in one test run,
// and when that fails each in a run of its own; one that cannot be read is
// removed from the target.
void EntriesUnpack::checkPlacedByReading(const QList<int> &placed)
{
    QStringList placedNames;
    for (int k : placed)
        placedNames.append(fileNames_.at(k));
    bool allRead = false;
    runSevenZip(w_.sevenZipPath, sevenZipTestArguments(absolute_, placedNames), QString(), &allRead);
    if (allRead)
        return;
    for (int k : placed) {
        bool read = false;
        runSevenZip(w_.sevenZipPath, sevenZipTestArguments(absolute_, {fileNames_.at(k)}), QString(), &read);
        if (!read) {
            removePathNoFollow(destPrefix_ + destNames_.at(k));
            extracted_[k] = false;
        }
    }
}

// The links, once the files they may lead to are in place.
void EntriesUnpack::placeLinks()
{
    if (stage_.isEmpty())
        return;
    const QString linkStage = stage_ + QStringLiteral("/.kvllink");
    for (int k = 0; k < n_; ++k) {
        if (!wanted_[k] || !isLink_[k])
            continue;
        showEntry(k, false);
        if (linksPossible_) {
            const QByteArray text = QFile::encodeName(order_->linkTargets.value(fileNames_.at(k)));
            const bool made = ::symlink(text.constData(), QFile::encodeName(linkStage).constData()) == 0;
            placeEntry(k, linkStage, made);
            continue;
        }
        placeLinkAsCopy(k, linkStage);
    }
}

// Without links: a copy of the file the link leads to, when that is one of
// the image's files placed here; a link to a directory, or to nothing, is
// left out.
void EntriesUnpack::placeLinkAsCopy(int k, const QString &linkStage)
{
    const int t = linkCopySource(fileNames_.at(k), order_->linkTargets, fileNames_, isLink_);
    if (t < 0) {
        wanted_[k] = false;
        noteRefused(k);
        return;
    }
    if (!extracted_[t]) {
        // The file itself is missing (named already) or was kept.
        declined_[k] = declined_[t];
        return;
    }
    removePathNoFollow(linkStage);
    const bool copied = QFile::copy(destPrefix_ + destNames_.at(t), linkStage);
    placeEntry(k, linkStage, copied && stagedFileMatches(linkStage, qint64(fileSizes_.value(t))));
}

// The entries wanted but neither placed nor declined are named as not
// placed; the staging directory goes.
QStringList EntriesUnpack::finish()
{
    for (int k = 0; k < n_; ++k) {
        if (wanted_[k] && !extracted_[k] && !declined_[k])
            noteFailed(k);
    }
    removeStagingDirectory(stage_);

    QStringList list;
    for (int k = 0; k < n_; ++k) {
        if (extracted_[k])
            list.append(destNames_.at(k));
    }
    w_.progressPage.clearExtraction();
    return list;
}

}  // namespace

QStringList korvalinth::unpackArchiveEntries(const QString &archive, const QString &destPrefix,
                                             const QStringList &fileNames, const QList<quint64> &fileSizes,
                                             const QStringList &destNames, const ArchiveListing *listing)
{
    const int n = fileNames.size();
    progressPage.showExtraction(n, tr("Extracting files, please wait..."), tr("<b>Archive:</b> %1").arg(archive),
                                tr("<b>Source:</b>"), tr("<b>Destination:</b>"),
                                tr("<b>Extracted:</b> 0 of %1 files").arg(n));
    EntriesUnpack unpack(*this, archive, destPrefix, fileNames, fileSizes, destNames);
    return unpack.run(listing);
}
