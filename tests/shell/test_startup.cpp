// Start-up: option pairs, translation choice, layout direction, and the root
// check with its re-launch through a graphical su front-end.
#include <QtTest>
#include <QApplication>
#include <QTranslator>

#include "shell/startup.h"

class StartupTest : public QObject
{
    Q_OBJECT

private slots:
    // Registers the resources behind the ":/" paths. Resources linked in from a static library are
    // not registered by themselves, and the carried translations would then not be found.
    void initTestCase() { Q_INIT_RESOURCE(korvalinth); }
    void optionPairs();
    void optionLookup_data();
    void optionLookup();
    void languageCodes_data();
    void languageCodes();
    void additionalTranslation_data();
    void additionalTranslation();
    void standardCandidates();
    void carriedTranslationsAndLayout_data();
    void carriedTranslationsAndLayout();
    void relaunchLineQuotesEverything();
    void rootCheckRelaunch_data();
    void rootCheckRelaunch();
};

void StartupTest::optionPairs()
{
    // Eight arguments give six pairs: the program path and "plain" hold no '=' and are left out.
    // The split is at the first '=', so "a=b=c" becomes "a" and "b=c", and blanks around key and
    // value are trimmed.
    const OptionPairs p =
        buildOptionPairs({"/usr/bin/korvalinth", "plain", "=x", " lang = de ", "a=b=c",
                          "kernelopts=root=/dev/sda1  quiet", "empty=", "isofile= /media/a  b.iso\t"});
    QCOMPARE(p.size(), 6);
    // An argument that begins with '=' is kept, under an empty key.
    QCOMPARE(p[0], qMakePair(QString(""), QString("x")));
    QCOMPARE(p[1], qMakePair(QString("lang"), QString("de")));
    QCOMPARE(p[2], qMakePair(QString("a"), QString("b=c")));
    // Inner blanks stay as written: a file name may hold two in a row.
    QCOMPARE(p[3], qMakePair(QString("kernelopts"), QString("root=/dev/sda1  quiet")));
    QCOMPARE(p[4], qMakePair(QString("empty"), QString("")));
    QCOMPARE(p[5], qMakePair(QString("isofile"), QString("/media/a  b.iso")));
}

void StartupTest::optionLookup_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("value");
    QTest::newRow("upper key") << QStringList{"LANG=fr"} << "lang" << true << "fr";
    // The word only has to occur somewhere in the key, so "mylang" and "language" both answer to
    // "lang".
    QTest::newRow("contained") << QStringList{"mylang=fr"} << "lang" << true << "fr";
    QTest::newRow("language") << QStringList{"language=fr"} << "lang" << true << "fr";
    QTest::newRow("first wins") << QStringList{"lang=fr", "lang=de"} << "lang" << true << "fr";
    QTest::newRow("absent") << QStringList{"x=y"} << "lang" << false << "";
    // An empty value still counts as found. The value reads empty in the absent row too, so only
    // the return value tells the two apart.
    QTest::newRow("empty value") << QStringList{"lang="} << "lang" << true << "";
}

void StartupTest::optionLookup()
{
    QFETCH(QStringList, args);
    QFETCH(QString, word);
    QFETCH(bool, found);
    QFETCH(QString, value);
    QString v;
    QCOMPARE(findOption(buildOptionPairs(args), word, &v), found);
    QCOMPARE(v, value);
}

void StartupTest::languageCodes_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("fullLanguage");
    // Each row holds locale, language, country and full language. The language is cut to two
    // characters even for a three-letter code ("ast" gives "as"), while the full language runs up
    // to the first '_', '.' or '@'. A country comes only from the plain form "de_DE":
    // "de_DE.UTF-8" and "ast_ES" have none.
    const char *const rows[][4] = {
        {"de_DE", "de", "DE", "de"},  {"pt_BR", "pt", "BR", "pt"},
        {"de", "de", "", "de"},       {"de_DE.UTF-8", "de", "", "de"},
        {"ast", "as", "", "ast"},     {"ast_ES", "as", "", "ast"},
        {"nan_TW", "na", "", "nan"},  {"nan.UTF-8@latin", "na", "", "nan"},
        {"sr@latin", "sr", "", "sr"}, {"C", "C", "", "C"},
    };
    for (const auto &r : rows)
        QTest::newRow(r[0]) << r[0] << r[1] << r[2] << r[3];
}

