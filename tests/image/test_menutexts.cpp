// The window's reading of an image's menu files: each file is extracted once
// for both menu passes, the menus the listing names in one 7-Zip run, and a
// changed image is read again.  The kernel and initrd to copy come out of the
// image in that same run.
#include "image/bootentries.h"
#include "shell/korvalinth.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class MenuTextsTest : public QObject
{
    Q_OBJECT

private slots:
    void eachFileExtractedOnce();
    void bootFilesComeWithTheMenus();
};

namespace {

bool writeFile(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

bool makeIso(const QString &tree, const QString &iso)
{
    QFile::remove(iso);
    QProcess mk;
    mk.setProcessChannelMode(QProcess::MergedChannels);
    mk.start(QStringLiteral("xorriso"), {"-as", "mkisofs", "-quiet", "-R", "-J", "-o", iso, tree});
    return mk.waitForFinished(120000) && mk.exitCode() == 0;
}

// The command of every 7-Zip run so far ("l", "x"): its first argument that is no switch.
QStringList runsIn(const QString &log)
{
    QFile f(log);
    if (!f.open(QIODevice::ReadOnly))
        return QStringList();
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// A 7-Zip that notes the command of each run in log before it runs.
bool writeCountingSevenZip(const QString &path, const QString &log, const QString &sevenZip)
{
    return writeFile(path,
                     QStringLiteral("#!/bin/sh\nfor a; do case $a in -*) ;; *) echo \"$a\" >> '%1'; break ;; esac; "
                                    "done\nexec '%2' \"$@\"\n")
                         .arg(log, sevenZip)
                         .toUtf8())
        && QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A work directory with the places of an image's tree, the image, the log of
// 7-Zip's runs and the program's temporary directory.
struct Workspace
{
    QTemporaryDir dir;
    QString tree = dir.filePath(QStringLiteral("tree"));
    QString iso = dir.filePath(QStringLiteral("image.iso"));
    QString log = dir.filePath(QStringLiteral("runs.log"));
    QString tmp = dir.filePath(QStringLiteral("tmp"));
    QString counting = dir.filePath(QStringLiteral("7z-counting"));
    bool ready = dir.isValid() && QDir().mkpath(tmp)
        && writeCountingSevenZip(counting, log, QStandardPaths::findExecutable(QStringLiteral("7z")));

    // A window for a USB drive that runs 7-Zip through the counting one.
    void prepare(korvalinth &w) const
    {
        w.sevenZipPath = counting;
        w.tempDirPath = tmp + QLatin1Char('/');
        w.targetKind = korvalinth::tr("USB Drive");
    }
};

}  // namespace

// xorriso makes the images and 7-Zip reads them; in CI both must be there.
#define REQUIRE_TOOLS()                                                                                                \
    do {                                                                                                               \
        if (QStandardPaths::findExecutable(QStringLiteral("7z")).isEmpty()                                             \
            || QStandardPaths::findExecutable(QStringLiteral("xorriso")).isEmpty()) {                                  \
            if (qEnvironmentVariableIsSet("CI"))                                                                       \
                QFAIL("xorriso and 7z are needed");                                                                    \
            QSKIP("xorriso and 7z are needed");                                                                        \
        }                                                                                                              \
    } while (false)

void MenuTextsTest::eachFileExtractedOnce()
{
    REQUIRE_TOOLS();
    const Workspace work;
    QVERIFY(work.ready);
    const QString &tree = work.tree, &iso = work.iso, &log = work.log, &tmp = work.tmp;

    // "menucfg" is named by no menu name: it is found only while reading.
    QVERIFY(writeFile(tree + "/isolinux/isolinux.cfg",
                      "include menucfg\nlabel main\n  kernel /live/vmlinuz\n"
                      "  append initrd=/live/initrd.img boot=live\n"));
    QVERIFY(writeFile(tree + "/isolinux/menucfg",
                      "label extra\n  kernel /live/vmlinuz\n  append initrd=/live/initrd.img extra=1\n"));
    QVERIFY(writeFile(tree + "/boot/grub/grub.cfg",
                      "set timeout=5\nmenuentry \"Grub live\" {\n  linux /live/vmlinuz boot=live grub=1\n"
                      "  initrd /live/initrd.img\n}\n"));
    QVERIFY(writeFile(tree + "/live/vmlinuz", "k"));
    QVERIFY(writeFile(tree + "/live/initrd.img", "i"));
    QVERIFY(makeIso(tree, iso));

    korvalinth w;
    work.prepare(w);
    w.kernelPath = QStringLiteral("/kvlkern");
    w.initrdPath = QStringLiteral("/kvlinit");

    auto readMenus = [&](QString *options, QStringList *rows) {
        QStringList files, dirs;
        QList<quint64> sizes;
        w.readArchiveListing(iso, files, sizes, dirs);
        *options = w.findDefaultKernelOptions(iso, files);
        rows->clear();
        for (const BootEntry &e : w.collectBootEntries(iso, files))
            *rows << e.kernel + "|" + e.initrd + "|" + e.label + "|" + e.options;
    };

    QString options;
    QStringList rows;
    readMenus(&options, &rows);
    QCOMPARE(options, QStringLiteral("extra=1"));
    QCOMPARE(
        rows,
        QStringList({"/live/vmlinuz|/live/initrd.img|main|boot=live", "/live/vmlinuz|/live/initrd.img|extra|extra=1",
                     "/live/vmlinuz|/live/initrd.img|Grub live|boot=live grub=1"}));
    // The listing, the named menus together, the include found on reading;
    // the second pass extracts nothing again.
    QCOMPARE(runsIn(log), QStringList({"l", "x", "x"}));
    QCOMPARE(w.grubVariables.value(QStringLiteral("timeout")), QStringLiteral("5"));
    // Nothing is left in the temporary directory.
    QCOMPARE(QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // The same path with other menus is read again.
    QVERIFY(writeFile(tree + "/isolinux/menucfg",
                      "label other\n  kernel /live/vmlinuz\n  append initrd=/live/initrd.img other=2\n"));
    QVERIFY(makeIso(tree, iso));
    QFile::remove(log);
    readMenus(&options, &rows);
    QCOMPARE(options, QStringLiteral("other=2"));
    QCOMPARE(rows.value(1), QStringLiteral("/live/vmlinuz|/live/initrd.img|other|other=2"));
    QCOMPARE(runsIn(log), QStringList({"l", "x", "x"}));
}

void MenuTextsTest::bootFilesComeWithTheMenus()
{
    REQUIRE_TOOLS();
    const Workspace work;
    QVERIFY(work.ready);
    const QString &tree = work.tree, &iso = work.iso, &log = work.log, &tmp = work.tmp;
    const QString stick = work.dir.filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(stick));
    QVERIFY(writeFile(tree + "/isolinux/isolinux.cfg",
                      "label main\n  kernel /live/vmlinuz\n  append initrd=/live/initrd.img boot=live\n"));
    QVERIFY(writeFile(tree + "/live/vmlinuz", "kernel bytes"));
    QVERIFY(writeFile(tree + "/live/initrd.img", "initrd bytes"));
    QVERIFY(makeIso(tree, iso));
    korvalinth w;
    work.prepare(w);
    w.bootFilesDir = stick + QLatin1Char('/');
    QStringList files, dirs;
    QList<quint64> sizes;
    w.readArchiveListing(iso, files, sizes, dirs);
    w.bootFilesToStage = QStringList{"live/vmlinuz", "live/initrd.img", "../outside"};
    QCOMPARE(w.findDefaultKernelOptions(iso, files), QStringLiteral("boot=live"));
    QVERIFY(w.placeImageBootFile("live/vmlinuz", stick + "/kvlkern", iso, 12));
    QVERIFY(w.placeImageBootFile("live/initrd.img", stick + "/kvlinit", iso, 12));
    w.dropStagedImageBootFiles();
    // The listing and one extraction for the menu and both files.
    QCOMPARE(runsIn(log), QStringList({"l", "x"}));
    QFile kernel(stick + "/kvlkern");
    QVERIFY(kernel.open(QIODevice::ReadOnly));
    QCOMPARE(kernel.readAll(), QByteArray("kernel bytes"));
    // Nothing else is left on the stick, nor in the temporary directory.
    QCOMPARE(QDir(stick).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"kvlinit", "kvlkern"}));
    QCOMPARE(QDir(tmp).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());

    // A file not staged with the menus (or no longer there) has a run of its own.
    QFile::remove(log);
    QVERIFY(w.placeImageBootFile("live/vmlinuz", stick + "/second", iso, 12));
    QCOMPARE(runsIn(log), QStringList({"x"}));
}

QTEST_MAIN(MenuTextsTest)
#include "test_menutexts.moc"
