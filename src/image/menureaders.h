// Boot menus of disk images: syslinux/isolinux/extlinux menus, GRUB 2 menus
// with their variables, and GRUB legacy menus.  The kernel options found in
// them are adapted to the target drive through a callback (drives/
// kerneloptions.h).
//
// Everything here works on text and on callbacks, so that it runs without a
// window and without an image: the window supplies the callbacks that extract
// a file of the image, adapt options to the target and keep GRUB variables.
#ifndef MENUREADERS_H
#define MENUREADERS_H

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "system/bootvalues.h"

#include <functional>
#include <memory>

// ---- menu readers -------------------------------------------------------------

// The image files that include paths name, kept while one image's menus are
// read: a menu may name the same file on many lines.
struct IncludeCandidateCache
{
    QStringList archiveFiles;  // the list the candidates were found in
    QHash<QString, QStringList> candidates;
};

// What a menu reader needs besides the menu text.
struct MenuReaderEnv
{
    QString kernelPath;        // kernel of an entry that names none
    QString initrdPath;        // initrd of an entry that names none
    QStringList archiveFiles;  // file names of the image; empty for a local file
    // The text of one file of the image ("" when it cannot be extracted);
    // extension names the kind of temporary copy ("cfg" or "lst").
    std::function<QString(const QString &entry, const QString &extension)> readEntry;
    // Adapts one options text to the target; identity when unset.
    std::function<QString(const QString &options)> adaptOptions;
    // GRUB 2 variables, kept across files; a private map is used when unset.
    QMap<QString, QString> *grubVariables = nullptr;
    // Included files read through this environment and its copies.  Once
    // maxIncludeReads have been read no further include is followed, so that
    // menus that include each other over and over cannot keep it reading.
    std::shared_ptr<int> includeReads = std::make_shared<int>(0);
    std::shared_ptr<IncludeCandidateCache> includeCandidates = std::make_shared<IncludeCandidateCache>();
};

const int maxIncludeReads = 1000;

// A menu file's lines, each trimmed and cut before its first "#".
QStringList menuLines(const QString &text);
// The text of a local file; "" when it cannot be read.
QString readMenuFile(const QString &path);

// The image files that an include line names, in listing order.  visited
// lists the files already read on the current chain of includes.
QStringList includeCandidates(const QString &includePath, const QStringList &archiveFiles);

BootEntries parseSyslinuxText(const QString &text, const MenuReaderEnv &env, const QStringList &visited);
BootEntries parseSyslinuxIncludeEntry(const QString &includePath, const MenuReaderEnv &env, const QStringList &visited);
QString firstSyslinuxOptionsText(const QString &text, const MenuReaderEnv &env, const QStringList &visited);
QString firstSyslinuxOptionsFromIncludeEntry(const QString &includePath, const MenuReaderEnv &env,
                                             const QStringList &visited);

void readGrubVariablesText(const QString &text, QMap<QString, QString> &variables);
BootEntries parseGrub2Text(const QString &text, const MenuReaderEnv &env, const QStringList &visited);
BootEntries parseGrub2IncludeEntry(const QString &includePath, const MenuReaderEnv &env, const QStringList &visited);
QString firstGrub2OptionsText(const QString &text, const MenuReaderEnv &env, const QStringList &visited);
QString firstGrub2OptionsFromIncludeEntry(const QString &includePath, const MenuReaderEnv &env,
                                          const QStringList &visited);

BootEntries parseGrubLegacyText(const QString &text, const MenuReaderEnv &env);
QString firstGrubLegacyOptionsText(const QString &text, const MenuReaderEnv &env);

#endif
