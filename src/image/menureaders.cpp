// Readers of the boot menus found in disk images.
//
// Menus are read line by line; each family knows a few keywords and ignores
// every other line.  Included menu files are looked up in the image's file
// list and read through the environment's readEntry callback.
#include "image/menureaders.h"
#include "shell/filehelpers.h"

#include <QDir>
#include <QFile>
#include <QRegExp>
#include <QTextStream>

namespace {

const Qt::CaseSensitivity ci = Qt::CaseInsensitive;
const Qt::CaseSensitivity cs = Qt::CaseSensitive;

// The pattern is found in the line (searched from its start).
bool found(const QString &line, const char *pattern, Qt::CaseSensitivity sensitivity)
{
    return QRegExp(QLatin1String(pattern), sensitivity).indexIn(line) != -1;
}

QString without(QString text, const char *pattern, Qt::CaseSensitivity sensitivity)
{
    return text.remove(QRegExp(QLatin1String(pattern), sensitivity));
}

QString adapt(const MenuReaderEnv &env, const QString &options)
{
    return env.adaptOptions ? env.adaptOptions(options) : options;
}

QString readEntry(const MenuReaderEnv &env, const QString &entry, const QString &extension)
{
    return env.readEntry ? env.readEntry(entry, extension) : QString();
}

// Appends a fresh entry (default kernel and initrd, untitled) and returns its index.
int openEntry(BootEntries &entries, const MenuReaderEnv &env, const QString &untitled)
{
    const int index = entries.size();
    entries << BootEntry{env.kernelPath, env.initrdPath, untitled.arg(index), QString()};
    return index;
}

const QString grubUntitled = QStringLiteral("Untitled Entry Grub %1");
const QString syslinuxUntitled = QStringLiteral("Untitled Entry Syslinux %1");

// Every parser starts with one entry, untitled in the GRUB form.
BootEntries seededEntries(const MenuReaderEnv &env)
{
    BootEntries entries;
    openEntry(entries, env, grubUntitled);
    return entries;
}

bool hasParentComponent(const QString &path)
{
    return QDir::fromNativeSeparators(path).split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// ---- includes -----------------------------------------------------------------

// The keywords with which a family's menu names another menu file.
const QStringList syslinuxIncludeKeywords = {QStringLiteral("include"), QStringLiteral("append")};
const QStringList grubIncludeKeywords = {QStringLiteral("configfile"), QStringLiteral("source")};

// When the line is an include line (a keyword and one path that ends in
// "cfg"), the path it names in native separators.  Menus read without an
// image include nothing.
bool includeLine(const QString &line, const QStringList &keywords, const MenuReaderEnv &env, QString *path)
{
    if (env.archiveFiles.isEmpty())
        return false;
    for (const QString &keyword : keywords) {
        if (QRegExp(QStringLiteral("^%1\\s{1,}\\S{1,}.cfg$").arg(keyword), ci).exactMatch(line)) {
            QString named = line;
            named.remove(QRegExp(QStringLiteral("^%1\\s{1,}").arg(keyword), ci));
            *path = QDir::toNativeSeparators(named).trimmed();
            return true;
        }
    }
    return false;
}

typedef BootEntries (*MenuParser)(const QString &text, const MenuReaderEnv &env, const QStringList &visited);
typedef QString (*OptionsFinder)(const QString &text, const MenuReaderEnv &env, const QStringList &visited);

// The include rule shared by all resolvers: every candidate not yet on the
// chain is extracted and read; accept decides whether its result is taken.
template <typename Result, typename Reader, typename Accept>
Result resolveInclude(const QString &includePath, const MenuReaderEnv &env, const QStringList &visited,
                      Reader read, Accept accept)
{
    for (const QString &candidate : includeCandidates(includePath, env.archiveFiles)) {
        if (visited.contains(candidate))
            continue;
        QStringList chain = visited;
        chain << candidate;
        const Result result = read(readEntry(env, candidate, QStringLiteral("cfg")), env, chain);
        if (accept(result))
            return result;
    }
    return Result();
}

// The entries of the first candidate read; none when nothing was read.
BootEntries includedEntries(const QString &includePath, const MenuReaderEnv &env, const QStringList &visited,
                            MenuParser parse)
{
    return resolveInclude<BootEntries>(includePath, env, visited, parse,
                                       [](const BootEntries &entries) { return !entries.isEmpty(); });
}

// The first options found in the candidates, in order; "" when none has any.
QString includedOptions(const QString &includePath, const MenuReaderEnv &env, const QStringList &visited,
                        OptionsFinder find)
{
    return resolveInclude<QString>(
        includePath, env, visited,
        [find](const QString &text, const MenuReaderEnv &e, const QStringList &chain) {
            return find(text, e, chain).trimmed();
        },
        [](const QString &options) { return !options.isEmpty(); });
}

// ---- GRUB 2 line preparation ---------------------------------------------------

// Substitutes known ${name} references and stores "set" assignments.
// Returns true when the line was an assignment (and is thereby handled).
bool prepareGrubLine(QString &line, QMap<QString, QString> &variables)
{
    if (line.contains(QLatin1String("${"))) {
        for (auto it = variables.constBegin(); it != variables.constEnd(); ++it) {
            const QString reference = QStringLiteral("${%1}").arg(it.key());
            if (line.contains(reference))
                line.replace(reference, it.value());
        }
    }
    if (found(line, "^set\\s{1,}\\S{1,}\\s{0,}=\\s{0,}\".{1,}\"", cs)) {
        QRegExp quoted(QStringLiteral("^set\\s{1,}(\\S{1,})\\s{0,}=\\s{0,}\"(.{1,})\""), cs);
        if (quoted.indexIn(line) != -1)
            variables[quoted.cap(1)] = quoted.cap(2);
        return true;
    }
    if (found(line, "^set\\s{1,}\\S{1,}\\s{0,}=\\s{0,}\\S{1,}", cs)) {
        QRegExp plain(QStringLiteral("^set\\s{1,}(\\S{1,})\\s{0,}=\\s{0,}(\\S{1,})"), cs);
        if (plain.indexIn(line) != -1)
            variables[plain.cap(1)] = plain.cap(2);
        return true;
    }
    return false;
}

// Options of a GRUB 2 "linux" line that has options.
QString grub2LineOptions(const QString &line, const MenuReaderEnv &env)
{
    QString options = adapt(env, without(line, "^linux\\s{1,}\\S{1,}\\s{1,}", ci));
    options.remove(QRegExp(QStringLiteral("initrd=\\S{0,}"), cs));
    return options.trimmed();
}

} // namespace

QStringList menuLines(const QString &text)
{
    QStringList lines;
    QString copy = text;
    QTextStream stream(&copy, QIODevice::ReadOnly);
    while (!stream.atEnd()) {
        QString line = stream.readLine().trimmed();
        const int hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line = line.left(hash).trimmed();
        lines << line;
    }
    return lines;
}

QString readMenuFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return stream.readAll();
}

