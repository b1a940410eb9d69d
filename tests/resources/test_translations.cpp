// The carried translations: finished where they must be and untouched where
// they must stay empty, texts that fit their source and the form (placeholders,
// markup, mnemonics, shortcuts), accepted by lrelease, and held by the built
// resources.
#include <QtTest>
#include <QKeySequence>
#include <QProcess>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>

#include "testsupport.h"

namespace {

QString translationsDir()
{
    return QStringLiteral(KVL_SOURCE_DIR "/resources/translations");
}

// Builds the path of one language's file, so the tag "ar" gives
// ".../resources/translations/korvalinth_ar.ts". everyLanguageIsCarried() expects the same name
// pattern.
QString tsPath(const QString &tag)
{
    return QStringLiteral("%1/korvalinth_%2.ts").arg(translationsDir(), tag);
}

// One message element of a .ts file, as readTs() fills it.
struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation;
    bool unfinished = false;
    // Needs both a finished state and a text. An unfinished message that already holds words
    // counts as untranslated, and so does a finished but empty one.
    bool translated() const { return !unfinished && !translation.isEmpty(); }
    QString where() const { return QStringLiteral("[%1] \"%2\"").arg(context, source); }
};

// Streams through the file, remembering the context named last and adding a message at each
// closing tag. Irregular messages are noted in *error without stopping, so the caller gets both
// the notes and what was read. Notes are appended, so *error should be empty at the start. A file
// that cannot be opened gives an empty list.
QVector<Message> readTs(const QString &path, QString *error)
{
    QVector<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            // The name belongs to the context, which precedes its messages. The inMessage guard
            // keeps a name element inside a message from replacing it.
            if (name == QLatin1String("name") && !inMessage) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // A plural message keeps its forms in child elements, which the translation read
                // below would run together into one string.
                if (xml.attributes().hasAttribute(QLatin1String("numerus")))
                    *error +=
                        QStringLiteral("plural message in %1; the checks here read single forms only\n").arg(context);
                // Starts from a blank message, so that one without a comment or translation
                // element does not inherit those of its predecessor.
                message = Message();
                message.context = context;
                inMessage = true;
            } else if (inMessage && name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                // The attributes belong to the start element, so they must be used before
                // readElementText moves the reader on to the end element.
                const QStringRef type = xml.attributes().value(QLatin1String("type"));
                message.unfinished = type == QLatin1String("unfinished");
                // Any type other than "unfinished" is reported, but the message is still kept and
                // counts as finished if it has text.
                if (!type.isEmpty() && !message.unfinished)
                    *error += QStringLiteral("%1: translation of type \"%2\"\n").arg(message.where(), type.toString());
                // With IncludeChildElements the text of nested elements is joined in. The default
                // mode would treat a child element as an error and end the reading.
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            messages << message;
            inMessage = false;
        }
    }
    // atEnd() also turns true on a parse error, so a malformed file leaves the loop just as a
    // complete one does. Only this check tells them apart.
    if (xml.hasError())
        *error += QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    return messages;
}

// Takes the list by value, so the caller's list keeps its order.
QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

QStringList allMatches(const QRegularExpression &pattern, const QString &text)
{
    QStringList found;
    auto it = pattern.globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(0);
    return found;
}

// Sorting makes the comparison ignore order but not number: "%2 in %1" matches "%1 in %2", while a
// text that drops or repeats a placeholder differs.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("%[1-9]"));
    return sorted(allMatches(pattern, text));
}

// Each tag is taken whole, attributes included, so a translation that alters a link target differs
// from its source as much as one that loses a tag.
QStringList htmlTags(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("<[^>]+>"));
    return sorted(allMatches(pattern, text));
}

