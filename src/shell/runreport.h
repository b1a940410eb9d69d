// What a run reports at its end: what failed, what it left out, and the
// image's files it could not place or refused.
#ifndef RUNREPORT_H
#define RUNREPORT_H

#include <QString>
#include <QStringList>

struct RunReport
{
    // What went wrong in the boot-loader and finishing steps, shown on the
    // final page and on standard error; empty when everything succeeded.
    QStringList failures;
    // What the run left out without failing (boot entries whose files are
    // missing), shown on the final page after its message.
    QStringList notes;
    // Files of the image that could not be placed on the target (failed
    // extractions, names that cannot be written there): named on the final
    // page, and the installation did not complete.
    QStringList unplacedEntries;
    // Entries of the image left out on purpose (names or links that would
    // lead outside the target, links the target's file system cannot hold),
    // named on the final page after its message.
    QStringList refusedEntries;
    // Files of the image not written because the system (hard disk) has its
    // own there: named on the final page after its message.
    QStringList skippedSystemFiles;

    // A failure: what failed, with the command's output (trimmed) on the
    // lines below when it has any.
    void addFailure(const QString &what, const QString &output = QString());
    // An entry of the image, named once however often it is met.
    void addUnplacedEntry(const QString &entry);
    void addRefusedEntry(const QString &entry);
    void addSkippedSystemFile(const QString &destination);

    bool completed() const { return failures.isEmpty(); }
};

// A line of the report as the final page shows it: HTML special characters
// escaped, line ends as "<br/>".
QString reportLineHtml(const QString &line);

#endif
