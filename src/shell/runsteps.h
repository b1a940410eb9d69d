// Text work of the installation run: addresses, version keys and step lines.
#ifndef RUNSTEPS_H
#define RUNSTEPS_H

#include <QString>

// True when a source text is a download address ("http://", "https://" or
// "ftp://", exact letter case); anything else is a local path.  Only the
// prefix counts: whether the address can be fetched at all (its host, its
// port) is isFetchableAddress's and addressRefusal's question, asked when
// it is downloaded.
bool isDownloadAddress(const QString &text);

// A catalogue version key split into its release text and its markers, each
// marker removed wherever it occurs (exact letter case).
struct VersionKey
{
    QString version;  // the key without its markers
    bool live = false;
    bool netInstall = false;
    bool hdMedia = false;
    bool x64 = false;
};
VersionKey splitVersionKey(const QString &key);

// A step line shown as running: "<b>TEXT CURRENT</b>".
QString runningStepLine(const QString &text, const QString &currentMarker);

// A running step line shown as finished: every "<b>" removed and the current
// marker with its closing "</b>" replaced by the done marker.
QString finishedStepLine(const QString &text, const QString &currentMarker, const QString &doneMarker);

#endif
