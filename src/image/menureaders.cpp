// Readers of the boot menus found in disk images.
//
// Menus are read line by line; each family knows a few keywords and ignores
// every other line.  Included menu files are looked up in the image's file
// list and read through the environment's readEntry callback.
#include "image/menureaders.h"
#include "system/processend.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QVector>

#include <set>

namespace {

// Keywords of menus compare without regard to case; a few are exact.
const Qt::CaseSensitivity anyCase = Qt::CaseInsensitive;
const Qt::CaseSensitivity exactCase = Qt::CaseSensitive;

// Menus are read with plain comparisons instead of regular expressions, so
// that reading takes time in proportion to the menu's size.  They give the
// results of the patterns written in the comments: "\s" is a blank
// (QChar::isSpace), "\S" any other character, and letters compare without
// regard to case by their lower-case forms, as QRegExp compares them.

bool sameChar(QChar c, char k, Qt::CaseSensitivity sensitivity)
{
    const ushort u = c.unicode();
    const ushort wanted = ushort(uchar(k));
    if (u == wanted || sensitivity == exactCase)
        return u == wanted;
    auto lower = [](ushort a) { return a >= 'A' && a <= 'Z' ? ushort(a + ('a' - 'A')) : a; };
    if (u < 128)
        return lower(u) == lower(wanted);
    return c.toLower() == QChar(wanted).toLower();
}

// The keyword stands at position at of the text.
bool keywordAt(const QString &text, int at, const char *keyword, Qt::CaseSensitivity sensitivity)
{
    const int n = int(qstrlen(keyword));
    if (at < 0 || at + n > text.size())
        return false;
    for (int i = 0; i < n; ++i) {
        if (!sameChar(text.at(at + i), keyword[i], sensitivity))
            return false;
    }
    return true;
}

int keywordIndex(const QString &text, const char *keyword, int from, Qt::CaseSensitivity sensitivity)
{
    const int last = text.size() - int(qstrlen(keyword));
    for (int i = qMax(from, 0); i <= last; ++i) {
        if (keywordAt(text, i, keyword, sensitivity))
            return i;
    }
    return -1;
}

int lastKeywordIndex(const QString &text, const char *keyword, Qt::CaseSensitivity sensitivity)
{
    for (int i = text.size() - int(qstrlen(keyword)); i >= 0; --i) {
        if (keywordAt(text, i, keyword, sensitivity))
            return i;
    }
    return -1;
}

// The first non-blank at or after from (the text's size when none).
int blanksEnd(const QString &text, int from)
{
    int i = from;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    return i;
}

// The first blank at or after from (the text's size when none).
int wordEnd(const QString &text, int from)
{
    int i = from;
    while (i < text.size() && !text.at(i).isSpace())
        ++i;
    return i;
}

// "^KEYWORD\s{1,}\S{1,}" is found: the position where the word after the
// keyword's blanks begins, or -1.
int keywordAndWord(const QString &line, const char *keyword, Qt::CaseSensitivity sensitivity)
{
    if (!keywordAt(line, 0, keyword, sensitivity))
        return -1;
    const int n = int(qstrlen(keyword));
    const int word = blanksEnd(line, n);
    return word > n && word < line.size() ? word : -1;
}

// "^KEYWORD\s{1,}\S{1,}\s{1,}\S{1,}" is found: the position where the
// second word begins (what "^KEYWORD\s{1,}\S{1,}\s{1,}" leaves), or -1.
int keywordAndTwoWords(const QString &line, const char *keyword, Qt::CaseSensitivity sensitivity)
{
    const int first = keywordAndWord(line, keyword, sensitivity);
    if (first < 0)
        return -1;
    const int end = wordEnd(line, first);
    const int second = blanksEnd(line, end);
    return second > end && second < line.size() ? second : -1;
}

// A word character of "\b": a letter, digit, mark or "_".
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('_');
}

// "^menu\s{1,}WORD\b" is found: the position after WORD, or -1.
int menuCommand(const QString &line, const char *word)
{
    if (!keywordAt(line, 0, "menu", anyCase))
        return -1;
    const int at = blanksEnd(line, 4);
    const int end = at + int(qstrlen(word));
    if (at == 4 || !keywordAt(line, at, word, anyCase) || (end < line.size() && isWordChar(line.at(end))))
        return -1;
    return end;
}