// The letters marked with "&" ("&&" is a plain ampersand).
QString mnemonics(QString text)
{
    // Escaped pairs have to go first. Otherwise the second "&" of "&&" would mark the character
    // after it as a mnemonic.
    text.remove(QStringLiteral("&&"));
    QString letters;
    // The bound leaves out a trailing "&", which has no letter after it. Letters are lowered so
    // that clashes show whatever the case: "N&o to All" gives "o" and "Yes to &All" gives "a".
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&'))
            letters += text.at(i + 1).toLower();
    }
    return letters;
}

// The languages written right to left: their translations turn the layout.
const QStringList rightToLeftTags = {QStringLiteral("ar"), QStringLiteral("fa"), QStringLiteral("he"),
                                     QStringLiteral("ur")};

bool isDescription(const Message &m)
{
    return m.source.startsWith(QLatin1String("<b>Homepage:</b>"));
}

// What the form shows for a text: the translation, else the source.
QString shown(const QVector<Message> &messages, const QString &context, const QString &source)
{
    // The comment is not compared, so of several messages with the same context and source the
    // first one decides.
    for (const Message &m : messages) {
        if (m.context == context && m.source == source)
            return m.translated() ? m.translation : m.source;
    }
    return source;
}

// The translatable texts of the form's widgets and the page (a direct child
// of the window) each one sits on.
struct FormText
{
    QString widget;
    // Empty for a text that belongs to the window itself.
    QString page;
    QString property;
    QString text;
};

// Walks the form with two stacks: the open elements show what a property belongs to, the open
// widgets give the names. Strings marked notr="true" are left out, as they are not offered for
// translation.
QVector<FormText> readFormTexts(const QString &path, QString *error)
{
    QVector<FormText> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return texts;
    }
    QXmlStreamReader xml(&file);
    QStringList elements;  // the open elements
    QStringList widgets;   // the names of the open widgets, outermost first
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString name = xml.name().toString();
            if (name == QLatin1String("widget")) {
                widgets << xml.attributes().value(QLatin1String("name")).toString();
            } else if (name == QLatin1String("property") && !elements.isEmpty()
                       && elements.last() == QLatin1String("widget")) {
                // Only a property directly under a widget gets here. The text of a combo box
                // entry, for example, sits under an item element, so the property name stays empty
                // and its string is skipped.
                property = xml.attributes().value(QLatin1String("name")).toString();
            } else if (name == QLatin1String("string") && !property.isEmpty()
                       && xml.attributes().value(QLatin1String("notr")) != QLatin1String("true")) {
                const QString widget = widgets.last();
                // Index 0 is the window and index 1 the page, however deep the widget lies. A
                // page's own texts are filed under the page itself.
                const QString page = widgets.size() >= 2 ? widgets.at(1) : QString();
                const QString text = xml.readElementText();
                texts << FormText{widget, page, property, text};
                continue;  // readElementText consumed the end element
            }
            // Pushed only after the checks above, which need elements.last() to be the parent and
            // not the element itself.
            elements << name;
        } else if (xml.isEndElement()) {
            // Stays balanced because a string read above is never pushed, and its end element is
            // consumed along with it.
            elements.removeLast();
            // Forgetting the name here keeps a later string, outside any widget property, from
            // being filed under it.
            if (xml.name() == QLatin1String("property"))
                property.clear();
            if (xml.name() == QLatin1String("widget")) {
                widgets.removeLast();
            }
        }
    }
    if (xml.hasError())
        *error += QStringLiteral("%1: %2 at line %3").arg(path, xml.errorString()).arg(xml.lineNumber());
    return texts;
}

QString formPath()
{
    return QStringLiteral(KVL_SOURCE_DIR "/src/shell/korvalinthui.ui");
}

}  // namespace

// Most tests run once per language: tagRows() supplies the tags, messagesOf() parses that
// language's file, and the test collects its complaints in a list that is checked at the end. One
// run thus shows all the problems of a language and not just the first.
class TranslationsTest : public QObject
{
    Q_OBJECT

