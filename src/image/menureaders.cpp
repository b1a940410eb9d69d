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
#include <QVector>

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

const QString grubUntitled = QStringLiteral("Untitled Entry Grub %1");
const QString syslinuxUntitled = QStringLiteral("Untitled Entry Syslinux %1");

// The entries of one menu file while it is read, by the entry rule: a label
// line or a kernel line opens a new entry when a kernel line came since the
// last label line.  Entries that boot no Linux kernel of their own (menu
// navigation, other programs, another menu) are marked and left out at the
// end, so that none boots the default kernel under a label that says
// otherwise.  Entry 0 always remains: marked, it becomes the untouched seed.
class MenuEntries
{
public:
    MenuEntries(const MenuReaderEnv &env, const QString &untitled, bool linuxUnlessSeen)
        : env(env),
          untitled(untitled),
          linuxUnlessSeen(linuxUnlessSeen)
    {
        entries << seed();
        leftOut << !linuxUnlessSeen;
    }

    BootEntry &current() { return entries[index]; }

    void labelLine(const QString &label)
    {
        if (kernelSeen)
            open();
        current().label = label;
        kernelSeen = false;
    }
    // A line that gives the entry what it boots.
    void kernelLine(bool bootsLinux)
    {
        if (kernelSeen)
            open();
        leftOut[index] = !bootsLinux;
        kernelSeen = true;
    }
    // A sub-menu: an entry of its own that boots nothing, whatever came before.
    void subMenuLine(const QString &label)
    {
        open();
        current().label = label;
        leftOut[index] = true;
        kernelSeen = true;
    }
    // Entries of an included file; the current entry stays.
    void append(const BootEntries &included)
    {
        entries << included;
        leftOut.resize(entries.size());
    }

    BootEntries result() const
    {
        BootEntries kept;
        for (int i = 0; i < entries.size(); ++i) {
            if (!leftOut.at(i))
                kept << entries.at(i);
            else if (i == 0)
                kept << seed();
        }
        return kept;
    }

private:
    BootEntry seed() const { return BootEntry{env.kernelPath, env.initrdPath, grubUntitled.arg(0), QString()}; }

    void open()
    {
        index = entries.size();
        entries << BootEntry{env.kernelPath, env.initrdPath, untitled.arg(index), QString()};
        leftOut << !linuxUnlessSeen;
    }

    const MenuReaderEnv &env;
    const QString untitled;
    // Syslinux entries boot the default kernel unless a line says otherwise;
    // GRUB entries boot a Linux kernel only when they have a kernel line.
    const bool linuxUnlessSeen;
    BootEntries entries;
    QVector<bool> leftOut;
    int index = 0;
    bool kernelSeen = false;
};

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
Result resolveInclude(const QString &includePath, const MenuReaderEnv &env, const QStringList &visited, Reader read,
                      Accept accept)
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

// Replaces every match of the pattern by what replacement makes of it
// (taken literally).
template <typename Replacement> QString replaceMatches(const QString &text, QRegExp rx, Replacement replacement)
{
    QString result;
    int from = 0;
    int at;
    while ((at = rx.indexIn(text, from)) != -1 && rx.matchedLength() > 0) {
        result += text.midRef(from, at - from);
        result += replacement(rx);
        from = at + rx.matchedLength();
    }
    result += text.midRef(from);
    return result;
}

// A GRUB variable name: letters, digits and "_".
const QString grubNameChars = QStringLiteral("[A-Za-z0-9_]");

// Lines are not made longer than this by substitution: repeated lines such
// as set a="${a}${a}" would otherwise double a value each time.
const int maxGrubLineLength = 64 * 1024;

// Whether count references of referenceLength characters replaced by value
// keep the line within maxGrubLineLength.
bool substitutionFits(const QString &line, int count, int referenceLength, const QString &value)
{
    return line.size() + qint64(count) * (value.size() - referenceLength) <= maxGrubLineLength;
}

