// The built-in catalogue: every entry's name, default and version keys, the
// marker counts, the form of the descriptions, and what the window shows for
// an entry once initialised.
#include <QtTest>
#include <QComboBox>
#include <QRadioButton>
#include <QSet>
#include <QTextBrowser>

#include "catalogue/catalogue.h"
#include "shell/korvalinth.h"
#include "windowfixture.h"

namespace {

// "+" behind a key stands for the key and the key with "_x64".
QStringList expand(const QStringList &written)
{
    QStringList out;
    // Taken by value, so chop() strips the plus from a copy and leaves the written list as it was.
    for (QString k : written) {
        if (k.endsWith('+')) {
            k.chop(1);
            out << k << k + "_x64";
        } else {
            out << k;
        }
    }
    return out;
}

// One expected catalogue entry in shorthand. The keys stay unexpanded here; entries_data() runs
// them through expand() before a test sees them.
struct Row
{
    // Doubles as the tag of the data row, which entries() reads back and compares with the entry's
    // name.
    const char *name;
    // Written out in full: expand() is not applied to it, so a plus here would be compared
    // literally.
    const char *defaultKey;
    // The number of keys after expansion, stated separately so that a slip in the shorthand shows
    // up. Debian lists six marked keys and counts 12; MEPIS lists one marked and one plain and
    // counts 3.
    int count;
    QStringList keys;
};

// Rows are matched to the catalogue by position, not by name, so a new entry must go in at the
// same place in both. Adding one also shifts the size checks of 42 here and 43 in the window test,
// along with the totals in keyCounts().
QList<Row> expectedCatalogue()
{
    // Shared by the Kubuntu, Lubuntu, Ubuntu and Xubuntu rows. The 13 marked keys expand to the 26
    // that those rows count.
    const QStringList ubuntu = {"12.04_NetInstall+", "12.04_HdMedia+",    "12.04_Live+",       "14.04_NetInstall+",
                                "14.04_HdMedia+",    "14.04_Live+",       "15.10_NetInstall+", "15.10_HdMedia+",
                                "15.10_Live+",       "16.04_NetInstall+", "16.04_HdMedia+",    "16.04_Live+",
                                "Daily_Live+"};
    return {
        {"Arch Linux", "core", 4, {"core+", "netinstall+"}},
        {"BackTrack", "5R1-GNOME", 4, {"5R1-GNOME+", "5R1-KDE+"}},
        {"CentOS", "6_Live", 8, {"4+", "5+", "6+", "6_Live+"}},
        {"CloneZilla", "1.1.0-8", 1, {"1.1.0-8"}},
        {"Damn Small Linux", "Latest_Live", 1, {"Latest_Live"}},
        {"Debian",
         "Stable_NetInstall",
         12,
         {"Stable_NetInstall+", "Stable_HdMedia+", "Testing_NetInstall+", "Testing_HdMedia+", "Unstable_NetInstall+",
          "Unstable_HdMedia+"}},
        {"Dreamlinux", "Latest_Live", 1, {"Latest_Live"}},
        {"Dr.Web AntiVirus", "Latest_Live", 1, {"Latest_Live"}},
        {"Elive", "Stable_Live", 1, {"Stable_Live"}},
        {"Fedora", "22_Live", 10, {"21_NetInstall+", "21_Live+", "22_NetInstall+", "22_Live+", "Rawhide_NetInstall+"}},
        {"FreeBSD", "8.0", 8, {"6.3+", "7.0+", "7.2+", "8.0+"}},
        {"FreeDOS", "1.0", 1, {"1.0"}},
        {"FreeNAS", "0.7.4919", 2, {"0.7.1.5024_Live", "0.7.1.4997_Live_x64"}},
        {"Frugalware", "Stable", 6, {"Stable+", "Testing+", "Current+"}},
        {"GeeXboX", "2.0-i386", 2, {"2.0-i386", "2.0-x86_64"}},
        {"gNewSense", "Latest_Live", 1, {"Latest_Live"}},
        {"Gujin", "2.4", 1, {"2.4"}},
        {"Kaspersky Rescue Disk", "10_Live", 2, {"10_Live", "8_Live"}},
        {"Kubuntu", "16.04_Live", 26, ubuntu},
        {"LinuxConsole", "1.0.2010-cd", 1, {"1.0.2010-cd"}},
        {"Linux Mint", "17.2_Live", 6, {"17_Live+", "17.1_Live+", "17.2_Live+"}},
        {"Lubuntu", "16.04_Live", 26, ubuntu},
        {"Mandriva", "2008.1_NetInstall", 4, {"2008.0_NetInstall+", "2008.1_NetInstall+"}},
        {"MEPIS", "SimplyMEPIS", 3, {"SimplyMEPIS+", "AntiX"}},
        {"NetbootCD", "Latest", 1, {"Latest"}},
        {"NimbleX", "Latest_Live", 1, {"Latest_Live"}},
        {"NTPasswd", "2011.05.11", 2, {"2008.05.26", "2011.05.11"}},
        {"openSUSE", "11.1", 4, {"11.1+", "Factory+"}},
        {"Ophcrack", "XP-LiveCD-2.0", 2, {"XP-LiveCD-2.0", "Vista-LiveCD-2.0"}},
        {"Parted Magic", "Latest_Live", 2, {"2.1_Live", "Latest_Live"}},
        {"Puppy Linux", "Latest_Live", 1, {"Latest_Live"}},
        {"Sabayon Linux", "5.2", 4, {"5.1+", "5.2+"}},
        {"Salix",
         "13.37_Live_Xfce",
         42,
         {"13.0.2a_HdMedia+",         "13.1.2_HdMedia_Fluxbox+", "13.1.2_HdMedia_KDE+",       "13.1.2_HdMedia_LXDE+",
          "13.1.2_HdMedia_Xfce+",     "13.37_HdMedia_Fluxbox+",  "13.37_HdMedia_KDE+",        "13.37_HdMedia_LXDE+",
          "13.37_HdMedia_Ratpoison+", "13.37_HdMedia_Xfce+",     "13.37_Live_Xfce+",          "Latest_HdMedia_Fluxbox+",
          "Latest_HdMedia_KDE+",      "Latest_HdMedia_LXDE+",    "Latest_HdMedia_Ratpoison+", "Latest_HdMedia_Xfce+",
          "Latest_Live_Fluxbox+",     "Latest_Live_KDE+",        "Latest_Live_LXDE+",         "Latest_Live_Ratpoison+",
          "Latest_Live_Xfce+"}},
        {"Slax", "Latest_Live", 1, {"Latest_Live"}},
        {"SliTaz", "Stable_Live", 2, {"Stable_Live", "Cooking_Live"}},
        {"Smart Boot Manager", "3.7", 1, {"3.7"}},
        {"Super Grub Disk", "Latest", 1, {"Latest"}},
        {"Super OS", "Latest_Live", 1, {"Latest_Live"}},
        {"Ubuntu", "16.04_Live", 26, ubuntu},
        {"xPUD", "Stable_Live", 2, {"Stable_Live", "Unstable_Live"}},
        {"Xubuntu", "16.04_Live", 26, ubuntu},
        {"Zenwalk", "5.2", 1, {"5.2"}},
    };
}

// The closing text expected word for word in the four Ubuntu-family entries. It ends without a
// full stop, and descriptionForm() matches it with endsWith(), so even added punctuation would
// fail.
const QString ubuntuNotes =
    "<b>Install Notes:</b> The Live version allows for booting in Live mode, from which the installer can optionally be launched. The NetInstall version allows for installation over FTP, and can install Kubuntu and other official Ubuntu derivatives. If you would like to use a pre-downloaded alternate (not desktop) install iso, use the HdMedia option, and then place the alternate install iso file on the root directory of your hard drive or USB drive";

}  // namespace