    QVector<Message> messagesOf(const QString &tag)
    {
        QString error;
        const QVector<Message> messages = readTs(tsPath(tag), &error);
        // qFail records the failure but does not leave the running test, which carries on with the
        // messages that could be read. The QVERIFY macros cannot be used here, since they return
        // without a value.
        if (!error.isEmpty())
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return messages;
    }
    static void tagRows()
    {
        QTest::addColumn<QString>("tag");
        for (const char *tag : carriedTranslationTags)
            QTest::newRow(tag) << QString::fromLatin1(tag);
    }
    static QString report(const QString &tag, const QStringList &problems)
    {
        return QStringLiteral("korvalinth_%1.ts:\n  ").arg(tag) + problems.join(QStringLiteral("\n  "));
    }

private slots:
    // Registers the compiled-in resources before the first test. This is needed when they come
    // from a static library, where nothing else may refer to them. resourcesHoldTheTranslation()
    // loads its files from there.
    void initTestCase() { Q_INIT_RESOURCE(korvalinth); }
    void everyLanguageIsCarried();
    void finishedWhereItMustBe_data() { tagRows(); }
    void finishedWhereItMustBe();
    void textsFitTheirSource_data() { tagRows(); }
    void textsFitTheirSource();
    void formMnemonicsAndShortcuts_data() { tagRows(); }
    void formMnemonicsAndShortcuts();
    void lreleaseFindsNothingUnfinished_data() { tagRows(); }
    void lreleaseFindsNothingUnfinished();
    void resourcesHoldTheTranslation_data() { tagRows(); }
    void resourcesHoldTheTranslation();
};

void TranslationsTest::everyLanguageIsCarried()
{
    QStringList expected;
    for (const char *tag : carriedTranslationTags)
        expected << QStringLiteral("korvalinth_%1.ts").arg(QLatin1String(tag));
    // Comparing whole lists fails both for a tag without a file and for a file without a tag. Both
    // sides are sorted, so the order of the tag table does not matter.
    QCOMPARE(sorted(QDir(translationsDir()).entryList({"*.ts"}, QDir::Files)), sorted(expected));
}

// Gives each context its own rule: the program's own texts must be finished, the custom-build keys
// must stay empty, and the direction marker must suit the language.
void TranslationsTest::finishedWhereItMustBe()
{
    QFETCH(QString, tag);
    const QVector<Message> messages = messagesOf(tag);
    QVERIFY(!messages.isEmpty());
    QStringList problems;
    // The loop can only judge messages that exist, so a file without the direction message is
    // caught after it.
    bool sawDirection = false;
    for (const Message &m : messages) {
        // QPlatformTheme: the message-box buttons, which the boxes' texts name.
        if (m.context == QLatin1String("korvalinth") || m.context == QLatin1String("korvalinthui")
            || m.context == QLatin1String("uninstaller") || m.context == QLatin1String("QPlatformTheme")) {
            // The distribution descriptions may stay English.
            if (isDescription(m) && m.unfinished && m.translation.isEmpty())
                continue;
            // Descriptions reach this point too, unless they are both unfinished and empty. One
            // with a half-done text is therefore reported.
            if (m.unfinished)
                problems << m.where() + QStringLiteral(" is unfinished");
            else if (m.translation.isEmpty())
                problems << m.where() + QStringLiteral(" is empty");
        } else if (m.context == QLatin1String("customver")) {
            // The keys of custom builds: a translated "iscustomver-no" would
            // switch custom-build mode on.
            if (!m.unfinished || !m.translation.isEmpty())
                problems << m.where()
                        + QStringLiteral(" must stay unfinished and empty, holds \"%1\"").arg(m.translation);
        } else if (m.context == QLatin1String("QObject") && m.source == QLatin1String("LeftToRight")) {
            sawDirection = true;
            // An unfinished "RightToLeft" does not count, so for "fa" it is reported as missing.
            // Left-to-right languages may leave the message untranslated or give it any other
            // text.
            const bool rightToLeft = m.translated() && m.translation == QLatin1String("RightToLeft");
            if (rightToLeftTags.contains(tag) && !rightToLeft)
                problems << QStringLiteral("\"LeftToRight\" must be translated to \"RightToLeft\", is \"%1\"")
                                .arg(m.translation);
            else if (!rightToLeftTags.contains(tag) && rightToLeft)
                problems << QStringLiteral("\"LeftToRight\" must not be \"RightToLeft\" in a left-to-right language");
        } else {
            // Reporting unknown contexts keeps a newly added one from passing unchecked.
            problems << m.where() + QStringLiteral(" is in a context these checks do not know: give it a rule here");
        }
    }
    if (!sawDirection)
        problems << QStringLiteral("no message \"LeftToRight\" in context QObject");
    QVERIFY2(problems.isEmpty(), qPrintable(report(tag, problems)));
}

