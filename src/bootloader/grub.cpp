/*
 * Adds boot entries to the GRUB menus under /boot/, in GRUB 2 or GRUB legacy syntax. Control
 * starts in configureHardDiskGrub, which checks for the main kernel, notes the extra entries it
 * must leave out, changes one or both menus, then records the installation and finishes the run.
 * For each menu, entriesOf turns the window's fields into a GrubEntrySet and namingProblem can
 * stop the change before anything is written. updateGrubMenu then backs up the old menu, builds
 * the new text, hands over the change record and replaces the file, in that order. The functions
 * that build menu text work on their arguments alone.
 */
#include "bootloader/grub.h"
#include "bootloader/bootloader.h"
#include "bootloader/removal.h"
#include "system/filehelpers.h"
#include "shell/korvalinth.h"
#include "drives/volumes.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegExp>
#include <QSettings>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// ---- free functions --------------------------------------------------------

QByteArray sha256Hex(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

// Upper and lower case count alike: "a" and "A" give 0, "z" and "Z" 25. Anything but an ASCII
// letter gives 999, so a caller can tell it from a real index.
int grubLetterIndex(QChar c)
{
    const ushort u = c.unicode();
    if (u >= 'a' && u <= 'z')
        return u - 'a';
    if (u >= 'A' && u <= 'Z')
        return u - 'A';
    return 999;
}

namespace {

// The old character rule: a letter is its place in the alphabet, a digit its
// value minus one; a missing character counts as 999.
int characterIndex(const QString &text, int fromEnd)
{
    // fromEnd counts from 1 for the last character. For "/dev/sda1", 2 picks "a" and gives 0, and
    // 1 picks "1" and gives 0 as well. The digit "0" gives -1.
    if (text.size() < fromEnd)
        return 999;
    const QChar c = text.at(text.size() - fromEnd);
    if (c.unicode() >= '0' && c.unicode() <= '9')
        return c.unicode() - '0' - 1;
    return grubLetterIndex(c);
}

// "a" = 0 ... "z" = 25, "aa" = 26, as the kernel names its disks.
int diskLettersIndex(const QString &letters)
{
    // Base 26 without a zero digit, hence the 1 added for each letter and taken off once at the
    // end: "aa" is 1 * 26 + 1 = 27, less one is 26. An empty text gives -1. The letters must be
    // lower case, which the pattern in grubDeviceNameOf ensures.
    int n = 0;
    for (const QChar c : letters)
        n = n * 26 + (c.unicode() - 'a' + 1);
    return n - 1;
}

// The fields of a line joined by blanks, as they come (empty fields give
// doubled blanks, which GRUB ignores).
QString joinFields(const QStringList &fields)
{
    return fields.join(QLatin1Char(' '));
}

QList<QByteArray> splitLines(const QByteArray &content)
{
    // split gives one empty element for empty content and an empty last element after a final line
    // feed. Both are dropped, so "a\nb\n" is two lines and an empty menu none.
    QList<QByteArray> lines = content.split('\n');
    if (content.isEmpty())
        return QList<QByteArray>();
    if (content.endsWith('\n'))
        lines.removeLast();
    return lines;
}

QString decodeLine(const QByteArray &line)
{
    QByteArray l = line;
    // The carriage return is cut from this copy alone, for matching. The line kept in the menu or
    // in the change record still has it.
    if (l.endsWith('\r'))
        l.chop(1);
    return QString::fromUtf8(l);
}

}  // namespace

QString grubDeviceNameOf(const QString &device, bool grub2)
{
    // Both stay at -1 when no pattern matches, which leads to the empty result below.
    int disk = -1;
    int partition = -1;  // counted from 1
    // Each pattern must match the whole name and asks for a partition number, so "/dev/sda" or
    // "/dev/mapper/x" has no GRUB name. "/dev/sdb3" gives disk 1 and partition 3: "(hd1,3)" for
    // GRUB 2 and "(hd1,2)" for GRUB legacy, which counts partitions from 0.
    QRegExp letters(QStringLiteral("^/dev/(?:sd|hd|vd|xvd)([a-z]+)(\\d+)$"));
    QRegExp nvme(QStringLiteral("^/dev/nvme(\\d+)n\\d+p(\\d+)$"));
    QRegExp mmc(QStringLiteral("^/dev/mmcblk(\\d+)p(\\d+)$"));
    if (letters.exactMatch(device)) {
        disk = diskLettersIndex(letters.cap(1));
        partition = letters.cap(2).toInt();
    } else if (nvme.exactMatch(device)) {
        disk = nvme.cap(1).toInt();
        partition = nvme.cap(2).toInt();
    } else if (mmc.exactMatch(device)) {
        disk = mmc.cap(1).toInt();
        partition = mmc.cap(2).toInt();
    }
    // Partition 0 is refused, and with it a number too large for an int, for which toInt returns
    // 0.
    if (disk >= 0 && partition >= 1)
        return QStringLiteral("(hd%1,%2)").arg(disk).arg(grub2 ? partition : partition - 1);
    return QString();
}

QString grub2RootLine(const QString &name, const QString &uuid)
{
    // A device name wins over the UUID. The UUID goes into the line unquoted, so it must be a
    // single word of letters, digits and hyphens, and the marker for "no UUID" must not pass as
    // one. With neither, the result is empty and the entry has no root command.
    if (!name.isEmpty())
        return QStringLiteral("set root=") + oneLine(name);
    static const QRegExp uuidWord(QStringLiteral("[A-Za-z0-9-]+"));
    if (uuidWord.exactMatch(uuid) && uuid != QLatin1String(VolumeAnswer::none))
        return QStringLiteral("search --no-floppy --fs-uuid --set=root ") + uuid;
    return QString();
}

GrubFileLocation grubFileLocation(const QString &systemPath, bool separateBoot)
{
    GrubFileLocation loc;
    QString path = systemPath;
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    // On a separate /boot, GRUB sees paths without the mount point: "/boot/vmlinuz" becomes
    // "/vmlinuz", and "/boot" itself "/". The slash in the test keeps "/bootx/vmlinuz" whole. An
    // empty path has already become "/" here, so callers must check for an absent file themselves.
    if (separateBoot && (path.startsWith(QLatin1String("/boot/")) || path == QLatin1String("/boot"))) {
        loc.onBootPartition = true;
        path = path.mid(5);
        if (path.isEmpty())
            path = QStringLiteral("/");
    }
    loc.path = path;
    return loc;
}

QString grubQuoteWord(const QString &word)
{
    // Words made of these characters alone mean themselves to GRUB and stay readable. Others go in
    // single quotes, where "$" is not expanded. A single quote has to close the quoting, stand
    // escaped and open it again: it's becomes 'it'\''s'. An empty word stays empty, so an absent
    // field does not turn into an argument.
    static const QRegExp plain(QStringLiteral("[A-Za-z0-9_./:=,+@%^~-]+"));
    if (word.isEmpty() || plain.exactMatch(word))
        return word;
    QString q = word;
    q.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QStringLiteral("'%1'").arg(q);
}

QString grubQuoteWords(const QString &words)
{
    // Each word is quoted separately, so the blanks between options still separate arguments:
    // quiet a=$b becomes quiet 'a=$b'. oneLine comes first and makes a line break one more
    // separator.
    const QStringList parts = oneLine(words).split(QRegExp(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts);
    QStringList quoted;
    for (const QString &p : parts)
        quoted.append(grubQuoteWord(p));
    return quoted.join(QLatin1Char(' '));
}

QString grubEscapeTitle(const QString &title)
{
    QString t;
    // The title stands in double quotes, where these three characters keep a special meaning.
    // Without the backslash, a quote in a label would end the title early and a "$" would start a
    // variable.
    for (const QChar c : oneLine(title)) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('$'))
            t += QLatin1Char('\\');
        t += c;
    }
    return t;
}

