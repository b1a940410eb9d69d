// The window's initialisation and its command-line options, driven through a
// real window (offscreen) and through the program itself.
#include <QtTest>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "catalogue/catalogue.h"
#include "shell/korvalinth.h"
#include "catalogue/windowfixture.h"
#include "testsupport.h"

#include <csignal>
#include <sys/stat.h>

namespace {

// One observable of the window as text, so that a table row can list what it
// expects as "name=value".
QString probe(korvalinth &w, bool result, const QString &name)
{
    auto *f = w.form();
    // The one probe that does not read the window: the caller passes in what initializeMainWindow
    // returned.
    if (name == "result")
        return result ? "1" : "0";
    if (name == "distro")
        return f->distroselect->currentText();
    if (name == "version")
        return f->dverselect->currentText();
    // The second radio button is reported as "image", the word that the table rows use for it.
    // "none" comes back only if all three are unchecked.
    if (name == "radio")
        return f->radioDistro->isChecked() ? "distro"
            : f->radioFloppy->isChecked()  ? "image"
            : f->radioManual->isChecked()  ? "manual"
                                           : "none";
    if (name == "imagetype")
        return f->diskimagetypeselect->currentText();
    if (name == "imagepath")
        return f->FloppyPath->text();
    if (name == "kernel")
        return f->KernelPath->text();
    if (name == "initrd")
        return f->InitrdPath->text();
    if (name == "options")
        return f->OptionEnter->text();
    if (name == "installtype")
        return f->typeselect->currentText();
    if (name == "drive")
        return f->driveselect->currentText();
    if (name == "persistence")
        return QString::number(f->persistencevalue->value());
    if (name == "intro")
        return f->intromessage->toPlainText();
    // options() never shows its window, so isVisible() would be false for all its widgets.
    // isHidden() is true only for a widget that was hidden explicitly, which is what the rows ask
    // about.
    if (name == "manual")
        return f->radioManual->isHidden() ? "hidden" : "shown";
    if (name == "distrolist")
        return f->distroselect->isHidden() ? "hidden" : "shown";
    if (name == "testonly")
        return w.downloadTestOnly ? "1" : "0";
    if (name == "quit")
        return w.quitWhenDone ? "1" : "0";
    if (name == "skip")
        return w.skipImageExtraction ? "1" : "0";
    if (name == "overwrite")
        return w.overwriteWithoutAsking ? "1" : "0";
    if (name == "automatic")
        return w.automaticRun ? "1" : "0";
    if (name == "refused")
        return w.refusedTargetDrive;
    // A misspelt name in a row must not pass by accident: this text equals no expected value, and
    // the failure message then shows the name.
    return "?unknown probe " + name;
}

}  // namespace

// Slots ending in _data supply the rows for the slot of the same name. Some slots drive a window
// inside this process; listings, programShowsWindow, automaticRunNeverWaits and
// temporaryDirectoryGoes start the program as a child, because they look at its output, exit code
// and leftovers.
class WindowOptionsTest : public QObject
{
    Q_OBJECT

private slots:
    void initialState();
    void missingSevenZip();
    void options_data();
    void options();
    void targetDriveOtherCase();
    void noDistroMovesMessage();
    void listings_data();
    void listings();
    void programShowsWindow();
    void automaticRunNeverWaits_data();
    void automaticRunNeverWaits();
    void temporaryDirectoryGoes_data();
    void temporaryDirectoryGoes();
};

