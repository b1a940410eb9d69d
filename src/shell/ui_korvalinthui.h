// The widget tree of the main window, written in the shape that uic generates
// so that the window reaches every widget by its object name.
#ifndef UI_KORVALINTHUI_H
#define UI_KORVALINTHUI_H

#include <QCoreApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

// Builds a window's content as two layers in one grid: a page of choices, and a page that holds
// step lines above a final message and a progress display. setupUi creates the widgets, nests the
// layouts, links labels and tab order, then calls retranslateUi for the texts and finally connects
// slots by object name. The pointers have no value until setupUi has run, so it must be called
// before they are used. The widgets become children of the window, directly or through a layer,
// and Qt deletes them with it; this class deletes nothing.
class Ui_korvalinthui
{
public:
    // The outer grid. Both layers occupy its cell (1, 1), and nothing here hides either of them,
    // so the code that uses the window decides which one is seen.
    QGridLayout *gridLayout;
    QWidget *firstlayer;
    QGridLayout *gridLayout_2;
    // This button, radioFloppy and radioManual exclude one another because all three are children
    // of firstlayer, although they sit in different layouts. Moving one of them to another parent
    // would take it out of the group.
    QRadioButton *radioDistro;
    QHBoxLayout *distrolayout;
    QComboBox *distroselect;
    QComboBox *dverselect;
    QTextBrowser *intromessage;
    QVBoxLayout *radioLayout;
    QVBoxLayout *radioButtonLayout;
    QRadioButton *radioFloppy;
    QRadioButton *radioManual;
    QSpacerItem *radioSpacer;
    QWidget *optionslayer;
    QHBoxLayout *horizontalLayout;
    // labelslayout, inputlayout and buttonslayout are three columns whose rows match only by
    // order: disk image, kernel with initrd, options. A row added to one of them needs a
    // counterpart in the other two, or labels and buttons drift away from their fields.
    QVBoxLayout *labelslayout;
    QComboBox *diskimagetypeselect;
    QLabel *labelkernel;
    QLabel *labeloption;
    QVBoxLayout *inputlayout;
    QLineEdit *FloppyPath;
    QHBoxLayout *kernellayout;
    QLineEdit *KernelPath;
    QPushButton *KernelFileSelector;
    QLabel *labelinitrd;
    QLineEdit *InitrdPath;
    QLineEdit *OptionEnter;
    QVBoxLayout *buttonslayout;
    QPushButton *FloppyFileSelector;
    // Stands in the second row of buttonslayout, beside kernellayout, whose last field is
    // InitrdPath. The kernel's own button is inside kernellayout, directly after KernelPath.
    QPushButton *InitrdFileSelector;
    QPushButton *CfgFileSelector;
    // A layout cannot be disabled like a widget, so to switch this row off, treat the label, the
    // spin box and the unit label one by one.
    QHBoxLayout *persistencelayout;
    QLabel *persistencelabel;
    QSpinBox *persistencevalue;
    QLabel *persistenceMBlabel;
    QHBoxLayout *targetlayout;
    QLabel *labeltype;
    QComboBox *typeselect;
    QLabel *labeldrive;
    QComboBox *driveselect;
    QPushButton *okbutton;
    QPushButton *cancelbutton;
    QWidget *secondlayer;
    QGridLayout *oldsecondlayer;
    // rebootlayer and progresslayer have separate rows in oldsecondlayer. A hidden layer takes up
    // no room there, so the visible one gets the space.
    QWidget *rebootlayer;
    QVBoxLayout *verticalLayout_4;
    QTextBrowser *rebootmsgtext;
    QHBoxLayout *exitbuttonslayout;
    QPushButton *fexitbutton;
    QWidget *progresslayer;
    QVBoxLayout *verticalLayout_5;
    // Declared in the order they appear on screen: pdesc5 is at the top and pdesc1 is directly
    // above the progress bar.
    QLabel *pdesc5;
    QLabel *pdesc4;
    QLabel *pdesc3;
    QLabel *pdesc2;
    QLabel *pdesc1;
    QProgressBar *tprogress;
    QVBoxLayout *statuslayout;
    // The step lines belong to secondlayer itself, so they stay visible whichever of the two
    // layers below them is hidden.
    QLabel *sdesc1;
    QLabel *sdesc2;
    QLabel *sdesc3;
    QLabel *sdesc4;
    QLabel *sdesc5;

