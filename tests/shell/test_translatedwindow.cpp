// The real window under every carried translation: each language loads its own
// translation and layout direction, no label or button text is cut on the
// choices page (with and without the custom rows) or the run page, a failed
// run's final page speaks the language, and the fonts at hand draw every
// script the translations use.
#include <QtTest>
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLabel>
#include <QRawFont>
#include <QTcpServer>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTranslator>

#include "catalogue/windowfixture.h"
#include "shell/progresspage.h"

#include "shell/korvalinth.h"
#include "shell/startup.h"
#include "testsupport.h"

namespace {

// The failure page of a disk image given as an address: %1 is its file name.
const char *const downloadFailedText =
    "Download of %1 from %2 failed. Please try downloading the file from the website "
    "directly and give its local path in place of the address.";

// A port on 127.0.0.1 that nobody listens on (bound once, then let go).
quint16 closedPort()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

QString textOf(QWidget *w)
{
    if (auto *label = qobject_cast<QLabel *>(w))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(w))
        return button->text();
    return QString();
}

// Every visible label and button of a page whose text does not fit.
QStringList cutTexts(const QString &tag, const QString &where, QWidget *page)
{
    QStringList cut;
    QList<QWidget *> widgets;
    for (QLabel *l : page->findChildren<QLabel *>())
        widgets << l;
    for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
        widgets << b;
    for (QWidget *w : widgets) {
        if (!w->isVisible() || textOf(w).isEmpty())
            continue;
        auto *label = qobject_cast<QLabel *>(w);
        if (label && label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (label->height() < need)
                cut << QStringLiteral("%1 %2 %3 \"%4\": height %5 at width %6, needs %7")
                           .arg(tag, where, w->objectName(), textOf(w))
                           .arg(label->height())
                           .arg(label->width())
                           .arg(need);
            continue;
        }
        const QSize hint = w->sizeHint();
        if (w->width() < hint.width())
            cut << QStringLiteral("%1 %2 %3 \"%4\": width %5, hint %6")
                       .arg(tag, where, w->objectName(), textOf(w))
                       .arg(w->width())
                       .arg(hint.width());
    }
    return cut;
}

void settle(QWidget *w)
{
    for (int i = 0; i < 3; ++i) {
        if (QLayout *l = w->layout())
            l->activate();
        QCoreApplication::processEvents();
    }
}

// One sample of each script the translations are written in, and the Debian
// package whose fonts draw it.
struct ScriptSample
{
    const char *script;
    const char *sample;
    const char *package;
};
const ScriptSample scriptSamples[] = {
    {"Latin (with Vietnamese marks)", "Tiếng Việt ŁĄŽ ĉĝŝ", "fonts-dejavu-core"},
    {"Greek", "Ελληνικά", "fonts-dejavu-core"},
    {"Cyrillic", "Русский Српски Українська", "fonts-dejavu-core"},
    {"Arabic (ar, fa, ur)", "العربية فارسی اردو", "fonts-noto-core"},
    {"Hebrew", "עברית", "fonts-noto-core"},
    {"Ethiopic (am)", "አማርኛ", "fonts-noto-core"},
    {"Bengali", "বাংলা", "fonts-noto-core"},
    {"Malayalam", "മലയാളം", "fonts-noto-core"},
    {"Sinhala", "සිංහල", "fonts-noto-core"},
    {"Devanagari", "हिन्दी", "fonts-noto-core"},
    {"Han (zh_CN, zh_TW, ja)", "简体中文繁體中文漢字", "fonts-noto-cjk"},
    {"Kana (ja)", "ひらがなカタカナ", "fonts-noto-cjk"},
};

// The characters of text that the window's font, with its fallbacks, has no
// glyph for.
QString missingGlyphs(const QFont &font, const QString &text)
{
    QString missing;
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool blank = false;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        for (quint32 glyph : run.glyphIndexes())
            blank = blank || glyph == 0;
    }
    const QFontMetrics metrics(font);
    for (const QChar c : text) {
        if (!c.isSpace() && !c.isMark() && !metrics.inFont(c))
            missing += c;
    }
    if (blank && missing.isEmpty())
        missing = QStringLiteral("(a glyph drawn as a box)");
    return missing;
}

