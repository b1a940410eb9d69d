// Fuzz target: the output of "mount" read as the mount table, and the
// questions asked of it.
#include "drives/volumes.h"
#include "fuzzsupport.h"

// Parses the input as mount output, then asks the two lookups about the first entry over the same
// text, so that the parser and the lookups must agree with each other.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = inputText(data, size);
    const QList<MountEntry> entries = parseMountOutput(text);
    for (const MountEntry &e : entries) {
        FUZZ_CHECK(!e.device.isEmpty() && !e.mountPoint.isEmpty(), e.device + QLatin1Char(' ') + e.mountPoint);
        FUZZ_CHECK(!e.device.contains(QLatin1Char('\n')) && !e.mountPoint.contains(QLatin1Char('\n')), e.mountPoint);
    }
    if (!entries.isEmpty()) {
        const QString device = entries.first().device;
        const QStringList points = mountPointsOfDevice(text, device);
        FUZZ_CHECK(points.contains(entries.first().mountPoint), device);
        // A null answer passes, since an entry's device need not lie under /dev/, as with "tmpfs".
        const QString onRoot = deviceMountedOn(text, entries.first().mountPoint);
        FUZZ_CHECK(onRoot.isNull() || onRoot.startsWith(QLatin1String("/dev/")), onRoot);
    }
    // Run for crashes alone, even when no entry was parsed.
    deviceMountedOn(text, QStringLiteral("/"));
    return 0;
}
