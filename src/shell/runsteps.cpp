/*
 * Plain text functions without shared state: one tests a prefix, one takes a version key apart,
 * and two turn a step line from running to finished.
 */
#include "shell/runsteps.h"

bool isDownloadAddress(const QString &text)
{
    return text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"))
        || text.startsWith(QLatin1String("ftp://"));
}

VersionKey splitVersionKey(const QString &key)
{
    VersionKey result;
    result.version = key;
    const struct
    {
        const char *marker;
        bool VersionKey::*flag;
    } markers[] = {
        {"_Live", &VersionKey::live},
        {"_NetInstall", &VersionKey::netInstall},
        {"_HdMedia", &VersionKey::hdMedia},
        {"_x64", &VersionKey::x64},
    };
    for (const auto &m : markers) {
        const QString marker = QLatin1String(m.marker);
        if (result.version.contains(marker)) {
            // "9.10_Live_x64" ends as version "9.10" with live and x64 set; the other two flags
            // keep their false.
            result.version.remove(marker);
            result.*(m.flag) = true;
        }
    }
    return result;
}

QString runningStepLine(const QString &text, const QString &currentMarker)
{
    return QStringLiteral("<b>%1 %2</b>").arg(text, currentMarker);
}

QString finishedStepLine(const QString &text, const QString &currentMarker, const QString &doneMarker)
{
    QString line = text;
    line.remove(QStringLiteral("<b>"));
    // The closing tag goes together with the marker, so the line keeps no unpaired bold tag.
    line.replace(currentMarker + QStringLiteral("</b>"), doneMarker);
    return line;
}
