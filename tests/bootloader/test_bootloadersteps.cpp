// The decisions of the USB boot-loader step that need no window: the boot
// flag from an fdisk listing, and where an image menu's files go.
#include "bootloader/bootloader.h"
#include "testsupport.h"

// Checks two decisions on text alone: which boot-flag step a device needs according to an fdisk
// listing, and where the files of an image's menu go. Both tests are table-driven: a _data slot
// fills the rows, and Qt Test runs the slot of the same name once per row, which fetches its
// columns by name. The enum is declared as a metatype so that it can travel in such a column as a
// QVariant.
Q_DECLARE_METATYPE(FdiskBootFlag)

class BootloaderStepsTest : public QObject
{
    Q_OBJECT

private slots:
    void fdiskBootFlag_data();
    void fdiskBootFlag();
    void imageMenuPlan_data();
    void imageMenuPlan();
};

void BootloaderStepsTest::fdiskBootFlag_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<FdiskBootFlag>("step");
    // sdb10 is already active; its "*" must not count for sdb1.
    QTest::newRow("flag to set") << "/dev/sdb1" << FdiskBootFlag::Set;
    QTest::newRow("flag already set") << "/dev/sdb10" << FdiskBootFlag::AlreadySet;
    // "/dev/sdb" begins both partition lines and also stands in the "Disk /dev/sdb:" heading, so
    // neither a prefix nor a plain text search would give this result.
    QTest::newRow("whole disk is not a line") << "/dev/sdb" << FdiskBootFlag::NotListed;
    QTest::newRow("other disk") << "/dev/sdc1" << FdiskBootFlag::NotListed;
}

void BootloaderStepsTest::fdiskBootFlag()
{
    QFETCH(QString, device);
    QFETCH(FdiskBootFlag, step);
    // The Boot column is blank for sdb1, so the second field of that line is its start sector
    // 2048, while for sdb10 it is the "*".
    const QString listing = "Disk /dev/sdb: 16 GiB, 17179869184 bytes, 33554432 sectors\n"
                            "Device     Boot    Start      End  Sectors Size Id Type\n"
                            "/dev/sdb1           2048  1050623  1048576 512M  c W95 FAT32 (LBA)\n"
                            "/dev/sdb10  *    1050624 33554431 32503808 15.5G 83 Linux\n";
    QCOMPARE(fdiskBootFlagStep(listing, device), step);
}

void BootloaderStepsTest::imageMenuPlan_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("relativeDirectory");
    QTest::addColumn<QString>("bootDirectory");
    QTest::addColumn<QString>("syslinuxConfig");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("linkTarget");
    // A menu at the root has no directory to link to, so link and target stay empty. The syslinux
    // name is the same for the three root rows, whatever the menu was called.
    QTest::newRow("isolinux.cfg at the root") << "isolinux.cfg"
                                              << ""
                                              << "/"
                                              << "syslinux.cfg"
                                              << ""
                                              << "";
    QTest::newRow("extlinux.conf at the root") << "extlinux.conf"
                                               << ""
                                               << "/"
                                               << "syslinux.cfg"
                                               << ""
                                               << "";
    QTest::newRow("syslinux.cfg at the root") << "syslinux.cfg"
                                              << ""
                                              << "/"
                                              << "syslinux.cfg"
                                              << ""
                                              << "";
    QTest::newRow("syslinux/") << "syslinux/syslinux.cfg"
                               << "syslinux/"
                               << "/syslinux/"
                               << "syslinux/syslinux.cfg"
                               << "extlinux"
                               << "syslinux";
    // The link target is relative to the link's own directory: boot/extlinux pointing to
    // "syslinux" leads to boot/syslinux, whereas "boot/syslinux" would lead to boot/boot/syslinux.
    QTest::newRow("boot/syslinux/") << "boot/syslinux/syslinux.cfg"
                                    << "boot/syslinux/"
                                    << "/boot/syslinux/"
                                    << "boot/syslinux/syslinux.cfg"
                                    << "boot/extlinux"
                                    << "syslinux";
}

void BootloaderStepsTest::imageMenuPlan()
{
    QFETCH(QString, config);
    QFETCH(QString, relativeDirectory);
    QFETCH(QString, bootDirectory);
    QFETCH(QString, syslinuxConfig);
    QFETCH(QString, link);
    QFETCH(QString, linkTarget);
    const ImageMenuPlan plan = planImageMenu(config);
    QCOMPARE(plan.relativeDirectory, relativeDirectory);
    QCOMPARE(plan.bootDirectory, bootDirectory);
    QCOMPARE(plan.syslinuxConfig, syslinuxConfig);
    QCOMPARE(plan.extlinuxLink, link);
    QCOMPARE(plan.extlinuxLinkTarget, linkTarget);
}

QTEST_GUILESS_MAIN(BootloaderStepsTest)
#include "test_bootloadersteps.moc"