// Checks what initialisation alone sets up. The one pair given, rootcheck=no, changes nothing in
// the window, as a row of options_data shows.
void WindowOptionsTest::initialState()
{
    // Declared before the window, so that a box that comes up during initialisation is recorded
    // too.
    BoxWatch boxes;
    korvalinth w;
    w.setWindowTitle("form title");
    // These members are set to values that differ from the expected ones, here 5 against 0, so
    // that the checks below prove that initializeMainWindow resets them. With the defaults left
    // alone, a missing reset would go unnoticed.
    w.persistenceSizeMiB = 5;
    w.quitWhenDone = true;
    w.imageHasSyslinuxConfig = true;
    const bool result = w.initializeMainWindow(pairsFor({"rootcheck=no"}));
    // The isVisible() checks below need a shown window: a child of a window that is not shown
    // counts as invisible even if nobody hid it.
    w.show();
    auto *f = w.form();
    // The result tells whether a run is to start by itself. It is true only in the rows of
    // options_data that say yes to "autoinstall".
    QVERIFY(!result);
    QCOMPARE(w.windowTitle(), QString("Korvalinth"));
    QCOMPARE(w.persistenceSizeMiB, 0);
    QVERIFY(!w.quitWhenDone);
    QVERIFY(!w.imageHasSyslinuxConfig);
    QVERIFY(f->firstlayer->isVisible());
    QVERIFY(!f->secondlayer->isVisible());
    QVERIFY(!f->secondlayer->isEnabled());
    QVERIFY(f->optionslayer->isEnabled());
    QCOMPARE(f->typeselect->count(), 2);
    QCOMPARE(f->typeselect->itemText(0), QString("Hard Disk"));
    QCOMPARE(f->typeselect->itemText(1), QString("USB Drive"));
    // "USB Drive" is the second item, so it has to be chosen on purpose; a freshly filled combo
    // box would stand on "Hard Disk".
    QCOMPARE(f->typeselect->currentText(), QString("USB Drive"));
    QCOMPARE(f->diskimagetypeselect->count(), 2);
    QCOMPARE(f->diskimagetypeselect->itemText(0), QString("ISO"));
    QCOMPARE(f->diskimagetypeselect->itemText(1), QString("Floppy"));
    // This number is written out, so a distribution added to the list or taken from it needs a new
    // number here.
    QCOMPARE(f->distroselect->count(), 43);
    QVERIFY(f->intromessage->toPlainText().startsWith("Welcome to Korvalinth"));

    // Without "showcustom" the manual kernel-and-initrd mode is gone.
    for (QWidget *wd : {static_cast<QWidget *>(f->radioManual), static_cast<QWidget *>(f->labelkernel),
                        static_cast<QWidget *>(f->labelinitrd), static_cast<QWidget *>(f->labeloption),
                        static_cast<QWidget *>(f->KernelFileSelector), static_cast<QWidget *>(f->InitrdFileSelector),
                        static_cast<QWidget *>(f->CfgFileSelector), static_cast<QWidget *>(f->OptionEnter),
                        static_cast<QWidget *>(f->KernelPath), static_cast<QWidget *>(f->InitrdPath)}) {
        // Both states are checked because they are independent in Qt: hiding a widget leaves it
        // enabled. The object name tells which widget of the loop failed.
        QVERIFY2(!wd->isVisible() && !wd->isEnabled(), qPrintable(wd->objectName()));
    }
    QCOMPARE(f->radioLayout->indexOf(f->radioSpacer), -1);
    // The spacer the layout gave up is deleted, not left behind.
    QVERIFY(!f->radioSpacer);

    // Helper commands: the fixed paths where they exist, else what "which" found.
    const struct
    {
        // A pointer to the window's member, so that one loop can compare all six paths. It is
        // valid as long as w lives.
        QString *member;
        const char *fixed;
    } fixedPaths[] = {
        {&w.fdiskPath, "/sbin/fdisk"},     {&w.dfPath, "/bin/df"},
        {&w.sfdiskPath, "/sbin/sfdisk"},   {&w.mke2fsPath, "/sbin/mke2fs"},
        {&w.e2labelPath, "/sbin/e2label"}, {&w.mlabelPath, "/usr/bin/mlabel"},
    };
    // Where the fixed path exists, it must be taken exactly. Elsewhere the result depends on the
    // machine, so three forms pass: empty, an absolute path, or a bare name without a slash. A
    // relative path such as "bin/df" fails.
    for (const auto &p : fixedPaths) {
        if (QFile::exists(p.fixed))
            QCOMPARE(*p.member, QString(p.fixed));
        else
            QVERIFY2(p.member->isEmpty() || QFileInfo(*p.member).isAbsolute() || !p.member->contains('/'), p.fixed);
    }
    // Only a machine that has vol_id in none of these places can tell what is expected; on others
    // the member is not checked.
    if (!QFile::exists("/lib/udev/vol_id") && !QFile::exists("/sbin/vol_id") && !QFile::exists("/usr/bin/vol_id"))
        QCOMPARE(w.volIdPath, QString());
    // The installers carried by the program go to its private directory.
    QCOMPARE(w.syslinuxInstallerPath, w.tempDirPath + "kvlsylnx");
    QCOMPARE(w.extlinuxInstallerPath, w.tempDirPath + "kvlexlnx");
    // The full path must have been found, in contrast to missingSevenZip(), where the bare name
    // "7z" stays. The machine that runs this test therefore needs 7z installed.
    QVERIFY2(w.sevenZipPath.endsWith("/7z") && QFile::exists(w.sevenZipPath), qPrintable(w.sevenZipPath));

    // A private directory of this process under the toolkit's temporary path.
    QVERIFY(w.tempDirPath.endsWith('/'));
    QVERIFY(w.tempDirPath.startsWith(QDir::tempPath() + '/'));
    // The check before this one would also pass for the shared temporary directory itself, written
    // with its slash. This one demands a directory below it.
    QVERIFY(w.tempDirPath != QDir::tempPath() + '/');
    struct stat st;
    QCOMPARE(::lstat(QFile::encodeName(w.tempDirPath).constData(), &st), 0);
    QVERIFY(S_ISDIR(st.st_mode));
    // The mask leaves just the permission bits: read, write and search for the owner, nothing for
    // group and others.
    QCOMPARE(int(st.st_mode & 0777), 0700);
    // rmdir removes a directory only if it is empty, which is enough here because no run has put
    // files into it.
    QDir().rmdir(w.tempDirPath);

    // Every tool exists on a prepared machine: no warning was shown.
    QCOMPARE(boxes.seen, QStringList());
}

