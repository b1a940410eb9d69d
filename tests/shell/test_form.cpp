// The main window's widget tree, texts, initial state and slot connections.
#include <QtTest>
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>

#include "shell/korvalinth.h"

// Builds a fresh korvalinth window in each test function and compares it with literal
// expectations, so a deliberate change to the form needs the matching literals here changed too.
// The data-driven test finds widgets by object name. The others reach them through form() or read
// the meta-object, which ties the tests to both the names and the member pointers. The tests share
// no state and can run alone or in any order. Just one of them shows the window, because key
// presses need an active one; the rest inspect it unshown.
class FormTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus "_data": the data slot fills a
    // table, and the test slot then runs once per row. The data slot is not counted as a test
    // itself, and renaming one of the pair without the other breaks the link.
    void widgetTree_data();
    void widgetTree();
    void layoutsAndSize();
    void initialState();
    void slotTable();
    void automaticConnections();
    void shortcutsAndMnemonics();
    void radioButtonsExcludeEachOther();
};

void FormTest::widgetTree_data()
{
    // The columns are filled by position and fetched by name and type. Their order must match the
    // << chain at the end of this function, and each QFETCH in widgetTree() must use the same name
    // and QString.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("toolTip");

    const QString distroTip = "Select from a list of supported distributions";
    const QString persistTip =
        "Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used.";
    // One expected widget. The tip is a QString because two of the texts are shared between rows,
    // while the other fields are plain literals that Qt Test turns into QString when they are
    // streamed into the table.
    struct Row
    {
        const char *name, *cls, *parent, *text;
        QString tip;
    };
    // The parent is the parent widget, not the layout the widget sits in: KernelPath is placed by
    // kernellayout, yet its parent is optionslayer. An empty text means one of two things: a
    // label, button or line edit that must be blank, or a kind of widget whose text widgetTree()
    // does not read, such as a combo box or text browser.
    const Row rows[] = {
        {"firstlayer", "QWidget", "korvalinthui", "", ""},
        {"radioDistro", "QRadioButton", "firstlayer", "&Distribution", distroTip},
        {"distroselect", "QComboBox", "firstlayer", "", distroTip},
        {"dverselect", "QComboBox", "firstlayer", "", "Select the distribution version"},
        {"intromessage", "QTextBrowser", "firstlayer", "", ""},
        {"radioFloppy", "QRadioButton", "firstlayer", "Disk&image", "Specify a disk image file to load"},
        {"radioManual", "QRadioButton", "firstlayer", "&Custom", "Manually specify a kernel and initrd to load"},
        {"optionslayer", "QWidget", "firstlayer", "", ""},
        {"diskimagetypeselect", "QComboBox", "optionslayer", "", "Select the disk image type"},
        {"labelkernel", "QLabel", "optionslayer", "&Kernel:", "Specify a kernel file to load"},
        {"labeloption", "QLabel", "optionslayer", "&Options:", "Specify parameters and options to pass to the kernel"},
        {"FloppyPath", "QLineEdit", "optionslayer", "",
         "Specify a floppy/hard disk image, or CD image (ISO) file to load"},
        {"KernelPath", "QLineEdit", "optionslayer", "", "Specify a kernel file to load"},
        {"KernelFileSelector", "QPushButton", "optionslayer", "...", "Select kernel file"},
        {"labelinitrd", "QLabel", "optionslayer", "Init&rd:", "Specify an initrd file to load"},
        {"InitrdPath", "QLineEdit", "optionslayer", "", "Specify an initrd file to load"},
        {"OptionEnter", "QLineEdit", "optionslayer", "", "Specify parameters and options to pass to the kernel"},
        {"FloppyFileSelector", "QPushButton", "optionslayer", "...", "Select disk image file"},
        {"InitrdFileSelector", "QPushButton", "optionslayer", "...", "Select initrd file"},
        {"CfgFileSelector", "QPushButton", "optionslayer", "...", "Select syslinux.cfg or isolinux.cfg file"},
        {"persistencelabel", "QLabel", "firstlayer",
         "Space used to preserve files across reboots (Ubuntu only):", persistTip},
        {"persistencevalue", "QSpinBox", "firstlayer", "", persistTip},
        {"persistenceMBlabel", "QLabel", "firstlayer", "MB", ""},
        {"labeltype", "QLabel", "firstlayer", "&Type:", "Select the installation target type"},
        {"typeselect", "QComboBox", "firstlayer", "", "Select the installation target type"},
        {"labeldrive", "QLabel", "firstlayer", "Dri&ve:", "Select the target drive to install to"},
        {"driveselect", "QComboBox", "firstlayer", "", "Select the target drive to install to"},
        {"okbutton", "QPushButton", "firstlayer", "OK", ""},
        {"cancelbutton", "QPushButton", "firstlayer", "Cancel", ""},
        {"secondlayer", "QWidget", "korvalinthui", "", ""},
        {"rebootlayer", "QWidget", "secondlayer", "", ""},
        {"rebootmsgtext", "QTextBrowser", "rebootlayer", "", ""},
        {"fexitbutton", "QPushButton", "rebootlayer", "Exit", ""},
        {"progresslayer", "QWidget", "secondlayer", "", ""},
        {"pdesc5", "QLabel", "progresslayer", "", ""},
        {"pdesc4", "QLabel", "progresslayer", "", ""},
        {"pdesc3", "QLabel", "progresslayer", "", ""},
        {"pdesc2", "QLabel", "progresslayer", "", ""},
        {"pdesc1", "QLabel", "progresslayer", "", ""},
        {"tprogress", "QProgressBar", "progresslayer", "", ""},
        {"sdesc1", "QLabel", "secondlayer", "1. Downloading Files", ""},
        {"sdesc2", "QLabel", "secondlayer", "2. Extracting and Copying Files", ""},
        {"sdesc3", "QLabel", "secondlayer", "3. Installing Bootloader", ""},
        {"sdesc4", "QLabel", "secondlayer", "4. Installation Complete", ""},
        {"sdesc5", "QLabel", "secondlayer", "", ""},
    };
    // The object name doubles as the row's tag, so a failure report names the widget, and a single
    // row can be run as widgetTree:okbutton.
    for (const Row &r : rows)
        QTest::newRow(r.name) << r.name << r.cls << r.parent << r.text << r.tip;
}