// Compares each translation with its source for the parts that must survive translating, then
// checks texts that must stay distinguishable from one another.
void TranslationsTest::textsFitTheirSource()
{
    QFETCH(QString, tag);
    const QVector<Message> messages = messagesOf(tag);
    QStringList problems;
    for (const Message &m : messages) {
        // Untranslated messages have nothing to compare, and the QObject direction marker is
        // judged in finishedWhereItMustBe().
        if (!m.translated() || m.context == QLatin1String("QObject"))
            continue;
        const QString &s = m.source, &t = m.translation;
        if (placeholders(s) != placeholders(t))
            problems << m.where()
                    + QStringLiteral(": placeholders %1 in the source, %2 in \"%3\"")
                          .arg(placeholders(s).join(','), placeholders(t).join(','), t);
        if (htmlTags(s) != htmlTags(t))
            problems << m.where()
                    + QStringLiteral(": markup %1 in the source, %2 in \"%3\"")
                          .arg(htmlTags(s).join(' '), htmlTags(t).join(' '), t);
        // Only the number is compared, as the letter itself may change with the language. Whether
        // letters clash is checked in formMnemonicsAndShortcuts().
        if (mnemonics(s).size() != mnemonics(t).size())
            problems << m.where()
                    + QStringLiteral(": %1 \"&\" mnemonic(s) in the source, %2 in \"%3\"")
                          .arg(mnemonics(s).size())
                          .arg(mnemonics(t).size())
                          .arg(t);
    }

    // The run finds these by their texts: a step line is finished when it
    // contains the done marker, the target and image kinds are looked up in
    // their lists, so neither of a pair may contain the other.
    const QPair<QString, QString> pairs[] = {{"Hard Disk", "USB Drive"}, {"ISO", "Floppy"}, {"(Current)", "(Done)"}};
    for (const auto &pair : pairs) {
        const QString a = shown(messages, "korvalinth", pair.first);
        const QString b = shown(messages, "korvalinth", pair.second);
        // Testing both directions also catches equal texts. A pair reading "Disk" and "USB Disk"
        // would be reported.
        if (a.contains(b) || b.contains(a))
            problems << QStringLiteral("\"%1\" and \"%2\" read \"%3\" and \"%4\": one contains the other")
                            .arg(pair.first, pair.second, a, b);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(tag, problems)));
}

