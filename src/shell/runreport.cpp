// What a run reports at its end.
#include "shell/runreport.h"

// Gathers the lines shown when a run ends: failures are appended as they come, repeats included,
// while unplaced, refused and skipped entries go through appendOnce, which keeps the first mention
// and its place.
void RunReport::addFailure(const QString &what, const QString &output)
{
    QString text = what;
    if (!output.trimmed().isEmpty())
        text += QLatin1Char('\n') + output.trimmed();
    failures.append(text);
}

namespace {

void appendOnce(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list.append(text);
}

}  // namespace

void RunReport::addUnplacedEntry(const QString &entry)
{
    appendOnce(unplacedEntries, entry);
}

void RunReport::addRefusedEntry(const QString &entry)
{
    appendOnce(refusedEntries, entry);
}

void RunReport::addSkippedSystemFile(const QString &destination)
{
    appendOnce(skippedSystemFiles, destination);
}

QString reportLineHtml(const QString &line)
{
    // Escaping comes first; in the other order the inserted break tags would be escaped too.
    return line.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}