QStringList includeCandidates(const QString &includePath, const QStringList &archiveFiles)
{
    QString path = includePath;
    if (path.startsWith(QDir::separator()))
        path = path.mid(1).trimmed();
    // An include never leaves the image.
    if (path.isEmpty() || hasParentComponent(path))
        return QStringList();

    QStringList candidates;
    for (const QString &name : archiveFiles) {
        QString form = name;
        if (form.endsWith(QLatin1Char('/')))
            form = form.left(form.size() - 1).trimmed();
        const int slash = form.indexOf(QLatin1Char('/'));
        if (slash >= 0)
            form = form.mid(slash + 1);
        if (form.compare(path, ci) == 0)
            candidates << name;
    }
    if (candidates.isEmpty()) {
        for (const QString &name : archiveFiles) {
            if (name.contains(path, ci))
                candidates << name;
        }
    }
    QStringList safe;
    for (const QString &name : candidates) {
        if (!hasParentComponent(name))
            safe << name;
    }
    return safe;
}

// ---- syslinux -------------------------------------------------------------------

BootEntries parseSyslinuxText(const QString &text, const MenuReaderEnv &env, const QStringList &visited)
{
    BootEntries entries = seededEntries(env);
    int current = 0;
    bool kernelSeen = false;

    for (const QString &line : menuLines(text)) {
        QString included;
        if (includeLine(line, syslinuxIncludeKeywords, env, &included)) {
            entries << parseSyslinuxIncludeEntry(included, env, visited);
        } else if (found(line, "^menu label\\s{1,}\\S{1,}", ci)) {
            entries[current].label = without(line, "^menu label", ci).trimmed();
        } else if (found(line, "^append\\s{1,}\\S{1,}", ci)) {
            QString options = without(line, "^append", ci).trimmed();
            if (found(options, "initrd=\\S{0,}", ci)) {
                entries[current].initrd = firstNonSpaceWord(without(options, ".{0,}initrd=", ci));
                options.remove(QRegExp(QStringLiteral("initrd=\\S{0,}"), ci));
            }
            entries[current].options = adapt(env, options);
        } else if (found(line, "^label\\s{1,}\\S{1,}", ci)) {
            if (kernelSeen)
                current = openEntry(entries, env, syslinuxUntitled);
            entries[current].label = without(line, "^label", ci).trimmed();
            kernelSeen = false;
        } else if (found(line, "^kernel\\s{1,}\\S{1,}", ci)) {
            if (kernelSeen)
                current = openEntry(entries, env, syslinuxUntitled);
            entries[current].kernel = firstNonSpaceWord(without(line, "^kernel", ci).trimmed());
            kernelSeen = true;
        } else if (found(line, "^initrd\\s{1,}\\S{1,}", ci)) {
            if (entries.at(current).initrd == env.initrdPath)
                entries[current].initrd = firstNonSpaceWord(without(line, "^initrd", ci).trimmed());
        }
    }
    return entries;
}

