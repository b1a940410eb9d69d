// The removal records on their own: the lines written for what a run placed.
#include "bootloader/records.h"
#include "testsupport.h"

class RecordsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void placedAndNotPlaced_data();
    void placedAndNotPlaced();
};

void RecordsTest::placedAndNotPlaced_data()
{
    QTest::addColumn<bool>("hardDisk");
    QTest::newRow("usb") << false;
    QTest::newRow("hard disk") << true;
}

// A directory and the files placed in it go on record; a file whose line
// went on record but that was not placed is taken off again, at once and
// in the closed record.
void RecordsTest::placedAndNotPlaced()
{
    QFETCH(bool, hardDisk);
    const QString root = dir.path() + (hardDisk ? "/hd/" : "/usb/");
    const QString boot = root + "boot/";
    QVERIFY(QDir().mkpath(boot) && QDir().mkpath(root + "a"));
    QVERIFY(writeFile(root + "stage-f", "placed") && writeFile(root + "stage-g", "not placed"));

    RemovalRecords records;
    records.setTarget(root, boot, hardDisk);
    records.recordCreatedDirectories({"a"});
    records.recordFilesBeforePlacing({{"a/f", root + "stage-f"}, {"a/g", root + "stage-g"}});
    QVERIFY(QFile::rename(root + "stage-f", root + "a/f"));
    records.recordFileNotPlaced("a/g");

    // The paths a record names; on the hard disk each line also names what
    // is still there under its path.
    auto paths = [&](const char *name) {
        QStringList out;
        if (!hardDisk) {
            out = QString::fromLocal8Bit(readFile(boot + name)).split('\n');
            if (out.last().isEmpty())
                out.removeLast();
            return out;
        }
        const RemovalRecordLines lines = readRemovalRecord(boot + name);
        for (const PlacedItem &item : lines.items)
            out << (isStillPlaced(item, root + item.path) ? item.path : "<not the one placed> " + item.path);
        return out + lines.unidentified;
    };
    QCOMPARE(paths(RemovalRecords::directoryRecordName), QStringList{"a"});
    QCOMPARE(paths(RemovalRecords::fileRecordName), QStringList{"a/f"});

    records.close({"a/f"});
    QCOMPARE(paths(RemovalRecords::directoryRecordName), QStringList{"a"});
    QCOMPARE(paths(RemovalRecords::fileRecordName), QStringList{"a/f"});
}

QTEST_GUILESS_MAIN(RecordsTest)
#include "test_records.moc"
