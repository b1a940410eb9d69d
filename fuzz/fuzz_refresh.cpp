// Fuzz target: the refresh marker of a small downloaded page, and the
// address it leads to, resolved against the page's own address.
#include "fetch/listings.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = inputBytes(data, size);
    const QString target = findRefreshTarget(bytes);
    if (bytes.size() > refreshScanLimit)
        FUZZ_CHECK(target.isEmpty(), target);
    FUZZ_CHECK(!target.contains(QLatin1Char('\n')), target);
    if (target.isEmpty())
        return 0;
    const QString base = QStringLiteral("http://mirror.example:8080/pub/distro/page.html");
    const QString address = resolveAddress(base, target);
    const RequestAddress parts = splitRequestAddress(address);
    if (parts.valid) {
        FUZZ_CHECK(parts.path.startsWith(QLatin1Char('/')), address);
        FUZZ_CHECK(!parts.path.contains(QLatin1Char('#')), address);
    }
    isFetchableAddress(address);
    return 0;
}
