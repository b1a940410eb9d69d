// Custom builds and translated catalogues: translations compiled with
// lrelease from the .ts files in the data directory, loaded into the
// application (or put next to a copy of the program) before the window is made.
#include <QtTest>
#include <QComboBox>
#include <QDir>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>

#include "catalogue/catalogue.h"
#include "shell/korvalinth.h"
#include "windowfixture.h"

// There is no shared fixture window here. Each test installs its translator first and makes the
// window after that, because the catalogue texts are taken from the translation while the window
// is initialised.
class CustomBuildTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void catalogueShape_data();
    void catalogueShape();
    void translatedBuiltInCatalogue();
    void optionsInCustomBuild();
    void programListsCustomEntries();

private:
    QString compile(const QString &tsName);
    // Holds the compiled translations for the whole run and removes them with the test object.
    QTemporaryDir qmDir;
};

// Compiles a translation once and hands out the same file afterwards: "custom-full.ts" becomes
// "custom-full.qm" in the temporary directory. The result is a null string if lrelease fails, so
// callers check for an empty path before loading.
QString CustomBuildTest::compile(const QString &tsName)
{
    // replace() changes the string it is called on, hence the copy of the constant argument.
    const QString qm = qmDir.filePath(QString(tsName).replace(".ts", ".qm"));
    if (QFile::exists(qm))
        return qm;
    QProcess p;
    p.start(QStringLiteral(KVL_LRELEASE), {"-silent", QStringLiteral(KVL_TEST_DATA "/") + tsName, "-qm", qm});
    // waitForFinished is also false when the program could not be started. The check for the file
    // catches a run that reports success without writing anything.
    if (!p.waitForFinished(30000) || p.exitCode() != 0 || !QFile::exists(qm))
        return QString();
    return qm;
}

void CustomBuildTest::initTestCase()
{
    QVERIFY(qmDir.isValid());
    // A failure in initTestCase makes Qt Test skip all the tests, so a missing lrelease is
    // reported once and not by each test.
    QVERIFY2(QFileInfo(QStringLiteral(KVL_LRELEASE)).isExecutable(), "lrelease is needed to build the translations");
}

void CustomBuildTest::catalogueShape_data()
{
    QTest::addColumn<QString>("ts");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("versions");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("intro");

    // The expected names are taken from the catalogue itself, so a new built-in entry needs no
    // change here. What the rows pin down is the placeholder in front and the order.
    QStringList builtIn{"== Select Distribution =="};
    for (const CatalogueEntry &e : builtInCatalogue())
        builtIn << e.name;
    QTest::newRow("no translation") << ""
                                    << "Korvalinth" << builtIn << QStringList{"== Select Version =="}
                                    << "== Select Version =="
                                    << "Welcome to Korvalinth";
    // The switch text is compared exactly: another case, or a trailing blank as in the next row,
    // leaves the built-in catalogue in place.
    QTest::newRow("switch in other case")
        << "custom-wrongcase.ts"
        << "Korvalinth" << builtIn << QStringList{"== Select Version =="} << "== Select Version =="
        << "Welcome to";
    QTest::newRow("switch with a blank") << "custom-trailingspace.ts"
                                         << "Korvalinth" << builtIn << QStringList{"== Select Version =="}
                                         << "== Select Version =="
                                         << "Welcome to";
    // With nothing but the switch translated, entry 1 still appears with its untranslated sample
    // texts, and no other entry is listed.
    QTest::newRow("switch only") << "custom-switchonly.ts"
                                 << "Korvalinth" << QStringList{"Distro Name 1"} << QStringList{"distro1version-1.0"}
                                 << "distro1version-1.0"
                                 << "Homepage: http://www.distro1.example/\nDescription: This distro 1 is unique";
    // Entry 2 has no translation and is left out, so entry 3 moves up to second place. The
    // selected version 1.1 is the second in the list, which shows that the default is looked up
    // and not just the first one taken.
    QTest::newRow("entries 1 and 3") << "custom-full.ts"
                                     << "Stick Builder"
                                     << QStringList{QString::fromUtf8("Dístro Ünö"), QString::fromUtf8("Tërcer Ñandú")}
                                     << QStringList{"distro1version-1.0", "1.1", "2.0_Live"} << "1.1"
                                     << "Homepage: http://first.example/\nDescription: Our first system.";
}