// Without 7z on the search path the user is told which package to install,
// once, and the bare name is kept.
void WindowOptionsTest::missingSevenZip()
{
    // The search path will hold this directory alone. It contains a link to "which", so that
    // looking up a helper still works and merely finds nothing.
    QTemporaryDir bin;
    QVERIFY(QFile::link(QStandardPaths::findExecutable("which"), bin.filePath("which")));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin.path()));
    BoxWatch boxes;
    korvalinth w;
    w.initializeMainWindow(pairsFor({}));
    // Restored before the first comparison: a failing QCOMPARE returns from the slot at once, and
    // a later restore would be skipped, leaving the following slots with the nearly empty search
    // path.
    qputenv("PATH", oldPath);
    QCOMPARE(w.sevenZipPath, QString("7z"));
    // Other helpers may be missing under this search path as well, so only the boxes about 7z are
    // counted.
    const QStringList sevenZip = boxes.seen.filter(QRegExp("^7z not found: "));
    // The size has to be checked before first() is called below, as first() must not be used on an
    // empty list.
    QCOMPARE(sevenZip.size(), 1);
    QVERIFY(sevenZip.first().contains("\"p7zip-full\""));
    QVERIFY(sevenZip.first().contains("either"));
    QDir().rmdir(w.tempDirPath);
}

