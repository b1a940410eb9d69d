// The transfer class against real servers on 127.0.0.1: the exact request,
// bodies as stored, error statuses, short bodies, stalls, redirects left to
// the caller, schemes that are never fetched, TLS and FTP, and reasons that
// say what happened.
#include "fetch/listings.h"
#include "fetch/transfer.h"

#include "localservers.h"

#include <QTcpServer>

class TestTransfer : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString docroot;
    LocalServer http;
    LocalServer https;
    LocalServer ftp;
    LocalServer lyingFtp;
    LocalServer elsewhereFtp;
    LocalServer shortSizeFtp;
    LocalServer failingFtp;
    LocalServer silentFtp;
    QString caFile;
    QByteArray big;

    QString httpUrl(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(http.port).arg(path);
    }

private slots:
    void initTestCase();
    void exactRequest();
    void bodyAsStored();
    void outcomes_data();
    void outcomes();
    void redirectLeftToCaller();
    void rawLocation();
    void stalledServer_data();
    void stalledServer();
    void memoryLimit();
    void tls();
    void ftpFiles();
    void ftpFailures_data();
    void ftpFailures();
    void progressIsQueued();
};

void TestTransfer::initTestCase()
{
    KVL_REQUIRE(QFile::exists(debianPython()), "Debian's /usr/bin/python3");
    KVL_REQUIRE_TOOLS("openssl", "gzip");
    QVERIFY(dir.isValid());
    docroot = dir.path() + "/root";
    big = testBytes(3 * 1024 * 1024 + 17, 1);
    QVERIFY(writeFile(docroot + "/big.bin", big));
    QVERIFY(writeFile(docroot + "/small.txt", "small file\n"));
    const QByteArray gzipped = gzippedFile(docroot + "/big.bin");
    QVERIFY(!gzipped.isEmpty());
    QVERIFY(writeFile(docroot + "/disk.img.gz", gzipped));

    caFile = makeTestCertificate(dir.path());
    QVERIFY(!caFile.isEmpty());

    QVERIFY(startHttpServer(http, docroot, dir.path() + "/http.log"));
    QVERIFY(startHttpServer(https, docroot, dir.path() + "/https.log", caFile, dir.path() + "/key.pem"));
    QVERIFY(startFtpServer(ftp, docroot));
    QVERIFY(startFtpServer(lyingFtp, docroot, "--lie-size"));
    QVERIFY(startFtpServer(elsewhereFtp, docroot, "--pasv-elsewhere"));
    QVERIFY(startFtpServer(shortSizeFtp, docroot, "--short-size"));
    QVERIFY(startFtpServer(failingFtp, docroot, "--fail-after-data"));
    QVERIFY(startFtpServer(silentFtp, docroot, "--no-greeting"));
}

// Exactly the request line and the four fields, in order; the path as given.
void TestTransfer::exactRequest()
{
    Transfer t(httpUrl("/file/small.txt?x=1&y=%41"));
    t.run();
    QVERIFY2(t.result().completed, qPrintable(t.result().reason));
    QCOMPARE(t.body(), QByteArray("small file\n"));
    const QList<QByteArray> requests = http.requests();
    QVERIFY(!requests.isEmpty());
    QCOMPARE(requests.last(),
             QByteArray("GET /file/small.txt?x=1&y=%41 HTTP/1.1\r\n"
                        "HOST: 127.0.0.1:"
                        + QByteArray::number(http.port)
                        + "\r\n"
                          "User-Agent: Korvalinth/1.1.1\r\n"
                          "Accept: */*\r\n"
                          "Connection: Keep-Alive\r\n\r\n"));
}

// A gzip file served with "Content-Encoding: gzip" is written as received.
void TestTransfer::bodyAsStored()
{
    const QString out = dir.path() + "/got.img.gz";
    Transfer t(httpUrl("/gz/disk.img.gz"));
    t.setDestinationFile(out);
    t.run();
    QVERIFY2(t.result().completed, qPrintable(t.result().reason));
    QVERIFY(readFile(out) == readFile(docroot + "/disk.img.gz"));
    QCOMPARE(t.result().received, QFileInfo(out).size());
}