// Qt Test runs the private slots as tests and calls a slot with the _data suffix first to supply
// rows to its namesake. The tests share no members: the window tests each build their own window,
// so they can run alone or in another order.
class CatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    void entries_data();
    void entries();
    void keyCounts();
    void descriptionForm();
    void windowAfterInitialisation();
    void choosingAnEntry_data();
    void choosingAnEntry();
};

// Turns the table into one data row per entry, so that a mismatch is reported under the entry's
// name and the remaining rows still run.
void CatalogueTest::entries_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("defaultKey");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("keys");
    const QList<Row> rows = expectedCatalogue();
    // A failed QCOMPARE returns from the function, so a table of the wrong length adds no rows at
    // all.
    QCOMPARE(rows.size(), 42);
    for (int i = 0; i < rows.size(); ++i)
        QTest::newRow(rows[i].name) << i << QString(rows[i].defaultKey) << rows[i].count << expand(rows[i].keys);
}

void CatalogueTest::entries()
{
    QFETCH(int, index);
    QFETCH(QString, defaultKey);
    QFETCH(int, count);
    QFETCH(QStringList, keys);
    const QList<CatalogueEntry> &catalogue = builtInCatalogue();
    // Checked before at(index), which needs an index inside the list.
    QCOMPARE(catalogue.size(), 42);
    const CatalogueEntry &entry = catalogue.at(index);
    QCOMPARE(entry.name, QString(QTest::currentDataTag()));
    QCOMPARE(entry.defaultVersion, defaultKey);
    // Checks the table against itself: the expanded shorthand must give the stated count before it
    // is used to judge the catalogue.
    QCOMPARE(keys.size(), count);
    QCOMPARE(entry.versions, keys);
    QCOMPARE(QSet<QString>(entry.versions.begin(), entry.versions.end()).size(),
             count);  // no key twice within an entry
    // The item data as the distribution list stores it.
    const QStringList data = catalogueItemData(entry);
    // The item data is one flat string list: the default key at 0, the description text that
    // choosingAnEntry() reads at 1, and the version keys from 2 on. value() gives an empty string
    // for a missing position, so a short list fails the comparison instead of asserting.
    QCOMPARE(data.value(0), defaultKey);
    QCOMPARE(data.mid(2), keys);
}

