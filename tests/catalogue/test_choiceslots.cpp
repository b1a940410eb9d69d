// The choice slots: distribution and version lists, the image-type guess from
// a file name, the four file selectors with real file dialogs, the kernel
// options read from real configuration files, and Cancel/Exit.
#include <QtTest>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocumentFragment>

#include <memory>

#include "catalogue/catalogue.h"
#include "shell/korvalinth.h"
#include "windowfixture.h"

namespace {

// Answers the next file dialog: types the file's path (an empty path cancels)
// and remembers how the dialog was opened.
struct DialogAnswer
{
    QString caption;
    // Where the dialog stood when it was found, read before any path is typed, so it shows the
    // starting directory and not that of the answer.
    QString directory;
    QStringList filters;
    bool seen = false;
    bool stuck = false;  // the dialog did not close on the answer
};

// Call this before the click that opens the dialog. The tests read the answer directly after the
// click, which works because the click holds until the dialog is closed; meanwhile the timer keeps
// firing in the dialog's own event loop. The returned object is filled in later, so its fields
// mean nothing until the click has returned.
std::shared_ptr<DialogAnswer> answerNextFileDialog(const QString &path)
{
    auto answer = std::make_shared<DialogAnswer>();
    auto *poll = new QTimer;
    poll->setInterval(20);
    auto ticks = std::make_shared<int>(0);
    // The shared pointers are captured by value, so the answer and the counter outlive a test
    // function that returns early on a failed check while the timer still runs.
    QObject::connect(poll, &QTimer::timeout, [poll, path, answer, ticks] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            // At 20 ms a tick, the 501st tick without a dialog ends the wait after about ten
            // seconds. Then seen stays false, and the caller's check on it fails.
            if (++*ticks > 500) {  // no dialog came: give up
                poll->stop();
                poll->deleteLater();
            }
            return;
        }
        // The timer stops before the dialog is touched, because accepting may open a nested event
        // loop and another tick would handle the dialog a second time. deleteLater is used because
        // a timer must not be deleted inside its own signal.
        poll->stop();
        poll->deleteLater();
        answer->seen = true;
        answer->caption = dialog->windowTitle();
        answer->directory = dialog->directory().absolutePath();
        answer->filters = dialog->nameFilters();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typed into the name field, as a user would.
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(path);
        // QFileDialog declares accept() as protected, so it is called by name through the
        // meta-object. In the same thread this is a direct call, so the dialog has already closed
        // or refused when the next line looks at it.
        QMetaObject::invokeMethod(dialog, "accept");
        if (dialog->isVisible()) {
            // Refused: close it so that the test fails instead of hanging.
            answer->stuck = true;
            dialog->reject();
        }
    });
    poll->start();
    return answer;
}

// KVL_TEST_DATA has to be a string literal from the build, as it is joined to the "/" at compile
// time.
QString dataFile(const char *name)
{
    return QStringLiteral(KVL_TEST_DATA "/") + QString::fromLatin1(name);
}

}  // namespace

class ChoiceSlotsTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void imageTypeGuess_data();
    void imageTypeGuess();
    void cancelledDialogs_data();
    void cancelledDialogs();
    void kernelAndInitrdFiles();
    void configurationFile_data();
    void configurationFile();
    void versionListFromItemData_data();
    void versionListFromItemData();
    void clearedDistributionList();
    void cancelAndExitClose();

private:
    BoxWatch *boxes = nullptr;
    korvalinth *w = nullptr;
};

// Runs before every data row, so each row gets a fresh window and no choice carries over. The
// watch is made first so that it also covers boxes shown while the window is being set up.
void ChoiceSlotsTest::init()
{
    boxes = new BoxWatch;
    w = new korvalinth;
    w->initializeMainWindow(pairsFor({"showcustom=yes"}));
    w->show();
}

void ChoiceSlotsTest::cleanup()
{
    // rmdir removes a directory only when it is empty, so files left behind by a window stay on
    // disk. The path has to be read before the window is deleted.
    QDir().rmdir(w->tempDirPath);
    delete w;
    w = nullptr;
    // The comparison waits until the window is gone, so a box shown during its destruction counts
    // as well.
    QCOMPARE(boxes->seen, QStringList());
    delete boxes;
    boxes = nullptr;
}

