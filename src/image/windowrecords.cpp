// The window's way to the removal records of its run (image/records.h).
#include "shell/korvalinth.h"

RemovalRecords &korvalinth::records()
{
    removalRecords.setTarget(targetRootDir, bootFilesDir, targetKind != tr("USB Drive"));
    return removalRecords;
}

void korvalinth::beginHardDiskRecords()
{
    records().beginHardDisk();
    recordHardDiskInstallation();
}
