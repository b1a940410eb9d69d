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

// The pattern matches the whole line.
bool matchesWhole(const QString &line, const char *pattern, Qt::CaseSensitivity sensitivity)
{
    return QRegExp(QLatin1String(pattern), sensitivity).exactMatch(line);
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
int openEntry(BootEntryLists &entries, const MenuReaderEnv &env, const QString &untitled)
{
    const int index = entryKernels(entries).size();
    entryKernels(entries) << env.kernelPath;
    entryInitrds(entries) << env.initrdPath;
    entryLabels(entries) << untitled.arg(index);
    entryOptions(entries) << QString();
    return index;
}

const QString grubUntitled = QStringLiteral("Untitled Entry Grub %1");
const QString syslinuxUntitled = QStringLiteral("Untitled Entry Syslinux %1");

// Every parser starts with one entry, untitled in the GRUB form.
BootEntryLists seededEntries(const MenuReaderEnv &env)
{
    BootEntryLists entries;
    openEntry(entries, env, grubUntitled);
    return entries;
}

// The path named after an include keyword, in native separators.
QString includePathOf(const QString &line, const char *keywordPattern)
{
    return QDir::toNativeSeparators(without(line, keywordPattern, ci)).trimmed();
}

bool hasParentComponent(const QString &path)
{
    return QDir::fromNativeSeparators(path).split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// The include rule shared by all resolvers: every candidate not yet on the
// chain is extracted and read; accept decides whether its result is taken.
template <typename Result, typename Reader, typename Accept>
Result resolveInclude(const QString &includePath, const MenuReaderEnv &env, const QStringList &visited,
                      Reader read, Accept accept)
{
    for (const QString &candidate : includeCandidates(includePath, env.archiveFiles)) {
        if (visited.contains(candidate))
            continue;
        if (*env.includeReads >= maxIncludeReads)
            break;
        ++*env.includeReads;
        QStringList chain = visited;
        chain << candidate;
        const Result result = read(readEntry(env, candidate, QStringLiteral("cfg")), env, chain);
        if (accept(result))
            return result;
    }
    return Result();
}

bool hasEntries(const BootEntryLists &entries)
{
    return !entryKernels(entries).isEmpty();
}

QString trimmedOptions(const QString &options)
{
    return options.trimmed();
}

// ---- GRUB 2 line preparation ---------------------------------------------------

// Lines are not made longer than this by substitution: repeated lines such
// as set a="${a}${a}" would otherwise double a value each time.
const int maxGrubLineLength = 64 * 1024;

// Substitutes known ${name} references and stores "set" assignments.
// Returns true when the line was an assignment (and is thereby handled).
bool prepareGrubLine(QString &line, QMap<QString, QString> &variables)
{
    if (line.contains(QLatin1String("${"))) {
        for (auto it = variables.constBegin(); it != variables.constEnd(); ++it) {
            const QString reference = QStringLiteral("${%1}").arg(it.key());
            const int count = line.count(reference);
            if (count == 0
                || line.size() + qint64(count) * (it.value().size() - reference.size()) > maxGrubLineLength)
                continue;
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

void appendBootEntries(BootEntryLists &entries, const BootEntryLists &more)
{
    entryKernels(entries) << entryKernels(more);
    entryInitrds(entries) << entryInitrds(more);
    entryLabels(entries) << entryLabels(more);
    entryOptions(entries) << entryOptions(more);
}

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

BootEntryLists parseSyslinuxText(const QString &text, const MenuReaderEnv &env, const QStringList &visited)
{
    BootEntryLists entries = seededEntries(env);
    int current = 0;
    bool kernelSeen = false;
    const bool followIncludes = !env.archiveFiles.isEmpty();

    for (const QString &line : menuLines(text)) {
        if (followIncludes && matchesWhole(line, "^include\\s{1,}\\S{1,}.cfg$", ci)) {
            const BootEntryLists more = parseSyslinuxIncludeEntry(includePathOf(line, "^include\\s{1,}"), env, visited);
            if (hasEntries(more))
                appendBootEntries(entries, more);
        } else if (followIncludes && matchesWhole(line, "^append\\s{1,}\\S{1,}.cfg$", ci)) {
            const BootEntryLists more = parseSyslinuxIncludeEntry(includePathOf(line, "^append\\s{1,}"), env, visited);
            if (hasEntries(more))
                appendBootEntries(entries, more);
        } else if (found(line, "^menu label\\s{1,}\\S{1,}", ci)) {
            entryLabels(entries)[current] = without(line, "^menu label", ci).trimmed();
        } else if (found(line, "^append\\s{1,}\\S{1,}", ci)) {
            QString options = without(line, "^append", ci).trimmed();
            if (found(options, "initrd=\\S{0,}", ci)) {
                entryInitrds(entries)[current] = firstNonSpaceWord(without(options, ".{0,}initrd=", ci));
                options.remove(QRegExp(QStringLiteral("initrd=\\S{0,}"), ci));
            }
            entryOptions(entries)[current] = adapt(env, options);
        } else if (found(line, "^label\\s{1,}\\S{1,}", ci)) {
            if (kernelSeen)
                current = openEntry(entries, env, syslinuxUntitled);
            entryLabels(entries)[current] = without(line, "^label", ci).trimmed();
            kernelSeen = false;
        } else if (found(line, "^kernel\\s{1,}\\S{1,}", ci)) {
            if (kernelSeen)
                current = openEntry(entries, env, syslinuxUntitled);
            entryKernels(entries)[current] = firstNonSpaceWord(without(line, "^kernel", ci).trimmed());
            kernelSeen = true;
        } else if (found(line, "^initrd\\s{1,}\\S{1,}", ci)) {
            if (entryInitrds(entries).at(current) == env.initrdPath)
                entryInitrds(entries)[current] = firstNonSpaceWord(without(line, "^initrd", ci).trimmed());
        }
    }
    return entries;
}

BootEntryLists parseSyslinuxIncludeEntry(const QString &includePath, const MenuReaderEnv &env,
                                         const QStringList &visited)
{
    return resolveInclude<BootEntryLists>(includePath, env, visited, parseSyslinuxText, hasEntries);
}

QString firstSyslinuxOptionsText(const QString &text, const MenuReaderEnv &env, const QStringList &visited)
{
    const bool followIncludes = !env.archiveFiles.isEmpty();
    for (const QString &line : menuLines(text)) {
        QString included;
        if (followIncludes && matchesWhole(line, "^include\\s{1,}\\S{1,}.cfg$", ci)) {
            included = firstSyslinuxOptionsFromIncludeEntry(includePathOf(line, "^include\\s{1,}"), env, visited);
        } else if (followIncludes && matchesWhole(line, "^append\\s{1,}\\S{1,}.cfg$", ci)) {
            included = firstSyslinuxOptionsFromIncludeEntry(includePathOf(line, "^append\\s{1,}"), env, visited);
        } else if (found(line, "^\\s{0,}append\\s{1,}", ci)) {
            QString options = without(line, "\\s{0,}append\\s{1,}", ci);
            options.remove(QRegExp(QStringLiteral("\\s{0,1}initrd=\\S{0,}"), ci));
            return adapt(env, options);
        } else {
            continue;
        }
        included = included.trimmed();
        if (!included.isEmpty())
            return included;
    }
    return QString();
}

QString firstSyslinuxOptionsFromIncludeEntry(const QString &includePath, const MenuReaderEnv &env,
                                             const QStringList &visited)
{
    return resolveInclude<QString>(
        includePath, env, visited,
        [](const QString &text, const MenuReaderEnv &e, const QStringList &chain) {
            return trimmedOptions(firstSyslinuxOptionsText(text, e, chain));
        },
        [](const QString &options) { return !options.isEmpty(); });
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

BootEntryLists parseGrub2Text(const QString &text, const MenuReaderEnv &env, const QStringList &visited)
{
    if (!env.grubVariables) {
        QMap<QString, QString> variables;
        MenuReaderEnv withVariables = env;
        withVariables.grubVariables = &variables;
        return parseGrub2Text(text, withVariables, visited);
    }
    BootEntryLists entries = seededEntries(env);
    int current = 0;
    bool kernelSeen = false;
    const bool followIncludes = !env.archiveFiles.isEmpty();

    for (QString line : menuLines(text)) {
        if (prepareGrubLine(line, *env.grubVariables))
            continue;
        if (followIncludes && matchesWhole(line, "^configfile\\s{1,}\\S{1,}.cfg$", ci)) {
            const BootEntryLists more = parseGrub2IncludeEntry(includePathOf(line, "^configfile\\s{1,}"), env, visited);
            if (hasEntries(more))
                appendBootEntries(entries, more);
        } else if (followIncludes && matchesWhole(line, "^source\\s{1,}\\S{1,}.cfg$", ci)) {
            const BootEntryLists more = parseGrub2IncludeEntry(includePathOf(line, "^source\\s{1,}"), env, visited);
            if (hasEntries(more))
                appendBootEntries(entries, more);
        } else if (found(line, "^menuentry\\s{1,}\".{1,}\"", ci)) {
            if (kernelSeen)
                current = openEntry(entries, env, grubUntitled);
            QString label = without(line, "menuentry", ci);
            label.remove(QLatin1Char('"'));
            label.remove(QLatin1Char('{'));
            label.remove(QLatin1Char('}'));
            entryLabels(entries)[current] = label.trimmed();
            kernelSeen = false;
        } else if (found(line, "^initrd\\s{1,}\\S{1,}", ci)) {
            entryInitrds(entries)[current] = firstNonSpaceWord(without(line, "^initrd", ci).trimmed());
        } else if (found(line, "^linux\\s{1,}\\S{1,}", ci)) {
            if (kernelSeen)
                current = openEntry(entries, env, grubUntitled);
            if (found(line, "^linux\\s{1,}\\S{1,}\\s{1,}\\S{1,}", ci))
                entryOptions(entries)[current] = grub2LineOptions(line, env);
            entryKernels(entries)[current] = firstNonSpaceWord(without(line, "^linux", ci).trimmed());
            kernelSeen = true;
        }
    }
    return entries;
}

BootEntryLists parseGrub2IncludeEntry(const QString &includePath, const MenuReaderEnv &env,
                                      const QStringList &visited)
{
    return resolveInclude<BootEntryLists>(includePath, env, visited, parseGrub2Text, hasEntries);
}

QString firstGrub2OptionsText(const QString &text, const MenuReaderEnv &env, const QStringList &visited)
{
    if (!env.grubVariables) {
        QMap<QString, QString> variables;
        MenuReaderEnv withVariables = env;
        withVariables.grubVariables = &variables;
        return firstGrub2OptionsText(text, withVariables, visited);
    }
    const bool followIncludes = !env.archiveFiles.isEmpty();
    for (QString line : menuLines(text)) {
        if (prepareGrubLine(line, *env.grubVariables))
            continue;
        QString included;
        if (followIncludes && matchesWhole(line, "^configfile\\s{1,}\\S{1,}.cfg$", ci)) {
            included = firstGrub2OptionsFromIncludeEntry(includePathOf(line, "^configfile\\s{1,}"), env, visited);
        } else if (followIncludes && matchesWhole(line, "^source\\s{1,}\\S{1,}.cfg$", ci)) {
            included = firstGrub2OptionsFromIncludeEntry(includePathOf(line, "^source\\s{1,}"), env, visited);
        } else if (found(line, "^linux\\s{1,}\\S{1,}\\s{1,}\\S{1,}", ci)) {
            return grub2LineOptions(line, env);
        } else {
            continue;
        }
        included = included.trimmed();
        if (!included.isEmpty())
            return included;
    }
    return QString();
}

QString firstGrub2OptionsFromIncludeEntry(const QString &includePath, const MenuReaderEnv &env,
                                          const QStringList &visited)
{
    return resolveInclude<QString>(
        includePath, env, visited,
        [](const QString &text, const MenuReaderEnv &e, const QStringList &chain) {
            return trimmedOptions(firstGrub2OptionsText(text, e, chain));
        },
        [](const QString &options) { return !options.isEmpty(); });
}

// ---- GRUB legacy ----------------------------------------------------------------

BootEntryLists parseGrubLegacyText(const QString &text, const MenuReaderEnv &env)
{
    BootEntryLists entries = seededEntries(env);
    int current = 0;
    bool kernelSeen = false;

    for (const QString &line : menuLines(text)) {
        if (found(line, "^title\\s{1,}\\S{1,}", ci)) {
            if (kernelSeen)
                current = openEntry(entries, env, grubUntitled);
            entryLabels(entries)[current] = without(line, "title", ci).trimmed();
            kernelSeen = false;
        } else if (found(line, "^initrd\\s{1,}\\S{1,}", ci)) {
            entryInitrds(entries)[current] = firstNonSpaceWord(without(line, "^initrd", ci).trimmed());
        } else if (found(line, "^kernel\\s{1,}\\S{1,}", ci)) {
            if (kernelSeen)
                current = openEntry(entries, env, grubUntitled);
            if (found(line, "^kernel\\s{1,}\\S{1,}\\s{1,}\\S{1,}", ci))
                entryOptions(entries)[current] = adapt(env, without(line, "^kernel\\s{1,}\\S{1,}\\s{1,}", ci));
            entryKernels(entries)[current] = firstNonSpaceWord(without(line, "^kernel", ci).trimmed());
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