// The offscreen platform says so for every window it shows.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support propagateSizeHints")))
        return;
    previousHandler(type, context, message);
}

}  // namespace

class TranslatedWindowTest : public QObject
{
    Q_OBJECT

    // Short, as the run's progress lines show paths below it.
    QTemporaryDir tmp{QDir::tempPath() + QStringLiteral("/kvl-XXXXXX")};
    QStringList cut;
    QStringList untranslated;
    bool windowsRun = false;

    void runAllWindows();
    void runWindow(const QString &tag, quint16 port);

private slots:
    void initTestCase();
    void fontsDrawEveryScript();
    void noTextIsCut();
    void finalPageIsTranslated();
};

void TranslatedWindowTest::initTestCase()
{
    Q_INIT_RESOURCE(korvalinth);
    previousHandler = qInstallMessageHandler(quietHandler);
    QVERIFY(tmp.isValid());
    // The windows' private temporary directories go below this test's own.
    qputenv("TMPDIR", QFile::encodeName(tmp.path()));
}

void TranslatedWindowTest::fontsDrawEveryScript()
{
    QStringList problems;
    const QFont font = QApplication::font();
    for (const ScriptSample &s : scriptSamples) {
        const QString missing = missingGlyphs(font, QString::fromUtf8(s.sample));
        if (!missing.isEmpty())
            problems << QStringLiteral("%1: no font draws %2 (install Debian's %3)")
                            .arg(QLatin1String(s.script), missing, QLatin1String(s.package));
    }
    QVERIFY2(problems.isEmpty(),
             qPrintable(QStringLiteral("the window's font \"%1\" with its fallbacks:\n  ").arg(font.family())
                        + problems.join(QStringLiteral("\n  "))));
}

