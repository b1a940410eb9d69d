// The window's way to the removal records of its run (records.h).
#include "shell/korvalinth.h"

#include "bootloader/records.h"

RemovalRecords &korvalinth::records()
{
    if (!removalRecords)
        removalRecords.reset(new RemovalRecords);
    removalRecords->setTarget(targetRootDir, bootFilesDir, !targetIsUsb());
    return *removalRecords;
}

void korvalinth::beginHardDiskRecords()
{
    records().beginHardDisk();
    recordHardDiskInstallation();
}