// The first run of non-blank characters ("" when there is none).
QString firstWord(const QString &text)
{
    const int start = blanksEnd(text, 0);
    return text.mid(start, wordEnd(text, start) - start);
}

// The text without every match of "initrd=\S{0,}", or with blankBefore of
// "\s{0,1}initrd=\S{0,}".
QString withoutInitrdWords(const QString &text, Qt::CaseSensitivity sensitivity, bool blankBefore)
{
    QString result;
    int from = 0;
    int at;
    while ((at = keywordIndex(text, "initrd=", from, sensitivity)) >= 0) {
        int start = at;
        if (blankBefore && at - 1 >= from && text.at(at - 1).isSpace())
            start = at - 1;
        result += text.midRef(from, start - from);
        from = wordEnd(text, at + 7);
    }
    if (from == 0)
        return text;
    result += text.midRef(from);
    return result;
}

// The text without every match of "\s{0,}append\s{1,}".
QString withoutAppendWords(const QString &text)
{
    QString result;
    int from = 0;
    for (int at = keywordIndex(text, "append", 0, anyCase); at >= 0;
         at = keywordIndex(text, "append", at + 1, anyCase)) {
        if (at + 6 >= text.size() || !text.at(at + 6).isSpace())
            continue;
        int start = at;
        while (start > from && text.at(start - 1).isSpace())
            --start;
        result += text.midRef(from, start - from);
        from = blanksEnd(text, at + 6);
        at = from - 1;
    }
    result += text.midRef(from);
    return result;
}

// The text without every occurrence of the word (compared without case).
QString withoutEvery(const QString &text, const char *word)
{
    QString result;
    int from = 0;
    int at;
    while ((at = keywordIndex(text, word, from, anyCase)) >= 0) {
        result += text.midRef(from, at - from);
        from = at + int(qstrlen(word));
    }
    result += text.midRef(from);
    return result;
}

// A menu text line by line, each line trimmed and cut before its first "#".
// A signal that asks the program to end is acted on between lines.
class MenuLineReader
{
public:
    explicit MenuLineReader(const QString &text)
        : text(text)
    {
    }

    bool next(QString *line)
    {
        if (at >= text.size())
            return false;
        endOnPendingSignal();
        int end = text.indexOf(QLatin1Char('\n'), at);
        if (end < 0)
            end = text.size();
        *line = text.mid(at, end - at).trimmed();
        at = end + 1;
        const int hash = line->indexOf(QLatin1Char('#'));
        if (hash >= 0)
            *line = line->left(hash).trimmed();
        return true;
    }

private:
    const QString &text;
    int at = 0;
};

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
const char *const syslinuxIncludeKeywords[] = {"include", "append"};
const char *const grubIncludeKeywords[] = {"configfile", "source"};