// Each row gives a command line and the probes to compare after it, as "name=value" for probe(). A
// row checks only what it lists. options() also demands that no message box came up, so these rows
// cover mistakes that are passed over silently in a run started by hand.
void WindowOptionsTest::options_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("expect");

    const QString usb = "USB Drive", hd = "Hard Disk";
    QTest::newRow("no options") << QStringList{}
                                << QStringList{"result=0",
                                               "distro=== Select Distribution ==",
                                               "version=== Select Version ==",
                                               "radio=distro",
                                               "installtype=USB Drive",
                                               "manual=hidden",
                                               "quit=0",
                                               "overwrite=0"};
    // Choosing a distribution also chooses a version. The one seen here, 16.04_Live, is neither
    // the first nor the last that the listing of Ubuntu prints.
    QTest::newRow("distribution in other case")
        << QStringList{"distribution=ubuntu"} << QStringList{"distro=Ubuntu", "version=16.04_Live", "radio=distro"};
    QTest::newRow("part of a name selects nothing")
        << QStringList{"distribution=Ubunt"} << QStringList{"distro=== Select Distribution =="};
    // Pairs take effect in the order given. Here the version is read while no distribution is
    // chosen, and the later choice of Ubuntu sets its own default, so 14.04 is lost. The next row
    // has the order that works.
    QTest::newRow("version before distribution")
        << QStringList{"version=14.04", "distribution=Ubuntu"} << QStringList{"distro=Ubuntu", "version=16.04_Live"};
    // Unlike a distribution, a version may be given in part. Several names contain "14.04"; the
    // first in list order wins, which is 14.04_NetInstall.
    QTest::newRow("version after distribution") << QStringList{"distribution=Ubuntu", "version=14.04"}
                                                << QStringList{"distro=Ubuntu", "version=14.04_NetInstall"};
    QTest::newRow("version in other case") << QStringList{"distribution=Debian", "version=testing_hdmedia_X64"}
                                           << QStringList{"version=Testing_HdMedia_x64"};
    // An exact match must go before a partial one: a search for the first key that contains "6"
    // would stop at an earlier key.
    QTest::newRow("version equal to a key that an earlier key contains")
        << QStringList{"distribution=CentOS", "version=6"} << QStringList{"distro=CentOS", "version=6"};
    // The default version stays and no box appears. The same mistake ends an automatic run with an
    // error, see automaticRunNeverWaits_data().
    QTest::newRow("version matching nothing")
        << QStringList{"distribution=Debian", "version=sid"} << QStringList{"version=Stable_NetInstall"};
    // The choice of a version moves the source back from "custom" to the distribution. The name is
    // matched at its end here, with "13.37_HdMedia_" left out.
    QTest::newRow("version checks the distribution source")
        << QStringList{"distribution=Salix", "method=custom", "version=Ratpoison_x64"}
        << QStringList{"version=13.37_HdMedia_Ratpoison_x64", "radio=distro"};
    QTest::newRow("distributionversion selects distribution")
        << QStringList{"distributionversion=Fedora"} << QStringList{"distro=Fedora", "version=22_Live"};
    QTest::newRow("method diskimage") << QStringList{"method=DiskImage"} << QStringList{"radio=image"};
    QTest::newRow("method custom") << QStringList{"method=custom"} << QStringList{"radio=manual"};
    QTest::newRow("method unknown") << QStringList{"method=other"} << QStringList{"radio=distro"};
    QTest::newRow("method then distribution")
        << QStringList{"method=diskimage", "distribution=Fedora"} << QStringList{"radio=distro", "distro=Fedora"};
    // This row and the two that follow pin how loosely the option name is read: with leading
    // dashes, in capitals, and as the end of a longer word. They also show that the last image
    // given decides both path and type.
    QTest::newRow("--isofile") << QStringList{"--isofile=/srv/x.iso"}
                               << QStringList{"imagetype=ISO", "imagepath=/srv/x.iso", "radio=image"};
    QTest::newRow("ISOFILE after imgfile") << QStringList{"imgfile=/a.img", "ISOFILE=http://h/b.iso"}
                                           << QStringList{"imagetype=ISO", "imagepath=http://h/b.iso"};
    QTest::newRow("myisofile") << QStringList{"myisofile=/c.iso"} << QStringList{"imagepath=/c.iso", "radio=image"};
    QTest::newRow("imgfile") << QStringList{"imgfile=/fd.img"}
                             << QStringList{"imagetype=Floppy", "imagepath=/fd.img", "radio=image"};
    // Unlike an image path, these two fill their fields without switching the source, so the radio
    // button stays on the distribution.
    QTest::newRow("kernel and initrd keep the source") << QStringList{"kernelfile=/k", "initrdfile=ftp://h/i"}
                                                       << QStringList{"kernel=/k", "initrd=ftp://h/i", "radio=distro"};
    // Only the first equals sign divides name from value; the rest belongs to the value, here
    // "root=/dev/sda1".
    QTest::newRow("kernelopts with =") << QStringList{"kernelopts=root=/dev/sda1"}
                                       << QStringList{"options=root=/dev/sda1"};
    // A target drive that the list does not offer is refused, not added.
    QTest::newRow("installtype HDD then targetdrive")
        << QStringList{"installtype=HDD", "targetdrive=/dev/sdz1"}
        << QStringList{"installtype=" + hd, "drive=/", "refused=/dev/sdz1"};
    // For the hard disk the list offers "/", so this target is accepted and the refused drive
    // stays empty.
    QTest::newRow("installtype HDD then targetdrive /")
        << QStringList{"installtype=HDD", "targetdrive=/"} << QStringList{"installtype=" + hd, "drive=/", "refused="};
    // The refusal outlives the later change of install type. The type is also accepted as "hard
    // disk" in small letters, with the same result as HDD.
    QTest::newRow("targetdrive then installtype") << QStringList{"targetdrive=/dev/sdz1", "installtype=hard disk"}
                                                  << QStringList{"installtype=" + hd, "drive=/", "refused=/dev/sdz1"};
    QTest::newRow("a regular file as targetdrive")
        << QStringList{"targetdrive=/etc/passwd"} << QStringList{"drive=", "refused=/etc/passwd"};
    // HDD comes first because USB is the default: alone, "stick" would give the same result
    // whether it was ignored or understood as USB.
    QTest::newRow("installtype other word")
        << QStringList{"installtype=HDD", "installtype=stick"} << QStringList{"installtype=" + usb};
    QTest::newRow("showcustom no") << QStringList{"showcustom=no"} << QStringList{"manual=hidden"};
    QTest::newRow("showcustom yes") << QStringList{"showcustom=yes"} << QStringList{"manual=shown"};
    // "no" does not undo an earlier yes. The row for skipextraction pins the same rule.
    QTest::newRow("showcustom y then no")
        << QStringList{"showcustom=Y", "showcustom=no"} << QStringList{"manual=shown"};
    // The probe reads plain text, so the missing tags show that the message was taken as markup
    // and not shown literally.
    QTest::newRow("message") << QStringList{"message=<b>Hello</b> there"} << QStringList{"intro=Hello there"};
    QTest::newRow("persistentspace number") << QStringList{"persistentspace=100"} << QStringList{"persistence=100"};
    // The first pair sets 100, so that a reset to 0 by the unreadable second value would be
    // noticed.
    QTest::newRow("persistentspace abc") << QStringList{"persistentspace=100", "persistentspace=abc"}
                                         << QStringList{"persistence=100"};
    // A value above the field's range is not rejected but cut to its maximum, 9999.
    QTest::newRow("persistentspace beyond range")
        << QStringList{"persistentspace=123456"} << QStringList{"persistence=9999"};
    // A download test also quits when done, but it does not start by itself: the result stays 0.
    QTest::newRow("testingdownload") << QStringList{"testingdownload=Y"}
                                     << QStringList{"testonly=1", "quit=1", "overwrite=0", "result=0"};
    QTest::newRow("exitoncompletion any") << QStringList{"exitoncompletion=any"} << QStringList{"quit=1", "testonly=0"};
    // "1" does not count as a yes for this option, although "any" does.
    QTest::newRow("exitoncompletion 1") << QStringList{"exitoncompletion=1"} << QStringList{"quit=0"};
    QTest::newRow("no does not clear") << QStringList{"skipextraction=yes", "skipextraction=no"}
                                       << QStringList{"skip=1"};
    // Options after "autoinstall" are read too: the run must not start on
    // what the command line did not choose.
    QTest::newRow("autoinstall in the middle")
        << QStringList{"distribution=Ubuntu", "autoinstall=yes", "distribution=Debian", "skipextraction=yes"}
        << QStringList{"result=1", "distro=Debian", "quit=1", "overwrite=1", "skip=1", "manual=shown", "automatic=1"};
    // The two blanks in the path must survive as they are. The manual source is shown although
    // showcustom was not given, because an automatic run keeps it.
    QTest::newRow("autoinstall first") << QStringList{"autoinstall=y", "isofile=/x  y.iso", "installtype=HDD"}
                                       << QStringList{"result=1", "imagepath=/x  y.iso", "installtype=" + hd,
                                                      "manual=shown"};
    QTest::newRow("autoinstall no") << QStringList{"autoinstall=no", "distribution=Slax"}
                                    << QStringList{"result=0",    "quit=0",        "overwrite=0",
                                                   "distro=Slax", "manual=hidden", "automatic=0"};
    QTest::newRow("lang and rootcheck do nothing here")
        << QStringList{"lang=de", "rootcheck=no"}
        << QStringList{"distro=== Select Distribution ==", "installtype=USB Drive", "manual=hidden"};
    // An unknown action is passed over and reading goes on, whereas a listing action stops it, see
    // listings_data().
    QTest::newRow("action without a listing word")
        << QStringList{"action=nothing", "distribution=Elive"} << QStringList{"distro=Elive", "version=Stable_Live"};
}