QString grub2EntriesText(const GrubEntrySet &e)
{
    // GRUB 2 loads a Linux kernel with "linux" where the legacy menu says "kernel". The
    // replacement works inside the word too, so a suffix survives: "kernel16" becomes "linux16".
    QString keyword = e.kernelKeyword;
    keyword.replace(QStringLiteral("kernel"), QStringLiteral("linux"));
    // The device name is made by this program ("(hd<n>,<n>)"), the UUID
    // checked to be one word.
    const QString root = grub2RootLine(e.rootName, e.rootUuid);
    // An entry without an initrd has no initrd line.
    QString text = QStringLiteral("\n\n\nmenuentry \"Korvalinth\" {\n\t") + root + QStringLiteral("\n\t")
        + joinFields({grubQuoteWord(oneLine(keyword)), grubQuoteWords(e.kernelTypeArgument),
                      grubQuoteWord(oneLine(e.kernelPath)), grubQuoteWords(e.kernelOptions)});
    if (!e.initrdPath.isEmpty())
        text += QStringLiteral("\n\t")
            + joinFields({grubQuoteWord(oneLine(e.initrdKeyword)), grubQuoteWord(oneLine(e.initrdPath)),
                          grubQuoteWords(e.initrdTypeArgument)});
    text += QStringLiteral("\n}\n");
    // The lists run in parallel and kernels sets the count. value(i) reads a missing item of a
    // shorter list as empty.
    for (int i = 0; i < e.kernels.size(); ++i) {
        QString label = e.labels.value(i);
        // In syslinux labels "^" marks the hot key; in a GRUB title it would show as a plain
        // character.
        label.remove(QLatin1Char('^'));
        // An entry with a name or a UUID of its own takes both from its own lists, so its root
        // line does not mix two partitions. With neither, it shares the main entry's root line.
        const bool own = !e.entryRootNames.value(i).isEmpty() || !e.entryRootUuids.value(i).isEmpty();
        const QString entryRoot = own ? grub2RootLine(e.entryRootNames.value(i), e.entryRootUuids.value(i)) : root;
        text += QStringLiteral("\nmenuentry \"") + grubEscapeTitle(label) + QStringLiteral("\" {\n\t") + entryRoot
            + QStringLiteral("\n\tlinux ") + grubQuoteWord(oneLine(e.kernels.at(i))) + QLatin1Char(' ')
            + grubQuoteWords(e.options.value(i));
        if (!e.initrds.value(i).isEmpty())
            text += QStringLiteral("\n\tinitrd ") + grubQuoteWord(oneLine(e.initrds.value(i)));
        text += QStringLiteral("\n}\n");
    }
    return text;
}

