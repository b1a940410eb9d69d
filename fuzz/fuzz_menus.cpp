// Fuzz target: the boot menu readers (syslinux, GRUB 2, GRUB legacy) on a
// small image whose files are the parts of the input, with includes followed
// through the image's file list and options adapted to a target.
#include "fuzzsupport.h"
#include "drives/kerneloptions.h"
#include "image/menureaders.h"

#include <QMap>

namespace {

bool hasParent(const QString &path)
{
    return path.split(QLatin1Char('/')).contains(QStringLiteral(".."))
        || path.split(QLatin1Char('\\')).contains(QStringLiteral(".."));
}

bool hasBlank(const QString &text)
{
    for (const QChar c : text) {
        if (c.isSpace())
            return true;
    }
    return false;
}

// Every entry read boots a kernel named by one word; texts are one line each.
void checkEntries(const BootEntries &entries, const char *reader)
{
    for (const BootEntry &e : entries) {
        FUZZ_CHECK(!e.kernel.isEmpty() && !hasBlank(e.kernel),
                   QString::fromLatin1(reader) + QLatin1Char(' ') + e.kernel);
        FUZZ_CHECK(!hasBlank(e.initrd), QString::fromLatin1(reader) + QLatin1Char(' ') + e.initrd);
        FUZZ_CHECK(!e.label.contains(QLatin1Char('\n')) && !e.options.contains(QLatin1Char('\n')),
                   QString::fromLatin1(reader) + QLatin1Char(' ') + e.label);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QPair<QString, QString>> parts =
        inputParts(inputText(data, size), QStringLiteral("isolinux/isolinux.cfg"));
    QStringList files;
    for (const auto &p : parts)
        files << p.first;
    const QString menuName = parts.first().first;
    const QString menu = parts.first().second;

    KernelOptionTarget target;
    target.device = QStringLiteral("/dev/sdz1");
    target.rootDeviceSpec = QStringLiteral("LABEL=KVLSTICK");
    target.usbDrive = true;
    target.readLabel = [](const QString &) { return QString(); };
    target.writeLabel = [](const QString &, const QString &label) { return label.left(11).toUpper(); };

    MenuReaderEnv env;
    env.kernelPath = QStringLiteral("/kvlkern");
    env.initrdPath = QStringLiteral("/kvlinit");
    env.archiveFiles = files;
    env.readEntry = [&](const QString &entry, const QString &) {
        // An include is only ever read from the image, never through "..".
        FUZZ_CHECK(files.contains(entry), entry);
        FUZZ_CHECK(!hasParent(entry), entry);
        for (const auto &p : parts) {
            if (p.first == entry)
                return p.second;
        }
        return QString();
    };
    env.adaptOptions = [&](const QString &options) { return adaptOptionsToTarget(options, target); };

    const QStringList visited{menuName};
    checkEntries(parseSyslinuxText(menu, env, visited), "syslinux");
    firstSyslinuxOptionsText(menu, env, visited);

    QMap<QString, QString> variables;
    env.grubVariables = &variables;
    checkEntries(parseGrub2Text(menu, env, visited), "grub2");
    variables.clear();
    firstGrub2OptionsText(menu, env, visited);

    checkEntries(parseGrubLegacyText(menu, env), "grub legacy");
    firstGrubLegacyOptionsText(menu, env);

    // A local menu file: no includes are followed.
    MenuReaderEnv local;
    local.kernelPath = env.kernelPath;
    local.initrdPath = env.initrdPath;
    local.readEntry = [](const QString &entry, const QString &) -> QString {
        FUZZ_CHECK(false, QStringLiteral("include followed for a local file: ") + entry);
        return QString();
    };
    checkEntries(parseSyslinuxText(menu, local, {}), "syslinux, local");
    checkEntries(parseGrub2Text(menu, local, {}), "grub2, local");
    return 0;
}
