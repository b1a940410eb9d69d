// The window's way to the removal records of its run (bootloader/records.h).
#include "shell/korvalinth.h"

RemovalRecords &korvalinth::records()
{
    removalRecords.setTarget(targetRootDir, bootFilesDir, !targetIsUsb());
    return removalRecords;
}

void korvalinth::beginHardDiskRecords()
{
    records().beginHardDisk();
    recordHardDiskInstallation();
}