// When the line is an include line (it matches "^KEYWORD\s{1,}\S{1,}.cfg$"
// whole: a keyword and one path that ends in "cfg"), the path it names in
// native separators.  Menus read without an image include nothing.
bool includeLine(const QString &line, const char *const (&keywords)[2], const MenuReaderEnv &env, QString *path)
{
    if (env.archiveFiles.isEmpty())
        return false;
    for (const char *keyword : keywords) {
        if (!keywordAt(line, 0, keyword, anyCase))
            continue;
        const int n = int(qstrlen(keyword));
        const int named = blanksEnd(line, n);
        const int size = line.size();
        if (named == n || size - named < 5 || !keywordAt(line, size - 3, "cfg", anyCase)
            || wordEnd(line, named) < size - 4)
            continue;
        *path = QDir::toNativeSeparators(line.mid(named)).trimmed();
        return true;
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
    if (*env.includeReads >= maxIncludeReads)
        return Result();
    // The candidates of a path are looked up in the file list once.
    IncludeCandidateCache &cache = *env.includeCandidates;
    if (cache.archiveFiles != env.archiveFiles) {
        cache.archiveFiles = env.archiveFiles;
        cache.candidates.clear();
    }
    auto known = cache.candidates.constFind(includePath);
    if (known == cache.candidates.constEnd())
        known = cache.candidates.insert(includePath, includeCandidates(includePath, env.archiveFiles));
    const QStringList candidates = *known;
    for (const QString &candidate : candidates) {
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

// A GRUB variable name: letters, digits and "_" ("[A-Za-z0-9_]").
bool isNameChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
}

bool isName(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (!isNameChar(c))
            return false;
    }
    return true;
}

int nameEnd(const QString &text, int from)
{
    int i = from;
    while (i < text.size() && isNameChar(text.at(i)))
        ++i;
    return i;
}

// Lines are not made longer than this by substitution: repeated lines such
// as set a="${a}${a}" would otherwise double a value each time.
const int maxGrubLineLength = 64 * 1024;

// Whether count references of referenceLength characters replaced by value
// keep the line within maxGrubLineLength.
bool substitutionFits(const QString &line, int count, int referenceLength, const QString &value)
{
    return line.size() + qint64(count) * (value.size() - referenceLength) <= maxGrubLineLength;
}

// The set variables that the line refers to, as ${name} (a name may hold
// "}" itself) or as $name (the longest run of name characters).
std::set<QString> referencedVariables(const QString &line, const QMap<QString, QString> &variables)
{
    std::set<QString> names;
    for (int at = line.indexOf(QLatin1Char('$')); at >= 0; at = line.indexOf(QLatin1Char('$'), at + 1)) {
        if (at + 1 < line.size() && line.at(at + 1) == QLatin1Char('{')) {
            for (int close = line.indexOf(QLatin1Char('}'), at + 2); close >= 0;
                 close = line.indexOf(QLatin1Char('}'), close + 1)) {
                const QString name = line.mid(at + 2, close - at - 2);
                if (variables.contains(name))
                    names.insert(name);
                // Only a name that goes on past this "}" can end at a later one.
                const QString longer = name + QLatin1Char('}');
                const auto next = variables.lowerBound(longer);
                if (next == variables.constEnd() || !next.key().startsWith(longer))
                    break;
            }
        } else {
            const int end = nameEnd(line, at + 1);
            if (end > at + 1) {
                const QString name = line.mid(at + 1, end - at - 1);
                if (variables.contains(name))
                    names.insert(name);
            }
        }
    }
    return names;
}

// Replaces every "$name" that no name character follows by the value.
QString replacePlainReferences(const QString &line, const QString &name, const QString &value)
{
    const QString plain = QLatin1Char('$') + name;
    QString result;
    int copied = 0;
    int from = 0;
    int at;
    while ((at = line.indexOf(plain, from)) >= 0) {
        const int end = at + plain.size();
        if (end < line.size() && isNameChar(line.at(end))) {
            from = at + 1;
            continue;
        }
        result += line.midRef(copied, at - copied);
        result += value;
        copied = from = end;
    }
    if (copied == 0)
        return line;
    result += line.midRef(copied);
    return result;
}

// Substitutes the variables in a line, in the braced form ${name} and the
// plain form $name (the longest run of name characters), name by name in
// the map's order; a variable that is not set expands to the empty text.
// Only the names the line refers to are visited: a value put in may refer
// to names that come later in the order.
void substituteGrubVariables(QString &line, const QMap<QString, QString> &variables)
{
    if (!line.contains(QLatin1Char('$')))
        return;
    std::set<QString> names = referencedVariables(line, variables);
    QString last;
    bool started = false;
    for (;;) {
        const auto next = started ? names.upper_bound(last) : names.begin();
        if (next == names.end())
            break;
        last = *next;
        started = true;
        const QString value = variables.value(last);
        bool changed = false;
        const QString braced = QStringLiteral("${") + last + QLatin1Char('}');
        const int bracedCount = line.count(braced);
        if (bracedCount > 0 && substitutionFits(line, bracedCount, braced.size(), value)) {
            line.replace(braced, value);
            changed = true;
        }
        // Counts every "$name", so it is at most the number of references.
        const int plainCount = line.count(QLatin1Char('$') + last);
        if (isName(last) && plainCount > 0 && substitutionFits(line, plainCount, last.size() + 1, value)) {
            line = replacePlainReferences(line, last, value);
            changed = true;
        }
        if (changed)
            names = referencedVariables(line, variables);
    }
    // What is left names variables that are not set, or came in with a
    // value: "$" followed by "{name}" or by name characters.
    QString result;
    int copied = 0;
    for (int at = line.indexOf(QLatin1Char('$')); at >= 0;) {
        int end = -1;
        QString name;
        if (at + 1 < line.size() && line.at(at + 1) == QLatin1Char('{')) {
            const int close = nameEnd(line, at + 2);
            if (close > at + 2 && close < line.size() && line.at(close) == QLatin1Char('}')) {
                name = line.mid(at + 2, close - at - 2);
                end = close + 1;
            }
        } else {
            const int stop = nameEnd(line, at + 1);
            if (stop > at + 1) {
                name = line.mid(at + 1, stop - at - 1);
                end = stop;
            }
        }
        if (end < 0) {
            at = line.indexOf(QLatin1Char('$'), at + 1);
            continue;
        }
        result += line.midRef(copied, at - copied);
        if (variables.contains(name))
            result += line.midRef(at, end - at);
        copied = end;
        at = line.indexOf(QLatin1Char('$'), end);
    }
    result += line.midRef(copied);
    line = result.trimmed();
}

// The three forms of a "set" line; t is where the text after "set" and its
// blanks begins.  The name is a run of non-blanks, as long as the rest still
// fits; eq is then where its "=" stands.
template <typename Rest> bool assignment(const QString &line, int t, QString *name, Rest rest)
{
    const int run = wordEnd(line, t);
    for (int e = run; e > t; --e) {
        int eq = e;
        if (e == run)
            eq = blanksEnd(line, e);
        if (eq >= line.size() || line.at(eq) != QLatin1Char('='))
            continue;
        if (rest(eq)) {
            *name = line.mid(t, e - t);
            return true;
        }
    }
    return false;
}

// Substitutes variables and stores "set" assignments.  Returns true when
// the line was an assignment (and is thereby handled).
bool prepareGrubLine(QString &line, QMap<QString, QString> &variables)
{
    substituteGrubVariables(line, variables);
    // Every form begins with "set" in lower case and blanks.
    if (!keywordAt(line, 0, "set", exactCase))
        return false;
    const int t = blanksEnd(line, 3);
    if (t == 3)
        return false;
    QString name;
    QString value;
    // ^set\s{1,}(\S{1,})\s{0,}=\s{0,}"(.{1,})": the value runs to the
    // line's last double quote.
    const int lastQuote = line.lastIndexOf(QLatin1Char('"'));
    if (assignment(line, t, &name, [&](int eq) {
            const int open = blanksEnd(line, eq + 1);
            if (open >= line.size() || line.at(open) != QLatin1Char('"') || lastQuote < open + 2)
                return false;
            value = line.mid(open + 1, lastQuote - open - 1);
            return true;
        })) {
        variables[name] = value;
        return true;
    }
    // An empty value, as a reference to a variable that is not set leaves
    // it: ^set\s{1,}([A-Za-z0-9_]{1,})\s{0,}=\s{0,}(""|'')? matches whole.
    const int end = nameEnd(line, t);
    if (end > t) {
        const int eq = blanksEnd(line, end);
        if (eq < line.size() && line.at(eq) == QLatin1Char('=')) {
            const QStringRef rest = line.midRef(blanksEnd(line, eq + 1));
            if (rest.isEmpty() || rest == QLatin1String("\"\"") || rest == QLatin1String("''")) {
                variables[line.mid(t, end - t)] = QString();
                return true;
            }
        }
    }
    // ^set\s{1,}(\S{1,})\s{0,}=\s{0,}(\S{1,})
    if (assignment(line, t, &name, [&](int eq) {
            const int at = blanksEnd(line, eq + 1);
            if (at >= line.size())
                return false;
            value = line.mid(at, wordEnd(line, at) - at);
            return true;
        })) {
        variables[name] = value;
        return true;
    }
    return false;
}

// Options of a GRUB 2 "linux" line that has options; at is where they begin.
QString grub2LineOptions(const QString &line, int at, const MenuReaderEnv &env)
{
    return withoutInitrdWords(adapt(env, line.mid(at)), exactCase, false).trimmed();
}

}  // namespace