void StartupTest::languageCodes()
{
    QFETCH(QString, locale);
    const LanguageCodes c = languageCodesFromLocale(locale);
    // QTEST fetches the expected column by its name, so only the input needs a QFETCH.
    QTEST(c.language, "language");
    QTEST(c.country, "country");
    QTEST(c.fullLanguage, "fullLanguage");
}

void StartupTest::additionalTranslation_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("choice");
    QTest::newRow("none") << QStringList{} << "de_DE"
                          << "";
    // A file that matches neither the program's name nor the language is still taken when there is
    // no other.
    QTest::newRow("only other") << QStringList{"other.qm"} << "de"
                                << "other.qm";
    // Neither file is for "es", so the first one listed is taken.
    QTest::newRow("program word first") << QStringList{"korvalinth_de.qm", "korvalinth_fr.qm"} << "es"
                                        << "korvalinth_de.qm";
    // A language match outranks the order of the list: the "fr" file comes last and still wins.
    QTest::newRow("language") << QStringList{"a.qm", "korvalinth_de.qm", "korvalinth_fr.qm"} << "fr"
                              << "korvalinth_fr.qm";
    // A match of language and country beats the plain language file listed ahead of it.
    QTest::newRow("country") << QStringList{"korvalinth_pt.qm", "korvalinth_pt_BR.qm"} << "pt_BR"
                             << "korvalinth_pt_BR.qm";
    QTest::newRow("case matters") << QStringList{"Korvalinth_de.qm", "x_de.qm"} << "de"
                                  << "Korvalinth_de.qm";
}

void StartupTest::additionalTranslation()
{
    QFETCH(QStringList, files);
    QFETCH(QString, locale);
    QTEST(chooseAdditionalTranslation(files, languageCodesFromLocale(locale)), "choice");
}

void StartupTest::standardCandidates()
{
    // The names with the country form a block ahead of the plain language, and each block tries
    // the program's directory, the resources and /usr/share in turn. A regional file in any of the
    // three therefore goes before a general one beside the program.
    QCOMPARE(
        standardTranslationCandidates("/opt/k", languageCodesFromLocale("pt_BR")),
        QStringList({"/opt/k/korvalinth_pt_BR.qm", ":/korvalinth_pt_BR.qm", "/usr/share/korvalinth/korvalinth_pt_BR.qm",
                     "/opt/k/korvalinth_pt.qm", ":/korvalinth_pt.qm", "/usr/share/korvalinth/korvalinth_pt.qm"}));
    // Without a country there is one name to look for, in three places.
    QCOMPARE(standardTranslationCandidates("/opt/k", languageCodesFromLocale("de")).size(), 3);
    // A three-letter language: its first two letters, then its own code.
    QCOMPARE(
        standardTranslationCandidates("/opt/k", languageCodesFromLocale("ast_ES.UTF-8")),
        QStringList({"/opt/k/korvalinth_as.qm", ":/korvalinth_as.qm", "/usr/share/korvalinth/korvalinth_as.qm",
                     "/opt/k/korvalinth_ast.qm", ":/korvalinth_ast.qm", "/usr/share/korvalinth/korvalinth_ast.qm"}));
}