void CustomBuildTest::catalogueShape()
{
    QFETCH(QString, ts);
    QFETCH(QString, title);
    QFETCH(QStringList, names);
    QFETCH(QStringList, versions);
    QFETCH(QString, version);
    QFETCH(QString, intro);

    // A QTranslator takes itself out of the application when it is destroyed, so a check that
    // returns early does not leak this translation into the next row.
    QTranslator translator;
    if (!ts.isEmpty()) {
        const QString qm = compile(ts);
        QVERIFY2(!qm.isEmpty(), qPrintable("lrelease failed on " + ts));
        QVERIFY(translator.load(qm));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    BoxWatch boxes;
    korvalinth w;
    w.initializeMainWindow(pairsFor({}));
    // The window has its texts by now, so the translation can go before the comparisons. In the
    // row without one the call finds nothing to remove and returns false.
    QCoreApplication::removeTranslator(&translator);
    auto *f = w.form();

    QCOMPARE(w.windowTitle(), title);
    QStringList shownNames;
    for (int i = 0; i < f->distroselect->count(); ++i)
        shownNames << f->distroselect->itemText(i);
    QCOMPARE(shownNames, names);
    QCOMPARE(f->distroselect->currentIndex(), 0);
    QStringList shownVersions;
    for (int i = 0; i < f->dverselect->count(); ++i)
        shownVersions << f->dverselect->itemText(i);
    QCOMPARE(shownVersions, versions);
    QCOMPARE(f->dverselect->currentText(), version);
    QVERIFY2(f->intromessage->toPlainText().startsWith(intro), qPrintable(f->intromessage->toPlainText()));
    QVERIFY(f->radioDistro->isChecked());
    // The custom rows show one or two names, far below the bound, which keeps the long built-in
    // lists out of this check.
    if (names.size() < 43) {
        // Every custom entry carries its 39 texts.
        for (int i = 0; i < f->distroselect->count(); ++i)
            QCOMPARE(f->distroselect->itemData(i).toStringList().size(), 39);
    }
    QDir().rmdir(w.tempDirPath);
    QCOMPARE(boxes.seen, QStringList());
}

// A translation changes the placeholder and the descriptions, never the
// names and version keys that the recipes are chosen by.
void CustomBuildTest::translatedBuiltInCatalogue()
{
    QTranslator translator;
    const QString qm = compile("catalogue-de.ts");
    QVERIFY(!qm.isEmpty());
    QVERIFY(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    BoxWatch boxes;
    korvalinth w;
    // The option still names the distribution as "Debian" although the descriptions are German,
    // which shows that the lookup does not depend on the language.
    w.initializeMainWindow(pairsFor({"distribution=Debian"}));
    auto *f = w.form();
    QCOMPARE(f->distroselect->itemText(0), QString::fromUtf8("== Distribution wählen =="));
    QCOMPARE(f->distroselect->currentText(), QString("Debian"));
    QCOMPARE(f->dverselect->currentText(), QString("Stable_NetInstall"));
    QVERIFY(f->intromessage->toPlainText().contains("Debian ist eine Gemeinschaftsdistribution."));
    // Going back to the placeholder has to bring up the translated version placeholder as well, so
    // the translator stays installed during these changes.
    f->distroselect->setCurrentIndex(0);
    QCOMPARE(f->dverselect->currentText(), QString::fromUtf8("== Version wählen =="));
    f->distroselect->setCurrentIndex(f->distroselect->findText("Ubuntu"));
    QCOMPARE(f->dverselect->currentText(), QString("16.04_Live"));
    QCoreApplication::removeTranslator(&translator);
    QDir().rmdir(w.tempDirPath);
    QCOMPARE(boxes.seen, QStringList());
}

void CustomBuildTest::optionsInCustomBuild()
{
    QTranslator translator;
    const QString qm = compile("custom-full.ts");
    QVERIFY(!qm.isEmpty());
    QVERIFY(translator.load(qm));
    QCoreApplication::installTranslator(&translator);
    BoxWatch boxes;
    struct Case
    {
        QStringList args;
        QString distro;
        QString version;
    };
    // Part of a version key is enough: "2.0" finds "2.0_Live" and "distro1" finds
    // "distro1version-1.0". Distribution names match regardless of case, also beyond ASCII, as
    // "tËrcer ñandú" shows. A value that matches nothing, such as Ubuntu in this build, leaves the
    // defaults: the first entry and its version 1.1.
    const Case cases[] = {
        // The key behind hidden keys is found by its text, not by its place
        // among all 39 texts.
        {{"version=2.0"}, QString::fromUtf8("Dístro Ünö"), "2.0_Live"},
        {{"version=distro1"}, QString::fromUtf8("Dístro Ünö"), "distro1version-1.0"},
        // Untranslated keys are not offered, so they cannot be chosen either.
        {{"version=someotherversion1-3"}, QString::fromUtf8("Dístro Ünö"), "1.1"},
        {{QString::fromUtf8("distribution=tËrcer ñandú")}, QString::fromUtf8("Tërcer Ñandú"), "distro3version-1.0"},
        {{"distribution=Ubuntu"}, QString::fromUtf8("Dístro Ünö"), "1.1"},
    };
    // Each case gets its own window, since the options are applied when a window is initialised
    // and an earlier choice would hide a failed match.
    for (const Case &c : cases) {
        korvalinth w;
        w.initializeMainWindow(pairsFor(c.args));
        QCOMPARE(w.form()->distroselect->currentText(), c.distro);
        QCOMPARE(w.form()->dverselect->currentText(), c.version);
        QDir().rmdir(w.tempDirPath);
    }
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(boxes.seen, QStringList());
}

// The program with a custom build's translation in its own directory lists
// the custom entries from the second on, letters beyond ASCII intact.
void CustomBuildTest::programListsCustomEntries()
{
    const QString program = programPath();
    // An unset variable gives an empty path, which is not executable, so that case ends here with
    // a clear message.
    QVERIFY2(QFileInfo(program).isExecutable(), "KVL_PROGRAM does not name the program");
    QTemporaryDir dir;
    // The translation has to lie beside the program, so a copy in a temporary directory is used
    // and the build directory stays untouched.
    const QString copy = dir.filePath("korvalinth");
    QVERIFY(QFile::copy(program, copy));
    QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // If the compilation failed the source path is empty, the copy fails and the test stops here.
    QVERIFY(QFile::copy(compile("custom-full.ts"), dir.filePath("korvalinth_custom.qm")));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The output is decoded as UTF-8, so the program must not run in a locale that cannot express
    // letters such as "ë" and "ñ".
    env.insert("LC_ALL", "C.UTF-8");
    ProgramRun run = runProgram(copy, {"rootcheck=no", "action=listdistros"}, env);
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.exitCode, 0);
    // The first entry takes the place that the placeholder has in the built-in list and is
    // skipped, so "Dístro Ünö" is missing here.
    QCOMPARE(run.out, QString::fromUtf8("Tërcer Ñandú\n"));

    run = runProgram(copy, {"rootcheck=no", "action=listversions"}, env);
    QCOMPARE(run.exitCode, 0);
    // No distribution is given, so these are the versions of the first entry, the one selected at
    // the start.
    QCOMPARE(run.out, QString("distro1version-1.0\n1.1\n2.0_Live\n"));

    // Entry 1 is never listed; its name shows when it is the only other item.
    QVERIFY(QFile::remove(dir.filePath("korvalinth_custom.qm")));
    // QFile::copy does not overwrite an existing file, which is why the old translation is removed
    // first.
    QVERIFY(QFile::copy(compile("custom-switchonly.ts"), dir.filePath("korvalinth_custom.qm")));
    run = runProgram(copy, {"rootcheck=no", "action=listdistros"}, env);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, QString());
}

QTEST_MAIN(CustomBuildTest)
#include "test_custombuild.moc"
