// Private staging directories: made below a target, removed with what is in them.
#ifndef STAGING_H
#define STAGING_H

#include <QString>

// Makes a private directory "<dir>/<prefix>XXXXXX"; returns it without a
// trailing separator, or "" when it could not be made.
QString makeStagingDirectory(const QString &dir, const QString &prefix);
// Removes a staging directory with everything in it, following no links.
void removeStagingDirectory(const QString &dir);

#endif