// Substitutes the variables in a line, in the braced form ${name} and the
// plain form $name (the longest run of name characters), name by name in
// the map's order; a variable that is not set expands to the empty text.
void substituteGrubVariables(QString &line, const QMap<QString, QString> &variables)
{
    if (!line.contains(QLatin1Char('$')))
        return;
    const QRegExp nameOnly(grubNameChars + QStringLiteral("{1,}"));
    for (auto it = variables.constBegin(); it != variables.constEnd(); ++it) {
        const QString value = it.value();
        const QString braced = QStringLiteral("${%1}").arg(it.key());
        const int bracedCount = line.count(braced);
        if (bracedCount > 0 && substitutionFits(line, bracedCount, braced.size(), value))
            line.replace(braced, value);
        // Counts every "$name", so it is at most the number of references.
        const QString plain = QLatin1Char('$') + it.key();
        const int plainCount = line.count(plain);
        if (nameOnly.exactMatch(it.key()) && plainCount > 0
            && substitutionFits(line, plainCount, plain.size(), value)) {
            line = replaceMatches(line, QRegExp(QStringLiteral("\\$%1(?!%2)").arg(it.key(), grubNameChars)),
                                  [&value](const QRegExp &) { return value; });
        }
    }
    // What is left names variables that are not set, or came in with a value.
    line = replaceMatches(line, QRegExp(QStringLiteral("\\$(\\{(%1{1,})\\}|(%1{1,}))").arg(grubNameChars)),
                          [&variables](const QRegExp &rx) {
                              const QString name = rx.cap(2).isEmpty() ? rx.cap(3) : rx.cap(2);
                              return variables.contains(name) ? rx.cap(0) : QString();
                          });
    line = line.trimmed();
}

// Substitutes variables and stores "set" assignments.  Returns true when
// the line was an assignment (and is thereby handled).
bool prepareGrubLine(QString &line, QMap<QString, QString> &variables)
{
    substituteGrubVariables(line, variables);
    if (found(line, "^set\\s{1,}\\S{1,}\\s{0,}=\\s{0,}\".{1,}\"", cs)) {
        QRegExp quoted(QStringLiteral("^set\\s{1,}(\\S{1,})\\s{0,}=\\s{0,}\"(.{1,})\""), cs);
        if (quoted.indexIn(line) != -1)
            variables[quoted.cap(1)] = quoted.cap(2);
        return true;
    }
    // An empty value, as a reference to a variable that is not set leaves it.
    QRegExp empty(QStringLiteral("^set\\s{1,}(%1{1,})\\s{0,}=\\s{0,}(\"\"|'')?").arg(grubNameChars), cs);
    if (empty.exactMatch(line)) {
        variables[empty.cap(1)] = QString();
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

}  // namespace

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

namespace {

// Syslinux lines that give an entry something other than a Linux kernel to
// boot: another program, a boot sector, another menu file, the local disk.
const char *const syslinuxOtherKernelLine = "^(com32|comboot|config|localboot|boot|bss|pxe|fdimage)\\s{1,}\\S{1,}";

// A "kernel" file that syslinux does not boot as a Linux kernel, by its
// extension: a module, a COMBOOT program, a boot sector, a PXE program.
bool isOtherSyslinuxKernel(const QString &kernel)
{
    static const QStringList extensions = {QStringLiteral(".c32"), QStringLiteral(".com"), QStringLiteral(".cbt"),
                                           QStringLiteral(".bs"),  QStringLiteral(".bss"), QStringLiteral(".0")};
    for (const QString &extension : extensions) {
        if (kernel.endsWith(extension, ci))
            return true;
    }
    return false;
}

}  // namespace

BootEntries parseSyslinuxText(const QString &text, const MenuReaderEnv &env, const QStringList &visited)
{
    MenuEntries entries(env, syslinuxUntitled, true);

    for (const QString &line : menuLines(text)) {
        QString included;
        if (includeLine(line, syslinuxIncludeKeywords, env, &included)) {
            entries.append(parseSyslinuxIncludeEntry(included, env, visited));
        } else if (found(line, "^menu label\\s{1,}\\S{1,}", ci)) {
            entries.current().label = without(line, "^menu label", ci).trimmed();
        } else if (found(line, "^append\\s{1,}\\S{1,}", ci)) {
            QString options = without(line, "^append", ci).trimmed();
            if (found(options, "initrd=\\S{0,}", ci)) {
                entries.current().initrd = firstNonSpaceWord(without(options, ".{0,}initrd=", ci));
                options.remove(QRegExp(QStringLiteral("initrd=\\S{0,}"), ci));
            }
            entries.current().options = adapt(env, options);
        } else if (found(line, "^label\\s{1,}\\S{1,}", ci)) {
            entries.labelLine(without(line, "^label", ci).trimmed());
        } else if (found(line, "^(kernel|linux)\\s{1,}\\S{1,}", ci)) {
            // "linux" names a Linux kernel whatever its name; "kernel" by
            // the file's extension.
            const QString kernel = firstNonSpaceWord(without(line, "^(kernel|linux)", ci).trimmed());
            entries.kernelLine(found(line, "^linux", ci) || !isOtherSyslinuxKernel(kernel));
            entries.current().kernel = kernel;
        } else if (found(line, syslinuxOtherKernelLine, ci) || found(line, "^menu\\s{1,}(exit|goto)\\b", ci)) {
            entries.kernelLine(false);
        } else if (found(line, "^menu\\s{1,}begin\\b", ci)) {
            // A sub-menu: its "menu label" names the sub-menu, not the entry before it.
            entries.subMenuLine(without(line, "^menu\\s{1,}begin", ci).trimmed());
        } else if (found(line, "^initrd\\s{1,}\\S{1,}", ci)) {
            if (entries.current().initrd == env.initrdPath)
                entries.current().initrd = firstNonSpaceWord(without(line, "^initrd", ci).trimmed());
        }
    }
    return entries.result();
}

BootEntries parseSyslinuxIncludeEntry(const QString &includePath, const MenuReaderEnv &env, const QStringList &visited)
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

}  // namespace

