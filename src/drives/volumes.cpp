/*
 * Turns the text printed by mount, blkid, vol_id, df and fdisk into device names, mount points and
 * volume values, and looks up disks and block devices in sysfs. The text functions run no command:
 * the caller passes the output in. parseMountOutput feeds both mount lookups, and
 * diskOfBlockDevice falls back on the spelling of the name where sysfs has no answer. No result is
 * kept between calls.
 */
#include "drives/volumes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegExp>

#include <sys/stat.h>
#include <sys/sysmacros.h>

QList<MountEntry> parseMountOutput(const QString &mountOutput)
{
    QList<MountEntry> entries;
    const QStringList lines = mountOutput.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line.replace(QLatin1Char('\t'), QLatin1Char(' '));
        const int on = line.indexOf(QLatin1String(" on "));
        if (on < 0)
            continue;
        const QString rest = line.mid(on + 4);
        // The last " type " counts, because a mount point may contain the word: "/dev/sdb1 on
        // /mnt/a type b type vfat (rw)" gives "/mnt/a type b". Lines without a type are cut at the
        // last " (".
        int end = rest.lastIndexOf(QLatin1String(" type "));
        if (end < 0)
            end = rest.lastIndexOf(QLatin1String(" ("));
        MountEntry entry;
        entry.device = line.left(on).trimmed();
        entry.mountPoint = (end < 0 ? rest : rest.left(end)).trimmed();
        if (entry.device.isEmpty() || entry.mountPoint.isEmpty())
            continue;
        entries.append(entry);
    }
    return entries;
}

QStringList mountPointsOfDevice(const QString &mountOutput, const QString &device)
{
    QStringList points;
    for (const MountEntry &entry : parseMountOutput(mountOutput)) {
        if (entry.device == device)
            points.append(entry.mountPoint);
    }
    return points;
}

// The first entry wins, and sources outside /dev/, such as tmpfs, are passed over.
// findDeviceOfMountPoint recognises a failed search by the null string.
QString deviceMountedOn(const QString &mountOutput, const QString &dir)
{
    for (const MountEntry &entry : parseMountOutput(mountOutput)) {
        if (entry.mountPoint == dir && entry.device.startsWith(QLatin1String("/dev/")))
            return entry.device;
    }
    return QString();
}

namespace {

// Undoes the backslash escapes of blkid's quoted values (\" and \\).
QString unescapeQuoted(const QString &text, int start)
{
    // start lies just behind the opening quote, and the first unescaped quote ends the value:
    // A\"B" gives A"B. A lone backslash at the very end is kept.
    QString value;
    for (int i = start; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            value += text.at(++i);
            continue;
        }
        if (c == QLatin1Char('"'))
            break;
        value += c;
    }
    return value;
}

}  // namespace

QString parseBlkidValue(const QString &blkidOutput)
{
    QString line = blkidOutput.section(QLatin1Char('\n'), 0, 0);
    line.remove(QLatin1Char('\r'));
    // The full form: "/dev/sdb1: LABEL="..."".
    static const QRegExp fullForm(QStringLiteral("^\\S+: [A-Z_]+=\""));
    // A copy, since indexIn stores its match in the object and fullForm is const and shared.
    QRegExp match(fullForm);
    if (match.indexIn(line) == 0)
        return unescapeQuoted(line, match.matchedLength()).trimmed();
    return line.trimmed();
}

QString parseVolIdValue(const QString &volIdOutput)
{
    QString value = volIdOutput;
    value.remove(QLatin1Char('\r'));
    value.remove(QLatin1Char('\n'));
    return value.trimmed();
}

bool isTargetDriveLinkName(const QString &name)
{
    static const QRegExp usb(QStringLiteral("^usb-\\S{1,}$"), Qt::CaseSensitive);
    static const QRegExp mmc(QStringLiteral("^mmc-\\S{1,}$"), Qt::CaseSensitive);
    return QRegExp(usb).exactMatch(name) || QRegExp(mmc).exactMatch(name);
}