void StartupTest::carriedTranslationsAndLayout_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<bool>("rightToLeft");
    // Whether the text "LeftToRight" itself has a translation, which only the right-to-left rows
    // expect.
    QTest::addColumn<bool>("translated");
    QTest::newRow("he") << "he"
                        << ":/korvalinth_he.qm" << true << true;
    QTest::newRow("ar") << "ar"
                        << ":/korvalinth_ar.qm" << true << true;
    QTest::newRow("fa_IR") << "fa_IR"
                           << ":/korvalinth_fa.qm" << true << true;
    QTest::newRow("ur_PK.UTF-8") << "ur_PK.UTF-8"
                                 << ":/korvalinth_ur.qm" << true << true;
    QTest::newRow("de") << "de"
                        << ":/korvalinth_de.qm" << false << false;
    QTest::newRow("pt_BR") << "pt_BR"
                           << ":/korvalinth_pt_BR.qm" << false << false;
    // Resource paths are case sensitive, so "DE" finds no file and the texts stay English.
    QTest::newRow("DE (no such name)") << "DE"
                                       << "" << false << false;
    QTest::newRow("ast") << "ast"
                         << ":/korvalinth_ast.qm" << false << false;
    // The names made from "as" are tried first and do not load, so the full code "ast" decides.
    QTest::newRow("ast_ES") << "ast_ES"
                            << ":/korvalinth_ast.qm" << false << false;
    QTest::newRow("nan") << "nan"
                         << ":/korvalinth_nan.qm" << false << false;
    QTest::newRow("nan_TW.UTF-8") << "nan_TW.UTF-8"
                                  << ":/korvalinth_nan.qm" << false << false;
}

void StartupTest::carriedTranslationsAndLayout()
{
    QFETCH(QString, lang);
    QFETCH(QString, loaded);
    QFETCH(bool, rightToLeft);
    QFETCH(bool, translated);
    // Layout direction and installed translators belong to the application and outlast a row, so
    // each row starts from a known direction.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QTranslator additional, standard;
    installTranslations(*qApp, buildOptionPairs({"lang=" + lang}), additional, standard);
    // All results are read into locals while the translators are installed. The comparisons wait
    // until after the clean-up, because a failing QCOMPARE returns at once and would leave this
    // row's state to the next one.
    const QString hardDisk = QCoreApplication::translate("korvalinth", "Hard Disk");
    const bool rtl = QApplication::layoutDirection() == Qt::RightToLeft;
    // This text is looked up in the QObject context, unlike "Hard Disk", which belongs to
    // "korvalinth".
    const bool directionTranslated = QObject::tr("LeftToRight") != "LeftToRight";
    qApp->removeTranslator(&additional);
    qApp->removeTranslator(&standard);
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QCOMPARE(standard.filePath(), loaded);
    // The text must differ exactly when a file was loaded, so a translation that loads but lacks
    // it fails here.
    QCOMPARE(hardDisk != "Hard Disk", !loaded.isEmpty());
    QCOMPARE(rtl, rightToLeft);
    QCOMPARE(directionTranslated, translated);
}

void StartupTest::relaunchLineQuotesEverything()
{
    // A shell has no way to write a single quote inside single quotes: the string is closed, an
    // escaped quote added, and the string opened again.
    QCOMPARE(shellQuote("it's"), QString("'it'\\''s'"));
    // Quoting happens twice: once for each argument, then for the whole line as the one argument
    // of bash -c. So a b first becomes 'a b', and then each of its quotes turns into '\''. The
    // added rootcheck=no keeps the new process from checking and re-launching again.
    QCOMPARE(relaunchCommandLine("/p/k", {"a b"}),
             QString("bash -c 'QT_X11_NO_MITSHM=1 '\\''/p/k'\\'' '\\''a b'\\'' '\\''rootcheck=no'\\'''"));
}

// The real program, not running as root (a fake "whoami"), re-launches itself
// through the first su front-end found on PATH.  The fake front-end hands its
// one argument to a shell, as the real ones do, with the program's path
// replaced by a script that records the arguments it receives.
void StartupTest::rootCheckRelaunch_data()
{
    QTest::addColumn<QStringList>("frontEnds");
    QTest::addColumn<QString>("expectedFrontEnd");
    // Both front-ends are on PATH here, so this row fixes which of them is preferred.
    QTest::newRow("gksu") << QStringList{"gksu", "kdesu"} << "gksu";
    QTest::newRow("kdesu when gksu is absent") << QStringList{"kdesu", "kdesudo"} << "kdesu";
    QTest::newRow("kdesudo last") << QStringList{"kdesudo"} << "kdesudo";
}

