// File helpers: temporary names, removal, text files, rewrites, resources,
// directories, and the overwrite and out-of-space questions through the real
// message boxes.
#include <QtTest>
#include <QRegExp>

#include <sys/mount.h>
#include <unistd.h>

#include "system/exitcleanup.h"
#include "system/filehelpers.h"
#include "shell/korvalinth.h"
#include "testsupport.h"

class FileHelpersTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString write(const QString &name, const QByteArray &data)
    {
        QFile f(dir.path() + "/" + name);
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return f.fileName();
    }
    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // A tiny file system that is completely full.
    QString fullFileSystem(const QString &base = QString())
    {
        const QString mnt = (base.isEmpty() ? dir.path() : base) + "/full";
        QDir().mkpath(mnt);
        if (::mount("tmpfs", QFile::encodeName(mnt).constData(), "tmpfs", 0, "size=64k") != 0)
            return QString();
        QFile filler(mnt + "/filler");
        filler.open(QIODevice::WriteOnly);
        QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
        filler.close();
        return mnt;
    }

private slots:
    // No tmpfs of a test stays mounted, whatever the test did.
    void cleanup()
    {
        const QByteArray full = QFile::encodeName(dir.path() + "/full");
        while (::umount(full.constData()) == 0) {
        }
    }
    void randomNames();
    void firstWord_data();
    void firstWord();
    void removal();
    void storeText();
    void rewriteLines();
    void rewriteFailureKeepsOriginal();
    void directories();
    void overwriteQuestion();
    void resources();
    void outOfSpaceQuestion();
    void outOfSpaceYesEndsTheProgram();
    void outOfSpaceYesChild();
    void privateTempDir();
};

void FileHelpersTest::randomNames()
{
    const QString dirText = dir.path() + "/";
    const QString first = randomFileName(dirText, "cfg");
    QVERIFY2(QRegExp(QRegExp::escape(dirText) + "kv(0|[1-9][0-9]{0,5})\\.cfg").exactMatch(first), qPrintable(first));
    // A name that exists is drawn again, then without "kv".
    for (int i = 0; i < 20; ++i) {
        QFile taken(first);
        taken.open(QIODevice::WriteOnly);
        const QString next = randomFileName(dirText, "cfg");
        QVERIFY(next != first);
        QVERIFY(!QFile::exists(next));
    }
    RandomlyNamedFile t(dirText, "lst");
    QVERIFY(t.fileName().endsWith(".lst"));
    QVERIFY(!t.exists());
}

void FileHelpersTest::firstWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::newRow("leading blanks") << "   quiet splash  x"
                                    << "quiet";
    QTest::newRow("tabs") << "\tone\ttwo"
                          << "one";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("blanks only") << "  \t "
                                 << "";
}

void FileHelpersTest::firstWord()
{
    QFETCH(QString, text);
    QTEST(firstNonSpaceWord(text), "word");
}

void FileHelpersTest::removal()
{
    korvalinth w;
    const QString plain = write("plain", "x");
    QFile::setPermissions(plain, QFile::ReadOwner);
    w.removeFile(plain);
    QVERIFY(!QFile::exists(plain));
    w.removeFile(dir.path() + "/never-there");  // nothing happens

    // A link is removed; what it points to keeps its content and permissions.
    const QString target = write("target", "keep");
    QFile::setPermissions(target, QFile::ReadOwner);
    const QString link = dir.path() + "/link";
    QVERIFY(QFile::link(target, link));
    w.removeFile(link);
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(read(target), QByteArray("keep"));
    QCOMPARE(QFile::permissions(target) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner), QFile::ReadOwner);

    QFile open(write("open", "y"));
    QVERIFY(open.open(QIODevice::ReadOnly));
    w.removeOpenFile(open);
    QVERIFY(!open.exists());
    QVERIFY(open.open(QIODevice::WriteOnly));  // the object can be opened again
}

void FileHelpersTest::storeText()
{
    korvalinth w;
    const QString path = write("stored", "old content that is longer");
    QVERIFY(w.storeTextFile("line one\nline two", path));
    QCOMPARE(read(path), QByteArray("line one\nline two\n"));
}