// Initialises a fresh window with the row's arguments and compares the listed probes one after the
// other.
void WindowOptionsTest::options()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, expect);
    BoxWatch boxes;
    korvalinth w;
    const bool result = w.initializeMainWindow(pairsFor(args));
    for (const QString &e : expect) {
        // Split at the first equals sign: "distro=== Select Distribution ==" has it at index 6,
        // which leaves the name "distro" and the value "== Select Distribution ==".
        const int eq = e.indexOf('=');
        // The name is appended to both sides. That does not change whether they are equal, but
        // makes the failure message say which probe differed.
        QCOMPARE(probe(w, result, e.left(eq)) + "  <- " + e.left(eq), e.mid(eq + 1) + "  <- " + e.left(eq));
    }
    QDir().rmdir(w.tempDirPath);
    QCOMPARE(boxes.seen, QStringList());
}

// Works on made-up drives, added to the list after initialisation, and then applies options a
// second time through applyWindowOptions().
void WindowOptionsTest::targetDriveOtherCase()
{
    BoxWatch boxes;
    korvalinth w;
    w.initializeMainWindow(pairsFor({}));
    auto *f = w.form();
    f->driveselect->addItem("/dev/sdq1");
    f->driveselect->addItem("/dev/sdq2");
    // The list may already hold drives of the machine, so the checks compare with this count and
    // not with a fixed number.
    const int before = f->driveselect->count();
    bool hide = true;
    QVERIFY(!w.applyWindowOptions(pairsFor({"targetdrive=/DEV/SDQ2"}), &hide));
    // An unchanged count together with the item's own spelling below shows that the offered drive
    // was selected, and that "/DEV/SDQ2" was not added beside it.
    QCOMPARE(f->driveselect->count(), before);
    QCOMPARE(f->driveselect->currentText(), QString("/dev/sdq2"));
    QVERIFY(w.refusedTargetDrive.isEmpty());
    // Anything else is refused and the choice stays as it was.
    QVERIFY(!w.applyWindowOptions(pairsFor({"targetdrive=/dev/disk/by-id/usb-A \"B\";x"}), &hide));
    QCOMPARE(f->driveselect->count(), before);
    QCOMPARE(f->driveselect->currentText(), QString("/dev/sdq2"));
    // The refused text is kept exactly as given, with its blank, quotes and semicolon.
    QCOMPARE(w.refusedTargetDrive, QString("/dev/disk/by-id/usb-A \"B\";x"));
    // The flag says whether the custom rows are to be hidden. Neither call had showcustom, so it
    // must still be true.
    QVERIFY(hide);
    QDir().rmdir(w.tempDirPath);
}

