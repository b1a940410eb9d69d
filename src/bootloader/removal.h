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

// What a hard-disk installation changed besides the files in the removal records.
struct InstallationRecord
{
    QList<MenuChangeRecord> menus;
    QStringList createdFiles;  // relative to the boot directory (the persistence file)
    // Staging directories of the extraction, relative to the root; a run that
    // ended before it could remove one leaves it to the removal.
    QStringList stagingDirectories;
};

// Name of the record in the boot directory, beside "kvlfilel.txt" and "kvlpathl.txt".
QString installationRecordName();

QByteArray formatInstallationRecord(const InstallationRecord &record);
// Lines that cannot be read are left out; returns false when any was.
bool parseInstallationRecord(const QByteArray &text, InstallationRecord *record);

// Reads, changes and stores the record in bootDir (created when missing).
InstallationRecord readInstallationRecord(const QString &bootDir);
bool storeInstallationRecord(const QString &bootDir, const InstallationRecord &record);

// A line of a removal record as a path relative to the root: a leading "/" is
// dropped; empty lines, "." and ".." components give false.
bool checkedRecordPath(const QString &line, QString *relativePath);

// The lines of a removal record, line ends removed; none when it cannot be
// read.
QStringList readRecordLines(const QString &path);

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

// Removes the recorded hard-disk installation (files, menu entries) and
// tells the user; the setting is cleared only when nothing recorded is left.
void uninstallPreviousInstall();

#endif
