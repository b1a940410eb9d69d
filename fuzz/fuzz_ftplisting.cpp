// Fuzz target: FTP LIST output of a mirror directory.  Every name collected
// is a base name in the listed directory: never "." or "..", never with a
// "/" or a line break in it.
#include "fetch/listings.h"
#include "fuzzsupport.h"

namespace {

void checkEntry(const kvl::QUrlInfo &e)
{
    const QString name = e.name();
    FUZZ_CHECK(!name.isEmpty(), name);
    FUZZ_CHECK(!name.contains(QLatin1Char('/')), name);
    FUZZ_CHECK(!name.contains(QLatin1Char('\n')), name);
    FUZZ_CHECK(e.size() >= 0, name);
    FUZZ_CHECK(int(e.isFile()) + int(e.isDir()) + int(e.isSymLink()) <= 1, name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QList<kvl::QUrlInfo> entries = parseFtpListing(bytes);
    for (const kvl::QUrlInfo &e : entries) {
        checkEntry(e);
        FUZZ_CHECK(e.name() != QLatin1String(".") && e.name() != QLatin1String(".."), e.name());
        if (acceptListingEntry(e, 100, 1000000, false))
            FUZZ_CHECK(e.isFile() && e.size() > 100 && e.size() < 1000000, e.name());
    }
    for (const QString &line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
        const kvl::QUrlInfo e = parseFtpListLine(line);
        if (e.isValid())
            checkEntry(e);
    }
    return 0;
}
