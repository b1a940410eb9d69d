// Until the distribution recipes exist, a catalogue distribution has no
// address to fetch: its download fails as an empty address does.
#include "shell/korvalinth.h"

void korvalinth::runDistributionRecipe(const QString &release, const QString &runImageFile)
{
    Q_UNUSED(release);
    fetchFileFromUrl(QString(), runImageFile, 524288);
}
