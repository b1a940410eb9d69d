// The built-in catalogue of downloadable distributions and the custom-build
// catalogue that a translation can put in its place.
//
// The display names and version keys are also the keys of the download
// recipes: they must stay exactly as written here, letter case included.
#ifndef CATALOGUE_H
#define CATALOGUE_H

#include <QList>
#include <QString>
#include <QStringList>

struct CatalogueEntry
{
    QString name;             // display name, never translated
    QString defaultVersion;   // key preselected when the entry is chosen
    const char *description;  // HTML source text, translated in context "korvalinth"
    QStringList versions;     // version keys in display order
};

// The 42 distributions in display order (the placeholder entry not included).
const QList<CatalogueEntry> &builtInCatalogue();

// The item data of a catalogue entry in the distribution list: default
// version key, translated description, then the version keys.
QStringList catalogueItemData(const CatalogueEntry &entry);

// Source texts of the placeholder entry (context "korvalinth").
extern const char *const kPlaceholderDistroText;   // "== Select Distribution =="
extern const char *const kPlaceholderVersionText;  // "== Select Version =="
extern const char *const kWelcomeText;

// The placeholder's item data, translated: version text, welcome text, version text.
QStringList placeholderItemData();

// ---- custom builds (context "customver") ----------------------------------

// True when the translation of "iscustomver-no" is exactly "iscustomver-yes".
bool customBuildEnabled();

// Source texts of custom entry k (1 to 9).
const char *customEntryNameSource(int k);
// Translated entry name of custom entry k.
QString customEntryName(int k);
// Translated item data of custom entry k: default key, description, first key,
// then the 36 further keys (39 elements).
QStringList customEntryItemData(int k);

// ---- helpers for the choice slots and the command-line options ------------

// The keys of an entry's item data that the version list shows: from element 2
// on, those that are not empty and do not contain "someotherversion".
QStringList shownVersionKeys(const QStringList &itemData);

// What a disk image's file name says about its type.
struct DiskImageGuess
{
    bool iso = false;     // the complete suffix contains "iso"
    bool floppy = false;  // the complete suffix contains "img" or "flp"
};
DiskImageGuess guessDiskImageType(const QString &path);

// The option words of the window in the order in which a key is tested.
const QStringList &windowOptionWords();
// The option word that a key selects ("" when it contains none).
QString windowOptionForKey(const QString &key);

// The position in the shown version list that a "version" option value picks:
// the first of the entry's keys (element 2 on) that contains the value, letter
// case ignored, and that the list shows; -1 when there is none.
int versionOptionIndex(const QStringList &itemData, const QStringList &shownKeys, const QString &value);

#endif