// Totals over the whole catalogue, which catch a key changed in both the table and the catalogue
// by mistake.
void CatalogueTest::keyCounts()
{
    QStringList all;
    for (const CatalogueEntry &e : builtInCatalogue())
        all << e.versions;
    QCOMPARE(all.size(), 252);
    // The 90 repeats are 78 from the three further uses of the 26 Ubuntu keys, 8 from Latest_Live,
    // 2 from Stable_Live, and one each from Latest and 5.2; 252 - 90 = 162.
    QCOMPARE(QSet<QString>(all.begin(), all.end()).size(), 162);
    // Counts whole strings, so Salix keys such as Latest_Live_Xfce are left out.
    QCOMPARE(all.count("Latest_Live"), 9);

    int live = 0, hdmedia = 0, netinstall = 0, none = 0, desktop = 0, x64 = 0;
    for (const QString &k : all) {
        const bool l = k.contains("_Live"), h = k.contains("_HdMedia"), n = k.contains("_NetInstall");
        live += l;
        hdmedia += h;
        netinstall += n;
        // Counts keys without an install marker. Since 83 + 68 + 48 + 53 = 252, the expected
        // totals also imply that no key carries two markers.
        none += !(l || h || n);
        // The leading underscore matters: 5R1-KDE is not counted. The 40 are Salix keys, 20
        // written ones doubled by expansion; 13.0.2a_HdMedia names no desktop.
        desktop += k.contains(QRegExp("_(Xfce|KDE|LXDE|Fluxbox|Ratpoison)"));
        // Of the 110, 109 come from a plus in the table and one is the FreeNAS key written out
        // with the suffix. 2.0-x86_64 ends differently and is not counted.
        x64 += k.endsWith("_x64");
    }
    QCOMPARE(live, 83);
    QCOMPARE(hdmedia, 68);
    QCOMPARE(netinstall, 48);
    QCOMPARE(none, 53);
    QCOMPARE(desktop, 40);
    QCOMPARE(x64, 110);

    // Exactly one default is none of its entry's keys.
    QStringList strays;
    // Collects names instead of stopping at the first, so a failure shows which entry strayed.
    // FreeNAS is expected because its default, 0.7.4919, is not in its list.
    for (const CatalogueEntry &e : builtInCatalogue())
        if (!e.versions.contains(e.defaultVersion))
            strays << e.name;
    QCOMPARE(strays, QStringList{"FreeNAS"});
}

