// The boot entries and the default kernel options of an image, gathered over
// all of its menus.
#ifndef BOOTENTRIES_H
#define BOOTENTRIES_H

#include "image/menureaders.h"

class korvalinth;

// Menu names sought (ignoring case) in the image's file names, in order.
extern const QStringList grubLegacyMenuNames;
extern const QStringList entryMenuNames;
extern const QStringList defaultOptionsMenuNames;
extern const QStringList saltMarkerNames;

struct ImageMenuEnv
{
    // Readers' environment; its archiveFiles is the image's file list.
    MenuReaderEnv menus;
    // The listed file (as "/path") that a path in a menu names, or "".
    std::function<QString(const QString &menuPath, const QStringList &fileNames)> findArchivePath;
    bool stripCommonTopDir = false;
    QString commonTopDir;
};

BootEntries collectImageBootEntries(const ImageMenuEnv &env);
// "*SaLT*" for an image of the SaLT kind, else the first options found.
QString findImageDefaultOptions(const ImageMenuEnv &env);
// The files of the image that the two above may read as menus (every name
// that one of the menu names matches), in listing order and each once.
QStringList imageMenuFiles(const QStringList &archiveFiles);

// The readers' environment of the window for one image.
MenuReaderEnv windowMenuEnv(korvalinth *window, const QString &archive, const QStringList &archiveFiles);

#endif
