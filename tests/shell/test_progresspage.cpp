// The step lines of a run as the progress page moves them, on the form alone.
#include <QtTest>

#include "shell/progresspage.h"
#include "shell/ui_korvalinthui.h"

class ProgressPageTest : public QObject
{
    Q_OBJECT

private slots:
    void stepLines_data();
    void stepLines();
};

void ProgressPageTest::stepLines_data()
{
    QTest::addColumn<bool>("extracted");  // an image was unpacked (step 2 ran)
    QTest::addColumn<bool>("nested");     // and an image inside it
    QTest::newRow("image") << true << false;
    QTest::newRow("image inside an image") << true << true;
    // A kernel and initrd: step 2 never ran, and is marked done all the same.
    QTest::newRow("kernel and initrd") << false << false;
}

void ProgressPageTest::stepLines()
{
    QFETCH(bool, extracted);
    QFETCH(bool, nested);
    QWidget window;
    Ui::korvalinthui form;
    form.setupUi(&window);
    const QString current = "(Current)", done = "(Done)";
    ProgressPage page;
    page.attach(form, &current, &done);

    page.startRun();
    QCOMPARE(form.sdesc1->text(), QString("<b>1. Downloading Files (Current)</b>"));
    if (extracted) {
        page.moveStepLinesToExtraction();
        if (nested)
            page.moveStepLinesToExtraction();
        QCOMPARE(form.sdesc1->text(), QString("1. Downloading Files (Done)"));
        QCOMPARE(form.sdesc2->text(), QString("<b>2. Extracting and Copying Files (Current)</b>"));
    }
    page.moveStepLinesToBootloader();
    QCOMPARE(form.sdesc1->text(), QString("1. Downloading Files (Done)"));
    QCOMPARE(form.sdesc2->text(), QString("2. Extracting and Copying Files (Done)"));
    QCOMPARE(form.sdesc3->text(), QString("<b>3. Installing Bootloader (Current)</b>"));
    page.moveStepLinesToCompletion();
    QCOMPARE(form.sdesc3->text(), QString("3. Installing Bootloader (Done)"));
    QCOMPARE(form.sdesc4->text(), QString("<b>4. Installation Complete (Current)</b>"));
    QVERIFY(form.progresslayer->isEnabled() && !form.rebootlayer->isEnabled());
}

QTEST_MAIN(ProgressPageTest)
#include "test_progresspage.moc"
