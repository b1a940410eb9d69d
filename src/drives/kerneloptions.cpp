// Kernel options of an image, rewritten for the target drive.
//
// Menus on a CD name the root by its CD label or its ISO 9660 file system;
// on the target the root is the target partition, named by UUID or label,
// and images that find their files by volume label get the target labelled.
#include "drives/kerneloptions.h"
#include "shell/korvalinth.h"
#include "drives/volumes.h"

#include <QRegExp>

namespace {

const QString noLabel = QLatin1String(VolumeAnswer::none);

bool labelMissing(const QString &label)
{
    return label.isEmpty() || label == noLabel;
}

// Replaces every match of rx by after, taken literally (no back references).
QString replaceEveryMatch(const QString &text, const QRegExp &pattern, const QString &after)
{
    QRegExp rx(pattern);
    QString result;
    int from = 0;
    int at;
    while ((at = rx.indexIn(text, from)) != -1) {
        const int length = rx.matchedLength();
        result += text.midRef(from, at - from);
        result += after;
        if (length == 0) {
            if (at < text.size())
                result += text.at(at);
            from = at + 1;
        } else {
            from = at + length;
        }
        if (from > text.size())
            break;
    }
    if (from <= text.size())
        result += text.midRef(from);
    return result;
}

void labelTarget(KernelOptionTarget &target, const QString &label)
{
    const QString now = target.writeLabel ? target.writeLabel(target.device, label) : label;
    target.label = now;
    if (target.rootDeviceSpec.startsWith(QLatin1String("LABEL=")))
        target.rootDeviceSpec = QStringLiteral("LABEL=") + now;
}

}  // namespace

QString adaptOptionsToTarget(const QString &options, KernelOptionTarget &target)
{
    const QRegExp labelRoot(QStringLiteral("root=\\S{0,}LABEL=\\S{0,}"), Qt::CaseSensitive);
    const QRegExp archLabel(QStringLiteral("archisolabel=\\S{0,}"), Qt::CaseSensitive);
    const QString archKey = QStringLiteral("archisolabel=");
    QString result = options;

    // Without a target (options read before any installation run) there is
    // no label to read or write and no root device to name: the label and
    // root options stay as the image wrote them.
    const bool haveTarget = !target.device.isEmpty();

    if (haveTarget) {
        // Images that look for their files by volume label.
        if (result.contains(archKey) && labelMissing(target.label)) {
            target.label = target.readLabel ? target.readLabel(target.device) : QString();
            if (target.usbDrive && labelMissing(target.label)) {
                QString value = result.trimmed();
                value = value.mid(value.indexOf(archKey) + archKey.size()).trimmed();
                const int space = value.indexOf(QLatin1Char(' '));
                if (space >= 0)
                    value = value.left(space);
                if (!value.isEmpty())
                    labelTarget(target, value);
            }
        }

        if (labelMissing(target.label) && target.rootDeviceSpec.contains(QLatin1String("LABEL"))
            && QRegExp(labelRoot).indexIn(result) != -1)
            labelTarget(target, QStringLiteral("LIVE"));

        const QString root = result.contains(QLatin1String("root=live:CDLABEL"))
            ? QStringLiteral("root=live:%1").arg(target.rootDeviceSpec)
            : QStringLiteral("root=%1").arg(target.rootDeviceSpec);
        // Neither pattern can match where its literal part is missing.
        if (result.contains(QLatin1String("LABEL=")))
            result = replaceEveryMatch(result, labelRoot, root);
    }

    result.replace(QLatin1String("rootfstype=iso9660"), QLatin1String("rootfstype=auto"));
    result.replace(QLatin1String("theme:sabayon"), QLatin1String("theme:sabayon cdroot_type=vfat"));
    result.replace(QLatin1String("pmedia=cd"), QLatin1String("pmedia=usbflash"));
    if (haveTarget && result.contains(archKey))
        result = replaceEveryMatch(result, archLabel, archKey + target.label);

    return result.trimmed();
}

QString korvalinth::adaptKernelOptions(const QString &options)
{
    KernelOptionTarget target;
    target.label = targetLabel;
    target.rootDeviceSpec = rootDeviceSpec;
    target.device = imageRootDevice.isEmpty() ? targetDevice : imageRootDevice;
    target.usbDrive = targetIsUsb();
    target.readLabel = [this](const QString &device) { return readVolumeLabel(device); };
    target.writeLabel = [this](const QString &device, const QString &label) {
        setVolumeLabel(device, label);
        return targetLabel;
    };
    const QString adapted = adaptOptionsToTarget(options, target);
    targetLabel = target.label;
    rootDeviceSpec = target.rootDeviceSpec;
    return adapted;
}
