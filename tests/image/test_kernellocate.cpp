// The choice of kernel and initrd from an image listing, the filtering of
// file types, and the lookup of menu paths in the listing.
#include <QtTest>

#include "image/kernellocate.h"
#include "shell/korvalinth.h"

// The table-driven tests call the free functions directly with made-up listings. Only the last
// test creates the window, to check its progress line and its SaLT mode.
class KernelLocateTest : public QObject
{
    Q_OBJECT

private slots:
    void filtering_data();
    void filtering();
    void choice_data();
    void choice();
    void menuPaths_data();
    void menuPaths();
    void saltKernelAndProgressLine();
};

void KernelLocateTest::filtering_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("survivors");
    QTest::newRow("none") << QStringList() << QStringList();
    QTest::newRow("readme goes") << QStringList{"readme.txt", "vmlinuz"} << QStringList{"vmlinuz"};
    // Both names match the same pattern, and dropping them would leave nothing to choose from, so
    // both stay.
    QTest::newRow("pattern that would remove all is skipped")
        << QStringList{"a.txt", "b.txt"} << QStringList{"a.txt", "b.txt"};
    QTest::newRow("one name is never removed") << QStringList{"isolinux.bin"} << QStringList{"isolinux.bin"};
    // MEMTEST86.BIN is matched in spite of its capitals, and System.map although text follows the
    // matching part.
    QTest::newRow("case and unanchored map")
        << QStringList{"boot/System.map-2.6.32", "boot/MEMTEST86.BIN", "boot/bzImage"} << QStringList{"boot/bzImage"};
    // The patterns are regular expressions with the dot left unescaped, so the X in kernelXc32
    // stands where .c32 has its dot.
    QTest::newRow("dot matches any character") << QStringList{"kernelXc32", "k"} << QStringList{"k"};
}

void KernelLocateTest::filtering()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, survivors);
    QCOMPARE(filterIgnoredFiles(names, ignoredFileTypePatterns), survivors);
    // firstNonIgnoredFile must agree with the full filter. value(0) gives an empty string for an
    // empty list, which is the expected answer in the row "none".
    QCOMPARE(firstNonIgnoredFile(names, ignoredFileTypePatterns), survivors.value(0));
}

// sizes runs parallel to names, in bytes. Each row checks both choices, and an empty string means
// that no file qualifies.
void KernelLocateTest::choice_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<quint64>>("sizes");
    QTest::addColumn<QString>("kernel");
    QTest::addColumn<QString>("initrd");

    // Both sizes lie inside the kernel range and the initrd range, so in the rows that use them
    // the name alone decides.
    const quint64 k = 2000000, i = 5000000;
    // The lower kernel bound is exclusive: 614400 (600 * 1024) is refused and 614401 taken. In the
    // four bound rows the refused file is listed first, so a shifted bound would change the
    // result.
    QTest::newRow("kernel lower bound") << QStringList{"a/vmlinuz", "b/vmlinuz"} << QList<quint64>{614400, 614401}
                                        << "b/vmlinuz"
                                        << "";
    // The upper bound is exclusive too: 20971520 is 20 * 1024 * 1024.
    QTest::newRow("kernel upper bound") << QStringList{"a/vmlinuz", "b/vmlinuz"} << QList<quint64>{20971520, 20971519}
                                        << "b/vmlinuz"
                                        << "";
    // Unlike the kernel's, this lower bound is inclusive: 128000 itself is taken.
    QTest::newRow("initrd lower bound") << QStringList{"a/initrd.gz", "b/initrd.gz"} << QList<quint64>{127999, 128000}
                                        << ""
                                        << "b/initrd.gz";
    // The upper initrd bound is exclusive: 314572800 is 300 * 1024 * 1024.
    QTest::newRow("initrd upper bound") << QStringList{"a/initrd.img", "b/initrd.img"}
                                        << QList<quint64>{314572800, 314572799} << ""
                                        << "b/initrd.img";
    // Priority first, listing order second.
    QTest::newRow("vmlinuz before linux")
        << QStringList{"boot/linux", "boot/vmlinuz"} << QList<quint64>{k, k} << "boot/vmlinuz"
        << "";
    QTest::newRow("capitals") << QStringList{"casper/VMLINUZ", "casper/INITRD.LZ"} << QList<quint64>{k, i}
                              << "casper/VMLINUZ"
                              << "casper/INITRD.LZ";
    // At 2000000 bytes the file would fit as a kernel, so the refusal rests on its name.
    QTest::newRow("lone initrd.gz is no kernel") << QStringList{"initrd.gz"} << QList<quint64>{k} << ""
                                                 << "initrd.gz";
    // isolinux.bin, mt86plus, md5sum.txt and even initrd.lz have sizes that fit a kernel, so names
    // must rule them out. Only filesystem.squashfs is too large for both ranges.
    QTest::newRow("ubuntu-like") << QStringList{"isolinux/isolinux.bin",      "casper/vmlinuz.efi", "casper/initrd.lz",
                                                "casper/filesystem.squashfs", "install/mt86plus",   "md5sum.txt"}
                                 << QList<quint64>{1000000, 5000000, 15000000, 700000000, 1000000, 900000}
                                 << "casper/vmlinuz.efi"
                                 << "casper/initrd.lz";
    // Only the last path component counts: vmlinuz as a directory name does not make "file" a
    // kernel.
    QTest::newRow("name part only in the directory")
        << QStringList{"vmlinuz/file", "boot/bsd"} << QList<quint64>{k, k} << "boot/bsd"
        << "";
    QTest::newRow("bzImage is no initrd")
        << QStringList{"boot/bzImage", "boot/root.img"} << QList<quint64>{i, i} << "boot/bzImage"
        << "boot/root.img";
}