// Files the mnemonic letters of the form under their page and those of the question boxes under
// their box, then looks for letters used twice within one group. Shortcut texts are checked on the
// way.
void TranslationsTest::formMnemonicsAndShortcuts()
{
    QFETCH(QString, tag);
    QString error;
    const QVector<FormText> form = readFormTexts(formPath(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QVector<Message> messages = messagesOf(tag);

    // The keys the shortcut texts must stand for.
    const QMap<QString, int> shortcutKeys = {{"Return", Qt::Key_Return}, {"Esc", Qt::Key_Escape}};
    QStringList problems;
    QMap<QString, QMap<QChar, QStringList>> lettersByPage;  // by page (or box), then letter
    int shortcuts = 0;
    for (const FormText &f : form) {
        const QString text = shown(messages, "korvalinthui", f.text);
        if (f.property == QLatin1String("shortcut")) {
            ++shortcuts;
            // The table is keyed by the source text, so the lookup works the same for each
            // language. Only the text parsed below is the translated one.
            if (!shortcutKeys.contains(f.text)) {
                problems << QStringLiteral("%1: shortcut \"%2\" has no key in this test's table").arg(f.widget, f.text);
                continue;
            }
            // The text is parsed and the keys compared, because a translated key name may no
            // longer stand for the intended key.
            const QKeySequence key(text);
            if (key != QKeySequence(shortcutKeys.value(f.text)))
                problems << QStringLiteral("%1: shortcut \"%2\" reads \"%3\", which is the key \"%4\"")
                                .arg(f.widget, f.text, text, key.toString());
        } else if (f.property == QLatin1String("text")) {
            const QString letters = mnemonics(text);
            if (!letters.isEmpty())
                lettersByPage[QStringLiteral("page ") + f.page][letters.at(0)]
                    << QStringLiteral("%1 \"%2\"").arg(f.widget, text);
        }
    }
    // The two questions with three buttons: the buttons of one box need
    // letters of their own, and the question names each button as it reads.
    struct Question
    {
        const char *text;
        const char *buttons[3];
    };
    // These must equal the sources in the .ts files character for character, since shown()
    // compares whole strings.
    const Question questions[] = {
        {"The file %1 already exists. Press 'Yes to All' to overwrite it and not be prompted again, 'Yes' to "
         "overwrite files on an individual basis, and 'No' to retain your existing version. If in doubt, press 'Yes "
         "to All'.",
         {"&Yes", "Yes to &All", "&No"}},
        {"The directory %1 is out of space. Press 'Yes' to abort installation, 'No' to ignore this error and attempt "
         "to continue installation, and 'No to All' to ignore all out-of-space errors.",
         {"&Yes", "&No", "N&o to All"}},
    };
    // Matches a bracketed mnemonic such as "(&Y)" as a whole, or a single "&". "N&o to All"
    // becomes "No to All". In "A && B" only the second "&" matches, which leaves "A & B", as a
    // button displays it.
    static const QRegularExpression mnemonicMark(QStringLiteral("\\(&[^)]\\)|&(?!&)"));
    for (const Question &q : questions) {
        const QString question = shown(messages, "korvalinth", QLatin1String(q.text));
        // shown() falls back to the English text when a message is missing. Without this check a
        // reworded question would be tested against its own English wording.
        if (!std::any_of(messages.cbegin(), messages.cend(),
                         [&](const Message &m) { return m.source == QLatin1String(q.text); })) {
            problems << QStringLiteral("no message \"%1\": the question's text changed?").arg(QLatin1String(q.text));
            continue;
        }
        // The shortened text is also the map key, so the boxes must differ within these 30
        // characters to keep their letters apart.
        const QString box = QStringLiteral("the box \"%1...\"").arg(question.left(30));
        for (const char *button : q.buttons) {
            const QString text = shown(messages, "QPlatformTheme", QLatin1String(button));
            const QString letters = mnemonics(text);
            if (!letters.isEmpty())
                lettersByPage[box][letters.at(0)] << QStringLiteral("\"%1\"").arg(text);
            // Works on a copy, as remove() changes the string in place. Trimming drops a space
            // left in front of a removed "(&Y)".
            const QString name = QString(text).remove(mnemonicMark).trimmed();
            if (!question.contains(name))
                problems << QStringLiteral("%1 does not name its button \"%2\"").arg(box, name);
        }
    }
    // Shortcuts are counted before the table lookup, so a shortcut text added to the form or lost
    // from it shows up here.
    QCOMPARE(shortcuts, int(shortcutKeys.size()));
    // Guards against an empty result: without collected letters the loop below would find no clash
    // and the test would pass.
    QVERIFY2(lettersByPage.contains("page firstlayer"), "the form has no mnemonics on its choices page");
    for (auto page = lettersByPage.cbegin(); page != lettersByPage.cend(); ++page) {
        for (auto letter = page->cbegin(); letter != page->cend(); ++letter) {
            if (letter->size() > 1)
                problems << QStringLiteral("mnemonic \"%1\" used more than once on %2: %3")
                                .arg(letter.key(), page.key(), letter->join(QStringLiteral(", ")));
        }
    }
    QVERIFY2(problems.isEmpty(), qPrintable(report(tag, problems)));
}

// Has lrelease compile the file and compares its summary with the count taken from readTs(), so
// both must agree on what is finished.
void TranslationsTest::lreleaseFindsNothingUnfinished()
{
    QFETCH(QString, tag);
    int translated = 0;
    for (const Message &m : messagesOf(tag))
        translated += m.translated();

    // The compiled file goes into a temporary directory that is removed at the end of the test, so
    // nothing is written next to the sources.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess lrelease;
    // With both channels merged, the summary is found wherever it is printed, and a failure
    // message shows the full output.
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(QStringLiteral(KVL_LRELEASE), {tsPath(tag), "-qm", dir.filePath("out.qm")});
    // Also false when the program could not be started.
    QVERIFY2(lrelease.waitForFinished(60000), KVL_LRELEASE " did not finish");
    const QString output = QString::fromLocal8Bit(lrelease.readAll());
    // The exit code means something only after a normal exit, so the status is tested first.
    QVERIFY2(lrelease.exitStatus() == QProcess::NormalExit && lrelease.exitCode() == 0, qPrintable(output));
    // Captures the total, the finished and the unfinished count, in that order.
    const QRegularExpressionMatch counts =
        QRegularExpression(
            QStringLiteral("Generated (\\d+) translation\\(s\\) \\((\\d+) finished and (\\d+) unfinished\\)"))
            .match(output);
    QVERIFY2(counts.hasMatch(), qPrintable(output));
    // Only unfinished messages that hold text would count here. Empty ones, like the custom-build
    // keys, are left out of the generated file and do not disturb the zero.
    QVERIFY2(counts.captured(3) == QLatin1String("0"), qPrintable(output));
    QVERIFY2(counts.captured(1) == counts.captured(2), qPrintable(output));
    QCOMPARE(counts.captured(2).toInt(), translated);
    QVERIFY(QFileInfo(dir.filePath("out.qm")).size() > 0);
}

// Asks the compiled translation for each message of the .ts file, which shows up a resource built
// from an older state of it.
void TranslationsTest::resourcesHoldTheTranslation()
{
    QFETCH(QString, tag);
    QTranslator translator;
    QVERIFY2(translator.load(QStringLiteral(":/korvalinth_%1.qm").arg(tag)), qPrintable(tag));
    QStringList problems;
    for (const Message &m : messagesOf(tag)) {
        // The byte arrays are temporaries that live until the end of the full expression, so their
        // pointers stay valid during the call. The comment tells apart messages with the same
        // source and is null when there is none.
        const QString got = translator.translate(m.context.toUtf8().constData(), m.source.toUtf8().constData(),
                                                 m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
        // translate() returns a null string for a text it does not hold, and that compares equal
        // to an empty one. Untranslated messages must therefore be absent from the resource.
        const QString want = m.translated() ? m.translation : QString();
        if (got != want)
            problems << m.where()
                    + QStringLiteral(": the built translation gives \"%1\", the file \"%2\"").arg(got, want);
    }
    // A fixed text that must differ from English, independent of what the .ts file says.
    const QString hardDisk = translator.translate("korvalinth", "Hard Disk");
    if (hardDisk.isEmpty() || hardDisk == QLatin1String("Hard Disk"))
        problems << QStringLiteral("\"Hard Disk\" comes back untranslated (\"%1\")").arg(hardDisk);
    QVERIFY2(problems.isEmpty(), qPrintable(report(tag, problems)));
}

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
