// Files beneath a root on a real directory with symbolic links in it: nothing
// is read, written, made or removed outside the root, with openat2 and with
// the component walk that stands in for it on older kernels.
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "system/beneath.h"

class BeneathTest : public QObject
{
    Q_OBJECT

    QTemporaryDir tmp;
    QString root;     // the target
    QString outside;  // what its links lead to

    static QByteArray read(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    static void write(const QString &path, const QByteArray &data)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // Every file outside with its content: compared before and after.
    QMap<QString, QByteArray> outsideState() const
    {
        QMap<QString, QByteArray> state;
        QDirIterator it(outside, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            state.insert(p, QFileInfo(p).isFile() ? read(p) : QByteArray("<dir>"));
        }
        return state;
    }

private slots:
    void init()
    {
        QVERIFY(tmp.isValid());
        root = tmp.path() + "/target";
        outside = tmp.path() + "/etc";
        QDir().mkpath(root + "/real/sub");
        QDir().mkpath(outside + "/dir");
        write(outside + "/file", "system file");
        write(outside + "/dir/syslinux.cfg", "system menu");
        // Links on the target that lead outside: to a file, to a directory,
        // dangling into the outside, and one inside that stays inside.
        QVERIFY(QFile::link(outside + "/file", root + "/kvlfilel.txt"));
        QVERIFY(QFile::link(outside + "/dir", root + "/syslinux"));
        QVERIFY(QFile::link(outside + "/new", root + "/dangling"));
        QVERIFY(QFile::link("real", root + "/inner"));
        write(root + "/real/sub/kept.cfg", "kept");
    }
    void cleanup()
    {
        beneathUsesOpenat2 = true;
        QDir(tmp.path()).removeRecursively();
    }

    void plainPaths()
    {
        QVERIFY(isPlainRelativePath("a"));
        QVERIFY(isPlainRelativePath("boot/syslinux/syslinux.cfg"));
        for (const char *bad : {"", "/etc/passwd", "../x", "a/../b", "a//b", "a/", "./a", "a/."})
            QVERIFY2(!isPlainRelativePath(bad), bad);
        QString rel;
        QVERIFY(relativeBeneath("/media/s/", "/media/s/boot/x", &rel));
        QCOMPARE(rel, QString("boot/x"));
        QVERIFY(relativeBeneath("/", "/boot/x", &rel));
        QCOMPARE(rel, QString("boot/x"));
        QVERIFY(!relativeBeneath("/media/s/", "/media/s/", &rel));
        QVERIFY(!relativeBeneath("/media/s", "/media/sx/y", &rel));
    }

    void nothingLeavesTheRoot_data()
    {
        QTest::addColumn<bool>("openat2");
        QTest::newRow("openat2") << true;
        QTest::newRow("component walk") << false;
    }
    void nothingLeavesTheRoot()
    {
        QFETCH(bool, openat2);
        beneathUsesOpenat2 = openat2;
        const QMap<QString, QByteArray> before = outsideState();

        // Through a directory link: nothing is opened, written, made or removed.
        errno = 0;
        QCOMPARE(openDirectoryBeneath(root, "syslinux"), -1);
        QVERIFY(errno == ELOOP || errno == ENOTDIR);
        QCOMPARE(openFileBeneath(root, "syslinux/syslinux.cfg", O_RDONLY), -1);
        QVERIFY(!existsBeneath(root, "syslinux/syslinux.cfg"));
        QVERIFY(!removeBeneath(root, "syslinux/syslinux.cfg"));
        QVERIFY(!replaceFileBeneath(root, "syslinux/syslinux.cfg", "ours"));
        QVERIFY(!writeNewFileBeneath(root, "syslinux/menu.c32", "module"));
        QVERIFY(!makeDirectoryBeneath(root, "syslinux/new"));
        QStringList made;
        QCOMPARE(openDirectoryBeneath(root, "syslinux/deeper/still", true, &made), -1);
        QVERIFY(made.isEmpty());
        // Even a link that stays on the target is not followed.
        QVERIFY(!existsBeneath(root, "inner/sub/kept.cfg"));

        // A link as the last component: replacing refuses it, reading does
        // not follow it, a new file takes its place, removal takes the link.
        QString error;
        QVERIFY(!replaceFileBeneath(root, "kvlfilel.txt", "records", &error));
        QVERIFY2(error.contains("kvlfilel.txt"), qPrintable(error));
        QCOMPARE(openFileBeneath(root, "kvlfilel.txt", O_RDONLY), -1);
        QCOMPARE(openFileBeneath(root, "dangling", O_WRONLY | O_CREAT, 0644), -1);
        QVERIFY(writeNewFileBeneath(root, "kvlfilel.txt", "records"));
        QVERIFY(!QFileInfo(root + "/kvlfilel.txt").isSymLink());
        QCOMPARE(read(root + "/kvlfilel.txt"), QByteArray("records"));
        QVERIFY(existsBeneath(root, "dangling"));
        QVERIFY(removeBeneath(root, "dangling"));
        QVERIFY(!QFileInfo(root + "/dangling").isSymLink());
        QVERIFY(!removeBeneath(root, "real"));  // never a directory

        // Renaming onto a link replaces the link, never what it leads to.
        QVERIFY(QFile::link(outside + "/file", root + "/kvlkern"));
        write(tmp.path() + "/staged", "kernel");
        QVERIFY(!renameIntoBeneath(tmp.path() + "/staged", root, "kvlkern", true));
        QCOMPARE(errno, EEXIST);
        QVERIFY(!renameIntoBeneath(tmp.path() + "/staged", root, "syslinux/kvlkern", false));
        QVERIFY(renameIntoBeneath(tmp.path() + "/staged", root, "kvlkern", false));
        QCOMPARE(read(root + "/kvlkern"), QByteArray("kernel"));

        QCOMPARE(outsideState(), before);
        QCOMPARE(read(outside + "/file"), QByteArray("system file"));
        QVERIFY(!QFileInfo::exists(outside + "/new"));
    }

    void insideTheRoot_data() { nothingLeavesTheRoot_data(); }
    void insideTheRoot()
    {
        QFETCH(bool, openat2);
        beneathUsesOpenat2 = openat2;
        // Directories are made as the walk needs them, parents first.
        QStringList made;
        const int fd = openDirectoryBeneath(root, "real/a/b", true, &made);
        QVERIFY(fd >= 0);
        ::close(fd);
        QCOMPARE(made, QStringList({"real/a", "real/a/b"}));
        QVERIFY(makeDirectoryBeneath(root, "real/a/c"));
        QVERIFY(!makeDirectoryBeneath(root, "real/a/c"));
        QVERIFY(!makeDirectoryBeneath(root, "real/none/c"));

        // Replacing keeps the permissions; a new file is made when none was there.
        const QString cfg = root + "/real/sub/kept.cfg";
        QVERIFY(QFile::setPermissions(cfg, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(replaceFileBeneath(root, "real/sub/kept.cfg", "new"));
        QCOMPARE(read(cfg), QByteArray("new"));
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(cfg).constData(), &st) == 0);
        QCOMPARE(st.st_mode & 07777, mode_t(0600));
        QVERIFY(replaceFileBeneath(root, "real/fresh.cfg", "fresh"));
        QCOMPARE(read(root + "/real/fresh.cfg"), QByteArray("fresh"));
        QCOMPARE(QDir(root + "/real").entryList(QDir::Files | QDir::Hidden), QStringList({"fresh.cfg"}));

        QVERIFY(statBeneath(root, "real/fresh.cfg", &st) && S_ISREG(st.st_mode));
        QVERIFY(statBeneath(root, "inner", &st) && S_ISLNK(st.st_mode));
        QVERIFY(removeBeneath(root, "real/fresh.cfg"));
        QVERIFY(removeBeneath(root, "real/fresh.cfg"));  // nothing there: done
        QVERIFY(!QFile::exists(root + "/real/fresh.cfg"));

        // The root itself may be reached through a link of the system.
        QVERIFY(QFile::link(root, tmp.path() + "/mnt"));
        QVERIFY(existsBeneath(tmp.path() + "/mnt/", "real/sub/kept.cfg"));
    }

    void openat2OnThisKernel()
    {
        // Where the kernel has openat2 the flag stays set after a walk;
        // where it lacks it (ENOSYS) the first call clears it.
        const int fd = openDirectoryBeneath(root, "real/sub");
        QVERIFY(fd >= 0);
        ::close(fd);
        qInfo("openat2 %s on this kernel", beneathUsesOpenat2 ? "is used" : "is missing: the walk is used");
    }
};

QTEST_MAIN(BeneathTest)
#include "test_beneath.moc"
