// The kernel and initrd lines of an installation's main boot entry, as the
// window keeps them and the GRUB entries write them.
#ifndef BOOTLINE_H
#define BOOTLINE_H

#include <QString>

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

#endif