void CatalogueTest::descriptionForm()
{
    // Captures the link target and the visible link text, which must be equal. The final \\S
    // demands description text straight after the single space.
    const QRegExp head("^<b>Homepage:</b> <a href=\"([^\"]+)\">([^<]+)</a><br/><b>Description:</b> \\S");
    for (const CatalogueEntry &e : builtInCatalogue()) {
        const QString d = QString::fromUtf8(e.description);
        // indexIn() also stores the captures that cap() reads next, so it has to run first for
        // each entry. The entry's name is passed as the message because one loop covers the whole
        // catalogue.
        QVERIFY2(head.indexIn(d) == 0, qPrintable(e.name));
        QCOMPARE(head.cap(1), head.cap(2));
        QVERIFY2(!d.contains('\n'), qPrintable(e.name));
        // GeeXboX is the one entry expected without install notes, and its text ends in a line
        // break.
        if (e.name == "GeeXboX")
            QVERIFY(d.endsWith(
                "</a><br/><b>Description:</b> GeeXboX is an Embedded Linux Media Center Distribution.<br/>"));
        else
            QVERIFY2(d.contains("<br/><b>Install Notes:</b> "), qPrintable(e.name));
        // Cuts after the first closing link tag, four characters long, so the exact comparisons
        // below leave the homepage out. The head check has already proved that the tag is there;
        // without it indexOf() would return -1 and the cut would fall at 3.
        const QString tail = d.mid(d.indexOf("</a>") + 4);
        if (e.name == "Arch Linux")
            QCOMPARE(
                tail,
                QString(
                    "<br/><b>Description:</b> Arch Linux is a lightweight distribution optimized for speed and flexibility.<br/><b>Install Notes:</b> The default version allows for installation over the internet (FTP)."));
        if (e.name == "Debian")
            QCOMPARE(
                tail,
                QString(
                    "<br/><b>Description:</b> Debian is a community-developed Linux distribution that supports a wide variety of architectures and offers a large repository of packages.<br/><b>Install Notes:</b> The NetInstall version allows for installation over FTP. If you would like to use a pre-downloaded install iso, use the HdMedia option, and then place the install iso file on the root directory of your hard drive or USB drive"));
        if (e.name == "Parted Magic")
            QCOMPARE(
                tail,
                QString(
                    "<br/><b>Description:</b> Parted Magic includes the GParted partition manager and other system utilities which can resize, copy, backup, and manipulate disk partitions.<br/><b>Install Notes:</b> Parted Magic is booted and run in live mode; no installation is required to use it."));
        // The comparison is case-sensitive: "ubuntu" matches Kubuntu, Lubuntu and Xubuntu, but not
        // Ubuntu with its capital, hence the second test.
        if (e.name.endsWith("ubuntu") || e.name == "Ubuntu")
            QVERIFY2(d.endsWith("<br/>" + ubuntuNotes), qPrintable(e.name));
        if (e.name == "Salix") {
            // The ampersand is expected raw, not as an entity.
            QVERIFY(d.contains(
                "<br/>Like a bonsai, Salix is small, light & the product of infinite care.<br/><b>Install Notes:</b> "));
            // From some line break to the end there must be one bold passage and no other tag.
            QVERIFY(QRegExp("<br/>[^<]*<b>[^<]+</b>[^<]*$").indexIn(d) > 0);
        }
        if (e.name == "FreeDOS")
            QVERIFY(QRegExp("<b>Install Notes:</b> See the <a href=\"[^\"]+\">manual</a> for installation details\\.$")
                        .indexIn(d)
                    > 0);
        // The notes must end with the link itself, with no full stop or other text after it.
        if (e.name == "Mandriva")
            QVERIFY(QRegExp("<b>Install Notes:</b> [^<]*<a href=\"[^\"]+\">[^<]+</a>$").indexIn(d) > 0);
    }
}