QString grubLegacyEntriesText(const GrubEntrySet &e)
{
    const QString root = oneLine(e.rootName);
    // Nothing is quoted here, unlike in the GRUB 2 text: each line is put together first and then
    // passed through oneLine, which keeps a value from starting a new command.
    QString text = QStringLiteral("\n\n\ntitle Korvalinth\nroot ") + root + QLatin1Char('\n')
        + oneLine(joinFields({e.kernelKeyword, e.kernelTypeArgument, e.kernelPath, e.kernelOptions}))
        + QLatin1Char('\n');
    if (!e.initrdPath.isEmpty())
        text += oneLine(joinFields({e.initrdKeyword, e.initrdPath, e.initrdTypeArgument})) + QLatin1Char('\n');
    text += QStringLiteral("boot\n");
    for (int i = 0; i < e.kernels.size(); ++i) {
        QString label = e.labels.value(i);
        label.remove(QLatin1Char('^'));
        // UUIDs play no part in the legacy text. An entry without a root name falls back to that
        // of the main entry.
        const QString entryRoot = e.entryRootNames.value(i).isEmpty() ? root : oneLine(e.entryRootNames.at(i));
        text += QStringLiteral("\ntitle ") + oneLine(label) + QStringLiteral("\nroot ") + entryRoot
            + QStringLiteral("\nkernel ") + oneLine(e.kernels.at(i) + QLatin1Char(' ') + e.options.value(i))
            + QLatin1Char('\n');
        if (!e.initrds.value(i).isEmpty())
            text += QStringLiteral("initrd ") + oneLine(e.initrds.value(i)) + QLatin1Char('\n');
        text += QStringLiteral("boot\n");
    }
    return text;
}

