// The OK button's checks, in their order, and the progress display.
#include <memory>

#include <QtTest>

#include "shell/korvalinth.h"
#include "testsupport.h"

class ValidationTest : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void byteSizes_data();
    void byteSizes();
    void progressIsThrottled();
    void progressEndsAndTotals();
    void progressThrottleIsPerWindow();
};

namespace {

// Waits until the wall-clock second changes, never stopping in second 0 (a
// slot's first report counts as one shown in second 0).
void waitForAnotherSecond()
{
    const int now = QTime::currentTime().second();
    while (QTime::currentTime().second() == now || QTime::currentTime().second() == 0)
        QTest::qWait(10);
}

}  // namespace

void ValidationTest::checks_data()
{
    QTest::addColumn<QString>("type");   // "USB Drive" or "Hard Disk"
    QTest::addColumn<QString>("drive");  // "" for an empty drive list
    QTest::addColumn<bool>("downloadTest");
    QTest::addColumn<QString>("source");  // distro, floppy or manual
    QTest::addColumn<QString>("distro");  // current catalogue item
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("kernel");
    QTest::addColumn<QString>("initrd");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    const QString existing = QCoreApplication::applicationFilePath();
    const QString hd = "Hard Disk", usb = "USB Drive", none = "== Select Distribution ==";
    const QString noDrive =
        "No USB flash drives were found. If you have already inserted a USB drive, try reformatting it as FAT32.";
    const int info = QMessageBox::Information, warn = QMessageBox::Warning;
    auto notMounted = [](const QString &d) {
        return QString(
                   "You must first mount the USB drive %1 to a mountpoint. Most distributions will do this automatically after you remove and reinsert the USB drive.")
            .arg(d);
    };

    QTest::newRow("1 no USB drive") << usb << "" << false << "floppy" << none << ""
                                    << ""
                                    << "" << info << "Insert a USB flash drive" << noDrive;
    QTest::newRow("2 no drive but download test") << usb << "" << true << "floppy" << none << ""
                                                  << ""
                                                  << "" << warn << " not mounted" << notMounted("");
    QTest::newRow("2 drive not mounted") << usb << "/dev/kvl-none1" << false << "distro" << none << ""
                                         << ""
                                         << "" << warn << "/dev/kvl-none1 not mounted" << notMounted("/dev/kvl-none1");
    QTest::newRow("3 placeholder distro") << hd << "/" << false << "distro" << none << ""
                                          << ""
                                          << "" << info << "Select a distro"
                                          << "You must select a distribution to load.";
    QTest::newRow("4 empty image") << hd << "/" << false << "floppy" << none << ""
                                   << ""
                                   << "" << info << "Select a disk image file"
                                   << "You must select a disk image file to load.";
    QTest::newRow("5 empty kernel before missing initrd") << hd << "/" << false << "manual" << none << ""
                                                          << ""
                                                          << "/nope" << info << "Select a kernel and/or initrd file"
                                                          << "You must select a kernel and/or initrd file to load.";
    QTest::newRow("6 missing image") << hd << "/" << false << "floppy" << none << "/nope.iso"
                                     << ""
                                     << "" << info << "Diskimage file not found"
                                     << "The specified diskimage file /nope.iso does not exist.";
    QTest::newRow("6 capital HTTP is a path") << hd << "/" << false << "floppy" << none << "HTTP://x/y.iso"
                                              << ""
                                              << "" << info << "Diskimage file not found"
                                              << "The specified diskimage file HTTP://x/y.iso does not exist.";
    QTest::newRow("7 missing kernel") << hd << "/" << false << "manual" << none << ""
                                      << "/nope/vmlinuz"
                                      << "" << info << "Kernel file not found"
                                      << "The specified kernel file /nope/vmlinuz does not exist.";
    QTest::newRow("8 missing initrd") << hd << "/" << false << "manual" << none << "" << existing << "/nope/initrd"
                                      << info << "Initrd file not found"
                                      << "The specified initrd file /nope/initrd does not exist.";
    QTest::newRow("8 initrd with a leading blank")
        << hd << "/" << false << "manual" << none << "" << existing << " " + existing << info << "Initrd file not found"
        << QString("The specified initrd file  %1 does not exist.").arg(existing);

    // A directory or an empty file is no image, kernel or initrd.
    const QString dir = QCoreApplication::applicationDirPath();
    const QString empty = dir + "/kvl-empty-file";
    QFile(empty).open(QIODevice::WriteOnly | QIODevice::Truncate);
    QTest::newRow("6 directory as image")
        << hd << "/" << false << "floppy" << none << dir << ""
        << "" << info << "Diskimage file not found" << QString("%1 is a directory, not a file.").arg(dir);
    QTest::newRow("7 empty kernel file") << hd << "/" << false << "manual" << none << "" << empty << "" << info
                                         << "Kernel file not found" << QString("The file %1 is empty.").arg(empty);
    QTest::newRow("8 directory as initrd")
        << hd << "/" << false << "manual" << none << "" << existing << dir << info << "Initrd file not found"
        << QString("%1 is a directory, not a file.").arg(dir);

    // A mounted partition that the USB list does not offer (here the disk of
    // this machine's root) is refused.  The image is left empty, so that the
    // next check would stop the run too.
    QString rootDevice;
    QFile mounts("/proc/mounts");
    if (mounts.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : mounts.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() > 1 && fields.at(1) == "/" && fields.at(0).startsWith("/dev/"))
                rootDevice = QString::fromLocal8Bit(fields.at(0));
        }
    }
    if (!rootDevice.isEmpty())
        QTest::newRow("2 mounted but not offered")
            << usb << rootDevice << false << "floppy" << none << ""
            << ""
            << "" << warn << rootDevice + " is not offered as a target"
            << QString(
                   "The target drive %1 is not one of the drives offered for the install type USB Drive (none is offered). Nothing was written.")
                   .arg(rootDevice);
}