void FileHelpersTest::rewriteLines()
{
    korvalinth w;
    // CR LF becomes LF; a last line without an end gains one; lines the
    // pattern does not touch keep their bytes (Latin-1 here), changed lines
    // keep their encoding.
    const QByteArray original = "UI vesamenu.c32\r\nMENU TITLE Caf\xe9\r\n# gr\xc3\xbc\xc3\x9f vesamenu.c32\nlast";
    const QString path = write("isolinux.cfg", original);
    QVERIFY(w.rewriteFileLines(path, QRegExp("vesamenu.c32", Qt::CaseInsensitive), "menu.c32"));
    QCOMPARE(read(path), QByteArray("UI menu.c32\nMENU TITLE Caf\xe9\n# gr\xc3\xbc\xc3\x9f menu.c32\nlast\n"));
    // Capture references follow the usual rules.
    const QString p2 = write("refs", "kernel /a/b\n");
    QVERIFY(w.rewriteFileLines(p2, QRegExp("/(a)/(b)"), "/\\2/\\1"));
    QCOMPARE(read(p2), QByteArray("kernel /b/a\n"));
    // A symbolic link is not written through: the call fails, the link and
    // what it leads to stay as they were.
    const QString real = write("real.cfg", "vesamenu.c32\n");
    const QString link = dir.path() + "/link.cfg";
    QFile::link(real, link);
    QVERIFY(!w.rewriteFileLines(link, QRegExp("vesamenu"), "menu"));
    QCOMPARE(read(real), QByteArray("vesamenu.c32\n"));
    QVERIFY(QFileInfo(link).isSymLink());
}

void FileHelpersTest::rewriteFailureKeepsOriginal()
{
    korvalinth w;
    QVERIFY(!w.rewriteFileLines(dir.path() + "/missing.cfg", QRegExp("a"), "b"));
    QVERIFY(!QFile::exists(dir.path() + "/missing.cfg"));
    // A full file system: the new file cannot be written, the old one stays.
    const QString full = fullFileSystem();
    if (full.isEmpty())
        QFAIL("cannot mount a tmpfs (tests run as root)");
    const QString cfg = full + "/syslinux.cfg";
    QFile::remove(full + "/filler");
    {
        QFile f(cfg);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(2000, 'a') + "\n");
    }
    QFile filler(full + "/filler");
    filler.open(QIODevice::WriteOnly);
    QByteArray block(1024, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
    filler.close();
    QVERIFY(!w.rewriteFileLines(cfg, QRegExp("a"), "bb"));
    QCOMPARE(read(cfg), QByteArray(2000, 'a') + "\n");
    ::umount(QFile::encodeName(full).constData());
}

void FileHelpersTest::directories()
{
    korvalinth w;
    QDir(dir.path()).mkdir("exists");
    QCOMPARE(w.makeDirectories(dir.path(), {"new", "new/sub", "exists", "late/child", "late"}),
             QStringList({"new", "new/sub", "late"}));
    QVERIFY(QFileInfo(dir.path() + "/new/sub").isDir());
    QVERIFY(!QFileInfo(dir.path() + "/late/child").exists());
    // Never through a link: the directory it leads to gets nothing.
    QTemporaryDir elsewhere;
    QVERIFY(QFile::link(elsewhere.path(), dir.path() + "/link"));
    QCOMPARE(w.makeDirectories(dir.path(), {"link/x", "../up"}), QStringList());
    QVERIFY(QDir(elsewhere.path()).isEmpty());
}

void FileHelpersTest::overwriteQuestion()
{
    korvalinth w;
    const QString a = write("a", "A"), b = write("b", "B"), c = write("c", "C"), d = write("d", "D");

    MessageBoxAnswer seen;
    answerNextMessageBox(QMessageBox::No, &seen);
    QVERIFY(!w.confirmOverwrite(a));
    QCOMPARE(read(a), QByteArray("A"));
    QCOMPARE(seen.title, QString("%1 exists, overwrite?").arg(a));
    QCOMPARE(
        seen.text,
        QString(
            "The file %1 already exists. Press 'Yes to All' to overwrite it and not be prompted again, 'Yes' to overwrite files on an individual basis, and 'No' to retain your existing version. If in doubt, press 'Yes to All'.")
            .arg(a));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::No);

    answerNextMessageBox(QMessageBox::Yes);
    QVERIFY(w.confirmOverwrite(b));
    QVERIFY(!QFile::exists(b));
    QVERIFY(!w.overwriteWithoutAsking);

    answerNextMessageBox(QMessageBox::YesToAll);
    QVERIFY(w.confirmOverwrite(c));
    QVERIFY(!QFile::exists(c));
    QVERIFY(w.overwriteWithoutAsking);

    // No question any more.
    QVERIFY(w.confirmOverwrite(d));
    QVERIFY(!QFile::exists(d));
}

