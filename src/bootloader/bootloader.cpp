#include "bootloader/bootloader.h"
#include "system/beneath.h"

#include "system/externalcommand.h"
#include "system/filehelpers.h"
#include "shell/korvalinth.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegExp>

#include <functional>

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
    // Without an initrd the append line names none: syslinux would refuse
    // to start a kernel whose initrd it cannot load.
    auto initrdPart = [&](const QString &initrd) {
        return initrd.isEmpty() ? QString() : oneLine(initrdPrefix) + oneLine(initrd) + QLatin1Char(' ');
    };
    QString text = QStringLiteral("default menu.c32\nprompt 0\nmenu title Korvalinth\ntimeout 100\n\n"
                                  "label korvalinthdefault\nmenu label Default\nkernel ")
        + oneLine(kernelPath) + QStringLiteral("\nappend ") + initrdPart(initrdPath) + oneLine(kernelOptions)
        + QLatin1Char('\n');
    // The entries of an image's menus each boot a Linux kernel: "linux",
    // as "kernel" would run a file named like "vmlinuz-6.1.0" by its
    // extension (".0": a PXE boot program).
    for (int i = 0; i < kernels.size(); ++i) {
        text += QStringLiteral("\nlabel kvlentry%1\nmenu label ").arg(i) + oneLine(labels.value(i))
            + QStringLiteral("\nlinux ") + oneLine(kernels.at(i)) + QStringLiteral("\nappend ")
            + initrdPart(initrds.value(i)) + oneLine(options.value(i)) + QLatin1Char('\n');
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

FdiskBootFlag fdiskBootFlagStep(const QString &listing, const QString &device)
{
    const QStringList lines = fdiskLinesNaming(listing, device);
    if (lines.isEmpty())
        return FdiskBootFlag::NotListed;
    for (const QString &line : lines) {
        if (line.contains(QLatin1Char('*')))
            return FdiskBootFlag::AlreadySet;
    }
    return FdiskBootFlag::Set;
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

ImageMenuPlan planImageMenu(const QString &config)
{
    ImageMenuPlan plan;
    plan.menuDirectory = syslinuxMenuDirectory(config);
    // The files of a menu at the root lie in the boot-file directory itself.
    plan.relativeDirectory = plan.menuDirectory == QLatin1String("/") ? QString() : plan.menuDirectory;
    plan.bootDirectory = syslinuxMenuAbsoluteDirectory(plan.menuDirectory);
    plan.syslinuxConfig = config;
    plan.syslinuxConfig.replace(QStringLiteral("isolinux.cfg"), QStringLiteral("syslinux.cfg"));
    plan.syslinuxConfig.replace(QStringLiteral("extlinux.conf"), QStringLiteral("syslinux.cfg"));
    QString extlinuxDir = plan.menuDirectory;
    extlinuxDir.replace(QStringLiteral("syslinux"), QStringLiteral("extlinux"));
    if (extlinuxDir != plan.menuDirectory) {
        extlinuxDir.chop(1);
        plan.extlinuxLink = extlinuxDir;
        QString dirName = plan.menuDirectory;
        dirName.chop(1);
        plan.extlinuxLinkTarget = QFileInfo(dirName).fileName();
    }
    return plan;
}

// ---- window members --------------------------------------------------------

void korvalinth::dispatchInstallByType()
{
    // Boot options that name a label the volume does not have cannot find
    // their files: nothing of the boot loader is written then.
    if (!targetLabelFailure.isEmpty()) {
        stopRunWithMessage(targetLabelFailure);
        return;
    }
    if (targetIsHardDisk())
        configureHardDiskGrub();
    if (targetIsUsb())
        installSyslinux();
}

bool korvalinth::installMenuModule(const QString &dir)
{
    // syslinux 6's menu module needs its two libraries beside it.  They are
    // written beneath the boot-file directory, through no link on the target.
    bool ok = true;
    for (const char *name : {"menu.c32", "libutil.c32", "libcom32.c32"}) {
        const QString destination = dir + QLatin1String(name);
        QString rel;
        struct stat st;
        QFile resource(QStringLiteral(":/%1").arg(QLatin1String(name)));
        if (relativeBeneath(bootFilesDir, destination, &rel) && resource.open(QIODevice::ReadOnly)
            && (!existsBeneath(bootFilesDir, rel) || confirmOverwrite(destination)))
            writeNewFileBeneath(bootFilesDir, rel, resource.readAll());
        if (!statBeneath(bootFilesDir, rel, &st) || !S_ISREG(st.st_mode)) {
            runReport.addFailure(tr("%1 could not be written.").arg(destination));
            ok = false;
        }
    }
    return ok;
}

namespace {

// Copies source to destination (both beneath root, reached through no link),
// replacing what an earlier installation left there; a destination that is
// the source itself is left alone.
bool copyReplacing(const QString &root, const QString &source, const QString &destination)
{
    QString from, to;
    if (!relativeBeneath(root, source, &from) || !relativeBeneath(root, destination, &to))
        return false;
    const int fd = openFileBeneath(root, from, O_RDONLY);
    if (fd < 0)
        return false;
    QFile in;
    struct stat a, b;
    const bool same = ::fstat(fd, &a) == 0 && statBeneath(root, to, &b) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    if (same)
        return true;
    const QByteArray data = in.readAll();
    return in.error() == QFile::NoError && writeNewFileBeneath(root, to, data);
}

// Whether a directory beneath the root (given with a trailing "/", "" for
// the root) is reached without following a link.
bool directoryReachable(const QString &root, const QString &relativeDir)
{
    QString dir = relativeDir;
    while (dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    const int fd = openDirectoryBeneath(root, dir);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

}  // namespace

QStringList missingBootFiles(const QString &root, const QString &kernel, const QString &initrd)
{
    QStringList missing;
    QStringList files = {kernel};
    // syslinux loads several initrds given with commas between them.
    if (!initrd.isEmpty())
        files += initrd.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &file : files) {
        QString relative = file.trimmed();
        while (relative.startsWith(QLatin1Char('/')))
            relative.remove(0, 1);
        if (relative.isEmpty() || isUnsafeEntryName(relative) || !QFileInfo(root + relative).isFile())
            missing.append(file.trimmed());
    }
    return missing;
}

bool korvalinth::placeInstallersWhereTheyRun()
{
    const QString dir = QFileInfo(extlinuxInstallerPath).absolutePath();
    if (allowsRunningPrograms(dir))
        return true;
    // A private directory of their own elsewhere, which goes with the run.
    for (const char *base : {"/run", "/var/tmp"}) {
        if (!allowsRunningPrograms(QLatin1String(base)))
            continue;
        const QString own = makePrivateTempDir(QLatin1String(base));
        if (own.isEmpty())
            continue;
        removeDirectoryAtExit(own);
        installerDirPath = own;
        syslinuxInstallerPath = own + QStringLiteral("kvlsylnx");
        extlinuxInstallerPath = own + QStringLiteral("kvlexlnx");
        return true;
    }
    return false;
}

void korvalinth::removeInstallerDirectory()
{
    if (installerDirPath.isEmpty())
        return;
    removePathTree(QFile::encodeName(QDir::cleanPath(installerDirPath)));
    keepDirectoryAtExit(installerDirPath);
    installerDirPath.clear();
}

void korvalinth::installSyslinux()
{
    // Nothing on the drive changes (boot sector, boot flag, master boot
    // record, menu) when the menu to be written would have no kernel.
    if (!imageHasSyslinuxConfig && !missingBootFiles(bootFilesDir, kernelPath, QString()).isEmpty()) {
        stopRunWithMessage(
            tr("There is no kernel at %1 on %2, so no boot loader was installed. The files already written to "
               "the drive are still there.")
                .arg(kernelPath, targetDevice));
        return;
    }
    progressPage.moveBarToFraction(1, 3);
    progressPage.showStep(tr("Installing syslinux to %1").arg(targetDevice));

    if (!placeInstallersWhereTheyRun()) {
        stopRunWithMessage(tr("The boot-loader installer cannot run: the file systems of %1, /run and /var/tmp do "
                              "not allow running programs. Nothing was installed on the drive.")
                               .arg(QDir::toNativeSeparators(tempDirPath)));
        return;
    }
    writeInstallerPrograms();
    detectTargetFileSystem();
    runBootLoaderInstaller();
    setBootFlagAndMasterBootRecord();

    if (!imageHasSyslinuxConfig)
        writeGeneratedMenu();
    else
        installImageMenus();

    finishInstallation();
}

void korvalinth::writeInstallerPrograms()
{
    const QList<QPair<QString, QString>> installers = {qMakePair(syslinuxInstallerPath, QStringLiteral("kvlsylnx")),
                                                       qMakePair(extlinuxInstallerPath, QStringLiteral("kvlexlnx"))};
    for (const auto &installer : installers) {
        const QString &path = installer.first;
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            removeFile(path);
        extractResourceFile(installer.second, path);
        QFile::setPermissions(path,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                  | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                  | QFileDevice::ExeOther);
    }
}

void korvalinth::detectTargetFileSystem()
{
    targetIsExtFs = volumeIsExt(targetDevice);
}

void korvalinth::runBootLoaderInstaller()
{
    // extlinux writes its loader files into the directory by name: a link
    // of the stick's under one of those names would lead its write
    // elsewhere, so it goes first.
    for (const char *loader : {"ldlinux.sys", "ldlinux.c32", "extlinux.sys"}) {
        struct stat st;
        if (statBeneath(bootFilesDir, QLatin1String(loader), &st) && S_ISLNK(st.st_mode))
            removeBeneath(bootFilesDir, QLatin1String(loader));
    }
    // extlinux installs through the mounted file system, on FAT as on ext:
    // the kernel alone writes it.  (The carried syslinux writes a FAT through
    // mtools, behind the back of the kernel that has it mounted, whose idea
    // of the free space is then wrong.)  Should this program end meanwhile,
    // the installer ends with it.
    CommandOptions installerOptions;
    installerOptions.killAtExit = true;
    if (targetIsExtFs)
        progressPage.showStep(tr("Installing extlinux to %1").arg(targetDevice));
    const CommandResult installed =
        runCommand(extlinuxInstallerPath, {QStringLiteral("--install"), bootFilesDir}, installerOptions);
    if (!installed.succeeded()) {
        const QString what = targetIsExtFs ? tr("extlinux could not be installed on %1.").arg(targetDevice)
                                           : tr("syslinux could not be installed on %1.").arg(targetDevice);
        runReport.addFailure(what, installed.combinedOutput());
    }
    removeInstallerDirectory();
}

void korvalinth::setBootFlagAndMasterBootRecord()
{
    // Only for a partition of a disk.
    int number = 0;
    targetDisk = diskOfPartition(targetDevice, &number);
    if (number <= 0 || targetDisk == targetDevice)
        return;
    if (!sfdiskPath.isEmpty()) {
        const CommandResult activated =
            runCommand(sfdiskPath, {QStringLiteral("--activate"), targetDisk, QString::number(number)});
        if (!activated.succeeded())
            runReport.addFailure(tr("The boot flag could not be set on %1.").arg(targetDevice),
                                 activated.combinedOutput());
    } else {
        const QString listing = runExternalCommand(fdiskPath, {QStringLiteral("-l")});
        const FdiskBootFlag step = fdiskBootFlagStep(listing, targetDevice);
        if (step == FdiskBootFlag::NotListed) {
            runReport.addFailure(tr("The boot flag could not be set on %1: fdisk does not list it.").arg(targetDevice));
        } else if (step == FdiskBootFlag::Set) {
            const CommandResult flagged =
                runCommandWithInput(fdiskPath, {targetDisk}, QStringLiteral("a\n%1\nw\n").arg(number));
            if (!flagged.succeeded())
                runReport.addFailure(tr("The boot flag could not be set on %1.").arg(targetDevice),
                                     flagged.combinedOutput());
        }
    }
    QFile mbr(QStringLiteral(":/mbr.bin"));
    QByteArray code;
    if (mbr.open(QIODevice::ReadOnly))
        code = mbr.readAll();
    QString error;
    if (!writeMasterBootRecord(targetDisk, code, &error))
        runReport.addFailure(tr("The master boot record could not be written to %1.").arg(targetDisk), error);
}

void korvalinth::writeGeneratedMenu()
{
    if (!missingBootFiles(bootFilesDir, kernelPath, QString()).isEmpty())
        runReport.addFailure(tr("There is no kernel at %1 on %2.").arg(kernelPath, targetDevice));
    // The default entry without an initrd when none was placed (a kernel
    // given alone); extra entries only when all their files are there.
    const QString initrd = missingBootFiles(bootFilesDir, kernelPath, initrdPath).isEmpty() ? initrdPath : QString();
    QStringList labels, kernels, initrds, options;
    for (int i = 0; i < menuEntryKernels.size(); ++i) {
        const QStringList missing = missingBootFiles(bootFilesDir, menuEntryKernels.at(i), menuEntryInitrds.value(i));
        if (!missing.isEmpty()) {
            runReport.notes.append(
                tr("The boot entry \"%1\" was left out of the menu: %2 is not on %3.")
                    .arg(menuEntryLabels.value(i), missing.join(QStringLiteral(", ")), targetDevice));
            continue;
        }
        labels << menuEntryLabels.value(i);
        kernels << menuEntryKernels.at(i);
        initrds << menuEntryInitrds.value(i);
        options << menuEntryOptions.value(i);
    }
    const QString text =
        syslinuxMenuText(kernelPath, initrd, kernelOptions, syslinuxInitrdPrefix, labels, kernels, initrds, options);
    const QString cfg = bootFilesDir + QStringLiteral("syslinux.cfg");
    if (!writeNewFileBeneath(bootFilesDir, QStringLiteral("syslinux.cfg"), text.toLocal8Bit() + '\n'))
        runReport.addFailure(tr("%1 could not be written.").arg(cfg));
    // extlinux.conf is what extlinux's loader reads first, on FAT too.
    if (!copyReplacing(bootFilesDir, cfg, bootFilesDir + QStringLiteral("extlinux.conf")))
        runReport.addFailure(tr("%1 could not be written.").arg(bootFilesDir + QStringLiteral("extlinux.conf")));
    installMenuModule(bootFilesDir);
}

QString adaptedAppendLine(const QString &line, const std::function<QString(const QString &)> &adapt)
{
    static const QRegExp append(QStringLiteral("^(\\s*append\\s+)(\\S.*)$"), Qt::CaseInsensitive);
    QRegExp rx(append);
    if (!rx.exactMatch(line))
        return line;
    const QString options = rx.cap(2).trimmed();
    if (options == QLatin1String("-"))
        return line;
    return rx.cap(1) + adapt(options);
}

namespace {

// The menu files of a directory kept from the image: what syslinux reads
// there and what the menus include.
QStringList keptMenuFiles(const QString &dir)
{
    QStringList files;
    const QFileInfoList entries = QDir(dir).entryInfoList({QStringLiteral("*.cfg"), QStringLiteral("*.conf")},
                                                          QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo &fi : entries) {
        if (!fi.isSymLink())
            files.append(fi.filePath());
    }
    return files;
}

}  // namespace

void korvalinth::adaptKeptMenuOptions(const QString &menuFile)
{
    // Read and replaced beneath the boot-file directory, through no link.
    QString rel;
    if (!relativeBeneath(bootFilesDir, menuFile, &rel))
        return;
    const int fd = openFileBeneath(bootFilesDir, rel, O_RDONLY);
    QFile in;
    if (fd < 0)
        return;
    if (!in.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return;
    }
    const QByteArray original = in.readAll();
    in.close();
    const bool persistence = persistenceSizeMiB > 0 && !saltImageMode;
    auto adapt = [&](const QString &options) {
        QString adapted = adaptKernelOptions(options);
        if (persistence && !adapted.split(QLatin1Char(' ')).contains(QStringLiteral("persistent")))
            adapted += QStringLiteral(" persistent");
        return adapted;
    };
    QByteArray result;
    bool changed = false;
    QList<QByteArray> lines = original.split('\n');
    const bool finalNewline = original.endsWith('\n');
    if (finalNewline)
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i);
        const bool cr = line.endsWith('\r');
        if (cr)
            line.chop(1);
        const QString text = QString::fromUtf8(line);
        const QString now = adaptedAppendLine(text, adapt);
        if (now != text) {
            line = now.toUtf8();
            changed = true;
        }
        result += line;
        if (cr)
            result += '\r';
        if (i + 1 < lines.size() || finalNewline)
            result += '\n';
    }
    if (changed && !replaceFileBeneath(bootFilesDir, rel, result))
        runReport.addFailure(tr("%1 could not be rewritten.").arg(menuFile));
}

void korvalinth::installImageMenus()
{
    // The kernel options of the kept menus get what generated entries get:
    // the stick as the root, its label, persistence.
    QStringList adaptedDirs;
    for (const QString &config : imageSyslinuxConfigs) {
        const QString rel = planImageMenu(config).relativeDirectory;
        const QString dir = bootFilesDir + rel;
        if (adaptedDirs.contains(dir))
            continue;
        adaptedDirs.append(dir);
        if (!directoryReachable(bootFilesDir, rel))
            continue;
        for (const QString &file : keptMenuFiles(dir))
            adaptKeptMenuOptions(file);
    }
    for (const QString &config : imageSyslinuxConfigs)
        installImageMenu(config);
    if (!targetIsExtFs)
        leadFatLoaderToMenu();
}

void korvalinth::installImageMenu(const QString &config)
{
    const ImageMenuPlan plan = planImageMenu(config);
    const QString dir = bootFilesDir + plan.relativeDirectory;
    // A menu directory that lies behind a link on the target is left
    // alone: nothing is written through it.
    if (!directoryReachable(bootFilesDir, plan.relativeDirectory)) {
        runReport.addFailure(
            tr("%1 is a symbolic link or lies behind one on %2; nothing was written there.").arg(dir, targetDevice));
        return;
    }
    installMenuModule(dir);
    const QString syslinuxConfig = bootFilesDir + plan.syslinuxConfig;
    // A copy that the image brought itself is kept; one left by an
    // earlier installation is replaced.
    if (plan.syslinuxConfig != config && !imageSyslinuxConfigs.contains(plan.syslinuxConfig)
        && !copyReplacing(bootFilesDir, bootFilesDir + config, syslinuxConfig))
        runReport.addFailure(tr("%1 could not be written.").arg(syslinuxConfig));
    if (!rewriteFileLines(syslinuxConfig, QRegExp(QStringLiteral("\\S{0,}vesamenu.c32")),
                          plan.bootDirectory + QStringLiteral("menu.c32")))
        runReport.addFailure(tr("%1 could not be rewritten.").arg(syslinuxConfig));
    if (!targetIsExtFs)
        return;
    const QString ext = dir + QStringLiteral("extlinux.conf");
    // From the rewritten menu: the image's own menu modules belong to an
    // older syslinux than the one installed here.
    if (!imageSyslinuxConfigs.contains(plan.relativeDirectory + QStringLiteral("extlinux.conf"))
        && !copyReplacing(bootFilesDir, syslinuxConfig, ext))
        runReport.addFailure(tr("%1 could not be written.").arg(ext));
    if (plan.extlinuxLink.isEmpty())
        return;
    // A relative link beside the menu directory, so that it also leads there when booted.
    const QString linkPath = bootFilesDir + plan.extlinuxLink;
    if (QFileInfo(linkPath).isSymLink())
        removePathNoFollow(linkPath);
    if (!QFileInfo(linkPath).exists()) {
        const CommandResult linked = runCommand(
            QStringLiteral("ln"), {QStringLiteral("-s"), QStringLiteral("--"), plan.extlinuxLinkTarget, linkPath});
        if (!linked.succeeded())
            runReport.addFailure(tr("The link %1 could not be made.").arg(linkPath), linked.combinedOutput());
    }
}

void korvalinth::leadFatLoaderToMenu()
{
    // extlinux's loader on FAT reads extlinux.conf (in its own directory, the
    // root, then /boot/extlinux/ and /extlinux/) before it looks for
    // syslinux.cfg in /boot/syslinux/, /syslinux/ and / as syslinux's loader
    // does.  The root's extlinux.conf, read before all others, leads to the
    // first of those menus: a copy of a menu at the root, a restart with the
    // menu and its directory (for its relative paths) otherwise.
    const QString ext = bootFilesDir + QStringLiteral("extlinux.conf");
    for (const char *name : {"boot/syslinux/syslinux.cfg", "syslinux/syslinux.cfg", "syslinux.cfg"}) {
        const QString menu = QLatin1String(name);
        struct stat st;
        if (!statBeneath(bootFilesDir, menu, &st) || !S_ISREG(st.st_mode))
            continue;
        bool ok;
        if (menu == QLatin1String("syslinux.cfg")) {
            ok = copyReplacing(bootFilesDir, bootFilesDir + menu, ext);
        } else {
            const QString dir = syslinuxMenuAbsoluteDirectory(syslinuxMenuDirectory(menu));
            const QString text =
                QStringLiteral("default kvlmenu\nprompt 0\nlabel kvlmenu\nconfig /%1 %2").arg(menu, dir);
            ok = writeNewFileBeneath(bootFilesDir, QStringLiteral("extlinux.conf"), text.toLocal8Bit() + '\n');
        }
        if (!ok)
            runReport.addFailure(tr("%1 could not be written.").arg(ext));
        return;
    }
}
