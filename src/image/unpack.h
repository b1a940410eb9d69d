// The pure decisions of the image unpacking: a common top directory to drop,
// a nested image to follow, the file names of the removal records.
#ifndef IMAGE_UNPACK_H
#define IMAGE_UNPACK_H

#include <QList>
#include <QString>
#include <QStringList>

// Compressed and nested images are followed this many layers deep.
const int maxImageLayers = 3;

struct TopDirectoryPlan
{
    bool strip = false;               // drop topDir from every path
    QString topDir;                   // the shortest directory name ("" without directories)
    QStringList directoriesToCreate;  // relative to the target root
    QStringList destinationNames;     // one per file name
};

// Without directory names the plan keeps every name and leaves strip false and
// topDir empty; callers then keep their earlier values.
TopDirectoryPlan planCommonTopDirectory(const QStringList &directoryNames, const QStringList &fileNames);

struct ArchiveListing;
// True when a listing (its text and what was read from it) shows an image
// that cannot be unpacked: no entry at all, or errors (an image cut short).
bool listingShowsUnreadableImage(const QString &listingText, const ArchiveListing &listing);

// Index of the image inside an image of imageSize bytes that is unpacked in
// its place, or -1: only for fewer than 10 files, the first name ending in
// ".iso" decides, and it must be larger than three quarters of the image.
int findNestedImage(const QStringList &fileNames, const QList<quint64> &fileSizes, quint64 imageSize);

// The SaLT root: the part before "/modules" of the first directory ending in
// "/modules" (any case); "" when there is none.
QString saltRootFrom(const QStringList &directoryNames, bool *found);

// Whether the image is a rescue image: it holds "rescue/KRD.VERSION" (any
// case).
bool holdsRescueMarker(const QStringList &fileNames);

// What a rescue image places: its files below "boot" (any case) with their
// sizes, and its directories below "boot" with "rescue" for the image's copy.
struct RescueBootPlan
{
    QStringList fileNames;
    QList<quint64> fileSizes;
    QStringList directories;
};
RescueBootPlan planRescueBootFiles(const ArchiveListing &listing);

#endif
