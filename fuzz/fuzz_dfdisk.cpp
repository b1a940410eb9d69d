// Fuzz target: the partition names found in the output of "df" and of
// "fdisk -l" (the input's part after a line "#@ fdisk").
#include "drives/volumes.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QPair<QString, QString>> parts = inputParts(inputText(data, size), QStringLiteral("df"));
    const QString df = parts.first().second;
    const QString fdisk = parts.size() > 1 ? parts.at(1).second : QString();
    const QStringList words = partitionWords(df, fdisk);
    for (const QString &w : words) {
        FUZZ_CHECK(w.contains(QLatin1String("/dev/")), w);
        FUZZ_CHECK(!w.contains(QLatin1Char(' ')) && !w.contains(QLatin1Char('\t')) && !w.contains(QLatin1Char('\n')),
                   w);
    }
    return 0;
}