void TestTransfer::outcomes_data()
{
    QTest::addColumn<QString>("url");  // %1: HTTP port, %2: a closed port
    QTest::addColumn<bool>("completed");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<qint64>("kept");  // bytes in the file afterwards
    QTest::newRow("200") << "http://127.0.0.1:%1/file/big.bin" << true << "" << qint64(3 * 1024 * 1024 + 17);
    QTest::newRow("404 page not kept") << "http://127.0.0.1:%1/status/404/600000" << false
                                       << "the server answered 404 Not Found" << qint64(0);
    QTest::newRow("500") << "http://127.0.0.1:%1/status/500/10" << false
                         << "the server answered 500 Internal Server Error" << qint64(0);
    QTest::newRow("body cut short") << "http://127.0.0.1:%1/short/700000/312000" << false
                                    << "the connection was closed after 304 KB of 683 KB" << qint64(312000);
    QTest::newRow("304 is a response") << "http://127.0.0.1:%1/304" << true << "" << qint64(0);
    QTest::newRow("refused") << "http://127.0.0.1:%2/x" << false << "the transfer failed: " << qint64(0);
    QTest::newRow("header line of 1 MiB") << "http://127.0.0.1:%1/longheader/1048576" << false
                                          << "the server sent a header line longer than 100 KB" << qint64(0);
    QTest::newRow("port out of range") << "http://127.0.0.1:99999/x" << false
                                       << "the port 99999 in the address is not a port number from 1 to 65535"
                                       << qint64(-1);
    QTest::newRow("file address") << "file:///etc/hostname" << false
                                  << "only http://, https:// and ftp:// addresses are downloaded" << qint64(-1);
    QTest::newRow("other scheme") << "dict://127.0.0.1:%1/x" << false
                                  << "only http://, https:// and ftp:// addresses are downloaded" << qint64(-1);
}

void TestTransfer::outcomes()
{
    QFETCH(QString, url);
    QFETCH(bool, completed);
    QFETCH(QString, reason);
    QFETCH(qint64, kept);
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const int closedPort = closed.serverPort();
    closed.close();
    const QString out = dir.path() + "/outcome.bin";
    QFile::remove(out);
    Transfer t(QString(url).replace("%1", QString::number(http.port)).replace("%2", QString::number(closedPort)));
    t.setDestinationFile(out);
    t.run();
    QCOMPARE(t.result().completed, completed);
    if (reason.isEmpty())
        QVERIFY2(t.result().reason.isEmpty(), qPrintable(t.result().reason));
    else
        QVERIFY2(t.result().reason.startsWith(reason), qPrintable(t.result().reason));
    if (kept < 0)
        QVERIFY(!QFile::exists(out));
    else
        QCOMPARE(QFileInfo(out).size(), kept);
}

// A 302 ends the transfer with its Location; its body is not kept.
void TestTransfer::redirectLeftToCaller()
{
    const QString out = dir.path() + "/redirect.bin";
    Transfer t(httpUrl("/chain/1/big.bin"));
    t.setDestinationFile(out);
    t.run();
    QVERIFY(t.result().isRedirect());
    QCOMPARE(t.result().statusCode, 302);
    QCOMPARE(t.result().location, QStringLiteral("/chain/0/big.bin"));
    QCOMPARE(QFileInfo(out).size(), qint64(0));
}

// The bytes of a Location field are kept: each byte at or above 0x80, each
// control byte and each blank is percent-encoded, nothing else changes.
void TestTransfer::rawLocation()
{
    Transfer t(httpUrl("/rawredirect?to=/a%C3%AF%EF%20%1B%7F~%25/b?c"));
    t.run();
    QVERIFY(t.result().isRedirect());
    QCOMPARE(t.result().location, QStringLiteral("/a%C3%AF%EF%20%1B%7F~%/b?c"));
}

void TestTransfer::stalledServer_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("reason");
    QTest::newRow("silent after 1000 bytes") << "/stall/1000"
                                             << "the server sent nothing for 4 s (after 1000 B of 10 MB)";
    QTest::newRow("no answer to the request") << "/silent"
                                              << "the server sent nothing for 4 s (after 0 B)";
    // A byte every 1.5 s is fewer than one a second, but not nothing.
    QTest::newRow("a byte every 1.5 s") << "/trickle/1000/1.5"
                                        << "the server sent fewer than 1 byte a second for 4 s (after ";
}

// Less than a byte a second for the stall time: given up, and the reason
// says which.
void TestTransfer::stalledServer()
{
    QFETCH(QString, path);
    QFETCH(QString, reason);
    Transfer t(httpUrl(path));
    TransferLimits limits;
    limits.stallSeconds = 4;
    t.setLimits(limits);
    QElapsedTimer clock;
    clock.start();
    t.run();
    QVERIFY(!t.result().completed);
    QVERIFY2(t.result().reason.startsWith(reason), qPrintable(t.result().reason));
    QVERIFY(clock.elapsed() < 60000);
}

// A body longer than the memory limit is not a shorter body: the transfer
// fails.  One of exactly the limit is whole.
void TestTransfer::memoryLimit()
{
    Transfer t(httpUrl("/file/big.bin"));
    TransferLimits limits;
    limits.maxMemoryBytes = 100000;
    t.setLimits(limits);
    t.run();
    QVERIFY(!t.result().completed);
    QVERIFY(t.result().memoryLimitReached);
    QCOMPARE(t.result().reason, QStringLiteral("it is longer than 97 KB, the most that is read into memory"));

    Transfer whole(httpUrl("/file/big.bin"));
    limits.maxMemoryBytes = big.size();
    whole.setLimits(limits);
    whole.run();
    QVERIFY2(whole.result().completed, qPrintable(whole.result().reason));
    QVERIFY(whole.body() == big);
}

