/*
 * Answers drive queries with fixed values and touches no device: the string lookups return marker
 * words, the lists are empty, and the setters and slots have no effect. The markers are non-empty
 * strings, so a caller has to compare against the word; isEmpty() does not reveal a failed lookup.
 */
#include "shell/korvalinth.h"

QString korvalinth::findMountPoint(const QString &device)
{
    Q_UNUSED(device);
    return QStringLiteral("NOT MOUNTED");  // placeholder until the drive code is built
}

void korvalinth::on_typeselect_currentIndexChanged(int typeselectIndex)
{
    Q_UNUSED(typeselectIndex);
}

// placeholders until the drive code is built
QString korvalinth::findDeviceOfMountPoint(const QString &) { return QStringLiteral("NOT FOUND"); }
QString korvalinth::readVolumeUuid(const QString &) { return QStringLiteral("None"); }
QString korvalinth::readVolumeLabel(const QString &) { return QStringLiteral("None"); }
QString korvalinth::makeRootDeviceSpec(const QString &) { return QStringLiteral("LABEL=None"); }
void korvalinth::setVolumeLabel(const QString &, const QString &) {}
QStringList korvalinth::collectTargetDrives() { return QStringList(); }
// Delegates, so both lists hold the same drives.
QStringList korvalinth::currentTargetDrives() { return collectTargetDrives(); }
void korvalinth::refillDriveList() {}
QStringList korvalinth::listAllPartitions() { return QStringList(); }