void KernelLocateTest::choice()
{
    QFETCH(QStringList, names);
    QFETCH(QList<quint64>, sizes);
    QFETCH(QString, kernel);
    QFETCH(QString, initrd);
    QCOMPARE(chooseKernelFile(names, sizes), kernel);
    QCOMPARE(chooseInitrdFile(names, sizes), initrd);
}

// A path that is found comes back with a leading slash and in the listing's spelling. An empty
// string means no match.
void KernelLocateTest::menuPaths_data()
{
    QTest::addColumn<QString>("menuPath");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("found");
    QTest::newRow("trailing slash") << "/boot/vmlinuz/" << QStringList{"boot/vmlinuz"} << "/boot/vmlinuz";
    // The match must start at a path component, which rules out myvmlinuz. Of the two files left,
    // the one listed first wins.
    QTest::newRow("component boundary") << "vmlinuz"
                                        << QStringList{"casper/myvmlinuz", "casper/vmlinuz", "boot/vmlinuz"}
                                        << "/casper/vmlinuz";
    // As a regular expression, 86+ would not match the literal plus sign.
    QTest::newRow("plain text, not a pattern")
        << "/boot/memtest86+.bin" << QStringList{"boot/memtest86+.bin"} << "/boot/memtest86+.bin";
    // The menu path may match only the end of a listed path, even though it starts with a slash.
    QTest::newRow("brackets") << "/a(b)[c]" << QStringList{"x/a(b)[c]"} << "/x/a(b)[c]";
    QTest::newRow("ignoring case") << "/CASPER/Initrd.LZ" << QStringList{"casper/initrd.lz"} << "/casper/initrd.lz";
    QTest::newRow("no match") << "/boot/none" << QStringList{"boot/vmlinuz"} << "";
}

void KernelLocateTest::menuPaths()
{
    QFETCH(QString, menuPath);
    QFETCH(QStringList, names);
    QFETCH(QString, found);
    QCOMPARE(findArchivePath(menuPath, names), found);
}

// The steps build on each other: the progress line is checked straight after the call that sets
// it, and SaLT mode stays on for the copy at the end.
void KernelLocateTest::saltKernelAndProgressLine()
{
    korvalinth w;
    const QStringList names = {"boot/vmlinuz", "boot/initrd.gz"};
    const QList<quint64> sizes = {2000000, 2000000};
    QCOMPARE(w.locateKernelFile("/x.iso", names, sizes), QString("boot/vmlinuz"));
    QVERIFY(w.form()->pdesc1->text().contains("/x.iso"));
    // A text file is no initrd, so the result is empty, and the progress line set by the kernel
    // search is cleared.
    QCOMPARE(w.locateInitrdFile("/x.iso", {"a.txt"}, {2000000}), QString());
    QCOMPARE(w.form()->pdesc1->text(), QString());
    // In this mode the answer is a fixed path, although the listing holds only boot/vmlinuz as a
    // kernel.
    w.saltImageMode = true;
    QCOMPARE(w.locateKernelFile("/x.iso", names, sizes), QString("boot/grub2-linux.img"));
    // The kernel is not in the listing: nothing is copied.
    w.sevenZipPath = "7z";
    w.targetKind = korvalinth::tr("USB Drive");
    QTemporaryDir dir;
    // SaLT mode is still on, so the kernel looked for is boot/grub2-linux.img, which names does
    // not contain. The copy must report failure and leave no target file behind.
    QVERIFY(!w.copyKernelFromImage("/nonexistent.iso", dir.path() + "/kvlkern", names, sizes));
    QVERIFY(!QFile::exists(dir.path() + "/kvlkern"));
}

QTEST_MAIN(KernelLocateTest)
#include "test_kernellocate.moc"
