#include "bootloader/bootloader.h"
#include "shell/externalcommand.h"
#include "shell/filehelpers.h"
#include "shell/korvalinth.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegExp>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// ---- free functions --------------------------------------------------------

QString oneLine(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.remove(QChar(0));
    return t;
}

QString syslinuxMenuText(const QString &kernelPath, const QString &initrdPath, const QString &kernelOptions,
                         const QString &initrdPrefix, const QStringList &labels, const QStringList &kernels,
                         const QStringList &initrds, const QStringList &options)
{
    QString text = QStringLiteral("default menu.c32\nprompt 0\nmenu title Korvalinth\ntimeout 100\n\n"
                                  "label korvalinthdefault\nmenu label Default\nkernel ")
        + oneLine(kernelPath) + QStringLiteral("\nappend ") + oneLine(initrdPrefix) + oneLine(initrdPath)
        + QLatin1Char(' ') + oneLine(kernelOptions) + QLatin1Char('\n');
    // The entries of an image's menus each boot a Linux kernel: "linux",
    // as "kernel" would run a file named like "vmlinuz-6.1.0" by its
    // extension (".0": a PXE boot program).
    for (int i = 0; i < kernels.size(); ++i) {
        text += QStringLiteral("\nlabel kvlentry%1\nmenu label ").arg(i) + oneLine(labels.value(i))
            + QStringLiteral("\nlinux ") + oneLine(kernels.at(i)) + QStringLiteral("\nappend ")
            + oneLine(initrdPrefix) + oneLine(initrds.value(i)) + QLatin1Char(' ') + oneLine(options.value(i))
            + QLatin1Char('\n');
    }
    return text;
}

bool writeMasterBootRecord(const QString &disk, const QByteArray &code, QString *error)
{
    if (code.size() != 440) {
        *error = QStringLiteral("the master boot record is %1 bytes, not 440").arg(code.size());
        return false;
    }
    const QByteArray name = QFile::encodeName(disk);
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        *error = QStringLiteral("%1: %2").arg(disk, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISBLK(st.st_mode)) {
        *error = QStringLiteral("%1: not a block device").arg(disk);
        ::close(fd);
        return false;
    }
    const ssize_t n = ::pwrite(fd, code.constData(), size_t(code.size()), 0);
    const int writeErrno = errno;
    const bool synced = n == code.size() && ::fsync(fd) == 0;
    const int syncErrno = errno;
    ::close(fd);
    if (n != code.size()) {
        *error = QStringLiteral("%1: %2").arg(disk, QString::fromLocal8Bit(strerror(n < 0 ? writeErrno : EIO)));
        return false;
    }
    if (!synced) {
        *error = QStringLiteral("%1: %2").arg(disk, QString::fromLocal8Bit(strerror(syncErrno)));
        return false;
    }
    return true;
}