// Where a guess is expected, the start type is the opposite of the result, so the row passes only
// if the slot really changed the selection. Equal start and result mean that the name must give no
// guess.
void ChoiceSlotsTest::imageTypeGuess_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("type");
    QTest::newRow("Disk.ISO") << "Disk.ISO"
                              << "Floppy"
                              << "ISO";
    QTest::newRow("boot.img") << "boot.img"
                              << "ISO"
                              << "Floppy";
    QTest::newRow("fd.flp") << "fd.flp"
                            << "ISO"
                            << "Floppy";
    // With both endings in the name Floppy wins in either order: x.img.iso and x.iso.img give the
    // same result.
    QTest::newRow("x.img.iso") << "x.img.iso"
                               << "ISO"
                               << "Floppy";
    QTest::newRow("x.iso.img") << "x.iso.img"
                               << "ISO"
                               << "Floppy";
    // Dots inside the release number must not hide the ending: the text after the first dot here
    // is "04-desktop-i386.iso", and the guess is still ISO.
    QTest::newRow("dotted release") << "ubuntu-9.04-desktop-i386.iso"
                                    << "Floppy"
                                    << "ISO";
    QTest::newRow("isolinux.bin unchanged") << "isolinux.bin"
                                            << "Floppy"
                                            << "Floppy";
    QTest::newRow("no dot unchanged") << "rawdisk"
                                      << "ISO"
                                      << "ISO";
    // The directory cd.iso.d contains ".iso", but the file itself is called "plain", so the type
    // stays at Floppy.
    QTest::newRow("directory name does not count") << "cd.iso.d/plain"
                                                   << "Floppy"
                                                   << "Floppy";
}

void ChoiceSlotsTest::imageTypeGuess()
{
    QFETCH(QString, file);
    QFETCH(QString, start);
    QFETCH(QString, type);
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    // Needed for the row with a directory in its name, where cd.iso.d must exist before the file
    // can be created. For the other rows this is the temporary directory itself, and mkpath
    // succeeds on an existing one.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile f(path);
    // The file has to exist, since a dialog for opening files refuses a name it cannot find. It
    // stays empty, so the guess can rest on nothing but the name.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    auto *form = w->form();
    form->diskimagetypeselect->setCurrentIndex(form->diskimagetypeselect->findText(start));
    // Another source and an old path are set first, so the checks after the click prove that the
    // slot replaced both.
    form->radioDistro->setChecked(true);
    form->FloppyPath->setText("old");
    const auto answer = answerNextFileDialog(path);
    QTest::mouseClick(form->FloppyFileSelector, Qt::LeftButton);
    QVERIFY(answer->seen && !answer->stuck);
    QCOMPARE(answer->caption, QString("Open Disk Image File"));
    QCOMPARE(answer->directory, QDir::homePath());
    QCOMPARE(answer->filters, (QStringList{"All Files (*)", "ISO (*.iso)", "Floppy (*.img)"}));
    QCOMPARE(form->diskimagetypeselect->currentText(), type);
    QCOMPARE(form->FloppyPath->text(), path);
    QVERIFY(form->radioFloppy->isChecked());

    // The same guess without a dialog.
    const DiskImageGuess g = guessDiskImageType(path);
    // Rows that leave the type alone must yield neither flag. In the others floppy decides, so for
    // x.iso.img the test does not care whether iso is set too.
    if (type != start)
        QCOMPARE(g.floppy ? QString("Floppy") : QString("ISO"), type);
    else
        QVERIFY(!g.iso && !g.floppy);
}

// The widgets are given by object name, which lets one test body serve all four selectors.
void ChoiceSlotsTest::cancelledDialogs_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("caption");
    QTest::newRow("kernel") << "KernelFileSelector"
                            << "KernelPath"
                            << "radioManual"
                            << "Open Kernel File";
    QTest::newRow("initrd") << "InitrdFileSelector"
                            << "InitrdPath"
                            << "radioManual"
                            << "Open Initrd File";
    QTest::newRow("disk image") << "FloppyFileSelector"
                                << "FloppyPath"
                                << "radioFloppy"
                                << "Open Disk Image File";
    QTest::newRow("configuration") << "CfgFileSelector"
                                   << "OptionEnter"
                                   << "radioManual"
                                   << "Open Bootloader Config File";
}