void TranslatedWindowTest::runWindow(const QString &tag, quint16 port)
{
    // As at start-up, from the "lang" option: each language finds its own
    // carried translation, and the four written right to left turn the layout.
    const QString qm = QStringLiteral(":/korvalinth_%1.qm").arg(tag);
    QTranslator additional, standard;
    installTranslations(*qApp, pairsFor({"lang=" + tag}), additional, standard);
    if (standard.filePath() != qm)
        cut << tag + QStringLiteral(": start-up loaded \"%1\", not %2").arg(standard.filePath(), qm);
    if (!additional.isEmpty())
        cut << tag + QStringLiteral(": an additional translation was loaded from ") + additional.filePath();
    const bool rightToLeft = QStringList({"ar", "fa", "he", "ur"}).contains(tag);
    if (rightToLeft != (QApplication::layoutDirection() == Qt::RightToLeft))
        cut << tag
                + QStringLiteral(": the layout is %1")
                      .arg(QApplication::layoutDirection() == Qt::RightToLeft ? QStringLiteral("right-to-left")
                                                                              : QStringLiteral("left-to-right"));

    {
        // The choices page with the rows of a kernel and initrd of one's own.
        BoxWatch boxes;
        korvalinth w;
        w.initializeMainWindow(pairsFor({"rootcheck=no", "showcustom=yes"}));
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            cut << tag + QStringLiteral(": the window with the custom rows was not shown");
        settle(&w);
        if (!w.form()->labeloption->isVisible())
            cut << tag + QStringLiteral(": showcustom=yes shows no custom rows");
        cut << cutTexts(tag, "choices with custom rows", w.form()->firstlayer);
        for (const QString &box : boxes.seen)
            cut << tag + QStringLiteral(": a message box came up: ") + box;
    }

    {
        BoxWatch boxes;
        korvalinth w;
        Ui::korvalinthui *f = w.form();
        w.initializeMainWindow(pairsFor({"rootcheck=no"}));
        w.show();
        if (!QTest::qWaitForWindowExposed(&w))
            cut << tag + QStringLiteral(": the window was not shown");
        settle(&w);
        cut << cutTexts(tag, "choices", f->firstlayer);
        if (w.width() > 524 || w.height() > 360)
            qInfo("%s: the choices page is %dx%d", qPrintable(tag), w.width(), w.height());

        // A run that ends on the final page at once: a hard-disk download
        // test of an image from a port nobody listens on, with the target's
        // root in this test's directory.
        const QString root = tmp.filePath("root-" + tag);
        QDir().mkpath(root);
        f->typeselect->setCurrentIndex(f->typeselect->findText(w.tr("Hard Disk")));
        {
            const QSignalBlocker block(f->driveselect);
            f->driveselect->clear();
            f->driveselect->addItem(root + "/");
        }
        f->radioFloppy->setChecked(true);
        const QString url = QStringLiteral("http://127.0.0.1:%1/image.iso").arg(port);
        f->FloppyPath->setText(url);
        w.downloadTestOnly = true;
        w.quitWhenDone = false;
        w.downloadLimits.connectTimeoutSeconds = 10;
        w.on_okbutton_clicked();
        settle(&w);

        const QString english = QString::fromLatin1(downloadFailedText).arg("image.iso", url);
        const QString translated = QCoreApplication::translate("korvalinth", downloadFailedText).arg("image.iso", url);
        const QString shown = f->rebootmsgtext->toPlainText();
        const QStringList written =
            QDir(root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
        const QStringList placed = QDir(root + "/boot").entryList(QDir::Files | QDir::System);
        if (!w.downloadFailureSeen)
            untranslated << tag + QStringLiteral(": the download did not fail");
        if (!placed.isEmpty() || written.size() > 1)
            untranslated << tag + QStringLiteral(": the failed run wrote to its target: ")
                    + (written + placed).join(' ');
        if (!f->rebootmsgtext->isVisible())
            untranslated << tag + QStringLiteral(": the final page is not shown after the failed download");
        else if (!shown.startsWith(translated))
            untranslated << tag
                    + QStringLiteral(": the final page reads \"%1\", not the translation \"%2\"")
                          .arg(shown, translated);
        else if (translated == english)
            untranslated << tag + QStringLiteral(": the final page is in English: \"%1\"").arg(shown);
        cut << cutTexts(tag, "final", f->secondlayer);

        // The progress part of the run page, with the step and progress
        // lines a download shows.
        f->rebootlayer->hide();
        f->progresslayer->show();
        f->progresslayer->setEnabled(true);
        f->pdesc1->setText(w.tr("<b>Downloaded:</b> %1 of %2").arg("9999 KB", "9999 MB"));
        f->sdesc2->setText(runningStepLine(f->sdesc2->text(), w.currentStepMarker));
        settle(&w);
        cut << cutTexts(tag, "progress", f->secondlayer);

        for (const QString &box : boxes.seen)
            cut << tag + QStringLiteral(": a message box came up: ") + box;
    }
    qApp->removeTranslator(&standard);
    qApp->removeTranslator(&additional);
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

void TranslatedWindowTest::runAllWindows()
{
    if (windowsRun)
        return;
    windowsRun = true;
    const quint16 port = closedPort();
    QVERIFY(port != 0);
    QElapsedTimer clock;
    clock.start();
    for (const char *tag : carriedTranslationTags)
        runWindow(QString::fromLatin1(tag), port);
    qInfo("%d windows in %lld ms", int(sizeof carriedTranslationTags / sizeof *carriedTranslationTags),
          clock.elapsed());
}

// Qt Test cuts long failure messages: each finding is printed in full first.
static void failWithAll(const QStringList &findings, const char *what)
{
    for (const QString &finding : findings)
        qWarning("%s", qPrintable(finding));
    if (!findings.isEmpty())
        QFAIL(qPrintable(QStringLiteral("%1 %2 (listed above)").arg(findings.size()).arg(QLatin1String(what))));
}

void TranslatedWindowTest::noTextIsCut()
{
    runAllWindows();
    failWithAll(cut, "texts do not fit");
}

void TranslatedWindowTest::finalPageIsTranslated()
{
    runAllWindows();
    failWithAll(untranslated, "final pages are not translated");
}

QTEST_MAIN(TranslatedWindowTest)
#include "test_translatedwindow.moc"