namespace {

// Each rule changes the first line it matches and is then used up, and a line takes one rule at
// most. A second timeout line further down therefore stays as it is.
MenuRewrite rewriteMenu(const QByteArray &oldContent, const QList<QPair<QRegExp, QByteArray>> &rules,
                        const QString &entries)
{
    MenuRewrite r;
    QVector<bool> used(rules.size(), false);
    QList<QByteArray> lines = splitLines(oldContent);
    for (QByteArray &line : lines) {
        const QString text = decodeLine(line);
        for (int k = 0; k < rules.size(); ++k) {
            if (used[k])
                continue;
            QRegExp re = rules.at(k).first;
            if (re.exactMatch(text)) {
                // The old bytes are saved before the assignment below overwrites them, since line
                // refers to the element in the list itself.
                r.replacedLines.append(qMakePair(line, rules.at(k).second));
                line = rules.at(k).second;
                used[k] = true;
                break;
            }
        }
    }
    QByteArray joined;
    for (int i = 0; i < lines.size(); ++i) {
        if (i)
            joined += '\n';
        joined += lines.at(i);
    }
    // added is exactly the tail of the new content. The join leaves out the final line feed of the
    // old menu; the line feeds that open the entries text end its last line instead.
    r.added = entries.toUtf8() + '\n';
    r.content = joined + r.added;
    return r;
}

}  // namespace

MenuRewrite rewriteGrub2Menu(const QByteArray &oldContent, const GrubEntrySet &entries)
{
    QList<QPair<QRegExp, QByteArray>> rules;
    // The pattern must cover the whole line and needs digits right after "=". "  set timeout=5"
    // matches, while "#set timeout=5" and "set timeout=$x" do not.
    rules.append(qMakePair(QRegExp(QStringLiteral("\\s{0,}set\\s{1,}timeout=\\d{1,}.{0,}"), Qt::CaseInsensitive),
                           QByteArray("set timeout=15")));
    return rewriteMenu(oldContent, rules, grub2EntriesText(entries));
}

MenuRewrite rewriteGrubLegacyMenu(const QByteArray &oldContent, const GrubEntrySet &entries)
{
    QList<QPair<QRegExp, QByteArray>> rules;
    // Commenting out "hiddenmenu" makes GRUB legacy show the menu, so the new entries can be seen
    // and chosen. A line that is already commented out does not match.
    rules.append(
        qMakePair(QRegExp(QStringLiteral("\\s{0,}hiddenmenu.{0,}"), Qt::CaseInsensitive), QByteArray("#hiddenmenu")));
    rules.append(qMakePair(QRegExp(QStringLiteral("\\s{0,}timeout\\s{1,}\\d{1,}.{0,}"), Qt::CaseInsensitive),
                           QByteArray("timeout\t\t15")));
    return rewriteMenu(oldContent, rules, grubLegacyEntriesText(entries));
}

// bootDir must end in "/", as menu is appended directly. *record is filled in only after the menu
// has been replaced: it stays untouched on failure, and also when a missing menu is passed over
// with true.
bool updateGrubMenu(const QString &bootDir, const QString &menu, bool legacy, bool createWhenMissing,
                    const GrubEntrySet &entries, MenuChangeRecord *record, QString *error,
                    const std::function<void(const MenuChangeRecord &)> &beforeWrite)
{
    const QString path = bootDir + menu;
    const QString backup = path + QStringLiteral(".bak");
    MenuChangeRecord rec;
    rec.menu = menu;
    QByteArray old;
    const bool exists = QFileInfo::exists(path);
    if (exists) {
        QFile in(path);
        if (!in.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: %2").arg(path, in.errorString());
            return false;
        }
        old = in.readAll();
        // readAll can return part of the file after a read error. Without this check the shortened
        // text would become both the backup and the base of the new menu.
        if (in.error() != QFile::NoError) {
            *error = QStringLiteral("%1: %2").arg(path, in.errorString());
            return false;
        }
        in.close();
        // The backup holds exactly what was read; without it nothing changes.
        if (QFileInfo::exists(backup) || QFileInfo(backup).isSymLink())
            QFile::remove(backup);
        // NewOnly makes the open fail if something still stands at this name, so the backup is not
        // written through a leftover link or over a file that could not be removed.
        QFile out(backup);
        bool ok = out.open(QIODevice::WriteOnly | QIODevice::NewOnly);
        ok = ok && out.write(old) == old.size() && out.flush();
        // flush hands the buffered bytes to the kernel and fsync takes them to the disk. Both need
        // the open file, so they come before close, whose own error is checked after it.
        ok = ok && ::fsync(out.handle()) == 0;
        out.close();
        ok = ok && out.error() == QFile::NoError;
        QFile check(backup);
        // Reading the backup back and comparing it catches a write that reported success but left
        // other content.
        ok = ok && check.open(QIODevice::ReadOnly) && check.readAll() == old;
        if (!ok) {
            *error = QStringLiteral("%1: %2").arg(backup, out.errorString());
            // A doubtful backup is removed again. The menu itself has not been touched at this
            // point.
            QFile::remove(backup);
            return false;
        }
        rec.backupSha256 = sha256Hex(old);
    } else {
        // For a menu that need not exist, its absence counts as success and nothing is recorded.
        if (!createWhenMissing)
            return true;
        if (!QFileInfo(QFileInfo(path).path()).isDir()) {
            *error = QStringLiteral("%1: no such directory").arg(QFileInfo(path).path());
            return false;
        }
        // old is still empty, so the new file will hold the added entries alone. There is no
        // backup, and backupSha256 stays unset.
        rec.created = true;
    }
    const MenuRewrite r = legacy ? rewriteGrubLegacyMenu(old, entries) : rewriteGrub2Menu(old, entries);
    rec.writtenSha256 = sha256Hex(r.content);
    rec.added = r.added;
    rec.replacedLines = r.replacedLines;
    // The change is on record before it is made, so that a removal finds it
    // whenever the run ends.
    if (beforeWrite)
        beforeWrite(rec);
    // If this fails, beforeWrite has already been given the record of a change that did not take
    // place.
    if (!replaceFileContents(path, r.content, error))
        return false;
    *record = rec;
    return true;
}