void FileHelpersTest::resources()
{
    Q_INIT_RESOURCE(korvalinth);
    korvalinth w;
    const QString mbr = dir.path() + "/mbr.bin";
    QVERIFY(w.extractResourceFile("mbr.bin", mbr));
    QCOMPARE(QFileInfo(mbr).size(), qint64(440));
    QFile carried("/usr/lib/syslinux/mbr/mbr.bin");
    QVERIFY(carried.open(QIODevice::ReadOnly));
    QCOMPARE(read(mbr), carried.readAll());
    for (const char *name : {"kvlsylnx", "kvlexlnx", "menu.c32", "libutil.c32", "libcom32.c32", "memdisk",
                             "korvalinth_16.png", "korvalinth_48.png", "korvalinth_he.qm"})
        QVERIFY2(QFile::exists(QString(":/") + name), name);

    // A missing resource neither asks nor writes, even over an existing file.
    const QString kept = write("kept", "mine");
    QVERIFY(!w.extractResourceFile("no-such-resource", kept));
    QCOMPARE(read(kept), QByteArray("mine"));

    // An existing destination is asked for; "No" keeps it.
    answerNextMessageBox(QMessageBox::No);
    QVERIFY(!w.extractResourceFile("mbr.bin", kept));
    QCOMPARE(read(kept), QByteArray("mine"));
}

void FileHelpersTest::outOfSpaceQuestion()
{
    korvalinth w;
    w.askToAbortIfOutOfSpace(dir.path());  // plenty of space: no question
    const QString full = fullFileSystem();
    if (full.isEmpty())
        QFAIL("cannot mount a tmpfs (tests run as root)");
    MessageBoxAnswer seen;
    answerNextMessageBox(QMessageBox::No, &seen);
    w.askToAbortIfOutOfSpace(full);
    QCOMPARE(seen.title, QString("%1 is out of space, abort installation?").arg(full));
    QCOMPARE(
        seen.text,
        QString(
            "The directory %1 is out of space. Press 'Yes' to abort installation, 'No' to ignore this error and attempt to continue installation, and 'No to All' to ignore all out-of-space errors.")
            .arg(full));
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::NoToAll);
    QVERIFY(!w.outOfSpaceIgnored);

    answerNextMessageBox(QMessageBox::NoToAll);
    w.askToAbortIfOutOfSpace(full);
    QVERIFY(w.outOfSpaceIgnored);
    w.askToAbortIfOutOfSpace(full);  // no question any more
    ::umount(QFile::encodeName(full).constData());
}

// "Yes" ends the program at once with status 0; nothing after it runs.
void FileHelpersTest::outOfSpaceYesEndsTheProgram()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KVL_CHILD_DIR", dir.path());
    child.setProcessEnvironment(env);
    // In a mount namespace of its own: the child ends inside the question,
    // and its full file system must go with it.
    child.start("unshare",
                {"-m", "--propagation", "private", QCoreApplication::applicationFilePath(), "outOfSpaceYesChild"});
    QVERIFY(child.waitForFinished(30000));
    const QByteArray out = child.readAllStandardOutput();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY2(out.contains("ASKING"), out.constData());
    QVERIFY2(!out.contains("AFTER"), out.constData());

    // An automatic run asks nobody: the question's text ends it.
    env.insert("KVL_CHILD_AUTOMATIC", "1");
    child.setProcessEnvironment(env);
    child.start("unshare",
                {"-m", "--propagation", "private", QCoreApplication::applicationFilePath(), "outOfSpaceYesChild"});
    QVERIFY(child.waitForFinished(30000));
    const QByteArray automaticOut = child.readAllStandardOutput();
    const QByteArray automaticErr = child.readAllStandardError();
    QCOMPARE(child.exitCode(), 1);
    QVERIFY2(automaticOut.contains("ASKING\nexitstatus:installfailed\n") && !automaticOut.contains("AFTER"),
             automaticOut.constData());
    QVERIFY2(automaticErr.contains("is out of space, abort installation?\nThe directory "), automaticErr.constData());
}

void FileHelpersTest::outOfSpaceYesChild()
{
    if (qEnvironmentVariableIsEmpty("KVL_CHILD_DIR"))
        return;  // only meaningful when started by the test above
    // The program ends inside the question: nothing of the child's own
    // stays in the temporary directory.
    removeDirectoryAtExit(dir.path());
    const QString base = qEnvironmentVariable("KVL_CHILD_DIR") + "/child";
    QVERIFY(QDir().mkpath(base));
    const QString full = fullFileSystem(base);
    QVERIFY(!full.isEmpty());
    korvalinth w;
    w.automaticRun = qEnvironmentVariableIsSet("KVL_CHILD_AUTOMATIC");
    if (!w.automaticRun)
        answerNextMessageBox(QMessageBox::Yes);
    printf("ASKING\n");
    fflush(stdout);
    w.askToAbortIfOutOfSpace(full);
    printf("AFTER\n");
    QFAIL("the program went on after Yes");
}

void FileHelpersTest::privateTempDir()
{
    const QString t = makePrivateTempDir(dir.path());
    QVERIFY(t.endsWith('/'));
    QVERIFY(QFileInfo(t).isDir());
    QCOMPARE(QFileInfo(t).permissions() & 0x0077, QFile::Permissions());
    QCOMPARE(QFile::permissions(t) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QTEST_MAIN(FileHelpersTest)
#include "test_filehelpers.moc"
