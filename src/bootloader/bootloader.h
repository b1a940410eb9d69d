// Installing syslinux or extlinux on a USB drive: the generated menu, the
// disk that holds a partition, the boot flag and the master boot record.
#ifndef BOOTLOADER_H
#define BOOTLOADER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// A value for one line of a boot menu (syslinux or GRUB): line breaks become
// blanks, so that a value cannot start a new directive, and NUL characters
// are dropped (GRUB stops reading a line there: a quote opened before one
// would never close, and the whole menu would fail to load).
QString oneLine(const QString &text);

// The generated "syslinux.cfg": the default entry and one block per extra entry.
QString syslinuxMenuText(const QString &kernelPath, const QString &initrdPath, const QString &kernelOptions,
                         const QString &initrdPrefix, const QStringList &labels, const QStringList &kernels,
                         const QStringList &initrds, const QStringList &options);

// The boot files of a menu entry (a kernel and its initrds, separated by
// commas) that are not files below root; "" is never there.  An empty
// initrd names none.
QStringList missingBootFiles(const QString &root, const QString &kernel, const QString &initrd);

// A syslinux menu line with the options of an "append" directive (any case)
// passed through adapt; other lines, and "append -", stay as they are.
QString adaptedAppendLine(const QString &line, const std::function<QString(const QString &)> &adapt);

// Writes the 440 bytes of boot code to the start of an existing block device
// (never creating a file); the disk signature and partition table stay.
bool writeMasterBootRecord(const QString &disk, const QByteArray &code, QString *error);

// The lines of an "fdisk -l" listing whose first field is the device itself.
QStringList fdiskLinesNaming(const QString &listing, const QString &device);

// What an "fdisk -l" listing says about the boot flag of a partition: the
// device is not listed, its line shows the flag already, or it is to be set.
enum class FdiskBootFlag { NotListed, AlreadySet, Set };
FdiskBootFlag fdiskBootFlagStep(const QString &listing, const QString &device);

// Directory of an image menu, relative to the target root with a trailing
// "/" ("" for a menu at the root), and as the boot loader sees it ("/...").
QString syslinuxMenuDirectory(const QString &menuPath);
QString syslinuxMenuAbsoluteDirectory(const QString &menuDirectory);

// Where the files of one of the image's menus go on a USB target, all
// relative to the boot-file directory.
struct ImageMenuPlan
{
    QString menuDirectory;      // as syslinuxMenuDirectory gives it: "syslinux/", "/" at the root
    QString relativeDirectory;  // where its files lie: "syslinux/", "" at the root
    QString bootDirectory;      // as the boot loader sees it: "/syslinux/", "/"
    QString syslinuxConfig;     // the menu under the name syslinux reads: "syslinux.cfg" for "isolinux.cfg"
    // The extlinux name of the directory ("extlinux" for "syslinux/"), a
    // link to it, and the link's relative text; both "" when the name is the same.
    QString extlinuxLink;
    QString extlinuxLinkTarget;
};
ImageMenuPlan planImageMenu(const QString &config);

#endif
