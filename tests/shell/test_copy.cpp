// The copy worker and the window's copy with progress, on real files.
#include <QtTest>

#include "system/copyworker.h"
#include "shell/korvalinth.h"

// Tests the worker on its own for its chunk reports, then through the window for display, failures
// and repetition. The temporary directory lives as long as the test object, so files of different
// tests share it and need distinct names.
class CopyTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // Writes a file of exactly the given size with repeatable pseudo-random bytes and returns its
    // path, or an empty string if it cannot be opened. Size 0 skips the loop and leaves an empty
    // file.
    QString makeFile(const QString &name, qint64 size)
    {
        const QString path = dir.path() + "/" + name;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        QByteArray block(4096, Qt::Uninitialized);
        // Seeded from the size, so equal sizes give equal contents. The unsigned arithmetic wraps
        // around by definition.
        quint32 x = quint32(size) * 2654435761u + 1;
        for (qint64 done = 0; done < size;) {
            for (char &c : block) {
                x = x * 1103515245u + 12345u;
                // Takes the top byte, because the low bits of such a generator repeat after short
                // periods.
                c = char(x >> 24);
            }
            // Cuts the last block to fit: 262145 bytes are 64 full blocks and one single byte.
            const qint64 n = qMin<qint64>(block.size(), size - done);
            f.write(block.constData(), n);
            done += n;
        }
        return path;
    }

    static QByteArray contents(const QString &path)
    {
        QFile f(path);
        // The marker keeps an unreadable file from looking like an empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }

private slots:
    void chunks_data();
    void chunks();
    void windowCopyShowsAndClearsProgress();
    void failures_data();
    void failures();
    void manyCopiesInARow();
};

// Each row pairs a file size with the running totals the worker must report, one per chunk of
// 262144 bytes. An empty file reports nothing.
void CopyTest::chunks_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QList<qint64>>("reports");
    QTest::newRow("empty") << qint64(0) << QList<qint64>{};
    QTest::newRow("one chunk") << qint64(262144) << QList<qint64>{262144};
    QTest::newRow("one byte more") << qint64(262145) << QList<qint64>{262144, 262145};
    QList<qint64> mib;
    // Yields 262144, 524288, 786432 and 1048576. The three bytes left over make a fifth report.
    for (qint64 n = 262144; n <= 1048576; n += 262144)
        mib << n;
    mib << 1048579;
    QTest::newRow("1 MiB + 3") << qint64(1048579) << mib;
}

void CopyTest::chunks()
{
    QFETCH(qint64, size);
    QFETCH(QList<qint64>, reports);
    const QString src = makeFile(QString("src%1").arg(size), size);
    const QString dst = dir.path() + QString("/dst%1").arg(size);
    FileCopyThread worker;
    worker.sourcePath = src;
    worker.destinationPath = dst;
    // Signal spies connect directly and record in the emitting thread, so they need no event loop
    // here. They are read only after wait() has returned.
    QSignalSpy progress(&worker, &FileCopyThread::datacopied64);
    QSignalSpy finished(&worker, &FileCopyThread::finished);
    worker.start();
    QVERIFY(worker.wait(20000));
    // wait() only tells that the thread ended, not that the copy succeeded.
    QVERIFY(worker.completed);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(progress.count(), reports.size());
    for (int i = 0; i < reports.size(); ++i) {
        QCOMPARE(progress[i][0].toLongLong(), reports[i]);
        QCOMPARE(progress[i][1].toLongLong(), size);
    }
    QCOMPARE(contents(dst), contents(src));
}

void CopyTest::windowCopyShowsAndClearsProgress()
{
    korvalinth w;
    Ui::korvalinthui *f = w.form();
    const QString src = makeFile("shown", 1048579);
    const QString dst = dir.path() + "/shown.copy";
    QStringList sourceLines;
    // An old text that the copy has to clear, which the check for an empty label below relies on.
    f->pdesc5->setText("old");
    // What the progress page shows while the copy runs.
    QTimer probe;
    // The timer can fire only if the copy lets events through while it runs, so collected lines
    // also show that the window stays responsive.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!f->pdesc3->text().isEmpty())
            sourceLines << f->pdesc3->text() + "|" + f->pdesc2->text() + "|" + f->pdesc4->text();
    });
    probe.start(0);
    QVERIFY(w.copyFileWithProgress(src, dst));
    probe.stop();
    QCOMPARE(contents(dst), contents(src));
    QVERIFY(!sourceLines.isEmpty());
    QCOMPARE(sourceLines.first(),
             QString("<b>Source:</b> <a href=\"%1\">%1</a>|<b>Destination:</b> %2|Copying file, please wait...")
                 .arg(src, dst));
    QCOMPARE(f->pdesc5->text(), QString());
    QCOMPARE(f->pdesc4->text(), QString());
    QCOMPARE(f->pdesc3->text(), QString());
    QCOMPARE(f->pdesc2->text(), QString());
    QCOMPARE(f->pdesc1->text(), QString());
    QCOMPARE(f->tprogress->value(), 0);
}

void CopyTest::failures_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("destination");
    QTest::newRow("missing source") << "/nonexistent/source"
                                    << "dst-missing";
    QTest::newRow("destination in missing directory") << "SRC"
                                                      << "/nonexistent/dir/file";
    QTest::newRow("destination is a directory") << "SRC"
                                                << "DIR";
    // This Linux device can be opened, but writing to it fails as on a full disk.
    QTest::newRow("full file system") << "SRC"
                                      << "/dev/full";
}

void CopyTest::failures()
{
    QFETCH(QString, source);
    QFETCH(QString, destination);
    // Large enough for more than two chunks.
    if (source == "SRC")
        source = makeFile("failsrc", 600000);
    if (destination == "DIR")
        destination = dir.path();
    else if (!destination.startsWith('/'))
        destination = dir.path() + "/" + destination;
    korvalinth w;
    QVERIFY(!w.copyFileWithProgress(source, destination));
}

// Reuses one window for 200 copies to three names in turn, so from the fourth copy on an existing
// file is overwritten.
void CopyTest::manyCopiesInARow()
{
    korvalinth w;
    const QString src = makeFile("many", 300000);
    for (int i = 0; i < 200; ++i)
        QVERIFY(w.copyFileWithProgress(src, dir.path() + QString("/many%1").arg(i % 3)));
    QCOMPARE(contents(dir.path() + "/many2"), contents(src));
}

QTEST_MAIN(CopyTest)
#include "test_copy.moc"
