// The removal records of an installation: what a run placed, so that it can be removed later.
#ifndef RECORDS_H
#define RECORDS_H

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "bootloader/removal.h"

// The two records in the boot-file directory ("kvlfilel.txt", "kvlpathl.txt")
// exist before the first file is placed and grow as files and directories
// are placed, so that a run ended at any point (the out-of-space question, a
// closed window, a signal, a power cut) is removed completely.  On the hard
// disk every line names what identifies the placed item (see PlacedItem), the
// records are synced as they grow, and an existing file of the system is
// never replaced by a file of the image.  A USB drive keeps plain lists of
// names: nothing removes from it.
class RemovalRecords
{
public:
    // The records' names in the boot-file directory.
    static constexpr char fileRecordName[] = "kvlfilel.txt";
    static constexpr char directoryRecordName[] = "kvlpathl.txt";
    // Where the records are durable, at most this many files (or
    // directories) are made before their lines reach the disk together: what
    // a crash can leave made but not on record stays small.
    static const int durableRecordGroup = 32;

    // Where the records go: root is the target root (with its trailing
    // separator), bootDir the boot-file directory ("" outside a run: nothing
    // is written), hardDisk whether the target is the hard disk.
    void setTarget(const QString &root, const QString &bootDir, bool hardDisk);

    // The start of a hard-disk run: what an earlier installation placed and
    // that is still there stays on record, the records are made durable, and
    // both records (and an empty installation record) are written.
    void beginHardDisk();
    // After a hard-disk run that ends having placed nothing: the records and
    // the installation setting are removed again.
    void withdrawEmptyInstallation();

    // Both records, made empty, unless they are open already.
    void open();
    void recordCreatedDirectories(const QStringList &relativeDirs);
    // Each pair: the path relative to the root, and the staged file that is
    // about to be renamed to it.
    void recordFilesBeforePlacing(const QList<QPair<QString, QString>> &relativeAndStaged);
    void recordFilePlaced(const QString &relativePath, const QString &destination);
    // Creates path (O_EXCL) and puts it on record; false when it could not be made.
    bool createRecordedFile(const QString &path);
    void recordFileNotPlaced(const QString &relativePath);
    // The records as the run leaves them: the placed files (and the earlier
    // installation's that are still there) and every directory made.
    void close(const QStringList &placedFiles);
    void recordStagingDirectory(const QString &stage);
    // A file just made in the boot-file directory (by name), on the
    // installation record by the file itself.
    void recordCreatedBootFile(const QString &name);
    // On the hard disk an existing file that no earlier installation of this
    // program placed is never replaced: true when the entry must be skipped.
    bool keepsSystemFile(const QString &relativePath, const QString &destination);

    // Whether the records are synced as they grow (the hard disk, from
    // beginHardDisk on).
    bool durable = false;
    // What an earlier installation placed that is still there, by path.
    QHash<QString, PlacedItem> earlierInstalledFiles;

private:
    bool isOpen = false;
    bool hardDiskBegun = false;
    QList<PlacedItem> recordedFiles;        // the file record's lines, in order
    QList<PlacedItem> recordedDirectories;  // the directory record's lines, deepest first

    QString recordPathOf(const QString &path) const;
    QByteArray recordLine(const PlacedItem &item) const;
    bool recordItemFor(const QString &path, const QString &identifyAt, bool withContent, PlacedItem *item) const;
    bool isEarlierItem(const PlacedItem &item) const;
    void writeRecord(const QString &name, const QList<PlacedItem> &items);
    void appendFileLine(const PlacedItem &item);

    QString targetRoot;
    QString bootFilesDir;
    bool hardDisk = false;
};

#endif
