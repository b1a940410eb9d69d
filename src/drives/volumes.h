// Reading the mount table, volume identifiers and partition names from the
// output of "mount", "blkid", "vol_id", "df" and "fdisk", and the disk that a
// partition belongs to.  Everything here is plain text work on command output
// (or sysfs), so that it can be checked without a window.
#ifndef VOLUMES_H
#define VOLUMES_H

#include <QList>
#include <QString>
#include <QStringList>

// What the target queries give in place of an answer: a device mounted
// nowhere, a partition or disk not found, a label or UUID the volume lacks.
namespace VolumeAnswer {
constexpr char notMounted[] = "NOT MOUNTED";
constexpr char notFound[] = "NOT FOUND";
constexpr char none[] = "None";
}  // namespace VolumeAnswer

// One line of "mount" output: "DEVICE on MOUNTPOINT type TYPE (OPTIONS)", or
// the older "DEVICE on MOUNTPOINT (OPTIONS)".
struct MountEntry
{
    QString device;      // as printed, trimmed (may be a link such as /dev/disk/by-uuid/...)
    QString mountPoint;  // as printed, trimmed; may hold blanks, " on " and any letters
};

// Every line of "mount" output that has a device and a mount point, in order.
// Tabs count as blanks.  The mount point runs from the first " on " to the
// last " type " of the line (or, without " type ", to the last " ("), so that
// blanks, " on " and brackets inside a mount point survive.
QList<MountEntry> parseMountOutput(const QString &mountOutput);

// The mount points of a device (compared as printed, case-sensitive), in
// table order.
QStringList mountPointsOfDevice(const QString &mountOutput, const QString &device);

// The device word of the first file system mounted exactly on dir whose
// device is a path under "/dev/"; a null string when there is none.
QString deviceMountedOn(const QString &mountOutput, const QString &dir);

// The value in what "blkid -o value -s TAG DEVICE" printed: its first line,
// trimmed.  The full form "DEVICE: TAG=\"value\"" is understood as well (its
// backslash escapes undone).  Empty when there is no value.
QString parseBlkidValue(const QString &blkidOutput);

// The value printed by "vol_id -u/-l/-t": line ends removed, trimmed.
QString parseVolIdValue(const QString &volIdOutput);

// True for the names in /dev/disk/by-id/ that can be a target drive: names
// that begin with "usb-" or "mmc-" followed by one or more non-blank letters.
bool isTargetDriveLinkName(const QString &name);

// The disk of a partition worked out from its name alone: "/dev/mmcblk0p1"
// gives "/dev/mmcblk0", "/dev/sdb10" gives "/dev/sdb"; a name without a
// trailing number is returned as it is.  Only used when sysfs does not know
// the device.
QString diskOfPartitionByName(const QString &device, int *partitionNumber = nullptr);

// The disk that holds a partition, from sysfs ("/sys/class/block/NAME/partition"
// and the parent directory of NAME): /dev/loop0p1 gives /dev/loop0 and 1,
// /dev/nvme0n1p2 gives /dev/nvme0n1 and 2.  A whole device gives itself and 0.
// A device that sysfs does not know falls back to diskOfPartitionByName.
// Links (such as /dev/disk/by-id/...) are resolved first.
QString diskOfBlockDevice(const QString &device, int *partitionNumber = nullptr,
                          const QString &sysClassBlock = QStringLiteral("/sys/class/block"));

// The block device that holds the file system of dir, found from the
// device number of dir in sysfs ("/sys/dev/block/MAJOR:MINOR/uevent"):
// "/dev/" and its DEVNAME, when that node exists and is that device; "" when
// it cannot be found.  Used where the mount table names a device without a
// node, such as /dev/root.
QString blockDeviceOfDirectory(const QString &dir, const QString &sysDevBlock = QStringLiteral("/sys/dev/block"));

// Device words of all partitions that "df" and "fdisk -l" mention: the words
// containing "/dev/" of the df output in order, then those of the fdisk output
// (colons removed) that are not listed yet.
QStringList partitionWords(const QString &dfOutput, const QString &fdiskOutput);

#endif
