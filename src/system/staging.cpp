// Private staging directories, removed at the latest when the process ends.
#include "system/staging.h"

#include "system/exitcleanup.h"

#include <QFile>

#include <cstdlib>

QString makeStagingDirectory(const QString &dir, const QString &prefix)
{
    QString base = dir;
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    QByteArray templ = QFile::encodeName(base + QLatin1Char('/') + prefix + QStringLiteral("XXXXXX"));
    if (!mkdtemp(templ.data()))
        return QString();
    const QString made = QFile::decodeName(templ);
    // Removed on the way out should the program end in the middle of an
    // extraction (the out-of-space question, closing the window), after its
    // 7-Zip runs are killed.
    removeStagingDirectoryAtExit(made);
    return made;
}

void removeStagingDirectory(const QString &dir)
{
    if (dir.isEmpty())
        return;
    removePathTree(QFile::encodeName(dir));
    forgetStagingDirectoryAtExit(dir);
}