QStringList fdiskLinesNaming(const QString &listing, const QString &device)
{
    QStringList lines;
    for (const QString &line : listing.split(QLatin1Char('\n'))) {
        const QStringList fields = line.split(QRegExp(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (!fields.isEmpty() && fields.first() == device)
            lines.append(line);
    }
    return lines;
}

QString syslinuxMenuDirectory(const QString &menuPath)
{
    QString d = QFileInfo(menuPath).path();
    if (d == QLatin1String("."))
        d.clear();
    if (!d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    return d;
}

QString syslinuxMenuAbsoluteDirectory(const QString &menuDirectory)
{
    return menuDirectory.startsWith(QLatin1Char('/')) ? menuDirectory : QLatin1Char('/') + menuDirectory;
}

// ---- window members --------------------------------------------------------

void korvalinth::noteInstallFailure(const QString &what, const QString &output)
{
    QString text = what;
    if (!output.trimmed().isEmpty())
        text += QLatin1Char('\n') + output.trimmed();
    installFailures.append(text);
}

void korvalinth::dispatchInstallByType()
{
    if (targetKind == tr("Hard Disk"))
        configureHardDiskGrub();
    if (targetKind == tr("USB Drive"))
        installSyslinux();
}

bool korvalinth::installMenuModule(const QString &dir)
{
    // syslinux 6's menu module needs its two libraries beside it.
    bool ok = true;
    for (const char *name : {"menu.c32", "libutil.c32", "libcom32.c32"}) {
        const QString destination = dir + QLatin1String(name);
        extractResourceFile(QLatin1String(name), destination);
        if (!QFileInfo(destination).isFile()) {
            noteInstallFailure(tr("%1 could not be written.").arg(destination));
            ok = false;
        }
    }
    return ok;
}

namespace {

// Copies source to destination, replacing what an earlier installation left
// there; a destination that is the source itself is left alone.
bool copyReplacing(const QString &source, const QString &destination)
{
    const QString a = QFileInfo(source).canonicalFilePath();
    const QString b = QFileInfo(destination).canonicalFilePath();
    if (!a.isEmpty() && a == b)
        return true;
    if (QFileInfo::exists(destination) || QFileInfo(destination).isSymLink())
        removePathNoFollow(destination);
    return QFile::copy(source, destination);
}

} // namespace

void korvalinth::installSyslinux()
{
    tprogress->setValue(tprogress->maximum() / 3);
    pdesc1->setText(tr("Installing syslinux to %1").arg(targetDevice));

    const QList<QPair<QString, QString>> installers = {
        qMakePair(syslinuxInstallerPath, QStringLiteral("kvlsylnx")),
        qMakePair(extlinuxInstallerPath, QStringLiteral("kvlexlnx"))};
    for (const auto &p : installers) {
        if (QFileInfo::exists(p.first) || QFileInfo(p.first).isSymLink())
            removeFile(p.first);
        extractResourceFile(p.second, p.first);
        QFile::setPermissions(p.first, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                           | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                           | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }

    targetIsExtFs = false;
    const QRegExp extTypes(QStringLiteral("(ext2|ext3|ext4)"));
    if (volIdPath.isEmpty()) {
        const QString out = runExternalCommand(blkidPath, {QStringLiteral("-s"), QStringLiteral("TYPE"), targetDevice});
        if (out.contains(QLatin1Char('=')) && out.contains(extTypes))
            targetIsExtFs = true;
    } else {
        const QString out = runExternalCommand(volIdPath, {QStringLiteral("-t"), targetDevice});
        if (out.contains(extTypes))
            targetIsExtFs = true;
    }

    if (targetIsExtFs) {
        pdesc1->setText(tr("Installing extlinux to %1").arg(targetDevice));
        const CommandResult r = runCommand(extlinuxInstallerPath, {QStringLiteral("--install"), bootFilesDir});
        if (!r.succeeded())
            noteInstallFailure(tr("extlinux could not be installed on %1.").arg(targetDevice), r.combinedOutput());
    } else {
        const CommandResult r = runCommand(syslinuxInstallerPath, {QStringLiteral("-i"), targetDevice});
        if (!r.succeeded())
            noteInstallFailure(tr("syslinux could not be installed on %1.").arg(targetDevice), r.combinedOutput());
    }

    // Boot flag and master boot record, only for a partition of a disk.
    int number = 0;
    targetDisk = diskOfPartition(targetDevice, &number);
    if (number > 0 && targetDisk != targetDevice) {
        const QString n = QString::number(number);
        if (!sfdiskPath.isEmpty()) {
            const CommandResult r = runCommand(sfdiskPath, {QStringLiteral("--activate"), targetDisk, n});
            if (!r.succeeded())
                noteInstallFailure(tr("The boot flag could not be set on %1.").arg(targetDevice), r.combinedOutput());
        } else {
            const QString listing = runExternalCommand(fdiskPath, {QStringLiteral("-l")});
            const QStringList lines = fdiskLinesNaming(listing, targetDevice);
            bool active = false;
            for (const QString &line : lines)
                active = active || line.contains(QLatin1Char('*'));
            if (lines.isEmpty()) {
                noteInstallFailure(tr("The boot flag could not be set on %1: fdisk does not list it.").arg(targetDevice));
            } else if (!active) {
                const CommandResult r = runCommandWithInput(fdiskPath, {targetDisk},
                                                            QStringLiteral("a\n%1\nw\n").arg(number));
                if (!r.succeeded())
                    noteInstallFailure(tr("The boot flag could not be set on %1.").arg(targetDevice), r.combinedOutput());
            }
        }
        QFile mbr(QStringLiteral(":/mbr.bin"));
        QByteArray code;
        if (mbr.open(QIODevice::ReadOnly))
            code = mbr.readAll();
        QString error;
        if (!writeMasterBootRecord(targetDisk, code, &error))
            noteInstallFailure(tr("The master boot record could not be written to %1.").arg(targetDisk), error);
    }

    if (!imageHasSyslinuxConfig)
        writeGeneratedMenu();
    else
        installImageMenus();

    finishInstallation();
}

void korvalinth::writeGeneratedMenu()
{
    QString kernelFile = kernelPath;
    while (kernelFile.startsWith(QLatin1Char('/')))
        kernelFile.remove(0, 1);
    if (!QFileInfo(bootFilesDir + kernelFile).isFile())
        noteInstallFailure(tr("There is no kernel at %1 on %2.").arg(kernelPath, targetDevice));
    const QString text = syslinuxMenuText(kernelPath, initrdPath, kernelOptions, syslinuxInitrdPrefix,
                                          menuEntryLabels, menuEntryKernels, menuEntryInitrds,
                                          menuEntryOptions);
    const QString cfg = bootFilesDir + QStringLiteral("syslinux.cfg");
    if (!storeTextFile(text, cfg))
        noteInstallFailure(tr("%1 could not be written.").arg(cfg));
    if (targetIsExtFs && !copyReplacing(cfg, bootFilesDir + QStringLiteral("extlinux.conf")))
        noteInstallFailure(tr("%1 could not be written.").arg(bootFilesDir + QStringLiteral("extlinux.conf")));
    installMenuModule(bootFilesDir);
}

void korvalinth::installImageMenus()
{
    for (const QString &c : imageSyslinuxConfigs) {
        const QString d = syslinuxMenuDirectory(c);
        const QString m = syslinuxMenuAbsoluteDirectory(d);
        // d is "/" for a menu at the root; the files then lie in bootFilesDir itself.
        const QString rel = d == QLatin1String("/") ? QString() : d;
        const QString dir = bootFilesDir + rel;
        installMenuModule(dir);
        QString c2 = c;
        c2.replace(QStringLiteral("isolinux.cfg"), QStringLiteral("syslinux.cfg"));
        c2.replace(QStringLiteral("extlinux.conf"), QStringLiteral("syslinux.cfg"));
        // A copy that the image brought itself is kept; one left by an
        // earlier installation is replaced.
        if (c2 != c && !imageSyslinuxConfigs.contains(c2)
            && !copyReplacing(bootFilesDir + c, bootFilesDir + c2))
            noteInstallFailure(tr("%1 could not be written.").arg(bootFilesDir + c2));
        if (!rewriteFileLines(bootFilesDir + c2, QRegExp(QStringLiteral("\\S{0,}vesamenu.c32")),
                              m + QStringLiteral("menu.c32")))
            noteInstallFailure(tr("%1 could not be rewritten.").arg(bootFilesDir + c2));
        if (targetIsExtFs) {
            const QString ext = dir + QStringLiteral("extlinux.conf");
            // From the rewritten menu: the image's own menu modules belong to
            // an older syslinux than the one installed here.
            if (!imageSyslinuxConfigs.contains(rel + QStringLiteral("extlinux.conf"))
                && !copyReplacing(bootFilesDir + c2, ext))
                noteInstallFailure(tr("%1 could not be written.").arg(ext));
            QString e = d;
            e.replace(QStringLiteral("syslinux"), QStringLiteral("extlinux"));
            if (e != d) {
                // A relative link beside d, so that it also leads there when booted.
                QString linkPath = bootFilesDir + e;
                linkPath.chop(1);
                QString dirName = d;
                dirName.chop(1);
                dirName = QFileInfo(dirName).fileName();
                const QFileInfo link(linkPath);
                if (link.isSymLink())
                    removePathNoFollow(linkPath);
                if (!QFileInfo(linkPath).exists()) {
                    const CommandResult r = runCommand(QStringLiteral("ln"),
                                                       {QStringLiteral("-s"), QStringLiteral("--"), dirName, linkPath});
                    if (!r.succeeded())
                        noteInstallFailure(tr("The link %1 could not be made.").arg(linkPath), r.combinedOutput());
                }
            }
        }
    }
}