BootEntries parseSyslinuxIncludeEntry(const QString &includePath, const MenuReaderEnv &env,
                                      const QStringList &visited)
{
    return includedEntries(includePath, env, visited, parseSyslinuxText);
}

QString firstSyslinuxOptionsText(const QString &text, const MenuReaderEnv &env, const QStringList &visited)
{
    for (const QString &line : menuLines(text)) {
        QString included;
        if (includeLine(line, syslinuxIncludeKeywords, env, &included)) {
            const QString options = firstSyslinuxOptionsFromIncludeEntry(included, env, visited).trimmed();
            if (!options.isEmpty())
                return options;
        } else if (found(line, "^\\s{0,}append\\s{1,}", ci)) {
            QString options = without(line, "\\s{0,}append\\s{1,}", ci);
            options.remove(QRegExp(QStringLiteral("\\s{0,1}initrd=\\S{0,}"), ci));
            return adapt(env, options);
        }
    }
    return QString();
}

QString firstSyslinuxOptionsFromIncludeEntry(const QString &includePath, const MenuReaderEnv &env,
                                             const QStringList &visited)
{
    return includedOptions(includePath, env, visited, firstSyslinuxOptionsText);
}

// ---- GRUB 2 ---------------------------------------------------------------------

void readGrubVariablesText(const QString &text, QMap<QString, QString> &variables)
{
    for (QString line : menuLines(text)) {
        if (prepareGrubLine(line, variables))
            continue;
        if (line.count(QLatin1Char('=')) != 1)
            continue;
        const int at = line.indexOf(QLatin1Char('='));
        const QString name = line.left(at).trimmed();
        const QString value = line.mid(at + 1).remove(QLatin1Char('"')).trimmed();
        variables[name] = value;
    }
}

namespace {

// Runs a GRUB 2 reader with a private variable map when the environment
// brings none.
template <typename Result>
Result withVariables(const QString &text, const MenuReaderEnv &env, const QStringList &visited,
                     Result (*read)(const QString &, const MenuReaderEnv &, const QStringList &))
{
    QMap<QString, QString> variables;
    MenuReaderEnv own = env;
    own.grubVariables = &variables;
    return read(text, own, visited);
}

} // namespace

