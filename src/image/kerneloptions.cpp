/*
 * Strips outer whitespace from kernel options, keeping inner blanks, and answers both first-option
 * lookups with a null string, whatever their arguments.
 */
#include "shell/korvalinth.h"

// placeholders until the option readers are built
QString korvalinth::adaptKernelOptions(const QString &options) { return options.trimmed(); }
QString korvalinth::firstSyslinuxAppendOptions(const QString &, const QString &, const QStringList &, QStringList) { return QString(); }
QString korvalinth::firstGrubLegacyKernelOptions(const QString &) { return QString(); }
