// Fuzz target: texts of an image (labels, kernel options, paths) written into
// GRUB 2 menu entries.  The written text is read back the way GRUB's own
// lexer reads it: a label escaped for a double-quoted title comes back
// unchanged and ends the string only where the program ends it; every quoted
// word comes back as one word, with nothing GRUB would expand or act on.
// The input's parts are the label, the options and the kernel path.
#include "bootloader/grub.h"
#include "fuzzsupport.h"

#include <QFile>

namespace {

// What is left of a text in one line of a menu: GRUB reads no line break
// and no NUL character inside a line.
QString oneLineText(QString t)
{
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.remove(QChar(0));
    return t;
}

// The inside of a GRUB double-quoted string: "\\", "\"" and "\$" are
// escapes, "$" would start a variable, a bare quote ends the string.
void checkTitle(const QString &escaped, const QString &title)
{
    QString read;
    for (int i = 0; i < escaped.size(); ++i) {
        const QChar c = escaped.at(i);
        FUZZ_CHECK(c != QLatin1Char('"') && c != QLatin1Char('$') && c != QLatin1Char('\n') && c != QChar(0), escaped);
        if (c == QLatin1Char('\\')) {
            FUZZ_CHECK(i + 1 < escaped.size(), escaped);
            const QChar n = escaped.at(i + 1);
            FUZZ_CHECK(n == QLatin1Char('\\') || n == QLatin1Char('"') || n == QLatin1Char('$'), escaped);
            read += n;
            ++i;
            continue;
        }
        read += c;
    }
    FUZZ_CHECK(read == oneLineText(title), title);
}

// Words of a GRUB command line as its lexer splits them; false when the text
// holds anything unquoted that GRUB treats specially.
bool grubWords(const QString &text, QStringList *words)
{
    static const QString plain =
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_./:=,+@%^~-");
    QString word;
    bool inWord = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char(' ')) {
            if (inWord)
                words->append(word);
            word.clear();
            inWord = false;
        } else if (c == QLatin1Char('\'')) {
            const int end = text.indexOf(QLatin1Char('\''), i + 1);
            if (end < 0 || text.midRef(i, end - i).contains(QChar(0)))
                return false;
            word += text.mid(i + 1, end - i - 1);
            inWord = true;
            i = end;
        } else if (c == QLatin1Char('\\')) {
            if (i + 1 >= text.size())
                return false;
            word += text.at(i + 1);
            inWord = true;
            ++i;
        } else if (plain.contains(c)) {
            word += c;
            inWord = true;
        } else {
            return false;
        }
    }
    if (inWord)
        words->append(word);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QList<QPair<QString, QString>> parts = inputParts(inputText(data, size), QStringLiteral("label"));
    const QString label = parts.at(0).second;
    const QString options = parts.value(1).second;
    const QString path = parts.value(2).second;

    checkTitle(grubEscapeTitle(label), label);

    const QString word = oneLineText(path);
    QStringList read;
    FUZZ_CHECK(grubWords(grubQuoteWord(word), &read), word);
    if (!word.isEmpty())
        FUZZ_CHECK(read == QStringList{word}, word);

    read.clear();
    FUZZ_CHECK(grubWords(grubQuoteWords(options), &read), options);
    const QStringList expected = oneLineText(options).split(QRegExp(QStringLiteral("[ \\t]+")), Qt::SkipEmptyParts);
    FUZZ_CHECK(read == expected, options);

    // A whole appended block: two entries of five lines each (four for an
    // entry without an initrd, which has no initrd line).
    GrubEntrySet e;
    e.rootName = QStringLiteral("(hd0,1)");
    e.kernelKeyword = QStringLiteral("kernel");
    e.kernelPath = QStringLiteral("/kvlkern");
    e.kernelOptions = options;
    e.initrdKeyword = QStringLiteral("initrd");
    e.initrdPath = QStringLiteral("/kvlinit");
    e.labels = QStringList{label};
    e.kernels = QStringList{path};
    e.initrds = QStringList{path};
    e.options = QStringList{options};
    const QString text = grub2EntriesText(e);
    const QStringList lines = text.split(QLatin1Char('\n'));
    const int initrdLine = path.isEmpty() ? 0 : 1;
    FUZZ_CHECK(lines.size() == 2 + 1 + 5 + 1 + 4 + initrdLine + 1, text);
    FUZZ_CHECK(text.count(QStringLiteral("\nmenuentry ")) == 2, text);
    FUZZ_CHECK(!text.contains(QChar(0)), text);
    const QString legacy = grubLegacyEntriesText(e);
    FUZZ_CHECK(!legacy.contains(QChar(0)), legacy);
    FUZZ_CHECK(legacy.count(QLatin1Char('\n')) == 3 + 5 + 5 + initrdLine, legacy);

    // run-target hands a sample of the corpus to grub-script-check: with
    // KVL_GRUB_MENU_DIR set, every block goes to a file of its own there.
    static const QByteArray menuDir = qgetenv("KVL_GRUB_MENU_DIR");
    if (!menuDir.isEmpty()) {
        static int written = 0;
        QFile out(QString::fromLocal8Bit(menuDir) + QStringLiteral("/%1.cfg").arg(++written));
        if (out.open(QIODevice::WriteOnly))
            out.write(text.toUtf8());
    }
    return 0;
}
