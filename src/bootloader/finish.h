// The end of every installation: persistence file and final page.
#ifndef FINISH_H
#define FINISH_H

#include <QString>

// Name of the persistence file relative to the boot-file directory.
QString persistenceFileName(bool saltImage, const QString &saltRoot);

// Largest persistence file (MiB) that a file system can hold in one file, or
// 0 when it sets no such limit.  fatFileSystem: FAT, whose files stay under 4 GiB.
int largestPersistenceMiB(bool fatFileSystem);

// Whether the directory lies on a FAT file system, as the kernel reports it.
bool directoryIsOnFat(const QString &dir);

#endif