void WindowOptionsTest::noDistroMovesMessage()
{
    BoxWatch boxes;
    korvalinth w;
    w.initializeMainWindow(pairsFor({}));
    auto *f = w.form();
    const QRect before = f->intromessage->geometry();
    bool hide = true;
    w.applyWindowOptions(pairsFor({"nodistro=yes"}), &hide);
    QVERIFY(f->radioDistro->isHidden() && f->distroselect->isHidden() && f->dverselect->isHidden());
    QVERIFY(!f->radioDistro->isEnabled() && !f->distroselect->isEnabled() && !f->dverselect->isEnabled());
    // The message takes over the freed space: it moves up by 20 and grows by 20, so its lower edge
    // stays. With y 60 and height 100, it goes to y 40 and height 120, and both end at 160.
    QCOMPARE(f->intromessage->geometry(), QRect(before.x(), before.y() - 20, before.width(), before.height() + 20));
    // "no" changes nothing.
    korvalinth w2;
    w2.initializeMainWindow(pairsFor({"nodistro=no"}));
    QVERIFY(!w2.form()->distroselect->isHidden());
    QDir().rmdir(w.tempDirPath);
    QDir().rmdir(w2.tempDirPath);
}

// The rows hold the complete expected output, line by line and in order.
void WindowOptionsTest::listings_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("lines");
    QStringList names;
    for (const CatalogueEntry &e : builtInCatalogue())
        names << e.name;
    // Four releases with three methods, each plain and as _x64, give 24 names; the two daily ones
    // make 26. The nesting of the loops is the order in which the program must print them.
    QStringList ubuntu;
    for (const char *r : {"12.04", "14.04", "15.10", "16.04"})
        for (const char *m : {"_NetInstall", "_HdMedia", "_Live"})
            ubuntu << QString(r) + m << QString(r) + m + "_x64";
    ubuntu << "Daily_Live"
           << "Daily_Live_x64";

    QTest::newRow("listdistros") << QStringList{"action=listdistros"} << names;
    QTest::newRow("listversions of ubuntu") << QStringList{"distribution=ubuntu", "action=listversions"} << ubuntu;
    QTest::newRow("listversions without distribution")
        << QStringList{"action=ListVersions"} << QStringList{"== Select Version =="};
    // A listing is printed with what was read before it, and the program then ends. The later Slax
    // does not replace SliTaz, and no automatic run starts.
    QTest::newRow("pairs after the listing are not read")
        << QStringList{"distribution=SliTaz", "action=listversions", "distribution=Slax", "autoinstall=yes"}
        << QStringList{"Stable_Live", "Cooking_Live"};
}