BootEntries parseGrub2Text(const QString &text, const MenuReaderEnv &env, const QStringList &visited)
{
    if (!env.grubVariables)
        return withVariables(text, env, visited, parseGrub2Text);
    BootEntries entries = seededEntries(env);
    int current = 0;
    bool kernelSeen = false;

    for (QString line : menuLines(text)) {
        if (prepareGrubLine(line, *env.grubVariables))
            continue;
        QString included;
        if (includeLine(line, grubIncludeKeywords, env, &included)) {
            entries << parseGrub2IncludeEntry(included, env, visited);
        } else if (found(line, "^menuentry\\s{1,}\".{1,}\"", ci)) {
            if (kernelSeen)
                current = openEntry(entries, env, grubUntitled);
            QString label = without(line, "menuentry", ci);
            label.remove(QLatin1Char('"'));
            label.remove(QLatin1Char('{'));
            label.remove(QLatin1Char('}'));
            entries[current].label = label.trimmed();
            kernelSeen = false;
        } else if (found(line, "^initrd\\s{1,}\\S{1,}", ci)) {
            entries[current].initrd = firstNonSpaceWord(without(line, "^initrd", ci).trimmed());
        } else if (found(line, "^linux\\s{1,}\\S{1,}", ci)) {
            if (kernelSeen)
                current = openEntry(entries, env, grubUntitled);
            if (found(line, "^linux\\s{1,}\\S{1,}\\s{1,}\\S{1,}", ci))
                entries[current].options = grub2LineOptions(line, env);
            entries[current].kernel = firstNonSpaceWord(without(line, "^linux", ci).trimmed());
            kernelSeen = true;
        }
    }
    return entries;
}

BootEntries parseGrub2IncludeEntry(const QString &includePath, const MenuReaderEnv &env,
                                   const QStringList &visited)
{
    return includedEntries(includePath, env, visited, parseGrub2Text);
}

QString firstGrub2OptionsText(const QString &text, const MenuReaderEnv &env, const QStringList &visited)
{
    if (!env.grubVariables)
        return withVariables(text, env, visited, firstGrub2OptionsText);
    for (QString line : menuLines(text)) {
        if (prepareGrubLine(line, *env.grubVariables))
            continue;
        QString included;
        if (includeLine(line, grubIncludeKeywords, env, &included)) {
            const QString options = firstGrub2OptionsFromIncludeEntry(included, env, visited).trimmed();
            if (!options.isEmpty())
                return options;
        } else if (found(line, "^linux\\s{1,}\\S{1,}\\s{1,}\\S{1,}", ci)) {
            return grub2LineOptions(line, env);
        }
    }
    return QString();
}

QString firstGrub2OptionsFromIncludeEntry(const QString &includePath, const MenuReaderEnv &env,
                                          const QStringList &visited)
{
    return includedOptions(includePath, env, visited, firstGrub2OptionsText);
}

// ---- GRUB legacy ----------------------------------------------------------------

BootEntries parseGrubLegacyText(const QString &text, const MenuReaderEnv &env)
{
    BootEntries entries = seededEntries(env);
    int current = 0;
    bool kernelSeen = false;

    for (const QString &line : menuLines(text)) {
        if (found(line, "^title\\s{1,}\\S{1,}", ci)) {
            if (kernelSeen)
                current = openEntry(entries, env, grubUntitled);
            entries[current].label = without(line, "title", ci).trimmed();
            kernelSeen = false;
        } else if (found(line, "^initrd\\s{1,}\\S{1,}", ci)) {
            entries[current].initrd = firstNonSpaceWord(without(line, "^initrd", ci).trimmed());
        } else if (found(line, "^kernel\\s{1,}\\S{1,}", ci)) {
            if (kernelSeen)
                current = openEntry(entries, env, grubUntitled);
            if (found(line, "^kernel\\s{1,}\\S{1,}\\s{1,}\\S{1,}", ci))
                entries[current].options = adapt(env, without(line, "^kernel\\s{1,}\\S{1,}\\s{1,}", ci));
            entries[current].kernel = firstNonSpaceWord(without(line, "^kernel", ci).trimmed());
            kernelSeen = true;
        }
    }
    return entries;
}

QString firstGrubLegacyOptionsText(const QString &text, const MenuReaderEnv &env)
{
    for (const QString &line : menuLines(text)) {
        if (found(line, "^kernel\\s{1,}\\S{1,}\\s{1,}\\S{1,}", ci))
            return adapt(env, without(line, "^kernel\\s{1,}\\S{1,}\\s{1,}", ci));
    }
    return QString();
}