void ValidationTest::checks()
{
    QFETCH(QString, type);
    QFETCH(QString, drive);
    QFETCH(bool, downloadTest);
    QFETCH(QString, source);
    QFETCH(QString, distro);
    QFETCH(QString, image);
    QFETCH(QString, kernel);
    QFETCH(QString, initrd);
    QFETCH(int, icon);
    QFETCH(QString, title);
    QFETCH(QString, text);

    korvalinth w;
    Ui::korvalinthui *f = w.form();
    // Fill the widgets without running the slots that would react to it.
    const QSignalBlocker b1(f->typeselect), b2(f->driveselect), b3(f->distroselect);
    f->typeselect->addItems({"Hard Disk", "USB Drive"});
    f->typeselect->setCurrentText(type);
    if (!drive.isEmpty())
        f->driveselect->addItem(drive);
    f->distroselect->addItems({"== Select Distribution ==", "Ubuntu"});
    f->distroselect->setCurrentText(distro);
    w.downloadTestOnly = downloadTest;
    (source == "distro" ? f->radioDistro : source == "floppy" ? f->radioFloppy : f->radioManual)->setChecked(true);
    f->FloppyPath->setText(image);
    f->KernelPath->setText(kernel);
    f->InitrdPath->setText(initrd);

    MessageBoxAnswer seen;
    answerNextMessageBox(QMessageBox::Ok, &seen);
    w.on_okbutton_clicked();
    QVERIFY(seen.seen);
    QCOMPARE(int(seen.icon), icon);
    QCOMPARE(seen.title, title);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // A failed check leaves the choices page as it was.
    QVERIFY(w.tempDirPath.isEmpty());
    QVERIFY(w.targetKind.isEmpty());
}

void ValidationTest::byteSizes_data()
{
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << quint64(0) << "0 B";
    QTest::newRow("9999") << quint64(9999) << "9999 B";
    QTest::newRow("10000") << quint64(10000) << "9 KB";
    QTest::newRow("10239999") << quint64(10239999) << "9999 KB";
    QTest::newRow("10240000") << quint64(10240000) << "9 MB";
    QTest::newRow("4 GiB") << quint64(4294967296ULL) << "4096 MB";
    QTest::newRow("max") << quint64(~0ULL) << "17592186044415 MB";
}

void ValidationTest::byteSizes()
{
    QFETCH(quint64, bytes);
    korvalinth w;
    QTEST(w.formatByteSize(bytes), "text");
}