    // Call this once for a window that has no layout yet. The order inside matters: a layout must
    // exist before something is added to it, and buddies, tab order, texts and slot connections
    // need the finished widgets.
    void setupUi(QWidget *window)
    {
        // A name the caller has already given is kept.
        if (window->objectName().isEmpty())
            window->setObjectName(QString::fromUtf8("korvalinthui"));
        window->resize(524, 360);
        // The starting size is also the smallest one, so the window can only grow from here.
        window->setMinimumSize(QSize(524, 360));

        // Passing the window to the constructor makes this its top layout; layouts created without
        // a parent get their owner when they are added to another one.
        gridLayout = new QGridLayout(window);
        gridLayout->setObjectName(QString::fromUtf8("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);

        firstlayer = new QWidget(window);
        firstlayer->setObjectName(QString::fromUtf8("firstlayer"));
        gridLayout_2 = new QGridLayout(firstlayer);
        gridLayout_2->setObjectName(QString::fromUtf8("gridLayout_2"));

        radioDistro = new QRadioButton(firstlayer);
        radioDistro->setObjectName(QString::fromUtf8("radioDistro"));
        radioDistro->setSizePolicy(fixedHeight(QSizePolicy::Preferred, radioDistro));
        radioDistro->setMinimumSize(QSize(120, 0));
        // Checked from the start, in keeping with optionslayer, which is created disabled further
        // down.
        radioDistro->setChecked(true);
        gridLayout_2->addWidget(radioDistro, 0, 0, 1, 1);

        distrolayout = new QHBoxLayout();
        distrolayout->setObjectName(QString::fromUtf8("distrolayout"));
        // The parent is the layer and not the layout, since a layout cannot be a widget's parent.
        distroselect = new QComboBox(firstlayer);
        distroselect->setObjectName(QString::fromUtf8("distroselect"));
        distroselect->setSizePolicy(fixedHeight(QSizePolicy::MinimumExpanding, distroselect));
        distrolayout->addWidget(distroselect);
        dverselect = new QComboBox(firstlayer);
        dverselect->setObjectName(QString::fromUtf8("dverselect"));
        dverselect->setSizePolicy(fixedHeight(QSizePolicy::MinimumExpanding, dverselect));
        distrolayout->addWidget(dverselect);
        gridLayout_2->addLayout(distrolayout, 0, 1, 1, 1);

        intromessage = new QTextBrowser(firstlayer);
        intromessage->setObjectName(QString::fromUtf8("intromessage"));
        {
            // Growing in both directions lets the message take the spare height of the page, while
            // the selection boxes around it keep theirs. A new QSizePolicy starts without the
            // height-for-width flag, so the widget's own flag is carried over.
            QSizePolicy p(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
            p.setHeightForWidth(intromessage->sizePolicy().hasHeightForWidth());
            intromessage->setSizePolicy(p);
        }
        intromessage->setMinimumSize(QSize(0, 30));
        intromessage->setStyleSheet(QString::fromUtf8("background-color: transparent;"));
        intromessage->setFrameShape(QFrame::NoFrame);
        intromessage->setFrameShadow(QFrame::Plain);
        // Links open in the desktop's browser; otherwise the text view would try to load the
        // target in place of the message.
        intromessage->setOpenExternalLinks(true);
        gridLayout_2->addWidget(intromessage, 1, 0, 1, 2);

        radioLayout = new QVBoxLayout();
        radioLayout->setObjectName(QString::fromUtf8("radioLayout"));
        radioButtonLayout = new QVBoxLayout();
        radioButtonLayout->setObjectName(QString::fromUtf8("radioButtonLayout"));
        radioFloppy = new QRadioButton(firstlayer);
        radioFloppy->setObjectName(QString::fromUtf8("radioFloppy"));
        radioFloppy->setMinimumSize(QSize(0, 25));
        radioButtonLayout->addWidget(radioFloppy);
        radioManual = new QRadioButton(firstlayer);
        radioManual->setObjectName(QString::fromUtf8("radioManual"));
        radioManual->setMinimumSize(QSize(0, 30));
        radioButtonLayout->addWidget(radioManual);
        radioLayout->addLayout(radioButtonLayout);
        // Third item beside the three rows of optionslayer; it fills the space under the two radio
        // buttons. A spacer is no QObject and has no parent: the layout owns it once addItem has
        // taken it.
        radioSpacer = new QSpacerItem(20, 28, QSizePolicy::Minimum, QSizePolicy::Preferred);
        radioLayout->addItem(radioSpacer);
        gridLayout_2->addLayout(radioLayout, 2, 0, 1, 1);

        optionslayer = new QWidget(firstlayer);
        optionslayer->setObjectName(QString::fromUtf8("optionslayer"));
        // Disabling the layer disables every field and button in it, including those added below.
        // Enabling the layer later brings them back together, so they need no calls of their own.
        optionslayer->setEnabled(false);
        horizontalLayout = new QHBoxLayout(optionslayer);
        horizontalLayout->setObjectName(QString::fromUtf8("horizontalLayout"));
        horizontalLayout->setContentsMargins(0, 0, 0, 0);

        labelslayout = new QVBoxLayout();
        labelslayout->setObjectName(QString::fromUtf8("labelslayout"));
        diskimagetypeselect = new QComboBox(optionslayer);
        diskimagetypeselect->setObjectName(QString::fromUtf8("diskimagetypeselect"));
        labelslayout->addWidget(diskimagetypeselect);
        labelkernel = new QLabel(optionslayer);
        labelkernel->setObjectName(QString::fromUtf8("labelkernel"));
        {
            QSizePolicy p(QSizePolicy::Preferred, QSizePolicy::Preferred);
            p.setHeightForWidth(labelkernel->sizePolicy().hasHeightForWidth());
            labelkernel->setSizePolicy(p);
        }
        // Both labels in this column get the same least width, so a short translation does not
        // make it narrower than 50 pixels.
        labelkernel->setMinimumSize(QSize(50, 0));
        labelslayout->addWidget(labelkernel);
        labeloption = new QLabel(optionslayer);
        labeloption->setObjectName(QString::fromUtf8("labeloption"));
        labeloption->setMinimumSize(QSize(50, 0));
        labelslayout->addWidget(labeloption);
        horizontalLayout->addLayout(labelslayout);

        inputlayout = new QVBoxLayout();
        inputlayout->setObjectName(QString::fromUtf8("inputlayout"));
        FloppyPath = new QLineEdit(optionslayer);
        FloppyPath->setObjectName(QString::fromUtf8("FloppyPath"));
        inputlayout->addWidget(FloppyPath);
        kernellayout = new QHBoxLayout();
        kernellayout->setObjectName(QString::fromUtf8("kernellayout"));
        KernelPath = new QLineEdit(optionslayer);
        KernelPath->setObjectName(QString::fromUtf8("KernelPath"));
        KernelPath->setSizePolicy(fixedHeight(QSizePolicy::Expanding, KernelPath));
        kernellayout->addWidget(KernelPath);
        KernelFileSelector = new QPushButton(optionslayer);
        KernelFileSelector->setObjectName(QString::fromUtf8("KernelFileSelector"));
        fileButton(KernelFileSelector);
        kernellayout->addWidget(KernelFileSelector);
        labelinitrd = new QLabel(optionslayer);
        labelinitrd->setObjectName(QString::fromUtf8("labelinitrd"));
        kernellayout->addWidget(labelinitrd);
        InitrdPath = new QLineEdit(optionslayer);
        InitrdPath->setObjectName(QString::fromUtf8("InitrdPath"));
        InitrdPath->setSizePolicy(fixedHeight(QSizePolicy::Expanding, InitrdPath));
        kernellayout->addWidget(InitrdPath);
        inputlayout->addLayout(kernellayout);
        OptionEnter = new QLineEdit(optionslayer);
        OptionEnter->setObjectName(QString::fromUtf8("OptionEnter"));
        inputlayout->addWidget(OptionEnter);
        horizontalLayout->addLayout(inputlayout);

        buttonslayout = new QVBoxLayout();
        buttonslayout->setObjectName(QString::fromUtf8("buttonslayout"));
        FloppyFileSelector = new QPushButton(optionslayer);
        FloppyFileSelector->setObjectName(QString::fromUtf8("FloppyFileSelector"));
        fileButton(FloppyFileSelector);
        buttonslayout->addWidget(FloppyFileSelector);
        InitrdFileSelector = new QPushButton(optionslayer);
        InitrdFileSelector->setObjectName(QString::fromUtf8("InitrdFileSelector"));
        fileButton(InitrdFileSelector);
        buttonslayout->addWidget(InitrdFileSelector);
        CfgFileSelector = new QPushButton(optionslayer);
        CfgFileSelector->setObjectName(QString::fromUtf8("CfgFileSelector"));
        fileButton(CfgFileSelector);
        buttonslayout->addWidget(CfgFileSelector);
        horizontalLayout->addLayout(buttonslayout);
        // Same grid row as radioLayout, so the fields stand to the right of the two radio buttons
        // they belong to.
        gridLayout_2->addWidget(optionslayer, 2, 1, 1, 1);

        persistencelayout = new QHBoxLayout();
        persistencelayout->setObjectName(QString::fromUtf8("persistencelayout"));
        persistencelabel = new QLabel(firstlayer);
        persistencelabel->setObjectName(QString::fromUtf8("persistencelabel"));
        persistencelayout->addWidget(persistencelabel);
        persistencevalue = new QSpinBox(firstlayer);
        persistencevalue->setObjectName(QString::fromUtf8("persistencevalue"));
        persistencevalue->setSizePolicy(fixedHeight(QSizePolicy::Expanding, persistencevalue));
        // A QSpinBox stops at 99 by default and clamps larger values, so the upper limit is raised
        // before a value is set. With the default minimum of 0 the range is 0 to 9999, in the unit
        // that persistenceMBlabel shows.
        persistencevalue->setMaximum(9999);
        persistencevalue->setValue(0);
        persistencelayout->addWidget(persistencevalue);
        persistenceMBlabel = new QLabel(firstlayer);
        persistenceMBlabel->setObjectName(QString::fromUtf8("persistenceMBlabel"));
        persistencelayout->addWidget(persistenceMBlabel);
        // Spans both columns, as do the message above and the target row below, so that only rows
        // 0 and 2 are divided.
        gridLayout_2->addLayout(persistencelayout, 3, 0, 1, 2);

        targetlayout = new QHBoxLayout();
        targetlayout->setObjectName(QString::fromUtf8("targetlayout"));
        labeltype = new QLabel(firstlayer);
        labeltype->setObjectName(QString::fromUtf8("labeltype"));
        targetlayout->addWidget(labeltype);
        typeselect = new QComboBox(firstlayer);
        typeselect->setObjectName(QString::fromUtf8("typeselect"));
        typeselect->setSizePolicy(fixedHeight(QSizePolicy::MinimumExpanding, typeselect));
        targetlayout->addWidget(typeselect);
        labeldrive = new QLabel(firstlayer);
        labeldrive->setObjectName(QString::fromUtf8("labeldrive"));
        targetlayout->addWidget(labeldrive);
        driveselect = new QComboBox(firstlayer);
        driveselect->setObjectName(QString::fromUtf8("driveselect"));
        driveselect->setSizePolicy(fixedHeight(QSizePolicy::MinimumExpanding, driveselect));
        targetlayout->addWidget(driveselect);
        okbutton = new QPushButton(firstlayer);
        okbutton->setObjectName(QString::fromUtf8("okbutton"));
        targetlayout->addWidget(okbutton);
        cancelbutton = new QPushButton(firstlayer);
        cancelbutton->setObjectName(QString::fromUtf8("cancelbutton"));
        targetlayout->addWidget(cancelbutton);
        gridLayout_2->addLayout(targetlayout, 4, 0, 1, 2);

        gridLayout->addWidget(firstlayer, 1, 1, 1, 1);

        secondlayer = new QWidget(window);
        secondlayer->setObjectName(QString::fromUtf8("secondlayer"));
        oldsecondlayer = new QGridLayout(secondlayer);
        oldsecondlayer->setObjectName(QString::fromUtf8("oldsecondlayer"));

        rebootlayer = new QWidget(secondlayer);
        rebootlayer->setObjectName(QString::fromUtf8("rebootlayer"));
        // Both layers of this page start disabled; whoever shows one must enable it too, or its
        // button and links do not react.
        rebootlayer->setEnabled(false);
        verticalLayout_4 = new QVBoxLayout(rebootlayer);
        verticalLayout_4->setObjectName(QString::fromUtf8("verticalLayout_4"));
        rebootmsgtext = new QTextBrowser(rebootlayer);
        rebootmsgtext->setObjectName(QString::fromUtf8("rebootmsgtext"));
        rebootmsgtext->setStyleSheet(QString::fromUtf8("background-color: transparent;"));
        rebootmsgtext->setFrameShape(QFrame::NoFrame);
        rebootmsgtext->setFrameShadow(QFrame::Plain);
        rebootmsgtext->setLineWidth(0);
        rebootmsgtext->setOpenExternalLinks(true);
        verticalLayout_4->addWidget(rebootmsgtext);
        exitbuttonslayout = new QHBoxLayout();
        exitbuttonslayout->setObjectName(QString::fromUtf8("exitbuttonslayout"));
        {
            // Only the left margin changes: the other three are read first and written back, and
            // the null pointer skips the one that is not wanted. At the least window width of 524,
            // the 300 leaves no more than 224 pixels for the button, which pushes it to the right.
            int top = -1, right = -1, bottom = -1;
            exitbuttonslayout->getContentsMargins(nullptr, &top, &right, &bottom);
            exitbuttonslayout->setContentsMargins(300, top, right, bottom);
        }
        fexitbutton = new QPushButton(rebootlayer);
        fexitbutton->setObjectName(QString::fromUtf8("fexitbutton"));
        exitbuttonslayout->addWidget(fexitbutton);
        verticalLayout_4->addLayout(exitbuttonslayout);
        oldsecondlayer->addWidget(rebootlayer, 1, 0, 1, 1);

        progresslayer = new QWidget(secondlayer);
        progresslayer->setObjectName(QString::fromUtf8("progresslayer"));
        progresslayer->setEnabled(false);
        verticalLayout_5 = new QVBoxLayout(progresslayer);
        verticalLayout_5->setObjectName(QString::fromUtf8("verticalLayout_5"));
        // progressLine adds each label at the end of verticalLayout_5, so the order of these calls
        // is the order on screen. The layout must already exist, and the bar is added after the
        // labels so that it stands below them.
        pdesc5 = progressLine(progresslayer, "pdesc5");
        pdesc4 = progressLine(progresslayer, "pdesc4");
        pdesc3 = progressLine(progresslayer, "pdesc3");
        pdesc2 = progressLine(progresslayer, "pdesc2");
        pdesc1 = progressLine(progresslayer, "pdesc1");
        tprogress = new QProgressBar(progresslayer);
        tprogress->setObjectName(QString::fromUtf8("tprogress"));
        {
            QSizePolicy p(QSizePolicy::Expanding, QSizePolicy::Preferred);
            p.setHeightForWidth(tprogress->sizePolicy().hasHeightForWidth());
            tprogress->setSizePolicy(p);
        }
        tprogress->setMinimumSize(QSize(0, 20));
        verticalLayout_5->addWidget(tprogress);
        oldsecondlayer->addWidget(progresslayer, 2, 0, 1, 1);

        statuslayout = new QVBoxLayout();
        statuslayout->setObjectName(QString::fromUtf8("statuslayout"));
        // Here the calls run upwards, which puts sdesc1 at the top. statusLine needs statuslayout,
        // created just above.
        sdesc1 = statusLine(secondlayer, "sdesc1");
        sdesc2 = statusLine(secondlayer, "sdesc2");
        sdesc3 = statusLine(secondlayer, "sdesc3");
        sdesc4 = statusLine(secondlayer, "sdesc4");
        sdesc5 = statusLine(secondlayer, "sdesc5");
        // Row 0 lies above both layers, although it is filled last: the grid goes by the row
        // number, not by the order of the calls.
        oldsecondlayer->addLayout(statuslayout, 0, 0, 1, 1);

        // Covers all four cells, including the one firstlayer occupies. Being created later, it is
        // also stacked in front, so firstlayer is only usable while this layer is hidden.
        gridLayout->addWidget(secondlayer, 0, 0, 2, 2);

        // With a buddy, the letter marked by the ampersand in a label's text moves the focus to
        // that field. The fields must exist by now, which is why the links are made after the
        // whole tree is built.
        labelkernel->setBuddy(KernelPath);
        labeloption->setBuddy(OptionEnter);
        labelinitrd->setBuddy(InitrdPath);
        labeltype->setBuddy(typeselect);
        labeldrive->setBuddy(driveselect);

        // The calls form a chain in which each one starts with the widget the previous one ended
        // with. To insert a widget, replace one call by two: from its predecessor to it, and from
        // it to its successor.
        QWidget::setTabOrder(radioDistro, distroselect);
        QWidget::setTabOrder(distroselect, dverselect);
        QWidget::setTabOrder(dverselect, radioFloppy);
        QWidget::setTabOrder(radioFloppy, diskimagetypeselect);
        QWidget::setTabOrder(diskimagetypeselect, FloppyPath);
        QWidget::setTabOrder(FloppyPath, FloppyFileSelector);
        QWidget::setTabOrder(FloppyFileSelector, radioManual);
        QWidget::setTabOrder(radioManual, KernelPath);
        QWidget::setTabOrder(KernelPath, KernelFileSelector);
        QWidget::setTabOrder(KernelFileSelector, InitrdPath);
        QWidget::setTabOrder(InitrdPath, InitrdFileSelector);
        QWidget::setTabOrder(InitrdFileSelector, OptionEnter);
        QWidget::setTabOrder(OptionEnter, CfgFileSelector);
        QWidget::setTabOrder(CfgFileSelector, typeselect);
        QWidget::setTabOrder(typeselect, driveselect);
        QWidget::setTabOrder(driveselect, okbutton);
        QWidget::setTabOrder(okbutton, cancelbutton);
        QWidget::setTabOrder(cancelbutton, fexitbutton);
        QWidget::setTabOrder(fexitbutton, intromessage);
        QWidget::setTabOrder(intromessage, rebootmsgtext);

        // Writes to nearly every widget through its pointer, so it cannot run before the tree is
        // complete.
        retranslateUi(window);

        distroselect->setCurrentIndex(-1);
        dverselect->setCurrentIndex(-1);

        // Connects slots of the window named on_OBJECT_SIGNAL to the child with that object name.
        // It must come after the last setObjectName, and a changed object name leaves its slot
        // unconnected.
        QMetaObject::connectSlotsByName(window);
    }

    // Sets texts only, so it can be called again after a change of language. Doing so also empties
    // KernelPath and the five pdesc lines, which loses a typed kernel path or the progress text on
    // display. The context "korvalinthui" and the English text together are the key to a
    // translation: changing either one loses the translated text.
    void retranslateUi(QWidget *window)
    {
        window->setWindowTitle(QCoreApplication::translate("korvalinthui", "Korvalinth"));
        radioDistro->setToolTip(QCoreApplication::translate("korvalinthui", "Select from a list of supported distributions"));
        // The ampersand marks the Alt key letter. This page uses D, I, C, K, O, R, T and V, each
        // once; a new label needs another letter, as a shared one becomes ambiguous.
        radioDistro->setText(QCoreApplication::translate("korvalinthui", "&Distribution"));
        distroselect->setToolTip(QCoreApplication::translate("korvalinthui", "Select from a list of supported distributions"));
        dverselect->setToolTip(QCoreApplication::translate("korvalinthui", "Select the distribution version"));
        radioFloppy->setToolTip(QCoreApplication::translate("korvalinthui", "Specify a disk image file to load"));
        radioFloppy->setText(QCoreApplication::translate("korvalinthui", "Disk&image"));
        radioManual->setToolTip(QCoreApplication::translate("korvalinthui", "Manually specify a kernel and initrd to load"));
        radioManual->setText(QCoreApplication::translate("korvalinthui", "&Custom"));
        diskimagetypeselect->setToolTip(QCoreApplication::translate("korvalinthui", "Select the disk image type"));
        labelkernel->setToolTip(QCoreApplication::translate("korvalinthui", "Specify a kernel file to load"));
        labelkernel->setText(QCoreApplication::translate("korvalinthui", "&Kernel:"));
        labeloption->setToolTip(QCoreApplication::translate("korvalinthui", "Specify parameters and options to pass to the kernel"));
        labeloption->setText(QCoreApplication::translate("korvalinthui", "&Options:"));
        FloppyPath->setToolTip(QCoreApplication::translate("korvalinthui", "Specify a floppy/hard disk image, or CD image (ISO) file to load"));
        KernelPath->setToolTip(QCoreApplication::translate("korvalinthui", "Specify a kernel file to load"));
        KernelPath->setText(QString());
        KernelFileSelector->setToolTip(QCoreApplication::translate("korvalinthui", "Select kernel file"));
        KernelFileSelector->setText(QCoreApplication::translate("korvalinthui", "..."));
        labelinitrd->setToolTip(QCoreApplication::translate("korvalinthui", "Specify an initrd file to load"));
        labelinitrd->setText(QCoreApplication::translate("korvalinthui", "Init&rd:"));
        InitrdPath->setToolTip(QCoreApplication::translate("korvalinthui", "Specify an initrd file to load"));
        OptionEnter->setToolTip(QCoreApplication::translate("korvalinthui", "Specify parameters and options to pass to the kernel"));
        FloppyFileSelector->setToolTip(QCoreApplication::translate("korvalinthui", "Select disk image file"));
        FloppyFileSelector->setText(QCoreApplication::translate("korvalinthui", "..."));
        InitrdFileSelector->setToolTip(QCoreApplication::translate("korvalinthui", "Select initrd file"));
        InitrdFileSelector->setText(QCoreApplication::translate("korvalinthui", "..."));
        CfgFileSelector->setToolTip(QCoreApplication::translate("korvalinthui", "Select syslinux.cfg or isolinux.cfg file"));
        CfgFileSelector->setText(QCoreApplication::translate("korvalinthui", "..."));
        persistencelabel->setToolTip(QCoreApplication::translate("korvalinthui", "Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used."));
        persistencelabel->setText(QCoreApplication::translate("korvalinthui", "Space used to preserve files across reboots (Ubuntu only):"));
        persistencevalue->setToolTip(QCoreApplication::translate("korvalinthui", "Space to reserve for user files which are preserved across reboots. Works only for LiveUSBs for Ubuntu and derivatives. If value exceeds drive capacity, the maximum space available will be used."));
        persistenceMBlabel->setText(QCoreApplication::translate("korvalinthui", "MB"));
        labeltype->setToolTip(QCoreApplication::translate("korvalinthui", "Select the installation target type"));
        labeltype->setText(QCoreApplication::translate("korvalinthui", "&Type:"));
        typeselect->setToolTip(QCoreApplication::translate("korvalinthui", "Select the installation target type"));
        labeldrive->setToolTip(QCoreApplication::translate("korvalinthui", "Select the target drive to install to"));
        labeldrive->setText(QCoreApplication::translate("korvalinthui", "Dri&ve:"));
        driveselect->setToolTip(QCoreApplication::translate("korvalinthui", "Select the target drive to install to"));
        okbutton->setText(QCoreApplication::translate("korvalinthui", "OK"));
        // The key name passes through translation as well, so a translated text must still be one
        // that QKeySequence can read. Return is the main key; Qt treats the keypad's Enter as a
        // different one.
        okbutton->setShortcut(QKeySequence(QCoreApplication::translate("korvalinthui", "Return")));
        cancelbutton->setText(QCoreApplication::translate("korvalinthui", "Cancel"));
        cancelbutton->setShortcut(QKeySequence(QCoreApplication::translate("korvalinthui", "Esc")));
        fexitbutton->setText(QCoreApplication::translate("korvalinthui", "Exit"));
        pdesc5->setText(QString());
        pdesc4->setText(QString());
        pdesc3->setText(QString());
        pdesc2->setText(QString());
        pdesc1->setText(QString());
        // The step number is part of the translated text and is not computed, so adding or moving
        // a step means renumbering these strings and their translations.
        sdesc1->setText(QCoreApplication::translate("korvalinthui", "1. Downloading Files"));
        sdesc2->setText(QCoreApplication::translate("korvalinthui", "2. Extracting and Copying Files"));
        sdesc3->setText(QCoreApplication::translate("korvalinthui", "3. Installing Bootloader"));
        sdesc4->setText(QCoreApplication::translate("korvalinthui", "4. Installation Complete"));
        sdesc5->setText(QString());
    }

private:
    // Lets the caller choose the horizontal behaviour and pins the height to the widget's size
    // hint. The widget is needed only for its height-for-width flag, which a newly made policy
    // lacks; the caller still has to apply the result with setSizePolicy.
    static QSizePolicy fixedHeight(QSizePolicy::Policy horizontal, QWidget *w)
    {
        QSizePolicy p(horizontal, QSizePolicy::Fixed);
        p.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
        return p;
    }

    // Gives the file buttons one common look: fixed in both directions at their size hint, but not
    // below 25 by 25 pixels, so the short "..." label does not shrink them.
    static void fileButton(QPushButton *b)
    {
        b->setSizePolicy(fixedHeight(QSizePolicy::Fixed, b));
        b->setMinimumSize(QSize(25, 25));
        b->setAcceptDrops(false);
    }

    // Not static, because it adds the label to verticalLayout_5, which must be set before the
    // first call. The name becomes the object name and should match the member that receives the
    // result, as both are used to reach the label.
    QLabel *progressLine(QWidget *parent, const char *name)
    {
        QLabel *l = new QLabel(parent);
        l->setObjectName(QString::fromUtf8(name));
        l->setOpenExternalLinks(true);
        verticalLayout_5->addWidget(l);
        return l;
    }

    // Counterpart of progressLine for statuslayout, which must exist beforehand; these labels do
    // not open links. The label is visible on the page only through that layout, so statuslayout
    // in turn has to be added to the page's grid.
    QLabel *statusLine(QWidget *parent, const char *name)
    {
        QLabel *l = new QLabel(parent);
        l->setObjectName(QString::fromUtf8(name));
        statuslayout->addWidget(l);
        return l;
    }
};

namespace Ui {
// Adds nothing of its own; it gives the class the name Ui::korvalinthui, the form in which code
// written for uic headers expects it.
class korvalinthui : public Ui_korvalinthui {};
}

#endif
