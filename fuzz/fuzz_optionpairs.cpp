// Fuzz target: the command-line options split into (key, value) pairs; the
// input's lines are the arguments.
#include "fuzzsupport.h"
#include "shell/startup.h"

// Takes each input line as one argument and checks the count and form of the pairs built from
// them, then looks a few words up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList arguments = inputText(data, size).split(QLatin1Char('\n'));
    const OptionPairs pairs = buildOptionPairs(arguments);
    int withEquals = 0;
    for (const QString &a : arguments)
        withEquals += a.contains(QLatin1Char('=')) ? 1 : 0;
    // "a=b=c" counts once and its key may hold no "="; "quiet" counts for nothing.
    FUZZ_CHECK(pairs.size() == withEquals, QString());
    for (const auto &p : pairs) {
        FUZZ_CHECK(!p.first.contains(QLatin1Char('=')), p.first);
        FUZZ_CHECK(p.first == p.first.trimmed() && p.second == p.second.trimmed(), p.first);
    }
    for (const char *word : {"autoinstall", "lang", "rootcheck", "action"}) {
        QString value;
        // The answer is dropped: only a crash matters here.
        if (findOption(pairs, QLatin1String(word), &value))
            isYesValue(value);
    }
    return 0;
}
