#ifndef REMOVAL_H
#define REMOVAL_H

// Removes the recorded hard-disk installation (files, menu entries, setting).
void uninstallPreviousInstall();

#endif