void WindowOptionsTest::listings()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, lines);
    const QString program = programPath();
    QVERIFY2(QFileInfo(program).isExecutable(), "KVL_PROGRAM does not name the program");
    const ProgramRun run = runProgram(program, QStringList{"rootcheck=no"} + args);
    QVERIFY2(run.finished, qPrintable(run.err));
    QCOMPARE(run.exitCode, 0);
    // The whole standard output is compared, so a stray message on it fails the test. The second
    // SliTaz row expects "Stable_Live", a newline, "Cooking_Live" and a newline.
    QCOMPARE(run.out, lines.join('\n') + '\n');
}

// The program as root without a display: it shows its window and keeps
// running until it is ended, here by SIGTERM, which leaves nothing in its
// temporary directory.
void WindowOptionsTest::programShowsWindow()
{
    const QString program = programPath();
    QVERIFY2(QFileInfo(program).isExecutable(), "KVL_PROGRAM does not name the program");
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    // With a temporary directory of its own for the program, the final check cannot be disturbed
    // by other instances on the machine.
    env.insert("TMPDIR", tmp.path());
    p.setProcessEnvironment(env);
    p.start(program, {"rootcheck=no"});
    QVERIFY(p.waitForStarted(10000));
    // Here the time-out is the success: after three seconds the program must still be running. If
    // it ended early, its error output is shown.
    QVERIFY2(!p.waitForFinished(3000), qPrintable(QString::fromLocal8Bit(p.readAllStandardError())));
    p.terminate();
    QVERIFY(p.waitForFinished(30000));
    // For SIGTERM, number 15, this is 143, the value a shell reports for a process ended by that
    // signal.
    QCOMPARE(p.exitCode(), 128 + SIGTERM);
    QCOMPARE(QDir(tmp.path()).entryList({"korvalinth-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

// Mistaken command lines of automatic runs: each ends at once with the text
// of the box it would have shown, the status line and status 1, and leaves
// no temporary directory behind.
void WindowOptionsTest::automaticRunNeverWaits_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QStringList>("errorTexts");
    QTest::addColumn<bool>("only7z");  // PATH holds nothing but "which"
    // This row needs a machine on which no USB drive is offered.
    QTest::newRow("no USB drive") << QStringList{"installtype=USB", "isofile=/kvl/none.iso", "autoinstall=yes"}
                                  << QStringList{"Insert a USB flash drive", "No USB flash drives were found."}
                                  << false;
    QTest::newRow("target drive after autoinstall")
        << QStringList{"autoinstall=yes", "targetdrive=/dev/kvl-none1"}
        << QStringList{"/dev/kvl-none1 is not offered as a target", "Nothing was written."} << false;
    // The argument carries real escape and bell characters, which a terminal would obey. In the
    // output each must appear as four printable ones, a backslash, an x and two hexadecimal
    // digits.
    QTest::newRow("control characters in the target drive")
        << QStringList{"autoinstall=yes", QString("targetdrive=/dev/kvl\x1b]0;owned\x07\x1b[2Jnone1")}
        << QStringList{"/dev/kvl\\x1b]0;owned\\x07\\x1b[2Jnone1 is not offered as a target"} << false;
    QTest::newRow("a system file as target drive")
        << QStringList{"installtype=USB", "targetdrive=/etc/passwd", "isofile=/kvl/none.iso", "autoinstall=yes"}
        << QStringList{"/etc/passwd is not offered as a target"} << false;
    // The message has to name the versions that do exist; the expected part is the start of that
    // list.
    QTest::newRow("unknown version") << QStringList{"distribution=Ubuntu", "version=99.99", "autoinstall=yes",
                                                    "installtype=USB"}
                                     << QStringList{"Ubuntu has no version \"99.99\"",
                                                    "12.04_NetInstall, 12.04_NetInstall_x64"}
                                     << false;
    QTest::newRow("unknown distribution") << QStringList{"distribution=Ubunty", "autoinstall=yes"}
                                          << QStringList{"No distribution is named \"Ubunty\"", "Ubuntu"} << false;
    QTest::newRow("missing 7z") << QStringList{"autoinstall=yes"} << QStringList{"7z not found"} << true;
}

void WindowOptionsTest::automaticRunNeverWaits()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, errorTexts);
    QFETCH(bool, only7z);
    const QString program = programPath();
    QVERIFY2(QFileInfo(program).isExecutable(), "KVL_PROGRAM does not name the program");
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", tmp.path());
    // Only the child's environment gets the bare search path. The link is still found through this
    // process's own, and the name "bin" does not match the pattern of the leftover check at the
    // end.
    if (only7z) {
        const QString bin = tmp.path() + "/bin";
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QFile::link(QStandardPaths::findExecutable("which"), bin + "/which"));
        env.insert("PATH", bin);
    }
    const ProgramRun run = runProgram(program, QStringList{"rootcheck=no"} + args, env);
    // A run that opened a box would wait for an answer until runProgram gives up on it.
    QVERIFY2(run.finished, "the automatic run waited");
    QCOMPARE(run.exitCode, 1);
    // Standard output must hold the status line alone, for scripts to read; the explanations are
    // looked for in the error output.
    QCOMPARE(run.out, QString("exitstatus:installfailed\n"));
    for (const QString &text : errorTexts)
        QVERIFY2(run.err.contains(text), qPrintable(run.err));
    // Nothing of the command line reaches the terminal as a control character.
    for (const QChar c : run.err)
        QVERIFY2(c.category() != QChar::Other_Control || c == '\n' || c == '\t',
                 qPrintable(run.err.toUtf8().toPercentEncoding()));
    QCOMPARE(QDir(tmp.path()).entryList({"korvalinth-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

// The private temporary directory goes with the process, also when a signal
// ends it.
void WindowOptionsTest::temporaryDirectoryGoes_data()
{
    // The signal is stored as int, a type that QFETCH can read without further registration.
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
    QTest::newRow("SIGHUP") << int(SIGHUP);
}

void WindowOptionsTest::temporaryDirectoryGoes()
{
    QFETCH(int, signal);
    const QString program = programPath();
    QVERIFY2(QFileInfo(program).isExecutable(), "KVL_PROGRAM does not name the program");
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TMPDIR", tmp.path());
    p.setProcessEnvironment(env);
    p.start(program, {"rootcheck=no"});
    QVERIFY(p.waitForStarted(10000));
    QStringList made;
    // Polls for up to 30 seconds, 600 times 50 ms, since the time the program needs to create its
    // directory varies with the machine.
    for (int i = 0; i < 600 && made.isEmpty(); ++i) {
        QTest::qWait(50);
        made = QDir(tmp.path()).entryList({"korvalinth-*"}, QDir::Dirs);
    }
    QCOMPARE(made.size(), 1);
    // What a run leaves there: a nested image, a directory.
    const QString dir = tmp.path() + "/" + made.first();
    // A filled subdirectory makes the check strict: removing just an empty directory would fail
    // here, so the program has to delete the tree.
    QVERIFY(QDir().mkpath(dir + "/inner"));
    QVERIFY(writeFile(dir + "/inner/kv1.iso", QByteArray(4096, 'x')));
    QTest::qWait(500);  // the window is up
    // QProcess::terminate() could send SIGTERM only, so the signal of the row is sent directly.
    QCOMPARE(::kill(pid_t(p.processId()), signal), 0);
    QVERIFY(p.waitForFinished(30000));
    // A process killed by a signal counts as crashed for QProcess. A normal exit shows that the
    // program caught the signal and ended by itself, which also makes the exit code below
    // meaningful: 143 for SIGTERM, 130 for SIGINT, 129 for SIGHUP.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 128 + signal);
    QCOMPARE(QDir(tmp.path()).entryList({"korvalinth-*"}, QDir::AllEntries | QDir::Hidden), QStringList());
}

// Provides main() with a QApplication, which the widgets need. The include after it brings in the
// meta-object code of the class, as the class is declared in a source file and not in a header.
QTEST_MAIN(WindowOptionsTest)
#include "test_windowoptions.moc"