// ---- window members --------------------------------------------------------

int korvalinth::letterToIndex(QChar c)
{
    return grubLetterIndex(c);
}

int korvalinth::indexFromSecondLastChar(const QString &device)
{
    return characterIndex(device, 2);
}

int korvalinth::indexFromLastChar(const QString &device)
{
    return characterIndex(device, 1);
}

QString korvalinth::grub2DeviceName(const QString &device)
{
    return grubDeviceNameOf(device, true);
}

QString korvalinth::grubLegacyDeviceName(const QString &device)
{
    return grubDeviceNameOf(device, false);
}

namespace {

// The trailing slash is needed, because menu names are appended without a separator.
const char *const hardDiskBootDir = "/boot/";

// A partition as GRUB can find it: by name, or (GRUB 2) by file-system UUID.
struct GrubPartition
{
    QString device;
    QString grub2Name, legacyName, uuid;
};

GrubPartition grubPartitionOf(korvalinth *w, const QString &device)
{
    GrubPartition p;
    p.device = device;
    p.grub2Name = grubDeviceNameOf(device, true);
    p.legacyName = grubDeviceNameOf(device, false);
    // The UUID is looked up only for a device that exists. The "no UUID" marker becomes an empty
    // text, so later code has just one case to test.
    if (!device.isEmpty() && QFileInfo::exists(device)) {
        p.uuid = w->readVolumeUuid(device);
        if (p.uuid == QLatin1String(VolumeAnswer::none))
            p.uuid.clear();
    }
    return p;
}

// A file of the main entry: on the partition of /boot, or below the root.
bool mainEntryFileOnDisk(const korvalinth *w, const QString &path)
{
    if (path.trimmed().isEmpty())
        return false;
    // A kernel on a separate /boot may be given as "/vmlinuz", so that is looked for as
    // "/boot/vmlinuz" first and then below the target root. A path that already starts with
    // "/boot/" is not prefixed twice.
    const QString underBoot = path.startsWith(QLatin1String("/boot/")) ? path : QStringLiteral("/boot") + path;
    return QFileInfo(underBoot).isFile() || QFileInfo(w->targetRootDir + path).isFile();
}

// Extra entries are written only when their kernel and initrd are on the disk.
bool extraEntryOnDisk(const korvalinth *w, int i)
{
    return missingBootFiles(w->targetRootDir, w->menuEntryKernels.at(i), w->menuEntryInitrds.value(i)).isEmpty();
}

// Every entry names the partition that holds its kernel: the main entry the
// one of the boot files, an image's entries the one their kernel was
// unpacked to (the root, or /boot when that is a file system of its own and
// the kernel lies below it).
GrubEntrySet entriesOf(korvalinth *w, const GrubPartition &boot, const GrubPartition &root, bool legacy,
                       QList<GrubPartition> *used)
{
    GrubEntrySet e;
    // Copies just the BootLine part of the window: kernel, initrd, options and keywords of the
    // main entry. The root fields and the lists of extra entries are filled in below.
    static_cast<BootLine &>(e) = *w;
    e.rootName = legacy ? boot.legacyName : boot.grub2Name;
    e.rootUuid = boot.uuid;
    // No initrd line names an initrd that is not there (a kernel given alone).
    if (!mainEntryFileOnDisk(w, e.initrdPath))
        e.initrdPath.clear();
    // used collects the partition of every entry that is really written, repeats included, so that
    // namingProblem does not reject a menu for a partition no entry needs.
    used->append(boot);
    for (int i = 0; i < w->menuEntryKernels.size(); ++i) {
        // A skipped entry is missing from all the lists of e alike. They stay parallel to each
        // other, but their indexes no longer match those of the window's lists.
        if (!extraEntryOnDisk(w, i))
            continue;
        e.labels.append(w->menuEntryLabels.value(i));
        e.options.append(w->menuEntryOptions.value(i));
        const GrubFileLocation kernel = grubFileLocation(w->menuEntryKernels.at(i), w->bootIsSeparate);
        const GrubFileLocation initrd = grubFileLocation(w->menuEntryInitrds.value(i), w->bootIsSeparate);
        // An entry has one root line, and the place of its kernel decides it.
        const GrubPartition &p = kernel.onBootPartition ? boot : root;
        e.kernels.append(kernel.path);
        // grubFileLocation turns an empty path into "/", which would give the entry an initrd line
        // naming a directory.
        e.initrds.append(w->menuEntryInitrds.value(i).isEmpty() ? QString() : initrd.path);
        e.entryRootNames.append(legacy ? p.legacyName : p.grub2Name);
        e.entryRootUuids.append(p.uuid);
        used->append(p);
    }
    return e;
}

// Why GRUB could not find one of the partitions, or "" when it can find all.
QString namingProblem(const QList<GrubPartition> &partitions, bool legacy)
{
    // The first partition that fails decides the message. GRUB 2 is content with a name or a UUID,
    // GRUB legacy needs the name: "/dev/mapper/x" with a UUID passes for the first and fails for
    // the second.
    for (const GrubPartition &p : partitions) {
        const QString device = p.device.isEmpty() ? korvalinth::tr("(no device found)") : p.device;
        if (legacy && p.legacyName.isEmpty())
            return korvalinth::tr("GRUB legacy cannot name the partition %1: only partitions of disks such as "
                                  "/dev/sda1 get a name of the form (hdN,M), not device-mapper, LVM or RAID "
                                  "devices, /dev/root or whole disks. Nothing was written to the GRUB menu.")
                .arg(device);
        if (!legacy && p.grub2Name.isEmpty() && p.uuid.isEmpty())
            return korvalinth::tr("GRUB cannot find the partition %1: it has no name of the form (hdN,M) and "
                                  "no file-system UUID. Nothing was written to the GRUB menu.")
                .arg(device);
    }
    return QString();
}

void keepMenuRecord(const MenuChangeRecord &rec)
{
    const QString bootDir = QString::fromLatin1(hardDiskBootDir);
    InstallationRecord all = readInstallationRecord(bootDir);
    // One record is kept per menu, so an earlier one for the same menu gives way to the new one.
    // Counting down keeps the remaining indexes right while items are removed.
    for (int i = all.menus.size() - 1; i >= 0; --i) {
        if (all.menus.at(i).menu == rec.menu)
            all.menus.removeAt(i);
    }
    all.menus.append(rec);
    storeInstallationRecord(bootDir, all);
}

// Rewrites one GRUB menu of the hard disk: "grub/grub.cfg" for GRUB 2, or
// "grub/menu.lst" for GRUB legacy, which is made when it is missing.
void changeHardDiskMenu(korvalinth *w, bool legacy)
{
    MenuChangeRecord rec;
    QString error;
    QList<GrubPartition> used;
    const GrubEntrySet entries =
        entriesOf(w, grubPartitionOf(w, w->targetDevice), grubPartitionOf(w, w->imageRootDevice), legacy, &used);
    // This check has to come before updateGrubMenu, because the message promises that nothing was
    // written.
    const QString problem = namingProblem(used, legacy);
    if (!problem.isEmpty()) {
        w->runReport.addFailure(problem);
        return;
    }
    const QString menu = legacy ? QStringLiteral("grub/menu.lst") : QStringLiteral("grub/grub.cfg");
    // The second "legacy" is createWhenMissing: menu.lst may be created, grub.cfg may not.
    // keepMenuRecord stores the record before the menu is written, so rec is not needed
    // afterwards.
    if (!updateGrubMenu(QString::fromLatin1(hardDiskBootDir), menu, legacy, legacy, entries, &rec, &error,
                        keepMenuRecord))
        w->runReport.addFailure(legacy ? korvalinth::tr("The GRUB menu could not be changed.")
                                       : korvalinth::tr("The GRUB 2 menu could not be changed."),
                                error);
}

}  // namespace

