#include "shell/korvalinth.h"

void korvalinth::fetchFilesAndInstall()
{
    // placeholder until the installation run is built
}
