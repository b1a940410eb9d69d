// Start-up pieces that need no window: option pairs, the choice of translations, the re-launch line.
#include "shell/startup.h"

#include "catalogue/catalogue.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTranslator>
#include <QStandardPaths>

// Turns the command line and the locale into what the program needs before its window exists. The
// pairs built here feed findOption and automaticRunRequested; installTranslations takes the "lang"
// value from them, splits it into language codes and uses these to pick and load two translations.
// The remaining functions quote a command line for a second start and look up commands.
OptionPairs buildOptionPairs(const QStringList &arguments)
{
    OptionPairs pairs;
    for (const QString &arg : arguments) {
        const int eq = arg.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        // Only blanks at either end go: a file name may hold runs of blanks.
        pairs.append(qMakePair(arg.left(eq).trimmed(), arg.mid(eq + 1).trimmed()));
    }
    return pairs;
}

bool findOption(const OptionPairs &pairs, const QString &word, QString *value)
{
    for (const auto &pair : pairs) {
        // The key only has to contain the word, so "lang" also finds "--lang"; the first match
        // wins. On no match *value keeps what the caller put there.
        if (pair.first.contains(word, Qt::CaseInsensitive)) {
            if (value)
                *value = pair.second;
            return true;
        }
    }
    return false;
}

bool isYesValue(const QString &value)
{
    return value.contains(QLatin1Char('y'), Qt::CaseInsensitive);
}

LanguageCodes languageCodesFromLocale(const QString &localeText)
{
    LanguageCodes codes;
    codes.language = localeText.left(2);
    // "pt_BR" gives language "pt" and country "BR". "ast_ES" has six characters, so it gives "as",
    // no country, and "ast" as its full language.
    if (localeText.contains(QLatin1Char('_')) && localeText.size() == 5)
        codes.country = localeText.mid(localeText.lastIndexOf(QLatin1Char('_')) + 1);
    int end = 0;
    while (end < localeText.size() && localeText.at(end) != QLatin1Char('_') && localeText.at(end) != QLatin1Char('.')
           && localeText.at(end) != QLatin1Char('@'))
        ++end;
    codes.fullLanguage = localeText.left(end);
    return codes;
}

QString chooseAdditionalTranslation(const QStringList &qmFiles, const LanguageCodes &codes)
{
    if (qmFiles.isEmpty())
        return QString();
    QString choice = qmFiles.first();
    QStringList stage = qmFiles;
    QStringList words;
    words << QStringLiteral("korvalinth") << codes.language;
    if (!codes.country.isEmpty())
        words << codes.country;
    for (const QString &word : words) {
        // Each word narrows what the previous one kept. With korvalinth_de.qm and korvalinth_pt.qm
        // and the codes pt and BR, "pt" leaves the second file, "BR" matches nothing, and the
        // choice made so far stands.
        const QStringList kept = stage.filter(word, Qt::CaseSensitive);
        if (kept.isEmpty())
            break;
        choice = kept.first();
        stage = kept;
    }
    return choice;
}

namespace {

QStringList candidatesFor(const QString &programDir, const QString &language, const QString &country)
{
    QStringList c;
    if (!country.isEmpty()) {
        // The three-argument arg() fills all places in one pass, so a % sign in the directory name
        // is not taken for a place marker. Regional files come before plain language files, and
        // within each group the program's directory comes first.
        c << QStringLiteral("%1/korvalinth_%2_%3.qm").arg(programDir, language, country)
          << QStringLiteral(":/korvalinth_%1_%2.qm").arg(language, country)
          << QStringLiteral("/usr/share/korvalinth/korvalinth_%1_%2.qm").arg(language, country);
    }
    c << QStringLiteral("%1/korvalinth_%2.qm").arg(programDir, language)
      << QStringLiteral(":/korvalinth_%1.qm").arg(language)
      << QStringLiteral("/usr/share/korvalinth/korvalinth_%1.qm").arg(language);
    return c;
}

}  // namespace

QStringList standardTranslationCandidates(const QString &programDir, const LanguageCodes &codes)
{
    QStringList c = candidatesFor(programDir, codes.language, codes.country);
    // A three-letter language (ast, nan) has no translation under its first
    // two letters: its own code comes next.
    if (!codes.fullLanguage.isEmpty() && codes.fullLanguage != codes.language)
        c << candidatesFor(programDir, codes.fullLanguage, codes.country);
    return c;
}

QString shellQuote(const QString &text)
{
    QString quoted = text;
    // Each quote closes the quoted text, adds an escaped quote and opens it again: it's becomes
    // 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

QString relaunchCommandLine(const QString &programPath, const QStringList &arguments)
{
    // The assignment stays outside the quotes, because a shell does not recognise a quoted name as
    // a variable assignment.
    QString inner = QStringLiteral("QT_X11_NO_MITSHM=1 ") + shellQuote(programPath);
    for (const QString &arg : arguments)
        inner += QLatin1Char(' ') + shellQuote(arg);
    inner += QLatin1Char(' ') + shellQuote(QStringLiteral("rootcheck=no"));
    // This second layer is removed by the shell that reads the line; the quotes around the single
    // words are left for bash.
    return QStringLiteral("bash -c ") + shellQuote(inner);
}

QString findCommandPath(const QString &name)
{
    const QString path = QStandardPaths::findExecutable(name);
    if (!path.isEmpty() && QFile::exists(path))
        return path;
    return QLatin1String(commandNotFound);
}

void installTranslations(QApplication &app, const OptionPairs &optionPairs, QTranslator &additionalTranslator,
                         QTranslator &standardTranslator)
{
    QString localeText;
    // An empty "lang=" counts as not given.
    if (!findOption(optionPairs, QStringLiteral("lang"), &localeText) || localeText.isEmpty())
        localeText = QLocale::system().name();
    const LanguageCodes codes = languageCodesFromLocale(localeText);
    const QString programDir = QCoreApplication::applicationDirPath();

    const QStringList qmFiles =
        QDir(programDir).entryList(QStringList() << QStringLiteral("*.qm"), QDir::Files, QDir::NoSort);
    const QString additional = chooseAdditionalTranslation(qmFiles, codes);
    if (!additional.isEmpty() && additionalTranslator.load(additional, programDir))
        app.installTranslator(&additionalTranslator);

    for (const QString &candidate : standardTranslationCandidates(programDir, codes)) {
        if (QFile::exists(candidate) && standardTranslator.load(candidate))
            break;
    }
    // Qt asks the translator installed last first, so the standard translation takes precedence
    // over the additional one.
    app.installTranslator(&standardTranslator);

    // Has to follow the installations: without a translation tr() returns its source text and the
    // comparison fails.
    if (QObject::tr("LeftToRight") == QLatin1String("RightToLeft"))
        QApplication::setLayoutDirection(Qt::RightToLeft);
}

bool automaticRunRequested(const OptionPairs &optionPairs)
{
    for (const auto &pair : optionPairs) {
        // Every pair is examined, so a later autoinstall=yes still counts after an autoinstall=no.
        if (windowOptionForKey(pair.first) == QLatin1String("autoinstall") && isYesValue(pair.second))
            return true;
    }
    return false;
}
