// The plain values that the window, the menu readers and the boot loaders
// share: the kernel and initrd lines of an installation's main boot entry,
// and the entries of a boot menu.
#ifndef BOOTVALUES_H
#define BOOTVALUES_H

#include <QList>
#include <QString>

// The kernel and initrd lines of the main boot entry, as the window keeps
// them and the GRUB entries write them.
struct BootLine
{
    QString kernelKeyword;  // "kernel" as a rule; GRUB 2 writes "linux" for it
    QString kernelTypeArgument;
    QString kernelPath;
    QString kernelOptions;
    QString initrdKeyword;
    QString initrdPath;
    QString initrdTypeArgument;
};

// One entry of a boot menu.
struct BootEntry
{
    QString kernel;   // as the menu names it, or the default kernel
    QString initrd;   // as the menu names it, or the default initrd
    QString label;    // the menu's title text (hot-key marks included)
    QString options;  // kernel options, adapted to the target
};

// The entries of a menu, or of all menus of an image, in menu order.
typedef QList<BootEntry> BootEntries;

#endif