void CatalogueTest::windowAfterInitialisation()
{
    // Declared before the window so that it exists while the window is built, initialised and
    // destroyed.
    BoxWatch boxes;
    korvalinth w;
    QVERIFY(!w.initializeMainWindow(pairsFor({})));
    auto *f = w.form();
    // The 42 entries plus the placeholder at index 0, which is why item i is compared with
    // catalogue entry i - 1 below.
    QCOMPARE(f->distroselect->count(), 43);
    QCOMPARE(f->distroselect->currentIndex(), 0);
    QCOMPARE(f->distroselect->itemText(0), QString("== Select Distribution =="));
    QCOMPARE(f->dverselect->count(), 1);
    QCOMPARE(f->dverselect->currentText(), QString("== Select Version =="));
    QVERIFY(
        f->intromessage->toPlainText().startsWith("Welcome to Korvalinth, the Versatile Livedisk Composer. Usage:"));
    QVERIFY(f->intromessage->toHtml().contains("<a href="));
    QVERIFY(f->radioDistro->isChecked());
    for (int i = 1; i < 43; ++i) {
        QCOMPARE(f->distroselect->itemText(i), builtInCatalogue().at(i - 1).name);
        QCOMPARE(f->distroselect->itemData(i).toStringList(), catalogueItemData(builtInCatalogue().at(i - 1)));
    }
    QCOMPARE(boxes.seen, QStringList());
}

// The rows cover a default missing from the keys, where the first key is expected instead, a
// default further down the list, and a return to the placeholder. firstKeys may be just the
// beginning of the list; entries() compares the full one.
void CatalogueTest::choosingAnEntry_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QStringList>("firstKeys");
    QTest::newRow("FreeNAS default not among keys")
        << "FreeNAS" << 2 << "0.7.1.5024_Live" << QStringList{"0.7.1.5024_Live", "0.7.1.4997_Live_x64"};
    QTest::newRow("Salix") << "Salix" << 42 << "13.37_Live_Xfce" << QStringList{"13.0.2a_HdMedia"};
    QTest::newRow("Ubuntu") << "Ubuntu" << 26 << "16.04_Live" << QStringList{"12.04_NetInstall"};
    QTest::newRow("Kubuntu") << "Kubuntu" << 26 << "16.04_Live" << QStringList{"12.04_NetInstall"};
    QTest::newRow("Lubuntu") << "Lubuntu" << 26 << "16.04_Live" << QStringList{"12.04_NetInstall"};
    QTest::newRow("Xubuntu") << "Xubuntu" << 26 << "16.04_Live" << QStringList{"12.04_NetInstall"};
    QTest::newRow("Kaspersky") << "Kaspersky Rescue Disk" << 2 << "10_Live" << QStringList{"10_Live", "8_Live"};
    QTest::newRow("NTPasswd second key") << "NTPasswd" << 2 << "2011.05.11" << QStringList{"2008.05.26", "2011.05.11"};
    QTest::newRow("placeholder") << "== Select Distribution ==" << 1
                                 << "== Select Version ==" << QStringList{"== Select Version =="};
}

void CatalogueTest::choosingAnEntry()
{
    QFETCH(QString, name);
    QFETCH(int, shown);
    QFETCH(QString, selected);
    QFETCH(QStringList, firstKeys);
    BoxWatch boxes;
    korvalinth w;
    w.initializeMainWindow(pairsFor({}));
    auto *f = w.form();
    // Start from another entry with another source checked: choosing checks
    // the distribution source again.
    f->distroselect->setCurrentIndex(f->distroselect->findText("Debian"));
    // Has to follow the choice of Debian, since choosing a distribution checks its radio button
    // again.
    f->radioFloppy->setChecked(true);
    // findText() matches the whole text by default, so Ubuntu does not find Kubuntu. A name that
    // is absent gives -1, which clears the selection and fails the next comparison.
    f->distroselect->setCurrentIndex(f->distroselect->findText(name));
    QCOMPARE(f->distroselect->currentText(), name);
    QCOMPARE(f->dverselect->count(), shown);
    QCOMPARE(f->dverselect->currentText(), selected);
    for (int i = 0; i < firstKeys.size(); ++i)
        QCOMPARE(f->dverselect->itemText(i), firstKeys[i]);
    QVERIFY(f->radioDistro->isChecked());
    const QStringList data = f->distroselect->currentData().toStringList();
    // The expected text goes through a second browser so that both sides have their markup turned
    // into plain text in the same way; comparing with the raw string would fail on the tags.
    QTextBrowser expected;
    expected.setText(data.value(1));
    QCOMPARE(f->intromessage->toPlainText(), expected.toPlainText());
    QCOMPARE(boxes.seen, QStringList());
}

// Supplies main() with the application object that the widgets need. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(CatalogueTest)
#include "test_catalogue.moc"
