// Reading disk images with the external 7-Zip command: the technical listing
// and the extraction of entries through a private staging directory.
//
// 7-Zip always gets an argument list with "-spd" (no wildcards) and "--"
// before the archive, so that no entry name can act as a switch, a list file
// or a wildcard.  Names read from a list file of ours ("-i@FILE") are matched
// literally as well under "-spd" (checked with 7-Zip 26: "*", "?", "[",
// leading "-" or "@", non-ASCII), but 7-Zip trims white space at a line's
// ends, so such names stay arguments.
#ifndef IMAGE_ARCHIVE_H
#define IMAGE_ARCHIVE_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

#include "system/beneath.h"
#include "system/staging.h"

// The contents of an image as its technical listing names them.
struct ArchiveListing
{
    QStringList fileNames;       // file entries, in listing order
    QList<quint64> fileSizes;    // same length as fileNames
    QStringList directoryNames;  // directory entries, in listing order
    // The symbolic links among the file entries: name -> the link's text.
    QHash<QString, QString> linkTargets;
    // A single compressed stream (.xz, .bz2) for which 7-Zip prints no path:
    // fileNames then holds one name made from the archive's own name.
    bool unnamedStream = false;
};

// Parses the output of "7z -slt l" for the archive at archivePath (as passed
// to 7-Zip).  The header entry naming the archive and the El Torito
// pseudo-entries under "[BOOT]" are left out.  A file entry whose block
// holds a "Symbolic Link = " line with a text is a link.
ArchiveListing parseArchiveListing(const QString &output, const QString &archivePath);

// The name an unnamed compressed stream gets: the archive's file name without
// its last suffix ("image.iso.xz" -> "image.iso").
QString unnamedStreamName(const QString &archivePath);

// True when the path of existingDir, with symbolic links resolved, is rootDir
// or lies below it.  rootDir is taken as it is canonicalised; both must exist.
bool directoryIsInside(const QString &rootDir, const QString &existingDir);

// Arguments of the listing command.
QStringList sevenZipListArguments(const QString &archivePath);
// Arguments of an extraction into the current directory, keeping the entries'
// paths; an empty entry list extracts everything.
QStringList sevenZipExtractArguments(const QString &archivePath, const QStringList &entries);

// Whether 7-Zip reads a name from a list file ("-i@FILE", with "-spd" no
// wildcards there either) as the very same name: not one that 7-Zip would
// trim (white space at either end) or split (a line end).
bool fitsSevenZipListFile(const QString &name);
// Like sevenZipExtractArguments, with the entries named in a list file (one
// UTF-8 name a line) given as well; listFile "" names none.
QStringList sevenZipExtractArguments(const QString &archivePath, const QStringList &entries, const QString &listFile);

// Arguments of a test run that reads the entries without writing them.
QStringList sevenZipTestArguments(const QString &archivePath, const QStringList &entries);

// One 7-Zip run that extracts entries below a directory (a staging directory,
// or the place they are meant for).  7-Zip writes
// them in archive order, whatever order they are given in; archiveOrder holds
// the position of each entry in the archive (empty: the given order is the
// archive's).  The caller waits for the entries in any order; an entry is
// complete once 7-Zip has gone on to an entry that comes later in the
// archive, or has ended.  The process
// runs on the calling thread; waiting runs a nested event loop, so the window
// keeps repainting.
//
// With a listDir, the names that fit a list file are given to 7-Zip in one
// there (made privately, removed with the run), the others as arguments; the
// caller then need not split the entries into many runs for the length of
// the command line.
class StagedExtraction : public QObject
{
public:
    StagedExtraction(const QString &sevenZip, const QString &archivePath, const QString &stageDir,
                     const QStringList &entries, const QList<int> &archiveOrder = QList<int>(),
                     const QString &listDir = QString());
    ~StagedExtraction() override;

    bool start();
    // Waits until entry i is complete (or the run ended), at most msecs
    // milliseconds when that is not negative.
    void waitForEntry(int i, int msecs = -1);
    // Whether entry i is complete now (looks for the entry after it).
    bool isEntryComplete(int i);
    // Whether 7-Zip's output so far, read without waiting, shows entry i
    // complete: it has named a later one.  Costs no look at the disk.
    bool outputShowsComplete(int i);
    // Waits for the end of the run; true when 7-Zip exited with status 0.
    bool waitForFinished();
    bool isFinished() const { return finished_; }
    // The entries (indexes) that 7-Zip's error messages name.
    QList<int> entriesWithErrors() const;
    QString stagedPath(int i) const;

private:
    void readOutput();

    QString sevenZip_;
    QString archive_;
    QString stage_;
    QString listDir_;
    QStringList entries_;
    QTemporaryFile *listFile_ = nullptr;
    QHash<QString, int> index_;
    QProcess process_;
    QByteArray pending_;
    QByteArray errors_;
    qint64 pid_ = 0;
    QList<int> next_;    // the entry 7-Zip writes after each one, or -1
    QList<int> rank_;    // position of each entry in 7-Zip's order
    int reported_ = -1;  // highest rank 7-Zip has named so far
    bool finished_ = false;
    bool succeeded_ = false;
};

// Runs 7-Zip once to its end (nested event loop) and returns its standard
// output, read as UTF-8; exitOk tells whether it exited with status 0.
QString runSevenZip(const QString &sevenZip, const QStringList &arguments, const QString &workDir, bool *exitOk);
// The text of the image's listing (sevenZipListArguments).
QString runSevenZipListing(const QString &sevenZip, const QString &archivePath);

// The listing of the archive at archivePath (absolute), read with 7-Zip.
ArchiveListing listArchive(const QString &sevenZip, const QString &archivePath);

#endif