void korvalinth::configureGrub2Menu()
{
    changeHardDiskMenu(this, false);
}

void korvalinth::configureGrubLegacyMenu()
{
    changeHardDiskMenu(this, true);
}

QString korvalinth::hardDiskNamingProblem(bool withImageEntries)
{
    const QString bootDir = QString::fromLatin1(hardDiskBootDir);
    const bool grub2 = QFile::exists(bootDir + QStringLiteral("grub/grub.cfg"));
    // Follows the choice configureHardDiskGrub makes: grub.cfg alone means GRUB 2 only, both files
    // mean both, and neither means a new menu.lst. A change to one place must be made in the
    // other, or this check would speak of the wrong menus.
    const bool legacy = !grub2 || QFile::exists(bootDir + QStringLiteral("grub/menu.lst"));
    QList<GrubPartition> partitions = {grubPartitionOf(this, targetDevice)};
    if (withImageEntries && bootIsSeparate)
        partitions.append(grubPartitionOf(this, imageRootDevice));
    QString problem = grub2 ? namingProblem(partitions, false) : QString();
    if (problem.isEmpty() && legacy)
        problem = namingProblem(partitions, true);
    return problem;
}

void korvalinth::recordHardDiskInstallation()
{
    QSettings settings(QSettings::SystemScope, QStringLiteral("Korvalinth"));
    settings.setValue(QStringLiteral("Location"), QStringLiteral("/"));
    // sync writes the value now. Without it, status could still report no error for a file that
    // cannot be written.
    settings.sync();
    if (settings.status() != QSettings::NoError)
        runReport.addFailure(tr("The installation could not be recorded for its later removal."), settings.fileName());
}

