#include "target/removal.h"

void uninstallPreviousInstall()
{
    // placeholder until the removal is built
}