void ChoiceSlotsTest::cancelledDialogs()
{
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, radio);
    QFETCH(QString, caption);
    auto *edit = w->findChild<QLineEdit *>(field);
    auto *push = w->findChild<QPushButton *>(button);
    auto *check = w->findChild<QRadioButton *>(radio);
    // findChild gives null for an unknown name or a widget of another class, so a renamed widget
    // fails here and not in a null access below.
    QVERIFY(edit && push && check);
    edit->setText("something typed before");
    w->form()->radioDistro->setChecked(true);
    const QString typeBefore = w->form()->diskimagetypeselect->currentText();
    // The empty path makes the helper reject the dialog.
    const auto answer = answerNextFileDialog(QString());
    QTest::mouseClick(push, Qt::LeftButton);
    QVERIFY(answer->seen && !answer->stuck);
    QCOMPARE(answer->caption, caption);
    // Cancelling is not without effect: the text typed before is cleared and the matching radio
    // button is still selected.
    QCOMPARE(edit->text(), QString());
    QVERIFY(check->isChecked());
    // An empty file name gives no guess, so the image type must survive a cancelled dialog.
    QCOMPARE(w->form()->diskimagetypeselect->currentText(), typeBefore);
}

void ChoiceSlotsTest::kernelAndInitrdFiles()
{
    // Configuration files serve as kernel and initrd here, as the test looks just at the path that
    // ends up in the field.
    const QString kernel = dataFile("syslinux.cfg");
    const QString initrd = dataFile("menu.lst");
    auto *form = w->form();
    form->radioFloppy->setChecked(true);
    const auto a1 = answerNextFileDialog(kernel);
    QTest::mouseClick(form->KernelFileSelector, Qt::LeftButton);
    QVERIFY(a1->seen && !a1->stuck);
    QCOMPARE(a1->filters, QStringList{"All Files (*)"});
    // The dialog returns an absolute path while the data directory may be given as a relative one,
    // so the expected side is made absolute too.
    QCOMPARE(form->KernelPath->text(), QFileInfo(kernel).absoluteFilePath());
    QVERIFY(form->radioManual->isChecked());
    // The first click has already moved the choice to radioManual. Moving it away again makes the
    // second click prove the same for the initrd button.
    form->radioFloppy->setChecked(true);
    const auto a2 = answerNextFileDialog(initrd);
    QTest::mouseClick(form->InitrdFileSelector, Qt::LeftButton);
    QCOMPARE(form->InitrdPath->text(), QFileInfo(initrd).absoluteFilePath());
    QVERIFY(form->radioManual->isChecked());
}

void ChoiceSlotsTest::configurationFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("options");
    QTest::newRow("syslinux append") << "syslinux.cfg"
                                     << "quiet splash";
    QTest::newRow("grub legacy kernel line") << "menu.lst"
                                             << "root=/dev/sda1 ro";
    QTest::newRow("append wins over kernel") << "both.cfg"
                                             << "boot=live";
    // Together with the "old options" typed beforehand, the empty result shows that a file without
    // usable options clears the field.
    QTest::newRow("grub 2 gives nothing") << "grub.cfg"
                                          << "";
    // Before any run no target is known: the option readers keep the image's
    // own root options rather than naming an empty root device.
    QTest::newRow("live CD label before any run") << "fedora.cfg"
                                                  << "root=live:CDLABEL=Fedora rootfstype=auto ro quiet";
    QTest::newRow("root label before any run") << "label.cfg"
                                               << "root=LABEL=USBSTICK boot=casper";
}

void ChoiceSlotsTest::configurationFile()
{
    QFETCH(QString, file);
    QFETCH(QString, options);
    auto *form = w->form();
    form->OptionEnter->setText("old options");
    form->radioDistro->setChecked(true);
    // The pointer from qPrintable lives until the end of the full expression, long enough for
    // dataFile to copy the name into its result.
    const auto answer = answerNextFileDialog(dataFile(qPrintable(file)));
    QTest::mouseClick(form->CfgFileSelector, Qt::LeftButton);
    QVERIFY(answer->seen && !answer->stuck);
    QCOMPARE(answer->filters, QStringList{"All Files (*)"});
    QVERIFY(form->radioManual->isChecked());
    QCOMPARE(form->OptionEnter->text(), options);

    // The "cfgfile" option reads the same file the same way.
    korvalinth w2;
    w2.initializeMainWindow(pairsFor({"showcustom=yes", "cfgfile=" + dataFile(qPrintable(file))}));
    QCOMPARE(w2.form()->OptionEnter->text(), options);
    // cleanup() removes just the directory of the fixture's window, so this second one is removed
    // here.
    QDir().rmdir(w2.tempDirPath);
}

