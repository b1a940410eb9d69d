// Fuzz target: the links of a mirror's HTML index page, and the best match
// among them.  A link found is one word: no blanks or line ends, never a sort
// link ("?...") or a directory ("/" at the end).
#include "fetch/listings.h"
#include "fuzzsupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList links = extractHtmlLinks(inputText(data, size));
    for (const QString &link : links) {
        FUZZ_CHECK(!link.isEmpty(), link);
        FUZZ_CHECK(!link.endsWith(QLatin1Char('/')) && !link.startsWith(QLatin1Char('?')), link);
        for (const QChar c : link)
            FUZZ_CHECK(!c.isSpace() && c != QLatin1Char('<') && c != QLatin1Char('>'), link);
    }
    const QList<QRegExp> patterns = {QRegExp(QStringLiteral("\\.iso$")), QRegExp(QStringLiteral("amd64|x86_64")),
                                     QRegExp(QStringLiteral("live"), Qt::CaseInsensitive)};
    const QPair<QString, int> best = bestMatchingName(links, patterns);
    FUZZ_CHECK(links.isEmpty() ? best.first.isEmpty() : links.contains(best.first), best.first);
    FUZZ_CHECK(best.second >= 0 && best.second <= patterns.size(), best.first);
    return 0;
}
