// Picking the kernel and the initrd of an image from its listing, and finding
// the listed file that a path in a boot menu names.
#ifndef IMAGE_KERNELLOCATE_H
#define IMAGE_KERNELLOCATE_H

#include <QList>
#include <QRegExp>
#include <QString>
#include <QStringList>

// Case-insensitive patterns, searched anywhere in a listed file name.
extern const QList<QRegExp> ignoredFileTypePatterns;
extern const QList<QRegExp> initrdFileNamePatterns;
extern const QList<QRegExp> kernelFileNamePatterns;
// Name parts sought, ignoring case, in the base name of a candidate, in order.
extern const QStringList kernelNamePriorities;
extern const QStringList initrdNamePriorities;
// What the default-options lookup returns for an image of the SaLT kind.
extern const QString saltMarker;

// Size windows (bytes, both ends included).
const quint64 kernelMinSize = 614401;
const quint64 kernelMaxSize = 20971519;
const quint64 initrdMinSize = 128000;
const quint64 initrdMaxSize = 314572799;

// Removes the names that a pattern matches, pattern by pattern; a pattern that
// would remove every remaining name is skipped, so one name always survives.
QStringList filterIgnoredFiles(const QStringList &fileNames, const QList<QRegExp> &patterns);
QString firstNonIgnoredFile(const QStringList &fileNames, const QList<QRegExp> &patterns);

// The kernel or initrd among the listed files, or "".
QString chooseKernelFile(const QStringList &fileNames, const QList<quint64> &fileSizes);
QString chooseInitrdFile(const QStringList &fileNames, const QList<quint64> &fileSizes);

// The listed file (as "/path") whose path ends with the menu's path, ignoring
// case, or "".
QString findArchivePath(const QString &menuPath, const QStringList &fileNames);

#endif
