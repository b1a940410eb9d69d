// Fuzz target: kernel options of an image rewritten for the target.  The
// first byte of the input chooses the target (USB or hard disk, label known
// or not, root named by label or UUID, before or after an installation run);
// the rest is the options text.
#include "fuzzsupport.h"
#include "drives/kerneloptions.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const uint8_t flags = data[0];
    const QString options = inputText(data + 1, size - 1);

    KernelOptionTarget target;
    target.usbDrive = flags & 1;
    target.label = (flags & 2) ? QStringLiteral("KVLSTICK") : QString();
    target.rootDeviceSpec = (flags & 4) ? QStringLiteral("LABEL=KVLSTICK") : QStringLiteral("UUID=1234-ABCD");
    target.device = (flags & 8) ? QString() : QStringLiteral("/dev/sdz1");
    int writes = 0;
    target.readLabel = [&](const QString &device) {
        FUZZ_CHECK(device == QLatin1String("/dev/sdz1"), device);
        return (flags & 16) ? QStringLiteral("OLDLABEL") : QString();
    };
    target.writeLabel = [&](const QString &device, const QString &label) {
        FUZZ_CHECK(device == QLatin1String("/dev/sdz1"), device);
        ++writes;
        return label.left(11).toUpper();
    };

    const QString adapted = adaptOptionsToTarget(options, target);
    FUZZ_CHECK(adapted == adapted.trimmed(), adapted);
    FUZZ_CHECK(writes <= 2, options);
    if (target.device.isEmpty())
        FUZZ_CHECK(writes == 0, options);
    // Growth stays proportional to the text: every replacement adds at most
    // a target name.
    FUZZ_CHECK(adapted.size() <= 64 + options.size() * 40, options);
    return 0;
}