void FormTest::widgetTree()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    korvalinth w;
    QCOMPARE(w.objectName(), QString("korvalinthui"));
    // The search covers all descendants, not just direct children, so the nesting has to be
    // checked separately through the parent's name below. A failed QVERIFY2 returns from the
    // function, which keeps the following lines from using a null pointer.
    QWidget *widget = w.findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // This is the exact class, not a base class: replacing a QLabel by a subclass with its own
    // Q_OBJECT fails here even though the qobject_cast below would still accept it.
    QCOMPARE(QString(widget->metaObject()->className()), className);
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    QCOMPARE(widget->toolTip(), toolTip);
    // Stays a null string for widgets of other kinds. Qt treats a null and an empty QString as
    // equal, so those rows pass with "" as their text.
    QString actual;
    if (auto *b = qobject_cast<QAbstractButton *>(widget))
        actual = b->text();
    else if (auto *l = qobject_cast<QLabel *>(widget))
        actual = l->text();
    else if (auto *e = qobject_cast<QLineEdit *>(widget))
        actual = e->text();
    QCOMPARE(actual, text);
}

void FormTest::layoutsAndSize()
{
    korvalinth w;
    Ui::korvalinthui *f = w.form();
    QCOMPARE(w.size(), QSize(524, 360));
    // The minimum equals the initial size, so the window can grow but not shrink below 524 by 360.
    QCOMPARE(w.minimumSize(), QSize(524, 360));
    QCOMPARE(w.windowTitle(), QString("Korvalinth"));

    // Where each page and row sits in its grid.
    auto cell = [](QGridLayout *g, QObject *item) {
        // Gives an item's place as "row,column,row span,column span". Both widget() and layout()
        // are compared because a cell may hold either: radioDistro is found as a widget,
        // distrolayout as a nested layout. An item that is not directly in this grid gives
        // "missing", which then shows up in the failure message.
        for (int i = 0; i < g->count(); ++i) {
            QLayoutItem *li = g->itemAt(i);
            if (li->widget() == item || li->layout() == item) {
                int r, c, rs, cs;
                g->getItemPosition(i, &r, &c, &rs, &cs);
                return QString("%1,%2,%3,%4").arg(r).arg(c).arg(rs).arg(cs);
            }
        }
        return QString("missing");
    };
    QCOMPARE(cell(f->gridLayout, f->firstlayer), QString("1,1,1,1"));
    // Starting at 0,0 and spanning two rows and two columns, secondlayer also covers cell 1,1,
    // where firstlayer sits. The two pages overlap, and the grid alone does not separate them.
    QCOMPARE(cell(f->gridLayout, f->secondlayer), QString("0,0,2,2"));
    QCOMPARE(cell(f->gridLayout_2, f->radioDistro), QString("0,0,1,1"));
    QCOMPARE(cell(f->gridLayout_2, f->distrolayout), QString("0,1,1,1"));
    QCOMPARE(cell(f->gridLayout_2, f->intromessage), QString("1,0,1,2"));
    QCOMPARE(cell(f->gridLayout_2, f->radioLayout), QString("2,0,1,1"));
    QCOMPARE(cell(f->gridLayout_2, f->optionslayer), QString("2,1,1,1"));
    QCOMPARE(cell(f->gridLayout_2, f->persistencelayout), QString("3,0,1,2"));
    QCOMPARE(cell(f->gridLayout_2, f->targetlayout), QString("4,0,1,2"));
    QCOMPARE(cell(f->oldsecondlayer, f->statuslayout), QString("0,0,1,1"));
    QCOMPARE(cell(f->oldsecondlayer, f->rebootlayer), QString("1,0,1,1"));
    QCOMPARE(cell(f->oldsecondlayer, f->progresslayer), QString("2,0,1,1"));

    // Box layouts hold their items in order.
    auto names = [](QLayout *l) {
        QStringList n;
        // Lists the items by object name, joined with spaces. A spacer has no object name, so the
        // word "spacer" stands for it and its position is still checked, as in "radioButtonLayout
        // spacer".
        for (int i = 0; i < l->count(); ++i) {
            QLayoutItem *li = l->itemAt(i);
            if (li->widget())
                n << li->widget()->objectName();
            else if (li->layout())
                n << li->layout()->objectName();
            else if (li->spacerItem())
                n << "spacer";
        }
        return n.join(' ');
    };
    QCOMPARE(names(f->distrolayout), QString("distroselect dverselect"));
    QCOMPARE(names(f->radioLayout), QString("radioButtonLayout spacer"));
    QCOMPARE(names(f->radioButtonLayout), QString("radioFloppy radioManual"));
    QCOMPARE(names(f->horizontalLayout), QString("labelslayout inputlayout buttonslayout"));
    QCOMPARE(names(f->labelslayout), QString("diskimagetypeselect labelkernel labeloption"));
    QCOMPARE(names(f->inputlayout), QString("FloppyPath kernellayout OptionEnter"));
    QCOMPARE(names(f->kernellayout), QString("KernelPath KernelFileSelector labelinitrd InitrdPath"));
    QCOMPARE(names(f->buttonslayout), QString("FloppyFileSelector InitrdFileSelector CfgFileSelector"));
    QCOMPARE(names(f->persistencelayout), QString("persistencelabel persistencevalue persistenceMBlabel"));
    QCOMPARE(names(f->targetlayout), QString("labeltype typeselect labeldrive driveselect okbutton cancelbutton"));
    QCOMPARE(names(f->verticalLayout_4), QString("rebootmsgtext exitbuttonslayout"));
    QCOMPARE(names(f->exitbuttonslayout), QString("fexitbutton"));
    QCOMPARE(names(f->verticalLayout_5), QString("pdesc5 pdesc4 pdesc3 pdesc2 pdesc1 tprogress"));
    QCOMPARE(names(f->statuslayout), QString("sdesc1 sdesc2 sdesc3 sdesc4 sdesc5"));
    QCOMPARE(f->exitbuttonslayout->contentsMargins().left(), 300);

    // The "..." buttons keep their size when the window grows; they are at
    // least 25 high and never narrower than their own text needs.
    for (QPushButton *b : {f->KernelFileSelector, f->FloppyFileSelector, f->InitrdFileSelector, f->CfgFileSelector}) {
        QCOMPARE(b->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(b->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
        QCOMPARE(b->minimumSize(), QSize(0, 25));
        QVERIFY(!b->acceptDrops());
    }
    QCOMPARE(f->persistencevalue->minimum(), 0);
    QCOMPARE(f->persistencevalue->maximum(), 9999);
    QCOMPARE(f->intromessage->styleSheet(), QString("background-color: transparent;"));
    QVERIFY(f->intromessage->openExternalLinks());
    QVERIFY(f->rebootmsgtext->openExternalLinks());
    QVERIFY(f->pdesc1->openExternalLinks());

    // Buddies.
    QCOMPARE(f->labelkernel->buddy(), static_cast<QWidget *>(f->KernelPath));
    // A label's mnemonic moves the focus to its buddy: with the text "&Options:", Alt+O leads to
    // OptionEnter. Without the buddy the underlined letter would do nothing.
    QCOMPARE(f->labeloption->buddy(), static_cast<QWidget *>(f->OptionEnter));
    QCOMPARE(f->labelinitrd->buddy(), static_cast<QWidget *>(f->InitrdPath));
    QCOMPARE(f->labeltype->buddy(), static_cast<QWidget *>(f->typeselect));
    QCOMPARE(f->labeldrive->buddy(), static_cast<QWidget *>(f->driveselect));

    // Tab order: the listed widgets follow each other in the focus chain
    // (widgets outside the list, such as the spin box, may stand between).
    const QList<QWidget *> chain = {
        f->radioDistro,  f->distroselect,       f->dverselect,   f->radioFloppy,     f->diskimagetypeselect,
        f->FloppyPath,   f->FloppyFileSelector, f->radioManual,  f->KernelPath,      f->KernelFileSelector,
        f->InitrdPath,   f->InitrdFileSelector, f->OptionEnter,  f->CfgFileSelector, f->typeselect,
        f->driveselect,  f->okbutton,           f->cancelbutton, f->fexitbutton,     f->intromessage,
        f->rebootmsgtext};
    // The focus chain is a ring through all widgets of the window, disabled ones included, so
    // fexitbutton is met although its layer starts disabled. The walk keeps the listed widgets in
    // the order they are met; a wrong order makes the two lists differ.
    QList<QWidget *> seen;
    QWidget *at = f->radioDistro;
    // The condition comes last because the walk starts and ends at radioDistro. Tested first, it
    // would stop the loop before anything was recorded.
    do {
        if (chain.contains(at) && !seen.contains(at))
            seen << at;
        at = at->nextInFocusChain();
    } while (at != f->radioDistro);
    QCOMPARE(seen, chain);
}

void FormTest::initialState()
{
    korvalinth w;
    Ui::korvalinthui *f = w.form();
    // isEnabled() is also false when an ancestor is disabled, so this one check means that the
    // path fields and file buttons inside optionslayer cannot be used yet either.
    QVERIFY(!f->optionslayer->isEnabled());
    QVERIFY(!f->rebootlayer->isEnabled());
    QVERIFY(!f->progresslayer->isEnabled());
    QVERIFY(f->firstlayer->isEnabled());
    QVERIFY(f->secondlayer->isEnabled());
    // The window is not shown here, so isVisible() would be false for both pages whatever their
    // state. isHidden() still tells whether a page itself was hidden.
    QVERIFY(!f->firstlayer->isHidden());
    QVERIFY(!f->secondlayer->isHidden());
    QVERIFY(f->radioDistro->isChecked());
    QVERIFY(!f->radioFloppy->isChecked());
    QVERIFY(!f->radioManual->isChecked());
    // The constructor leaves the lists unfilled; -1 is the index a QComboBox reports when nothing
    // is selected.
    for (QComboBox *c : {f->distroselect, f->dverselect, f->diskimagetypeselect, f->typeselect, f->driveselect}) {
        QCOMPARE(c->count(), 0);
        QCOMPARE(c->currentIndex(), -1);
    }
    QCOMPARE(f->persistencevalue->value(), 0);
    // A new window holds no run state.
    QVERIFY(w.tempDirPath.isEmpty());
    QVERIFY(w.targetDevice.isEmpty());
    QVERIFY(w.menuEntryKernels.isEmpty());
    QVERIFY(w.grubVariables.isEmpty());
}

void FormTest::slotTable()
{
    korvalinth w;
    const QMetaObject *mo = w.metaObject();
    QCOMPARE(QString(mo->className()), QString("korvalinth"));
    // In declaration order, since moc numbers the slots that way: moving a slot in the class
    // declaration fails this test even if nothing else changes. The signatures are in Qt's
    // normalized form, without spaces or parameter names.
    const char *expected[] = {"on_distroselect_currentIndexChanged(int)",
                              "on_typeselect_currentIndexChanged(int)",
                              "on_dverselect_currentIndexChanged()",
                              "on_diskimagetypeselect_currentIndexChanged()",
                              "on_FloppyFileSelector_clicked()",
                              "on_KernelFileSelector_clicked()",
                              "on_InitrdFileSelector_clicked()",
                              "on_CfgFileSelector_clicked()",
                              "on_cancelbutton_clicked()",
                              "on_fexitbutton_clicked()",
                              "dlprogressupdate(int,int)",
                              "dlprogressupdate64(qlonglong,qlonglong)",
                              "cpprogressupdate64(qlonglong,qlonglong)",
                              "on_okbutton_clicked()",
                              "killApplication()"};
    // methodCount() includes the inherited methods and methodOffset() is where the class's own
    // begin, so the difference counts just its own. A signal, an invokable method or a default
    // argument on a slot would add to it. A new slot means changing the list, both 15s and, for a
    // private slot, the 10 below.
    QCOMPARE(mo->methodCount() - mo->methodOffset(), 15);
    for (int i = 0; i < 15; ++i) {
        const QMetaMethod m = mo->method(mo->methodOffset() + i);
        QCOMPARE(QString(m.methodSignature()), QString(expected[i]));
        QCOMPARE(m.methodType(), QMetaMethod::Slot);
        // Entries 0 to 9, up to on_fexitbutton_clicked(), are private; entries 10 to 14 are
        // public, among them on_okbutton_clicked().
        QCOMPARE(m.access(), i < 10 ? QMetaMethod::Private : QMetaMethod::Public);
    }
}

void FormTest::automaticConnections()
{
    korvalinth w;
    Ui::korvalinthui *f = w.form();
    // Each on_ slot is connected to its widget's signal by name.
    struct
    {
        QObject *sender;
        const char *signal;
    } connections[] = {
        {f->distroselect, SIGNAL(currentIndexChanged(int))},
        {f->typeselect, SIGNAL(currentIndexChanged(int))},
        {f->dverselect, SIGNAL(currentIndexChanged(int))},
        {f->diskimagetypeselect, SIGNAL(currentIndexChanged(int))},
        {f->FloppyFileSelector, SIGNAL(clicked(bool))},
        {f->KernelFileSelector, SIGNAL(clicked(bool))},
        {f->InitrdFileSelector, SIGNAL(clicked(bool))},
        {f->CfgFileSelector, SIGNAL(clicked(bool))},
        {f->cancelbutton, SIGNAL(clicked(bool))},
        {f->okbutton, SIGNAL(clicked(bool))},
    };
    // disconnect() returns true only if it removed something, which makes it a probe for an
    // existing connection. The null method matches any slot of w. Each probe destroys what it
    // finds, so nothing after it may rely on these widgets still driving the window.
    for (auto &c : connections)
        QVERIFY2(QObject::disconnect(c.sender, c.signal, &w, nullptr), c.signal);
    // Here the slot is named, so some other connection from this button to the window would not
    // satisfy the check.
    QVERIFY(QObject::disconnect(f->fexitbutton, SIGNAL(clicked(bool)), &w, SLOT(on_fexitbutton_clicked())));
}

void FormTest::shortcutsAndMnemonics()
{
    korvalinth w;
    Ui::korvalinthui *f = w.form();
    QCOMPARE(f->okbutton->shortcut(), QKeySequence(Qt::Key_Return));
    QCOMPARE(f->cancelbutton->shortcut(), QKeySequence(Qt::Key_Escape));
    // The shortcuts of the radio buttons come from the & in their texts: "Disk&image" gives Alt+I.
    // Changing a text can therefore change or remove its key.
    QCOMPARE(f->radioDistro->shortcut(), QKeySequence("Alt+D"));
    QCOMPARE(f->radioFloppy->shortcut(), QKeySequence("Alt+I"));
    QCOMPARE(f->radioManual->shortcut(), QKeySequence("Alt+C"));

    // Escape clicks Cancel, which closes the window.
    w.show();
    // Shortcuts fire only in the active window, and windowHandle() is null until the native window
    // exists, so showing and waiting must come before the key press.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The spy has to exist before the key is sent, since it records just the signals emitted after
    // its creation.
    QSignalSpy cancel(f->cancelbutton, SIGNAL(clicked(bool)));
    QTest::keyClick(w.windowHandle(), Qt::Key_Escape);
    // A shortcut animates the click, which lands a moment later.
    QTRY_COMPARE(cancel.count(), 1);
    // Closing follows from the click's slot, so this too is polled with the event loop running
    // instead of being checked once.
    QTRY_VERIFY(!w.isVisible());
}

void FormTest::radioButtonsExcludeEachOther()
{
    korvalinth w;
    Ui::korvalinthui *f = w.form();
    // radioDistro starts out checked, so this first step already shows one button releasing
    // another. Qt groups radio buttons by parent widget, and all three are children of firstlayer;
    // moving one into another widget such as optionslayer would take it out of the group.
    f->radioFloppy->setChecked(true);
    QVERIFY(!f->radioDistro->isChecked());
    f->radioManual->setChecked(true);
    QVERIFY(!f->radioFloppy->isChecked());
    QVERIFY(!f->radioDistro->isChecked());
}

// Supplies main() with the QApplication that widgets need before they can be constructed, and runs
// all test functions or just those named on the command line.
QTEST_MAIN(FormTest)
#include "test_form.moc"