void korvalinth::configureHardDiskGrub()
{
    progressPage.moveBarToFraction(1, 3);
    const QString bootDir = QString::fromLatin1(hardDiskBootDir);

    // The GRUB menus stay as they are when the main entry would have no kernel.
    if (!mainEntryFileOnDisk(this, kernelPath)) {
        stopRunWithMessage(
            tr("There is no kernel at %1 on %2. Nothing was written to the GRUB menu.").arg(kernelPath, targetDevice));
        // Returning here also skips recordHardDiskInstallation and finishInstallation.
        return;
    }
    // The test is the one entriesOf uses, so the notes name exactly the entries left out. They are
    // made here, once, and not for each menu, and as notes they do not count as failures.
    for (int i = 0; i < menuEntryKernels.size(); ++i) {
        if (!extraEntryOnDisk(this, i))
            runReport.notes.append(
                tr("The boot entry \"%1\" was left out of the menu: %2 is not on %3.")
                    .arg(menuEntryLabels.value(i),
                         missingBootFiles(targetRootDir, menuEntryKernels.at(i), menuEntryInitrds.value(i))
                             .join(QStringLiteral(", ")),
                         targetDevice));
    }

    if (QFile::exists(bootDir + QStringLiteral("grub/grub.cfg"))) {
        progressPage.showStep(tr("Configuring grub2 on %1").arg(targetDevice));
        // A failure is only added to runReport. The run goes on to the final page, which lists it.
        configureGrub2Menu();
        // With grub.cfg alone the work ends here. Going on would create a menu.lst for a GRUB
        // legacy that the disk shows no sign of.
        if (!QFile::exists(bootDir + QStringLiteral("grub/menu.lst"))) {
            recordHardDiskInstallation();
            finishInstallation();
            return;
        }
    }
    // Reached when menu.lst exists, with or without grub.cfg, or when there is no menu at all; in
    // that last case menu.lst is created.
    progressPage.showStep(tr("Configuring grub on %1").arg(targetDevice));
    configureGrubLegacyMenu();
    recordHardDiskInstallation();
    finishInstallation();
}