void ChoiceSlotsTest::versionListFromItemData_data()
{
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("current");
    // Item 0 of the data is the default key, item 1 the description and the rest are version keys.
    // Empty keys and keys containing "someotherversion" in lower case are hidden;
    // "SomeOtherVersion" differs in case and stays. So the five keys here shrink to three, and the
    // default "b" is selected although it comes last.
    QTest::newRow("hidden keys") << QStringList{"b", "<i>desc</i>", "a", "", "x-someotherversion-y", "SomeOtherVersion",
                                                "b"}
                                 << QStringList{"a", "SomeOtherVersion", "b"} << "b";
    // A default that is not among the shown keys falls back to the first one, here from "zz" to
    // "k1". The next row shows that "K2" does not match "k2".
    QTest::newRow("default not shown") << QStringList{"zz", "d", "k1", "k2"} << QStringList{"k1", "k2"} << "k1";
    QTest::newRow("default only in other case")
        << QStringList{"K2", "d", "k1", "k2"} << QStringList{"k1", "k2"} << "k1";
    QTest::newRow("no keys") << QStringList{"k", "only a description"} << QStringList{} << "";
}

void ChoiceSlotsTest::versionListFromItemData()
{
    QFETCH(QStringList, data);
    QFETCH(QStringList, shown);
    QFETCH(QString, current);
    auto *form = w->form();
    form->distroselect->addItem("Crafted", data);
    form->radioFloppy->setChecked(true);
    // The window's list is filled already, so adding an item leaves the selection alone. This
    // change of index is what makes the slot run on the crafted data.
    form->distroselect->setCurrentIndex(form->distroselect->count() - 1);
    QStringList items;
    for (int i = 0; i < form->dverselect->count(); ++i)
        items << form->dverselect->itemText(i);
    QCOMPARE(items, shown);
    QCOMPARE(shownVersionKeys(data), shown);
    QCOMPARE(form->dverselect->currentText(), current);
    // The description is HTML. Converting the expected text the same way turns "<i>desc</i>" into
    // "desc" on both sides.
    QCOMPARE(form->intromessage->toPlainText(), QTextDocumentFragment::fromHtml(data.value(1)).toPlainText());
    QVERIFY(form->radioDistro->isChecked());
}

void ChoiceSlotsTest::clearedDistributionList()
{
    auto *form = w->form();
    form->distroselect->setCurrentIndex(form->distroselect->findText("Debian"));
    const QString description = form->intromessage->toPlainText();
    // Makes sure there is a real text to keep, as the last comparison would also pass on two empty
    // strings.
    QVERIFY(description.contains("Debian is a community-developed"));
    // Clearing a combo box moves its index to -1, so the slot runs with no entry behind it. It has
    // to empty the version list and leave the description as it was.
    form->distroselect->clear();
    QCOMPARE(form->dverselect->count(), 0);
    QCOMPARE(form->intromessage->toPlainText(), description);
}

void ChoiceSlotsTest::cancelAndExitClose()
{
    auto *form = w->form();
    QVERIFY(w->isVisible());
    // click() runs the connected slots before it returns, so the result can be checked at once.
    // The test still owns the window and can show it again.
    form->cancelbutton->click();
    QVERIFY(!w->isVisible());

    // Exit on the final page.
    w->show();
    // The final page is put together by hand, without a run. The layers must be enabled as well as
    // shown: click() does nothing on a disabled button, and isVisible() is true only when every
    // parent is visible too.
    form->firstlayer->hide();
    form->secondlayer->setEnabled(true);
    form->secondlayer->show();
    form->progresslayer->hide();
    form->rebootlayer->setEnabled(true);
    form->rebootlayer->show();
    QVERIFY(form->fexitbutton->isVisible());
    form->fexitbutton->click();
    QVERIFY(!w->isVisible());
}

QTEST_MAIN(ChoiceSlotsTest)
#include "test_choiceslots.moc"