namespace {

// The title of a "menuentry" line: the text between its first pair of
// double quotes, with backslash escapes undone.  Options after it
// ("--class", "--hotkey" and so on) are not part of it.
QString menuEntryTitle(const QString &line)
{
    const int open = line.indexOf(QLatin1Char('"'));
    QString title;
    for (int i = open + 1; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('"'))
            break;
        if (c == QLatin1Char('\\') && i + 1 < line.size())
            title += line.at(++i);
        else
            title += c;
    }
    return title.trimmed();
}

}  // namespace

BootEntries parseGrub2Text(const QString &text, const MenuReaderEnv &env, const QStringList &visited)
{
    if (!env.grubVariables)
        return withVariables(text, env, visited, parseGrub2Text);
    MenuEntries entries(env, grubUntitled, false);

    for (QString line : menuLines(text)) {
        if (prepareGrubLine(line, *env.grubVariables))
            continue;
        QString included;
        if (includeLine(line, grubIncludeKeywords, env, &included)) {
            entries.append(parseGrub2IncludeEntry(included, env, visited));
        } else if (found(line, "^menuentry\\s{1,}\".{1,}\"", ci)) {
            entries.labelLine(menuEntryTitle(line));
        } else if (found(line, "^initrd\\s{1,}\\S{1,}", ci)) {
            entries.current().initrd = firstNonSpaceWord(without(line, "^initrd", ci).trimmed());
        } else if (found(line, "^linux\\s{1,}\\S{1,}", ci)) {
            entries.kernelLine(true);
            if (found(line, "^linux\\s{1,}\\S{1,}\\s{1,}\\S{1,}", ci))
                entries.current().options = grub2LineOptions(line, env);
            entries.current().kernel = firstNonSpaceWord(without(line, "^linux", ci).trimmed());
        }
    }
    return entries.result();
}

BootEntries parseGrub2IncludeEntry(const QString &includePath, const MenuReaderEnv &env, const QStringList &visited)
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
    // As in GRUB 2, an entry without a kernel line ("chainloader",
    // "configfile", "reboot") boots no Linux kernel.
    MenuEntries entries(env, grubUntitled, false);

    for (const QString &line : menuLines(text)) {
        if (found(line, "^title\\s{1,}\\S{1,}", ci)) {
            entries.labelLine(without(line, "title", ci).trimmed());
        } else if (found(line, "^initrd\\s{1,}\\S{1,}", ci)) {
            entries.current().initrd = firstNonSpaceWord(without(line, "^initrd", ci).trimmed());
        } else if (found(line, "^kernel\\s{1,}\\S{1,}", ci)) {
            entries.kernelLine(true);
            if (found(line, "^kernel\\s{1,}\\S{1,}\\s{1,}\\S{1,}", ci))
                entries.current().options = adapt(env, without(line, "^kernel\\s{1,}\\S{1,}\\s{1,}", ci));
            entries.current().kernel = firstNonSpaceWord(without(line, "^kernel", ci).trimmed());
        }
    }
    return entries.result();
}

QString firstGrubLegacyOptionsText(const QString &text, const MenuReaderEnv &env)
{
    for (const QString &line : menuLines(text)) {
        if (found(line, "^kernel\\s{1,}\\S{1,}\\s{1,}\\S{1,}", ci))
            return adapt(env, without(line, "^kernel\\s{1,}\\S{1,}\\s{1,}", ci));
    }
    return QString();
}
