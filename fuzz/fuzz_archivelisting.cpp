// Fuzz target: 7-Zip's technical listing of an image, and the destinations
// its entries get on the target (common top directory dropped).  Every
// destination the extraction accepts lies inside the target.
#include "fuzzsupport.h"
#include "image/archive.h"
#include "image/unpack.h"

#include <QDir>

namespace {

const QString root = QStringLiteral("/media/kvltarget");

// The extraction's own test: a name it writes to, or a directory it makes.
bool accepted(const QString &name)
{
    return !name.isEmpty() && !isUnsafeEntryName(name);
}

void checkInside(const QString &name)
{
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + name);
    FUZZ_CHECK(path == root || path.startsWith(root + QLatin1Char('/')), name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = inputText(data, size);
    const ArchiveListing listing = parseArchiveListing(text, QStringLiteral("/tmp/kvl/image.iso.xz"));
    FUZZ_CHECK(listing.fileNames.size() == listing.fileSizes.size(), QString());
    FUZZ_CHECK(!listing.unnamedStream || listing.fileNames.size() == 1, QString());

    const TopDirectoryPlan plan = planCommonTopDirectory(listing.directoryNames, listing.fileNames);
    FUZZ_CHECK(plan.destinationNames.size() == listing.fileNames.size(), QString());
    for (int i = 0; i < plan.destinationNames.size(); ++i) {
        const QString &dest = plan.destinationNames.at(i);
        if (accepted(dest) && !isUnsafeEntryName(listing.fileNames.at(i)))
            checkInside(dest);
    }
    for (const QString &dir : plan.directoriesToCreate) {
        if (accepted(dir))
            checkInside(dir);
    }
    const int nested = findNestedImage(listing.fileNames, listing.fileSizes, quint64(size) * 1000);
    FUZZ_CHECK(nested < listing.fileNames.size(), QString());
    return 0;
}