QStringList menuLines(const QString &text)
{
    QStringList lines;
    MenuLineReader reader(text);
    QString line;
    while (reader.next(&line))
        lines << line;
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
        if (form.compare(path, anyCase) == 0)
            candidates << name;
    }
    if (candidates.isEmpty()) {
        for (const QString &name : archiveFiles) {
            if (name.contains(path, anyCase))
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
// ("^(com32|comboot|config|localboot|boot|bss|pxe|fdimage)\s{1,}\S{1,}")
bool isOtherSyslinuxKernelLine(const QString &line)
{
    static const char *const keywords[] = {"com32", "comboot", "config", "localboot", "boot", "bss", "pxe", "fdimage"};
    for (const char *keyword : keywords) {
        if (keywordAndWord(line, keyword, anyCase) >= 0)
            return true;
    }
    return false;
}

// A "kernel" file that syslinux does not boot as a Linux kernel, by its
// extension: a module, a COMBOOT program, a boot sector, a PXE program.
bool isOtherSyslinuxKernel(const QString &kernel)
{
    static const QStringList extensions = {QStringLiteral(".c32"), QStringLiteral(".com"), QStringLiteral(".cbt"),
                                           QStringLiteral(".bs"),  QStringLiteral(".bss"), QStringLiteral(".0")};
    for (const QString &extension : extensions) {
        if (kernel.endsWith(extension, anyCase))
            return true;
    }
    return false;
}

}  // namespace

BootEntries parseSyslinuxText(const QString &text, const MenuReaderEnv &env, const QStringList &visited)
{
    MenuEntries entries(env, syslinuxUntitled, true);

    MenuLineReader lines(text);
    QString line;
    while (lines.next(&line)) {
        QString included;
        int at;
        if (includeLine(line, syslinuxIncludeKeywords, env, &included)) {
            entries.append(parseSyslinuxIncludeEntry(included, env, visited));
        } else if (keywordAndWord(line, "menu label", anyCase) >= 0) {
            entries.current().label = line.mid(10).trimmed();
        } else if (keywordAndWord(line, "append", anyCase) >= 0) {
            QString options = line.mid(6).trimmed();
            // The initrd named after the last "initrd=".
            const int last = lastKeywordIndex(options, "initrd=", anyCase);
            if (last >= 0) {
                entries.current().initrd = firstWord(options.mid(last + 7));
                options = withoutInitrdWords(options, anyCase, false);
            }
            entries.current().options = adapt(env, options);
        } else if (keywordAndWord(line, "label", anyCase) >= 0) {
            entries.labelLine(line.mid(5).trimmed());
        } else if (keywordAndWord(line, "kernel", anyCase) >= 0 || keywordAndWord(line, "linux", anyCase) >= 0) {
            // "linux" names a Linux kernel whatever its name; "kernel" by
            // the file's extension.
            const bool linuxLine = keywordAt(line, 0, "linux", anyCase);
            const QString kernel = firstWord(line.mid(linuxLine ? 5 : 6).trimmed());
            entries.kernelLine(linuxLine || !isOtherSyslinuxKernel(kernel));
            entries.current().kernel = kernel;
        } else if (isOtherSyslinuxKernelLine(line) || menuCommand(line, "exit") >= 0
                   || menuCommand(line, "goto") >= 0) {
            entries.kernelLine(false);
        } else if ((at = menuCommand(line, "begin")) >= 0) {
            // A sub-menu: its "menu label" names the sub-menu, not the entry before it.
            entries.subMenuLine(line.mid(at).trimmed());
        } else if (keywordAndWord(line, "initrd", anyCase) >= 0) {
            if (entries.current().initrd == env.initrdPath)
                entries.current().initrd = firstWord(line.mid(6).trimmed());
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
    MenuLineReader lines(text);
    QString line;
    while (lines.next(&line)) {
        QString included;
        const int start = blanksEnd(line, 0);
        if (includeLine(line, syslinuxIncludeKeywords, env, &included)) {
            const QString options = firstSyslinuxOptionsFromIncludeEntry(included, env, visited).trimmed();
            if (!options.isEmpty())
                return options;
        } else if (keywordAt(line, start, "append", anyCase) && start + 6 < line.size()
                   && line.at(start + 6).isSpace()) {
            // "^\s{0,}append\s{1,}": every "\s{0,}append\s{1,}" and every
            // "\s{0,1}initrd=\S{0,}" go.
            return adapt(env, withoutInitrdWords(withoutAppendWords(line), anyCase, true));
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

namespace {

// The lines of a GRUB 2 menu that its readers act on: each has its variables
// substituted (prepareGrubLine), and the lines that only set one are read
// into the variables and passed over.
class GrubLineReader
{
public:
    GrubLineReader(const QString &text, QMap<QString, QString> &variables)
        : lines(text),
          variables(variables)
    {
    }

    bool next(QString *line)
    {
        while (lines.next(line)) {
            if (!prepareGrubLine(*line, variables))
                return true;
        }
        return false;
    }

private:
    MenuLineReader lines;
    QMap<QString, QString> &variables;
};

}  // namespace

void readGrubVariablesText(const QString &text, QMap<QString, QString> &variables)
{
    GrubLineReader lines(text, variables);
    QString line;
    while (lines.next(&line)) {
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
// "^menuentry\s{1,}\".{1,}\"" is found.
bool isMenuEntryLine(const QString &line)
{
    const int open = keywordAndWord(line, "menuentry", anyCase);
    return open >= 0 && line.at(open) == QLatin1Char('"') && line.lastIndexOf(QLatin1Char('"')) >= open + 2;
}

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

    GrubLineReader lines(text, *env.grubVariables);
    QString line;
    while (lines.next(&line)) {
        QString included;
        if (includeLine(line, grubIncludeKeywords, env, &included)) {
            entries.append(parseGrub2IncludeEntry(included, env, visited));
        } else if (isMenuEntryLine(line)) {
            entries.labelLine(menuEntryTitle(line));
        } else if (keywordAndWord(line, "initrd", anyCase) >= 0) {
            entries.current().initrd = firstWord(line.mid(6).trimmed());
        } else if (keywordAndWord(line, "linux", anyCase) >= 0) {
            entries.kernelLine(true);
            const int options = keywordAndTwoWords(line, "linux", anyCase);
            if (options >= 0)
                entries.current().options = grub2LineOptions(line, options, env);
            entries.current().kernel = firstWord(line.mid(5).trimmed());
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
    GrubLineReader lines(text, *env.grubVariables);
    QString line;
    while (lines.next(&line)) {
        QString included;
        const int options = keywordAndTwoWords(line, "linux", anyCase);
        if (includeLine(line, grubIncludeKeywords, env, &included)) {
            const QString found = firstGrub2OptionsFromIncludeEntry(included, env, visited).trimmed();
            if (!found.isEmpty())
                return found;
        } else if (options >= 0) {
            return grub2LineOptions(line, options, env);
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

    MenuLineReader lines(text);
    QString line;
    while (lines.next(&line)) {
        if (keywordAndWord(line, "title", anyCase) >= 0) {
            // Every "title", also inside the title text.
            entries.labelLine(withoutEvery(line, "title").trimmed());
        } else if (keywordAndWord(line, "initrd", anyCase) >= 0) {
            entries.current().initrd = firstWord(line.mid(6).trimmed());
        } else if (keywordAndWord(line, "kernel", anyCase) >= 0) {
            entries.kernelLine(true);
            const int options = keywordAndTwoWords(line, "kernel", anyCase);
            if (options >= 0)
                entries.current().options = adapt(env, line.mid(options));
            entries.current().kernel = firstWord(line.mid(6).trimmed());
        }
    }
    return entries.result();
}

QString firstGrubLegacyOptionsText(const QString &text, const MenuReaderEnv &env)
{
    MenuLineReader lines(text);
    QString line;
    while (lines.next(&line)) {
        const int options = keywordAndTwoWords(line, "kernel", anyCase);
        if (options >= 0)
            return adapt(env, line.mid(options));
    }
    return QString();
}