// TLS with certificates verified: trusted through the test's CA file, refused
// without it.
void TestTransfer::tls()
{
    const QString url = QStringLiteral("https://127.0.0.1:%1/file/small.txt").arg(https.port);
    Transfer trusted(url);
    trusted.setCaFile(caFile);
    trusted.run();
    QVERIFY2(trusted.result().completed, qPrintable(trusted.result().reason));
    QCOMPARE(trusted.body(), QByteArray("small file\n"));

    Transfer untrusted(url);
    untrusted.run();
    QVERIFY(!untrusted.result().completed);
    QVERIFY2(untrusted.result().reason.contains("certificate"), qPrintable(untrusted.result().reason));
}

void TestTransfer::ftpFiles()
{
    const QString out = dir.path() + "/ftp.bin";
    Transfer file(QStringLiteral("ftp://127.0.0.1:%1/big.bin").arg(ftp.port));
    file.setDestinationFile(out);
    file.run();
    QVERIFY2(file.result().completed, qPrintable(file.result().reason));
    QVERIFY(readFile(out) == big);

    // SIZE announced more than arrived.
    Transfer cut(QStringLiteral("ftp://127.0.0.1:%1/big.bin").arg(lyingFtp.port));
    cut.setDestinationFile(out);
    cut.run();
    QVERIFY(!cut.result().completed);
    QVERIFY2(cut.result().reason.startsWith("the connection was closed after 3072 KB of 3169 KB"),
             qPrintable(cut.result().reason));

    // A passive reply naming another address: the data still comes from the
    // server logged in to.
    Transfer passive(QStringLiteral("ftp://127.0.0.1:%1/big.bin").arg(elsewhereFtp.port));
    passive.setDestinationFile(out);
    passive.run();
    QVERIFY2(passive.result().completed, qPrintable(passive.result().reason));
    QVERIFY(readFile(out) == big);

    Transfer missing(QStringLiteral("ftp://127.0.0.1:%1/none.iso").arg(ftp.port));
    missing.setDestinationFile(out);
    missing.run();
    QVERIFY(!missing.result().completed);

    Transfer listing(QStringLiteral("ftp://127.0.0.1:%1/").arg(ftp.port));
    listing.run();
    QVERIFY2(listing.result().completed, qPrintable(listing.result().reason));
    QStringList names;
    for (const kvl::QUrlInfo &e : parseFtpListing(listing.body()))
        names << e.name();
    names.sort();
    QCOMPARE(names, QStringList({"big.bin", "disk.img.gz", "small.txt"}));
}

void TestTransfer::ftpFailures_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("reason");
    // SIZE announced less than the server then sends: not a file cut at SIZE.
    QTest::newRow("data past SIZE") << "short-size"
                                    << "the server sent more than the 2974 KB it announced for the file";
    QTest::newRow("an error reply after all data")
        << "fail-after-data"
        << "the server ended the transfer with the reply \"451 Transfer aborted: local error in processing.\" after "
           "3072 KB of 3072 KB had arrived";
    // Given up at the connection limit (2 s), not the stall limit (5 s).
    QTest::newRow("no greeting") << "no-greeting"
                                 << "127.0.0.1 accepted the connection but sent no greeting within 2 s";
}

// FTP transfers that fail, each with a reason that says what happened.
void TestTransfer::ftpFailures()
{
    QFETCH(QString, server);
    QFETCH(QString, reason);
    const int port = server == "short-size" ? shortSizeFtp.port
        : server == "fail-after-data"       ? failingFtp.port
                                            : silentFtp.port;
    Transfer t(QStringLiteral("ftp://127.0.0.1:%1/big.bin").arg(port));
    t.setDestinationFile(dir.path() + "/ftp-failure.bin");
    TransferLimits limits;
    limits.connectTimeoutSeconds = 2;
    limits.stallSeconds = 5;
    t.setLimits(limits);
    t.run();
    QVERIFY(!t.result().completed);
    QCOMPARE(t.result().reason, reason);
}

// Progress reaches a receiver on the GUI thread as queued signals, ending at
// the full size, also as the total when the server announced none.
void TestTransfer::progressIsQueued()
{
    for (const QString &path : {QStringLiteral("/file/big.bin"), QStringLiteral("/nolength/700001")}) {
        Transfer t(httpUrl(path));
        QList<QPair<qint64, qint64>> seen;
        bool onGuiThread = true;
        connect(&t, &Transfer::progress, this, [&](qint64 received, qint64 total) {
            seen << qMakePair(received, total);
            onGuiThread = onGuiThread && QThread::currentThread() == thread();
        });
        t.run();
        QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
        QVERIFY2(t.result().completed, qPrintable(t.result().reason));
        QVERIFY(!seen.isEmpty());
        QVERIFY(onGuiThread);
        QCOMPARE(seen.last(), qMakePair(t.result().received, t.result().received));
        QVERIFY(t.result().received == 700001 || t.result().received == big.size());
    }
}

QTEST_GUILESS_MAIN(TestTransfer)
#include "test_transfer.moc"