void ValidationTest::progressIsThrottled()
{
    // The reports below must fall into one wall-clock second; on a busy
    // machine the test may be descheduled past its end, and then the
    // sequence is tried again with a fresh window.
    std::unique_ptr<korvalinth> window;
    Ui::korvalinthui *f = nullptr;
    for (int attempt = 1;; ++attempt) {
        window.reset(new korvalinth);
        f = window->form();
        // Start right after a second boundary that is not second 0 of a minute.
        while (QTime::currentTime().second() == 0 || QTime::currentTime().msec() > 100)
            QTest::qWait(10);
        const int second = QTime::currentTime().second();
        window->cpprogressupdate64(10485760, 629145600);
        const QString first = f->pdesc1->text();
        const int maximum = f->tprogress->maximum();
        window->cpprogressupdate64(20971520, 629145600);  // same second: nothing shown
        const QString sameSecond = f->pdesc1->text();
        window->dlprogressupdate(5000, 9000);  // each slot has its own second
        const QString otherSlot = f->pdesc1->text();
        if (QTime::currentTime().second() != second && attempt < 30)
            continue;
        QCOMPARE(first, QString("<b>Copied:</b> 10 MB of 600 MB"));
        QCOMPARE(maximum, 629145600);
        QCOMPARE(sameSecond, QString("<b>Copied:</b> 10 MB of 600 MB"));
        QCOMPARE(otherSlot, QString("<b>Downloaded:</b> 5000 B of 9000 B"));
        break;
    }
    korvalinth &w = *window;
    // Each report below in a second of its own.
    waitForAnotherSecond();
    // Counts beyond the bar's int range keep the fraction right.
    w.dlprogressupdate64(2LL << 31, 4LL << 31);
    waitForAnotherSecond();
    w.dlprogressupdate64(3LL << 31, 4LL << 31);
    QCOMPARE(f->pdesc1->text(), QString("<b>Downloaded:</b> 6144 MB of 8192 MB"));
    QVERIFY(f->tprogress->maximum() > 0);
    QCOMPARE(double(f->tprogress->value()) / f->tprogress->maximum(), 0.75);
}

// The last report of a transfer shows even in a second that showed one
// already; a value beyond the bar's old range shows at once; without a total
// the label shows what arrived.
void ValidationTest::progressEndsAndTotals()
{
    korvalinth w;
    Ui::korvalinthui *f = w.form();
    for (int attempt = 1;; ++attempt) {
        waitForAnotherSecond();
        const int second = QTime::currentTime().second();
        w.dlprogressupdate64(10, 100);
        w.dlprogressupdate64(100, 100);
        const QString text = f->pdesc1->text();
        const int value = f->tprogress->value(), maximum = f->tprogress->maximum();
        if (QTime::currentTime().second() != second && attempt < 30)
            continue;
        QCOMPARE(text, QString("<b>Downloaded:</b> 100 B of 100 B"));
        QCOMPARE(maximum, 100);
        QCOMPARE(value, 100);
        break;
    }

    waitForAnotherSecond();
    w.dlprogressupdate64(2LL << 31, 4LL << 31);
    QVERIFY(f->tprogress->maximum() > 0);
    QCOMPARE(double(f->tprogress->value()) / f->tprogress->maximum(), 0.5);

    waitForAnotherSecond();
    w.dlprogressupdate64(1048576, 0);
    QCOMPARE(f->pdesc1->text(), QString("<b>Downloaded:</b> 1024 KB"));
}

// A second window's first report shows even in the second that the first
// window showed one in: the throttle belongs to the window.
void ValidationTest::progressThrottleIsPerWindow()
{
    korvalinth first, second;
    for (int attempt = 1;; ++attempt) {
        waitForAnotherSecond();
        const int now = QTime::currentTime().second();
        first.cpprogressupdate64(10, 100);
        second.cpprogressupdate64(20, 100);
        const QString shown = second.form()->pdesc1->text();
        if (QTime::currentTime().second() != now && attempt < 30)
            continue;
        QCOMPARE(first.form()->pdesc1->text(), QString("<b>Copied:</b> 10 B of 100 B"));
        QCOMPARE(shown, QString("<b>Copied:</b> 20 B of 100 B"));
        break;
    }
}

QTEST_MAIN(ValidationTest)
#include "test_validation.moc"
