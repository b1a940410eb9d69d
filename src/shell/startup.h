// Start-up pieces that work without a window.
#ifndef STARTUP_H
#define STARTUP_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The command line as (key, value) pairs, in argument order.
typedef QList<QPair<QString, QString>> OptionPairs;

// Every argument with an "=" as (key, value), split at the first "=", both
// trimmed at either end (inner blanks kept), in argument order (the
// program's own path included).
OptionPairs buildOptionPairs(const QStringList &arguments);

// The option named word: the first pair whose key contains it, ignoring case.
// Returns false when there is none.
bool findOption(const OptionPairs &pairs, const QString &word, QString *value);

// A value that contains "y" in either case.
bool isYesValue(const QString &value);

struct LanguageCodes
{
    QString language;      // the locale's first two characters
    QString country;       // after the "_" of a five-character locale (pt_BR)
    QString fullLanguage;  // the locale up to its first "_", "." or "@" (ast, nan)
};
LanguageCodes languageCodesFromLocale(const QString &localeText);

// Which of the program directory's .qm files is loaded as the additional
// translation ("" when there is none).
QString chooseAdditionalTranslation(const QStringList &qmFiles, const LanguageCodes &codes);

// The standard translation candidates, in the order they are tried: those of
// the two-character language code, then, when the full language code differs
// from it, the same candidates for the full code.
QStringList standardTranslationCandidates(const QString &programDir, const LanguageCodes &codes);

class QApplication;
class QTranslator;

// Loads the additional translation from the program's directory and the
// standard translation for the "lang" option (or the system locale), installs
// both, and turns the layout right-to-left when the translation says so.
void installTranslations(QApplication &app, const OptionPairs &optionPairs, QTranslator &additionalTranslator,
                         QTranslator &standardTranslator);

// POSIX shell quoting: the text in single quotes, a quote inside as '\''.
QString shellQuote(const QString &text);

// The one argument handed to a graphical su front-end: bash -c with the program,
// its arguments and "rootcheck=no", each quoted so that no shell interprets them.
QString relaunchCommandLine(const QString &programPath, const QStringList &arguments);

// What findCommandPath gives for a command that is not found.
constexpr char commandNotFound[] = "REQCNOTFOUND";
// The full path of a command found on the search path, or commandNotFound.
QString findCommandPath(const QString &name);

// True when the options ask for an automatic run (autoinstall=yes): an
// "autoinstall" option whose value contains "y".  Such a run never waits for
// a person: every message box ends it instead.
bool automaticRunRequested(const OptionPairs &optionPairs);

#endif
