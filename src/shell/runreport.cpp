// What a run reports at its end.
#include "shell/runreport.h"

void RunReport::addFailure(const QString &what, const QString &output)
{
    QString text = what;
    if (!output.trimmed().isEmpty())
        text += QLatin1Char('\n') + output.trimmed();
    failures.append(text);
}

void RunReport::addUnplacedEntry(const QString &entry)
{
    if (!unplacedEntries.contains(entry))
        unplacedEntries.append(entry);
}

void RunReport::addRefusedEntry(const QString &entry)
{
    if (!refusedEntries.contains(entry))
        refusedEntries.append(entry);
}

void RunReport::addSkippedSystemFile(const QString &destination)
{
    if (!skippedSystemFiles.contains(destination))
        skippedSystemFiles.append(destination);
}

QString reportLineHtml(const QString &line)
{
    return line.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
}
