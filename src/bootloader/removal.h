// Removal of a hard-disk installation, and the small record of what the
// installation changed that the removal relies on.
#ifndef REMOVAL_H
#define REMOVAL_H

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// One GRUB menu as the installation left it.
struct MenuChangeRecord
{
    QString menu;              // relative to the boot directory: "grub/grub.cfg" or "grub/menu.lst"
    bool created = false;      // the installation created the file
    QByteArray writtenSha256;  // hex checksum of the file as written
    QByteArray backupSha256;   // hex checksum of the ".bak" copy, empty when none was made
    QByteArray added;          // the bytes appended after the old content
    // Lines that were rewritten: (original bytes, replacement bytes).
    QList<QPair<QByteArray, QByteArray>> replacedLines;
};

// What identifies a file, link or directory that this program placed on the
// hard disk, so that the removal takes away only what is still that very
// item.  Every item the program places is new (renamed into place from its
// own staging directory, or created with O_EXCL), so its inode number and
// birth time tell it apart from whatever took its place later, even where an
// inode number is used again; size and modification time, which a rename
// keeps, also tell a file changed in place.  A file whose content changes by
// design (the persistence file) or is filled after it is recorded carries no
// content part.  The device number is left out: it may differ at the next
// start (device-mapper, md, btrfs), while the path says where the item is.
struct PlacedItem
{
    char kind = 0;  // 'f' regular file, 'l' symbolic link, 'd' directory
    quint64 inode = 0;
    bool hasBirth = false;    // the file system keeps birth times
    qint64 birth = 0;         // nanoseconds since the epoch
    bool hasContent = false;  // size and modification time are part of it
    qint64 size = 0;
    qint64 modified = 0;  // nanoseconds since the epoch
    QString path;         // relative to the root (or the boot directory, where said)

    bool operator==(const PlacedItem &o) const
    {
        return kind == o.kind && inode == o.inode && hasBirth == o.hasBirth && birth == o.birth
            && hasContent == o.hasContent && size == o.size && modified == o.modified && path == o.path;
    }
};

// The identity of what is at path now, without following a link; false when
// there is nothing.  withContent adds size and modification time.
bool identifyPlacedItem(const QString &path, bool withContent, PlacedItem *item);
// True when what is at path now is the recorded item.
bool isStillPlaced(const PlacedItem &recorded, const QString &path);

// One line of "kvlfilel.txt" or "kvlpathl.txt", line end included:
//   <kind> <inode> <birth> <size> <modified> <path> <check>
// times in nanoseconds, "-" for what is not known or not part of the
// identity, the path percent-encoded, and the check the first 16 hex digits
// of the SHA-256 of all that comes before it.  Each line stands on its own:
// the records can grow a line at a time, and a line that was cut short or
// damaged is never read.
QByteArray formatPlacedLine(const PlacedItem &item);
// A line without its line end; false when it is not a complete, intact line.
bool parsePlacedLine(const QByteArray &line, PlacedItem *item);

struct RemovalRecordLines
{
    QList<PlacedItem> items;
    // Complete lines that identify nothing (written by an earlier version
    // of the program, which recorded bare paths, or damaged).
    QStringList unidentified;
};
// Reads a record; a last line without its line end (a write cut short) is
// left out.
RemovalRecordLines readRemovalRecord(const QString &path);

// What a hard-disk installation changed besides the files in the removal records.
struct InstallationRecord
{
    QList<MenuChangeRecord> menus;
    QList<PlacedItem> createdFiles;  // paths relative to the boot directory (the persistence file)
    // Staging directories of the extraction, relative to the root; a run that
    // ended before it could remove one leaves it to the removal.
    QList<PlacedItem> stagingDirectories;
};

// Name of the record in the boot directory, beside "kvlfilel.txt" and "kvlpathl.txt".
QString installationRecordName();

QByteArray formatInstallationRecord(const InstallationRecord &record);
// Lines that cannot be read are left out (and named in *unread: the path
// they give, else the line); returns false when any was.  A last line
// without its line end is not read.
bool parseInstallationRecord(const QByteArray &text, InstallationRecord *record, QStringList *unread = nullptr);

// Reads, changes and stores the record in bootDir (created when missing).
InstallationRecord readInstallationRecord(const QString &bootDir);
bool storeInstallationRecord(const QString &bootDir, const InstallationRecord &record);

// A line of a removal record as a path relative to the root: a leading "/" is
// dropped; empty lines, "." and ".." components give false.
bool checkedRecordPath(const QString &line, QString *relativePath);

// Takes the appended bytes (and the rewritten lines) out of a menu that was
// changed after the installation.  Returns false when the appended bytes are
// no longer in it (the menu is then left as it is).
bool removeAppendedEntries(const QByteArray &current, const MenuChangeRecord &record, QByteArray *result);

struct RemovalReport
{
    QStringList removed;  // paths removed or restored
    // Recorded items that are still there, with the reason (a menu changed
    // since, a file that could not be removed); the records keep them, so
    // that a later removal can try again.
    QStringList kept;
    // Left alone for good, with the reason: record lines refused, directories
    // that hold files of other origin.
    QStringList notes;
};

// The text of the removal's final message: all removed, or what was kept and why.
QString removalMessage(const RemovalReport &report);

// Undoes the installation recorded under rootDir ("/" for the running
// system): kernel, initrd, extracted files, created directories, GRUB menus
// and the persistence file.  The settings are not touched.
RemovalReport removeHardDiskInstallation(const QString &rootDir);

// Clears the system-scope setting that marks an installation on the hard
// disk, and removes its file once it holds nothing.
void clearInstallationSetting();

// Removes the recorded hard-disk installation (files, menu entries) and
// tells the user; the setting is cleared only when nothing recorded is left.
void uninstallPreviousInstall();

#endif