void StartupTest::rootCheckRelaunch()
{
    QFETCH(QStringList, frontEnds);
    QFETCH(QString, expectedFrontEnd);
    // The path is empty if the file does not exist, which the next check catches. It must also be
    // spelled as the program spells itself in the re-launch line, since the fake front-end
    // searches for exactly this text.
    const QString program = QFileInfo(qEnvironmentVariable("KVL_PROGRAM")).canonicalFilePath();
    QVERIFY2(!program.isEmpty(), "KVL_PROGRAM must name the built program");

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bin = dir.path() + "/bin";
    QVERIFY(QDir().mkpath(bin));
    auto script = [&](const QString &name, const QString &body) {
        QFile f(bin + "/" + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(("#!/bin/bash\n" + body).toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    // Any name but root sends the program down the re-launch path.
    script("whoami", "echo someone\n");
    // $0 is the script's own path and so records which front-end was picked. The quotes around
    // $KVL_REAL make bash match it literally and not as a pattern. QString::arg() fills in %1 and
    // leaves printf's %s alone.
    for (const QString &fe : frontEnds)
        script(
            fe,
            QString(
                "printf '%s' \"$0\" > '%1/frontend'\nline=${1//\"$KVL_REAL\"/\"$KVL_DUMPER\"}\nexec /bin/bash -c \"$line\"\n")
                .arg(dir.path()));
    // The blank in the name shows that the program's path is quoted too: unquoted, the shell would
    // split it in two.
    const QString dumper = dir.path() + "/dump args";
    {
        QFile f(dumper);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A NUL follows each argument, as it is the one byte an argument cannot contain; blanks,
        // quotes and empty arguments stay distinguishable.
        f.write(
            QString("#!/bin/bash\nprintf '%s\\0' \"$@\" > '%1/args'\nprintf '%s' \"$QT_X11_NO_MITSHM\" > '%1/env'\n")
                .arg(dir.path())
                .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // gnomesu etc. must not be found elsewhere on PATH either.
    const QStringList args = {"lang=en", "plain word", "q'uote", "d\"quote",    "$HOME",
                              "`id`",    "",           "a=b=c",  "back\\slash", "semi;colon && echo pwned"};
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The fakes come first and so hide the system's own whoami. The system directories stay
    // because the re-launch line calls bash by name.
    env.insert("PATH", bin + ":/usr/bin:/bin");
    // The fake front-end reads both variables, which reach it through the environment it inherits
    // from the program.
    env.insert("KVL_REAL", program);
    env.insert("KVL_DUMPER", dumper);
    p.setProcessEnvironment(env);
    p.start(program, args);
    QVERIFY(p.waitForFinished(20000));
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 0);

    // The detached front-end runs on its own; wait for what it records.
    QFile argsFile(dir.path() + "/args");
    // Up to 100 polls of 100 ms, so about ten seconds at most.
    for (int i = 0; i < 100 && !argsFile.exists(); ++i)
        QTest::qWait(100);
    // The shell creates the file before printf fills it, and the env file comes later still, so
    // its existence alone does not mean that the recording is finished.
    QTest::qWait(200);
    QVERIFY2(argsFile.open(QIODevice::ReadOnly), "the re-launched program did not start");
    QList<QByteArray> got = argsFile.readAll().split('\0');
    // The NUL after the last argument makes split() return one empty piece too many; the empty
    // argument in the middle is kept.
    got.removeLast();
    QStringList received;
    for (const QByteArray &a : got)
        received << QString::fromUtf8(a);
    // Two shells have parsed the line by now. An exact match shows that neither expanded $HOME or
    // the backquotes, nor ran what follows the semicolon.
    QCOMPARE(received, args + QStringList{"rootcheck=no"});
    QFile fe(dir.path() + "/frontend");
    QVERIFY(fe.open(QIODevice::ReadOnly));
    QCOMPARE(QFileInfo(QString::fromUtf8(fe.readAll())).fileName(), expectedFrontEnd);
    QFile envFile(dir.path() + "/env");
    QVERIFY(envFile.open(QIODevice::ReadOnly));
    // The value is set in the re-launch line itself, in front of the program's path.
    QCOMPARE(envFile.readAll(), QByteArray("1"));
}

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