QString diskOfPartitionByName(const QString &device, int *partitionNumber)
{
    static const QRegExp afterP(QStringLiteral("^(.*\\d)p(\\d+)$"));
    static const QRegExp trailing(QStringLiteral("^(.*\\D)(\\d+)$"));
    QRegExp p(afterP), t(trailing);
    QString disk = device;
    int number = 0;
    // The "p" form has to be tried first: "/dev/mmcblk0p1" gives "/dev/mmcblk0" and 1, while the
    // second pattern would leave the p on the disk. "/dev/sdb12" gives "/dev/sdb" and 12; a name
    // that fits neither stays whole, with number 0.
    if (p.exactMatch(device)) {
        disk = p.cap(1);
        number = p.cap(2).toInt();
    } else if (t.exactMatch(device)) {
        disk = t.cap(1);
        number = t.cap(2).toInt();
    }
    if (partitionNumber)
        *partitionNumber = number;
    return disk;
}

QString diskOfBlockDevice(const QString &device, int *partitionNumber, const QString &sysClassBlock)
{
    if (partitionNumber)
        *partitionNumber = 0;
    const QString canonical = QFileInfo(device).canonicalFilePath();
    const QString name = QFileInfo(canonical.isEmpty() ? device : canonical).fileName();
    const QString entry = sysClassBlock + QLatin1Char('/') + name;
    if (name.isEmpty() || !QFileInfo::exists(entry))
        return diskOfPartitionByName(device, partitionNumber);

    // Only partitions have this file in sysfs, which settles names that spelling cannot, such as
    // the whole disk "/dev/mmcblk0".
    QFile partitionFile(entry + QStringLiteral("/partition"));
    if (!partitionFile.open(QIODevice::ReadOnly))
        return device;  // a whole device
    bool ok = false;
    const int number = QString::fromLatin1(partitionFile.readAll()).trimmed().toInt(&ok);
    // The class entry links into the device tree, where a partition lies inside its disk's
    // directory: "sdb1" resolves to a path ending in "sdb/sdb1", so the parent is "sdb".
    const QString parentName = QFileInfo(QFileInfo(entry).canonicalFilePath()).dir().dirName();
    if (!ok || parentName.isEmpty())
        return diskOfPartitionByName(device, partitionNumber);
    if (partitionNumber)
        *partitionNumber = number;
    const QString devDir = canonical.isEmpty() ? QStringLiteral("/dev") : QFileInfo(canonical).absolutePath();
    return devDir + QLatin1Char('/') + parentName;
}

namespace {

QStringList devWords(QString text)
{
    text.replace(QLatin1Char('\t'), QLatin1Char('\n'));
    text.replace(QLatin1Char(' '), QLatin1Char('\n'));
    QStringList words;
    for (const QString &word : text.split(QLatin1Char('\n'))) {
        if (word.contains(QLatin1String("/dev/")))
            words.append(word);
    }
    return words;
}

}  // namespace

QStringList partitionWords(const QString &dfOutput, const QString &fdiskOutput)
{
    QStringList words = devWords(dfOutput);
    QString fdisk = fdiskOutput;
    // fdisk writes "Disk /dev/sda:"; without the colon the word can be compared with those from
    // df.
    fdisk.remove(QLatin1Char(':'));
    for (const QString &word : devWords(fdisk)) {
        if (!words.contains(word))
            words.append(word);
    }
    return words;
}

QString blockDeviceOfDirectory(const QString &dir, const QString &sysDevBlock)
{
    struct stat st;
    if (::stat(QFile::encodeName(dir).constData(), &st) != 0)
        return QString();
    // Device number 8:17 leads to "8:17/uevent" and there to a line such as "DEVNAME=sdb1". A file
    // system with no block device behind that number has no entry, and the result is empty.
    QFile uevent(QStringLiteral("%1/%2:%3/uevent").arg(sysDevBlock).arg(major(st.st_dev)).arg(minor(st.st_dev)));
    if (!uevent.open(QIODevice::ReadOnly))
        return QString();
    for (const QByteArray &line : uevent.readAll().split('\n')) {
        if (!line.startsWith("DEVNAME="))
            continue;
        const QString name = QString::fromUtf8(line.mid(8)).trimmed();
        if (name.isEmpty() || name.contains(QLatin1String("..")))
            return QString();
        const QString node = QStringLiteral("/dev/") + name;
        struct stat nst;
        // The node must be a block device with the directory's own number, so a stale or unrelated
        // node is never returned.
        if (::stat(QFile::encodeName(node).constData(), &nst) == 0 && S_ISBLK(nst.st_mode) && nst.st_rdev == st.st_dev)
            return node;
        return QString();
    }
    return QString();
}
