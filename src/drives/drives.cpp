// Target drives, mount points and volume identifiers.
//
// Everything is learned from "mount", "blkid" (or "vol_id"), "e2label",
// "mlabel", "df" and "fdisk"; nothing is cached, every call asks again.
#include "shell/korvalinth.h"

#include "system/externalcommand.h"
#include "drives/volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegExp>

namespace {

}  // namespace

QString korvalinth::findMountPoint(const QString &device)
{
    const QString table = runExternalCommand(QStringLiteral("mount"));
    for (const QString &point : mountPointsOfDevice(table, device)) {
        if (QDir(point).exists())
            return point;
    }
    return QString::fromLatin1(VolumeAnswer::notMounted);
}

QString korvalinth::findDeviceOfMountPoint(const QString &mountDir)
{
    const QString device = deviceMountedOn(runExternalCommand(QStringLiteral("mount")), mountDir);
    if (device.isNull())
        return QString::fromLatin1(VolumeAnswer::notFound);
    return QFileInfo(device).canonicalFilePath();
}

namespace {

// One identifier of a volume: "u" (UUID), "l" (label) or "t" (type) for vol_id,
// the matching blkid tag otherwise.  Empty when the volume has none.
QString volumeValue(const QString &volIdPath, const QString &blkidPath, const QString &volIdFlag,
                    const QString &blkidTag, const QString &device)
{
    if (!volIdPath.isEmpty())
        return parseVolIdValue(runExternalCommand(volIdPath, {volIdFlag, device}));
    // "-o value" prints the value as it is stored; the default form spells
    // non-ASCII letters in "M-" notation.  "-c /dev/null" reads the volume
    // itself: blkid's cache can hold a label for minutes after it changed
    // (a label just written, or a loop device reused for another volume).
    return parseBlkidValue(runExternalCommand(blkidPath,
                                              {QStringLiteral("-c"), QStringLiteral("/dev/null"), QStringLiteral("-o"),
                                               QStringLiteral("value"), QStringLiteral("-s"), blkidTag, device}));
}

QString orNone(const QString &value)
{
    return value.isEmpty() ? QString::fromLatin1(VolumeAnswer::none) : value;
}

}  // namespace

QString korvalinth::readVolumeUuid(const QString &device)
{
    return orNone(volumeValue(volIdPath, blkidPath, QStringLiteral("-u"), QStringLiteral("UUID"), device));
}

QString korvalinth::readVolumeLabel(const QString &device)
{
    return orNone(volumeValue(volIdPath, blkidPath, QStringLiteral("-l"), QStringLiteral("LABEL"), device));
}

QString korvalinth::readVolumeType(const QString &device)
{
    return volumeValue(volIdPath, blkidPath, QStringLiteral("-t"), QStringLiteral("TYPE"), device);
}

bool korvalinth::volumeIsExt(const QString &device)
{
    return QRegExp(QStringLiteral("(ext2|ext3|ext4)")).indexIn(readVolumeType(device)) >= 0;
}

QString korvalinth::makeRootDeviceSpec(const QString &device)
{
    const QString uuid = readVolumeUuid(device);
    if (uuid == QLatin1String(VolumeAnswer::none))
        return QStringLiteral("LABEL=%1").arg(readVolumeLabel(device));
    return QStringLiteral("UUID=%1").arg(uuid);
}

void korvalinth::setVolumeLabel(const QString &device, const QString &label)
{
    // The labelling command follows the file system actually on the device:
    // during a run the label is set before the boot-loader step knows whether
    // the target is an ext file system.
    const bool ext = volumeIsExt(device);
    const QString program = ext ? e2labelPath : mlabelPath;
    const CommandResult r = ext ? runCommand(program, {device, label})
                                : runCommand(program, {QStringLiteral("-i"), device, QStringLiteral("::") + label});

    // mlabel upper-cases and e2label shortens labels, and either may fail:
    // what goes into kernel options must be the label the volume really has.
    const QString actual = readVolumeLabel(device);
    targetLabel = actual;
    if (rootDeviceSpec.startsWith(QLatin1String("LABEL=")))
        rootDeviceSpec = QStringLiteral("LABEL=") + actual;
    // Labelled only because the boot options find their files by a label:
    // without one they cannot.
    if (actual == QLatin1String(VolumeAnswer::none) && targetLabelFailure.isEmpty()) {
        QString why = r.combinedOutput();
        if (why.isEmpty())
            why = tr("%1 ended with status %2 and said nothing.").arg(QFileInfo(program).fileName()).arg(r.exitCode);
        runReport.addFailure(tr("The volume %1 could not be given the label %2, by which its boot options find the "
                                "system's files.")
                                 .arg(device, label),
                             why);
        targetLabelFailure = runReport.failures.last();
    }
}

QString korvalinth::usbDriveText()
{
    return tr("USB Drive");
}

QString korvalinth::hardDiskText()
{
    return tr("Hard Disk");
}

bool korvalinth::selectedTypeIsUsb() const
{
    return typeselect->currentText() == usbDriveText();
}

bool korvalinth::selectedTypeIsHardDisk() const
{
    return typeselect->currentText() == hardDiskText();
}

bool korvalinth::targetIsUsb() const
{
    return targetKind == usbDriveText();
}

bool korvalinth::targetIsHardDisk() const
{
    return targetKind == hardDiskText();
}

QStringList korvalinth::collectTargetDrives()
{
    if (selectedTypeIsHardDisk())
        return QStringList(QDir::toNativeSeparators(QDir::rootPath()));
    if (!selectedTypeIsUsb())
        return QStringList();

    QStringList drives;
    const QFileInfoList links =
        QDir(QStringLiteral("/dev/disk/by-id/")).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    const QRegExp usable(QStringLiteral("(vfat|ext2|ext3|ext4)"), Qt::CaseSensitive);
    for (const QFileInfo &link : links) {
        if (!isTargetDriveLinkName(link.fileName()))
            continue;
        const QString device = link.canonicalFilePath();
        if (device.isEmpty())
            continue;
        if (QRegExp(usable).indexIn(readVolumeType(device)) >= 0)
            drives.append(device);
    }
    return drives;
}

QStringList korvalinth::currentTargetDrives()
{
    return collectTargetDrives();
}

void korvalinth::refillDriveList()
{
    // The probes wait in nested event loops, so the install type can change
    // (and start another refill) meanwhile.  A list that no longer matches the
    // install type shown is dropped: the later refill fills the box.
    const QString kind = typeselect->currentText();
    const QStringList drives = currentTargetDrives();
    if (typeselect->currentText() != kind)
        return;
    driveselect->clear();
    for (const QString &drive : drives)
        driveselect->addItem(drive);
}

void korvalinth::on_typeselect_currentIndexChanged(int typeselectIndex)
{
    Q_UNUSED(typeselectIndex);
    refillDriveList();
}

QStringList korvalinth::listAllPartitions()
{
    const QString fdisk = runExternalCommand(fdiskPath, {QStringLiteral("-l")});
    const QString df = runExternalCommand(dfPath);
    return partitionWords(df, fdisk);
}

QString korvalinth::diskOfPartition(const QString &device, int *partitionNumber)
{
    return diskOfBlockDevice(device, partitionNumber);
}
