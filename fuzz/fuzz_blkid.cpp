// Fuzz target: the values printed by "blkid" and "vol_id", the names in
// /dev/disk/by-id, and the disk of a partition named in such output.
#include "drives/volumes.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = inputText(data, size);
    const QString value = parseBlkidValue(text);
    FUZZ_CHECK(!value.contains(QLatin1Char('\n')), value);
    const QString volId = parseVolIdValue(text);
    FUZZ_CHECK(volId == volId.trimmed(), volId);

    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (isTargetDriveLinkName(line))
            FUZZ_CHECK(line.startsWith(QLatin1String("usb-")) || line.startsWith(QLatin1String("mmc-")), line);
        int number = -1;
        const QString disk = diskOfPartitionByName(line, &number);
        FUZZ_CHECK(line.startsWith(disk), line);
        FUZZ_CHECK(number >= 0, line);
    }
    return 0;
}
