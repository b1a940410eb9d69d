// Boot entries for an installed GRUB (GRUB 2 "grub.cfg", GRUB legacy
// "menu.lst"): entry text, device names and the safe rewrite of a menu.
#ifndef GRUB_H
#define GRUB_H

#include "system/bootvalues.h"
#include "bootloader/removal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The main entry (its lines from BootLine) and the extra entries of one
// installation.
struct GrubEntrySet : BootLine
{
    QString rootName;  // GRUB device name, such as (hd0,1); "" when none is known
    QString rootUuid;  // file-system UUID, for GRUB 2's search when there is no name
    QStringList labels, kernels, initrds, options;
    // The partition of each extra entry (where its kernel lies); an entry
    // without one uses the main entry's.
    QStringList entryRootNames, entryRootUuids;
};

// A letter's place in the alphabet (either case), 999 for anything else.
int grubLetterIndex(QChar c);

// GRUB device name of a partition: "(hd<disk>,<partition>)", partitions
// counted from 1 for GRUB 2 and from 0 for GRUB legacy.  Understands
// /dev/sdXN, /dev/hdXN, /dev/vdXN, /dev/xvdXN (also with several disk letters
// and partition numbers of more than one digit) and /dev/nvmeKnMpN,
// /dev/mmcblkMpN.  Any other name (device-mapper, RAID, /dev/root, a whole
// disk, "") has no GRUB name: the result is "".
QString grubDeviceNameOf(const QString &device, bool grub2);

// The GRUB 2 line that makes a partition the root: "set root=NAME", or, with
// no name, a search for the file system's UUID; "" when neither is known.
QString grub2RootLine(const QString &name, const QString &uuid);

// Where GRUB finds a file of the running system: on the /boot partition when
// /boot is a file system of its own and the path lies below it (the path then
// loses its "/boot"), else on the root partition, path unchanged.
struct GrubFileLocation
{
    bool onBootPartition = false;
    QString path;
};
GrubFileLocation grubFileLocation(const QString &systemPath, bool separateBoot);

// One word for a GRUB 2 command line: unchanged when it holds only harmless
// characters, otherwise in single quotes.
QString grubQuoteWord(const QString &word);
// Every blank-separated word of an option string, quoted as above.
QString grubQuoteWords(const QString &words);
// A text for the inside of a GRUB 2 double-quoted string.
QString grubEscapeTitle(const QString &title);

// The text appended to an old menu (begins with the two empty lines).
QString grub2EntriesText(const GrubEntrySet &entries);
QString grubLegacyEntriesText(const GrubEntrySet &entries);

// An old menu with its timeout (and hiddenmenu) lines rewritten and the
// entries appended.  Lines that are not rewritten keep their bytes.
struct MenuRewrite
{
    QByteArray content;
    QByteArray added;
    QList<QPair<QByteArray, QByteArray>> replacedLines;
};
MenuRewrite rewriteGrub2Menu(const QByteArray &oldContent, const GrubEntrySet &entries);
MenuRewrite rewriteGrubLegacyMenu(const QByteArray &oldContent, const GrubEntrySet &entries);

// Backs up bootDir + menu to "<menu>.bak" (which must succeed first), then
// writes the rewritten menu.  A missing menu is created only when
// createWhenMissing is set.  On success the record describes the change;
// beforeWrite, when given, receives it after the backup and before the menu
// is written.
bool updateGrubMenu(const QString &bootDir, const QString &menu, bool legacy, bool createWhenMissing,
                    const GrubEntrySet &entries, MenuChangeRecord *record, QString *error,
                    const std::function<void(const MenuChangeRecord &)> &beforeWrite = nullptr);

QByteArray sha256Hex(const QByteArray &data);

#endif
