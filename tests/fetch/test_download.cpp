// The window's downloads against real servers on 127.0.0.1: redirect chains,
// refresh pages, size and status checks, USB and hard-disk destinations, the
// failure page, exit statuses, and the mirror search over FTP listings and
// HTML index pages.
#include "shell/korvalinth.h"

#include "localservers.h"

#include <QApplication>
#include <QDirIterator>
#include <QTcpServer>
#include <QTextDocument>

#include <unistd.h>

namespace {

const char *const partText = "Download of %1 %2 from %3 failed. Please try downloading the ISO file from the "
                             "website directly and supply it via the diskimage option.";
// The same for a download that is no catalogue distribution's (a disk image
// or a kernel given as an address): %1 is the address's file name.
const char *const fileText = "Download of %1 from %2 failed. Please try downloading the file from the website "
                             "directly and give its local path in place of the address.";

// The failure page's first sentences for an address, in image or custom mode.
QString failurePage(const QString &address)
{
    if (address.isEmpty())
        return QString::fromLatin1(partText).arg("", "", "");
    // The query goes first, because a slash in it would otherwise be taken for the last one:
    // /redirect?to=file/big.bin gives redirect, not big.bin.
    QString name = address.section('?', 0, 0).section('/', -1);
    name = QUrl::fromPercentEncoding(name.toLatin1());
    return QString::fromLatin1(fileText).arg(name, address);
}

// Gives bare names, so callers put the directory in front again. An empty list is what the tests
// take as proof that temporary files were removed.
QStringList temporaryFiles(const QString &dir)
{
    return QDir(dir).entryList({"*.tmp"}, QDir::Files);
}

// Sets what a fetch depends on: the directory for temporary files, with its closing slash, the
// kind of target, which decides where the data lands, and short time limits. The 3 seconds are
// quoted in the expected text of the stalled server row, so the two have to change together.
void prepare(korvalinth &w, const QString &tempDir, bool usb)
{
    w.tempDirPath = tempDir + "/";
    w.targetKind = usb ? w.tr("USB Drive") : w.tr("Hard Disk");
    w.downloadLimits.stallSeconds = 3;
    w.downloadLimits.connectTimeoutSeconds = 10;
}

// Child process: one download with the exit options; the process ends in it.
int childRun()
{
    const QString mode = qEnvironmentVariable("KVL_FETCH_CHILD");
    const QString tempDir = qEnvironmentVariable("KVL_FETCH_TEMP");
    korvalinth w;
    prepare(w, tempDir, mode == "close");
    w.quitWhenDone = true;
    w.downloadTestOnly = mode == "testonly";
    if (mode == "close") {
        // Closing the window during the download ends the process.
        w.quitWhenDone = false;
        // The server goes quiet after its first bytes, so the 3 second limit from prepare() could
        // end the download before the window is closed. 120 seconds keeps it open.
        w.downloadLimits.stallSeconds = 120;
        auto *poll = new QTimer(&w);
        // Runs while fetchFileFromUrl() waits for data. The size test delays the close until bytes
        // have arrived, so there is a partly written file to remove.
        QObject::connect(poll, &QTimer::timeout, &w, [&w, tempDir] {
            const QStringList files = temporaryFiles(tempDir);
            if (!files.isEmpty() && QFileInfo(tempDir + "/" + files.first()).size() > 0) {
                std::printf("temporary %s\n", qPrintable(files.first()));
                w.killApplication();
            }
        });
        poll->start(20);
    }
    w.fetchFileFromUrl(qEnvironmentVariable("KVL_FETCH_URL"), tempDir + "/dest.iso", 524288);
    // 99 differs from the statuses 0 and 1 that the parent expects, so a fetch that returns shows
    // up as a failure.
    return 99;  // the download should have ended the process
}

}  // namespace

// Holds what the tests share: one document directory, six servers with their ports, and the CA
// file. Members are destroyed in reverse order, so dir, declared first, outlives the servers,
// which are killed before the directory they serve is removed. QtTest runs the private slots in
// the order of their declaration, initTestCase() first, and the slots named _data fill the tables
// of their namesakes.
class TestDownload : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString docroot;
    LocalServer http;
    LocalServer https;
    LocalServer ftp;
    // Announces a larger size than it sends, while shortSizeFtp announces a smaller one, as the
    // rows for shorter and longer than SIZE expect.
    LocalServer lyingFtp;
    LocalServer shortSizeFtp;
    LocalServer manyFtp;
    // The self-signed certificate, given to the window as its CA file so that the HTTPS server is
    // accepted.
    QString caFile;

    // Works on a copy of the text, with ports that are known only once the servers run. Escapes
    // such as %C3%AF and %20 pass through, but an address must not contain one that starts like a
    // placeholder, such as %D0 or %FC. The path for %D goes in last, so nothing inside it is
    // replaced.
    QString expand(QString text) const
    {
        return text.replace("%H", QString::number(http.port))
            .replace("%S", QString::number(https.port))
            .replace("%F", QString::number(ftp.port))
            .replace("%L", QString::number(lyingFtp.port))
            .replace("%T", QString::number(shortSizeFtp.port))
            .replace("%D", docroot);
    }
    QString httpUrl(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(http.port).arg(path);
    }
    QString ftpUrl(const QString &path) const { return QStringLiteral("ftp://127.0.0.1:%1%2").arg(ftp.port).arg(path); }
    // Starts from an empty directory each time, so files left by an earlier case cannot pass for
    // the current one's. The result has no closing slash.
    QString tempDir(const QString &name)
    {
        const QString path = dir.path() + "/" + name;
        QDir(path).removeRecursively();
        QDir().mkpath(path);
        return path;
    }

private slots:
    void initTestCase();
    void downloads_data();
    void downloads();
    void landingPlace();
    void stickFilesLandInPlace();
    void moveFailureFails();
    void markupStaysText();
    void exitStatuses_data();
    void exitStatuses();
    void closingEndsAndCleansUp();
    void ftpListings_data();
    void ftpListings();
    void indexPages();
    void largePagesAndErrors();
    void largeFtpListing();
    void failedSearchSaysWhy();
    void mirrorSearch_data();
    void mirrorSearch();
};

// Order matters here: the HTTP server has to run before the pages that name its port are written,
// and the certificate has to exist before the HTTPS server starts. A failed step ends the
// preparation, and QtTest then runs none of the tests.
void TestDownload::initTestCase()
{
    KVL_REQUIRE(QFile::exists(debianPython()), "Debian's /usr/bin/python3");
    KVL_REQUIRE_TOOLS("openssl", "gzip");
    QVERIFY(dir.isValid());
    docroot = dir.path() + "/root";
    // 700,001 bytes is above the 524,288 minimum that the fetches demand; the next two files sit
    // exactly on that minimum and one byte below it.
    QVERIFY(writeFile(docroot + "/big.bin", testBytes(700001, 1)));
    QVERIFY(writeFile(docroot + "/min.bin", testBytes(524288, 2)));
    QVERIFY(writeFile(docroot + "/min-1.bin", testBytes(524287, 3)));
    const QByteArray gzipped = gzippedFile(docroot + "/big.bin");
    QVERIFY(!gzipped.isEmpty());
    QVERIFY(writeFile(docroot + "/disk.img.gz", gzipped + testBytes(600000, 4)));  // large enough

    caFile = makeTestCertificate(dir.path());
    QVERIFY(!caFile.isEmpty());
    QVERIFY(startHttpServer(http, docroot, dir.path() + "/http.log"));
    QVERIFY(startHttpServer(https, docroot, dir.path() + "/https.log", caFile, dir.path() + "/key.pem"));
    QVERIFY(startFtpServer(ftp, docroot));
    QVERIFY(startFtpServer(lyingFtp, docroot, "--lie-size"));
    QVERIFY(startFtpServer(shortSizeFtp, docroot, "--short-size"));
    QVERIFY(startFtpServer(manyFtp, docroot, "--many 200000"));

    // Refresh pages of exactly 4096 and 4097 bytes with a relative target.
    const QByteArray marker = "<html><head><meta http-equiv=\"refresh\" content=\"0;url=big.bin\"></head>\n";
    // Padded with blanks to an exact length, since the marker's own size is subtracted: a page of
    // 4096 bytes is still followed as a refresh page, while one byte more makes it the download
    // itself.
    QVERIFY(writeFile(docroot + "/refresh4096.html", marker + QByteArray(4096 - marker.size(), ' ')));
    QVERIFY(writeFile(docroot + "/refresh4097.html", marker + QByteArray(4097 - marker.size(), ' ')));
    QVERIFY(
        writeFile(docroot + "/refresh-single.html",
                  expand("<meta http-equiv='refresh' content='0;url=http://127.0.0.1:%H/file/big.bin'>\n").toUtf8()));
    // The first line that holds the marker has an empty target, and the usable one on the second
    // line must not be taken. The lines are 21 and 31 bytes long, which gives the 52 bytes in the
    // expected reason.
    QVERIFY(writeFile(docroot + "/refresh-first.html", "<p content=\"0;url=\">\n<meta content=\"0;url=big.bin\">\n"));
    // Targets outside ASCII: UTF-8 in an absolute one, a Latin-1 byte in a
    // relative one.
    QVERIFY(writeFile(docroot + "/ïmage.iso", testBytes(600000, 8)));
    QVERIFY(writeFile(docroot + "/a b.iso", testBytes(600000, 9)));
    QVERIFY(writeFile(
        docroot + "/refresh-utf8.html",
        expand("<meta http-equiv=\"refresh\" content=\"0;url=http://127.0.0.1:%H/strict/ïmage.iso\">\n").toUtf8()));
    QVERIFY(writeFile(docroot + "/refresh-latin1.html", "<meta content=\"0;url=/strict/\xefmage.iso\">\n"));
    QVERIFY(writeFile(docroot + "/refresh-local.html",
                      expand("<meta http-equiv=\"refresh\" content=\"0;url=file://%D/big.bin\">\n").toUtf8()));

    // Mirror directories.
    QVERIFY(writeFile(docroot + "/m1/index.html",
                      "<html><a href=\"?C=N;O=D\">Name</a><a href=\"../\">Parent</a><a href=\"a-i386.iso\">a</a>"
                      "<A HREF='old-amd64.txt'>o</A><a href=\"sub/\">sub/</a></html>"));
    QVERIFY(writeFile(docroot + "/m1b/index.html", "<a href=\"c-i386.iso\">c</a>"));
    QVERIFY(writeFile(docroot + "/m3/index.html", "<a href=\"d-amd64.iso\">d</a>"));
    QVERIFY(writeFile(docroot + "/abs/index.html", "<a href=\"/pub/e-amd64.iso\">e</a>"));
    // The first two names match both amd64 and i386 and would win on count, but they have other
    // schemes. The usable link matches one pattern and is relative, so the page's own address
    // matters.
    QVERIFY(writeFile(docroot + "/links/index.html",
                      "<a href=\"file:///srv/c-amd64-i386.iso\">f</a><a href=\"mailto:x-amd64-i386.iso\">m</a>"
                      "<a href=\"../m2/b-amd64.iso\">b</a>"));
    QVERIFY(writeFile(docroot + "/enc/a b#1.iso", testBytes(3000, 7)));
    QVERIFY(writeFile(docroot + "/m2/b-amd64.iso", testBytes(3000, 5)));
    QVERIFY(writeFile(docroot + "/m2/b-i386.iso", testBytes(3000, 6)));
    // The sizes lie around the bounds 1000 and 5000 that ftpListings() passes: each bound itself
    // is out, one byte inside it is in.
    QVERIFY(writeFile(docroot + "/sizes/min.iso", QByteArray(1000, 'a')));
    QVERIFY(writeFile(docroot + "/sizes/min+1.iso", QByteArray(1001, 'a')));
    QVERIFY(writeFile(docroot + "/sizes/max-1.iso", QByteArray(4999, 'a')));
    QVERIFY(writeFile(docroot + "/sizes/max.iso", QByteArray(5000, 'a')));
    QVERIFY(writeFile(docroot + "/sizes/closed.iso", QByteArray(3000, 'a')));
    // Its 3000 bytes fit the bounds, so the missing read permission for others is the one reason
    // to leave it out of a listing.
    QVERIFY(
        QFile::setPermissions(docroot + "/sizes/closed.iso", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QDir().mkpath(docroot + "/sizes/dir.iso"));
    QVERIFY(QFile::link("max.iso", docroot + "/sizes/link.iso"));
}

void TestDownload::downloads_data()
{
    QTest::addColumn<QString>("url");       // %H, %S, %F, %L: ports; %D: the document directory
    QTest::addColumn<QString>("expected");  // file of the document directory, or "" for a failure
    QTest::addColumn<QString>("reason");    // start of the failure's reason
    QTest::addColumn<QString>("failedAt");  // address on the failure page, when not the first

    const QString h = "http://127.0.0.1:%H";
    QTest::newRow("plain file") << h + "/file/big.bin"
                                << "big.bin"
                                << ""
                                << "";
    QTest::newRow("minimum size met") << h + "/file/min.bin"
                                      << "min.bin"
                                      << ""
                                      << "";
    QTest::newRow("minimum missed by one byte") << h + "/file/min-1.bin"
                                                << ""
                                                << "only 524287 bytes arrived, fewer than the 524288 bytes expected"
                                                << "";
    // The error page is longer than the minimum size, so the size check alone would take it for
    // the file; the status has to decide.
    QTest::newRow("404 page of 600,000 bytes") << h + "/status/404/600000"
                                               << ""
                                               << "the server answered 404 Not Found"
                                               << "";
    QTest::newRow("404 page of 300 bytes") << h + "/status/404/300"
                                           << ""
                                           << "the server answered 404"
                                           << "";
    // /chain/N answers with N + 1 redirects in a row.
    QTest::newRow("302 chain to the same destination") << h + "/chain/3/big.bin"
                                                       << "big.bin"
                                                       << ""
                                                       << "";
    QTest::newRow("20 redirects") << h + "/chain/19/big.bin"
                                  << "big.bin"
                                  << ""
                                  << "";
    // From /chain/20 the client follows 20 redirects down to /chain/0, whose answer is the
    // twenty-first. The failure page therefore names /chain/0 and not the address first given.
    QTest::newRow("21 redirects") << h + "/chain/20/big.bin"
                                  << ""
                                  << "the server sent more than 20 redirects or refresh pages in a row"
                                  << h + "/chain/0/big.bin";
    QTest::newRow("redirect circle") << h + "/loop"
                                     << ""
                                     << "the server sent more than 20 redirects"
                                     << "";
    QTest::newRow("relative Location") << h + "/redirect?to=file/big.bin"
                                       << "big.bin"
                                       << ""
                                       << "";
    QTest::newRow("absolute-path Location") << h + "/redirect?to=/file/min.bin"
                                            << "min.bin"
                                            << ""
                                            << "";
    // Location bytes outside ASCII and blanks are percent-encoded as they
    // stand, in relative and absolute targets; the strict server refuses a
    // raw byte or blank in the request line.
    QTest::newRow("UTF-8 Location") << h + "/rawredirect?to=/strict/%C3%AFmage.iso"
                                    << "ïmage.iso"
                                    << ""
                                    << "";
    QTest::newRow("absolute UTF-8 Location") << h + "/rawredirect?to=http://127.0.0.1:%H/strict/%C3%AFmage.iso"
                                             << "ïmage.iso"
                                             << ""
                                             << "";
    QTest::newRow("Location with a blank") << h + "/rawredirect?to=/strict/a%20b.iso"
                                           << "a b.iso"
                                           << ""
                                           << "";
    QTest::newRow("absolute Location with a blank") << h + "/rawredirect?to=http://127.0.0.1:%H/strict/a%20b.iso"
                                                    << "a b.iso"
                                                    << ""
                                                    << "";
    // The directory holds the name with ï in UTF-8, bytes C3 AF. A client that converted the byte
    // EF to UTF-8 would find that file, so the 404 shows that it was sent unchanged.
    QTest::newRow("a Latin-1 byte in Location stays that byte")
        << h + "/rawredirect?to=/strict/%EFmage.iso"
        << ""
        << "the server answered 404 Not Found" << h + "/strict/%EFmage.iso";
    QTest::newRow("absolute UTF-8 refresh target") << h + "/file/refresh-utf8.html"
                                                   << "ïmage.iso"
                                                   << ""
                                                   << "";
    QTest::newRow("a Latin-1 byte in a refresh target stays that byte")
        << h + "/file/refresh-latin1.html"
        << ""
        << "the server answered 404 Not Found" << h + "/strict/%EFmage.iso";
    QTest::newRow("port out of range") << "http://127.0.0.1:99999/file/big.bin"
                                       << ""
                                       << "the port 99999 in the address is not a port number from 1 to 65535"
                                       << "";
    // 304 is not reported as an error status here; with no body, the download fails on its size
    // instead.
    QTest::newRow("304 without Location") << h + "/304"
                                          << ""
                                          << "only 0 bytes arrived"
                                          << "";
    // Sizes are rounded down to whole KB: 312000 / 1024 is 304.7 and 700000 / 1024 is 683.6.
    QTest::newRow("body cut short") << h + "/short/700000/312000"
                                    << ""
                                    << "the connection was closed after 304 KB of 683 KB"
                                    << "";
    QTest::newRow("stalled server") << h + "/stall/1000"
                                    << ""
                                    << "the server sent nothing for 3 s (after 1000 B of 10 MB)"
                                    << "";
    QTest::newRow("refresh page of 4096 bytes") << h + "/file/refresh4096.html"
                                                << "big.bin"
                                                << ""
                                                << "";
    QTest::newRow("refresh page of 4097 bytes is the file") << h + "/file/refresh4097.html"
                                                            << ""
                                                            << "only 4097 bytes arrived"
                                                            << "";
    QTest::newRow("refresh with apostrophes") << h + "/file/refresh-single.html"
                                              << "big.bin"
                                              << ""
                                              << "";
    QTest::newRow("only the first marker line counts") << h + "/file/refresh-first.html"
                                                       << ""
                                                       << "only 52 bytes arrived"
                                                       << "";
    // The failure page names the refused target, not the page that led to it, so failedAt is
    // filled in for the rows with a refused scheme.
    QTest::newRow("refresh to a local file") << h + "/file/refresh-local.html"
                                             << ""
                                             << "only http://, https:// and ftp:// addresses are downloaded"
                                             << "file://%D/big.bin";
    QTest::newRow("redirect to a local file") << h + "/redirect?to=file://%D/big.bin"
                                              << ""
                                              << "only http://, https:// and ftp://"
                                              << "file://%D/big.bin";
    QTest::newRow("redirect to another scheme") << h + "/redirect?to=dict://127.0.0.1:%H/x"
                                                << ""
                                                << "only http://, https:// and ftp://"
                                                << "dict://127.0.0.1:%H/x";
    QTest::newRow("redirect to https") << h + "/redirect?to=https://127.0.0.1:%S/file/big.bin"
                                       << "big.bin"
                                       << ""
                                       << "";
    QTest::newRow("img.gz byte for byte") << h + "/gz/disk.img.gz"
                                          << "disk.img.gz"
                                          << ""
                                          << "";
    QTest::newRow("ftp") << "ftp://127.0.0.1:%F/big.bin"
                         << "big.bin"
                         << ""
                         << "";
    QTest::newRow("ftp shorter than SIZE") << "ftp://127.0.0.1:%L/big.bin"
                                           << ""
                                           << "the connection was closed after"
                                           << "";
    QTest::newRow("ftp longer than SIZE") << "ftp://127.0.0.1:%T/big.bin"
                                          << ""
                                          << "the server sent more than the 585 KB it announced for the file"
                                          << "";
    QTest::newRow("ftp missing file") << "ftp://127.0.0.1:%F/none.iso"
                                      << ""
                                      << "the transfer failed"
                                      << "";
    QTest::newRow("empty address") << ""
                                   << ""
                                   << "no download address was given"
                                   << "";
}

// Every case in hard-disk and in USB mode, over an existing destination.
void TestDownload::downloads()
{
    QFETCH(QString, url);
    QFETCH(QString, expected);
    QFETCH(QString, reason);
    QFETCH(QString, failedAt);
    // url is expanded first because an empty failedAt takes over the expanded value.
    url = expand(url);
    failedAt = failedAt.isEmpty() ? url : expand(failedAt);
    for (const bool usb : {false, true}) {
        const QString temp = tempDir("tmp");
        const QString destination = dir.path() + "/target/dest.iso";
        QVERIFY(writeFile(destination, "an older file"));
        korvalinth w;
        prepare(w, temp, usb);
        w.downloadCaFile = caFile;
        auto *f = w.form();
        // Both layers start in the opposite state to the one expected after a failure, so the
        // check below sees a real change.
        f->progresslayer->show();
        f->rebootlayer->hide();
        w.fetchFileFromUrl(url, destination, 524288);

        const QString mode = usb ? "USB: " : "hard disk: ";
        QVERIFY2(temporaryFiles(temp).isEmpty(), qPrintable(mode + temporaryFiles(temp).join(" ")));
        if (!expected.isEmpty()) {
            QVERIFY2(!w.downloadFailureSeen, qPrintable(mode + f->rebootmsgtext->toPlainText()));
            QVERIFY2(readFile(destination) == readFile(docroot + "/" + expected), qPrintable(mode));
            for (QLabel *label : {f->pdesc1, f->pdesc2, f->pdesc3, f->pdesc4})
                QVERIFY(label->text().isEmpty());
            QCOMPARE(f->tprogress->value(), 0);
        } else {
            QVERIFY2(w.downloadFailureSeen, qPrintable(mode));
            QVERIFY(!f->rebootlayer->isHidden() && f->progresslayer->isHidden());
            const QString message = f->rebootmsgtext->toPlainText();
            const QString page = failurePage(url.isEmpty() ? QString() : failedAt);
            // A prefix is compared, because many rows give just the start of the reason.
            QVERIFY2(message.startsWith(page + " Reason: " + reason), qPrintable(mode + message));
            // An empty address does nothing else; otherwise nothing of the
            // failed download, nor the older file, is left.
            QVERIFY2(QFile::exists(destination) == url.isEmpty(), qPrintable(mode));
        }
    }
}

// USB: the data lands in the temporary directory first; hard disk: in the
// destination itself.
void TestDownload::landingPlace()
{
    for (const bool usb : {false, true}) {
        const QString temp = tempDir("landing");
        const QString destination = dir.path() + "/landing-dest.iso";
        QFile::remove(destination);
        korvalinth w;
        prepare(w, temp, usb);
        bool sawTemporary = false, sawDestination = false;
        QTimer poll;
        // The timer fires inside the event loop that runs during the fetch. The server sends 1000
        // bytes and stops, so for about 3 seconds a file of exactly that size can be seen. The
        // flags stay set once true, since the failed download removes the file.
        connect(&poll, &QTimer::timeout, this, [&] {
            const QStringList files = temporaryFiles(temp);
            sawTemporary = sawTemporary || (!files.isEmpty() && QFileInfo(temp + "/" + files.first()).size() == 1000);
            sawDestination = sawDestination || QFileInfo(destination).size() == 1000;
        });
        poll.start(20);
        w.fetchFileFromUrl(httpUrl("/stall/1000"), destination, 524288);
        QCOMPARE(sawTemporary, usb);
        QCOMPARE(sawDestination, !usb);
        QVERIFY(temporaryFiles(temp).isEmpty());
    }
}

// USB: a file for the stick itself (beneath the target root) is received in
// place, never through a link on the way, and removed when the download fails.
void TestDownload::stickFilesLandInPlace()
{
    const QString temp = tempDir("inplacetmp");
    const QString root = tempDir("inplaceroot");
    const QString outside = tempDir("inplaceoutside");
    QVERIFY(QDir().mkpath(root + "/boot"));
    QVERIFY(QFile::link(outside, root + "/linked"));
    korvalinth w;
    prepare(w, temp, true);
    // Marks inplaceroot as the stick, so a USB target writes destinations below it directly
    // instead of through the temporary directory.
    w.targetRootDir = root + "/";
    bool sawTemporary = false, sawPartial = false;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        sawTemporary = sawTemporary || !temporaryFiles(temp).isEmpty();
        sawPartial = sawPartial || QFileInfo(root + "/boot/kvlinit").size() == 1000;
    });
    poll.start(20);

    w.fetchFileFromUrl(httpUrl("/file/big.bin"), root + "/boot/kvlkern", 524288);
    QVERIFY2(!w.downloadFailureSeen, qPrintable(w.form()->rebootmsgtext->toPlainText()));
    QVERIFY(readFile(root + "/boot/kvlkern") == readFile(docroot + "/big.bin"));

    w.fetchFileFromUrl(httpUrl("/stall/1000"), root + "/boot/kvlinit", 524288);
    QVERIFY(w.downloadFailureSeen);
    QVERIFY(sawPartial);
    QVERIFY(!QFileInfo::exists(root + "/boot/kvlinit"));
    QVERIFY(!sawTemporary);

    // Cleared by hand, so the check after the next fetch can be satisfied only by a new failure.
    w.downloadFailureSeen = false;
    w.fetchFileFromUrl(httpUrl("/file/big.bin"), root + "/linked/kvlkern", 524288);
    QVERIFY(w.downloadFailureSeen);
    // The link points to this directory, so a file here would mean that the data was written
    // through it.
    QVERIFY(QDir(outside).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

// A move to a stick without room is a failed download.
void TestDownload::moveFailureFails()
{
    KVL_REQUIRE(geteuid() == 0, "root, for a small tmpfs");
    const QString stick = tempDir("stick");
    QProcess mount;
    // 256 KB is too little for the 700,001 bytes of big.bin, while the temporary directory lies
    // outside this mount, so the transfer succeeds and the move is what fails.
    mount.start("mount", {"-t", "tmpfs", "-o", "size=256k", "kvlstick", stick});
    QVERIFY(mount.waitForFinished(30000) && mount.exitCode() == 0);
    const QString temp = tempDir("movetmp");
    korvalinth w;
    prepare(w, temp, true);
    w.fetchFileFromUrl(httpUrl("/file/big.bin"), stick + "/dest.iso", 524288);
    // Read before the unmount, which takes the contents away. The checks on the result wait until
    // after it, because a failing QVERIFY leaves the function at once and would leave the tmpfs
    // mounted.
    const QStringList left = QDir(stick).entryList(QDir::Files);
    QProcess umount;
    umount.start("umount", {stick});
    QVERIFY(umount.waitForFinished(30000));
    QVERIFY(w.downloadFailureSeen);
    QVERIFY2(w.form()->rebootmsgtext->toPlainText().contains("Reason: the downloaded file could not be moved to "
                                                             + stick + "/dest.iso"),
             qPrintable(w.form()->rebootmsgtext->toPlainText()));
    QVERIFY2(left.isEmpty(), qPrintable(left.join(" ")));
    QVERIFY(temporaryFiles(temp).isEmpty());
}

// An address and a destination with markup characters are shown as text.
void TestDownload::markupStaysText()
{
    const QString temp = tempDir("markup");
    const QString url = httpUrl("/status/404/10?a=<b>bold</b>&q=\"x\"");
    const QString destination = temp + "/<i>dest</i>.iso";
    korvalinth w;
    prepare(w, temp, false);
    w.fetchFileFromUrl(url, destination, 524288);
    auto *f = w.form();
    QCOMPARE(f->pdesc3->text(),
             "<b>Source:</b> <a href=\"" + url.toHtmlEscaped() + "\">" + url.toHtmlEscaped() + "</a>");
    QCOMPARE(f->pdesc2->text(), "<b>Destination:</b> " + destination.toHtmlEscaped());
    // Reading the label back as rich text shows that the escaping is exactly undone: the visible
    // text is the address with its markup characters.
    QTextDocument shown;
    shown.setHtml(f->pdesc3->text());
    QCOMPARE(shown.toPlainText(), "Source: " + url);
    QVERIFY(f->rebootmsgtext->toPlainText().contains(url + " failed."));
}

// The fail mode has no branch of its own in childRun(); it is any value other than testonly and
// close, with quitWhenDone still set.
void TestDownload::exitStatuses_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("download test: first success ends") << "testonly"
                                                       << "/file/big.bin"
                                                       << "exitstatus:downloadcomplete" << 0 << "";
    QTest::newRow("failure with exit on completion")
        << "fail"
        << "/status/404/600000"
        << "exitstatus:downloadfailed" << 1 << "Reason: the server answered 404 Not Found.";
    // Server text and addresses reach the terminal with their control
    // characters escaped.
    QTest::newRow("control characters from the server")
        << "fail"
        << "/reason/404?text=Not%1b%5d0%3bpwned%07Found"
        << "exitstatus:downloadfailed" << 1 << "Reason: the server answered 404 Not\\x1b]0;pwned\\x07Found.";
    // These are raw control bytes in the address, passed to the child through its environment; the
    // expected text holds a backslash, x and two digits instead.
    QTest::newRow("control characters in the address") << "fail"
                                                       << "/status/404/10?\x1b[2J\x1b]0;x\x07"
                                                       << "exitstatus:downloadfailed" << 1 << "?\\x1b[2J\\x1b]0;x\\x07";
}

// Each row needs a process of its own, because the exit status is part of what is tested. The
// child gets its mode, directory and address through the environment and fetches from the parent's
// HTTP server.
void TestDownload::exitStatuses()
{
    QFETCH(QString, mode);
    QFETCH(QString, path);
    QFETCH(QString, output);
    QFETCH(int, status);
    QFETCH(QString, error);
    const QString temp = tempDir("child");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KVL_FETCH_CHILD", mode);
    env.insert("KVL_FETCH_TEMP", temp);
    env.insert("KVL_FETCH_URL", httpUrl(path));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(), output);
    QCOMPARE(child.exitCode(), status);
    const QByteArray errBytes = child.readAllStandardError();
    const QString err = QString::fromUtf8(errBytes);
    QVERIFY2(err.contains(error), qPrintable(err));
    // The cast to uchar is needed where char is signed: bytes of UTF-8 text from 0x80 up would
    // otherwise be negative and fall below 0x20. The message is percent-encoded so that a failure
    // does not print the control characters itself.
    for (const char c : errBytes)
        QVERIFY2(c == '\n' || (uchar(c) >= 0x20 && uchar(c) != 0x7f),
                 qPrintable(err.toUtf8().toPercentEncoding(" \n")));
    if (status == 0)
        QVERIFY(readFile(temp + "/dest.iso") == readFile(docroot + "/big.bin"));
}

// Closing the window during a download ends the process with status 0 and
// leaves no temporary file.
void TestDownload::closingEndsAndCleansUp()
{
    const QString temp = tempDir("close");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KVL_FETCH_CHILD", "close");
    env.insert("KVL_FETCH_TEMP", temp);
    // 1000 bytes and then silence: the download is still open when the child closes its window.
    env.insert("KVL_FETCH_URL", httpUrl("/stall/1000"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(child.waitForFinished(120000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // Without this line the empty directory below could also mean that no temporary file had been
    // made yet.
    QVERIFY(QString::fromUtf8(child.readAllStandardOutput()).startsWith("temporary kv"));
    QVERIFY2(temporaryFiles(temp).isEmpty(), qPrintable(temporaryFiles(temp).join(" ")));
    QVERIFY(!QFile::exists(temp + "/dest.iso"));
}

void TestDownload::ftpListings_data()
{
    QTest::addColumn<bool>("symlinks");
    QTest::addColumn<QStringList>("names");
    // Of the files in sizes, those of exactly 1000 and 5000 bytes, the one others may not read,
    // the directory and the link are left out.
    QTest::newRow("files inside the bounds") << false << QStringList({"max-1.iso", "min+1.iso"});
    // link.iso is listed although max.iso, its target, is left out for its 5000 bytes.
    QTest::newRow("readable links too") << true << QStringList({"link.iso", "max-1.iso", "min+1.iso"});
}

void TestDownload::ftpListings()
{
    QFETCH(bool, symlinks);
    QFETCH(QStringList, names);
    korvalinth w;
    w.ftpIncludeSymlinks = symlinks;
    QStringList got = w.listRemoteDirectory(ftpUrl("/sizes"), 1000, 5000);
    got.sort();
    QCOMPARE(got, names);
    QCOMPARE(w.listFtpDirectory(ftpUrl("/no-such-dir/"), 0, 1 << 30), QStringList());
}

void TestDownload::indexPages()
{
    korvalinth w;
    // What remains of the five links in m1: the sorting link, the parent and the subdirectory are
    // dropped, while upper-case tags and apostrophes around the address are accepted.
    const QStringList links = {"a-i386.iso", "old-amd64.txt"};
    QCOMPARE(w.listRemoteDirectory(httpUrl("/file/m1"), 0, 0), links);
    // The page is fetched through redirects.
    QCOMPARE(w.listHttpDirectoryLinks(httpUrl("/redirect?to=/file/m1/")), links);
    QCOMPARE(w.loadPageText(httpUrl("/chain/2/m1b/")), QStringLiteral("<a href=\"c-i386.iso\">c</a>"));
    // Links are resolved against the page they really came from, and links
    // to other schemes are passed over even when they match better.
    const QList<QRegExp> archs = {QRegExp("amd64"), QRegExp("i386")};
    // The address is used as a directory, with a slash at its end: ../m2/ resolved against
    // /file/links/ gives /file/m2/, but against /file/links it would give /m2/.
    QCOMPARE(w.searchDirectoryForFile(httpUrl("/file/links"), 0, 0, archs),
             qMakePair(httpUrl("/file/m2/b-amd64.iso"), 1));
    // Resolved against the address first asked for, /redirect, the link would give /m2/b-amd64.iso
    // instead.
    QCOMPARE(w.searchDirectoryForFile(httpUrl("/redirect?to=/file/links/"), 0, 0, archs),
             qMakePair(httpUrl("/file/m2/b-amd64.iso"), 1));
    // FTP names are percent-encoded when they become an address.
    QCOMPARE(w.searchDirectoryForFile(ftpUrl("/enc"), 0, 1 << 30, {QRegExp("iso")}),
             qMakePair(ftpUrl("/enc/a%20b%231.iso"), 1));
    // A directory that lists nothing gives its own address with count 0.
    QCOMPARE(w.searchDirectoryForFile(httpUrl("/file/none"), 0, 0, {QRegExp("iso")}),
             qMakePair(httpUrl("/file/none/"), 0));
    QCOMPARE(w.form()->pdesc1->text(),
             QStringLiteral("Searching in <a href=\"%1\">%1</a>").arg(httpUrl("/file/none/")));
}

// A page longer than 8 MiB is no page, not a shorter one: its directory is a
// failed listing, and the search goes on.  An error status or a refused
// connection gives no page either.
void TestDownload::largePagesAndErrors()
{
    // The first link is well inside 8 MiB and the last beyond it, so a page cut at the limit would
    // still yield first.iso; the expected empty result rules that out.
    QByteArray page = "<a href=\"first.iso\">1</a>\n";
    page += QByteArray(9 * 1024 * 1024, ' ');
    page += "<a href=\"last.iso\">2</a>\n";
    QVERIFY(writeFile(docroot + "/large/index.html", page));
    korvalinth w;
    QCOMPARE(w.loadPageText(httpUrl("/file/large/")), QString());
    QCOMPARE(w.listHttpDirectoryLinks(httpUrl("/file/large/")), QStringList());
    QCOMPARE(w.searchMirrorsForFile({httpUrl("/file/large/"), httpUrl("/file/m1b/")}, 0, 0, {QRegExp("\\.iso$")}),
             httpUrl("/file/m1b/c-i386.iso"));
    QCOMPARE(w.loadPageText(httpUrl("/status/404/5000")), QString());
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    // Taken before close(), after which serverPort() returns 0. The port was free a moment ago and
    // has no listener now, so a connection to it is refused.
    const int port = closed.serverPort();
    closed.close();
    QCOMPARE(w.loadPageText(QStringLiteral("http://127.0.0.1:%1/").arg(port)), QString());
}

// An FTP listing of 200,000 entries is longer than 8 MiB: a failed listing,
// not the entries that fit.  Its best entry comes last.
void TestDownload::largeFtpListing()
{
    const QString many = QStringLiteral("ftp://127.0.0.1:%1/many/").arg(manyFtp.port);
    const QList<QRegExp> patterns = {QRegExp("\\.iso$"), QRegExp("amd64")};
    korvalinth w;
    prepare(w, tempDir("many"), false);
    // c-i386.iso matches one of the two patterns, which is enough to win once the failed listing
    // drops out.
    QCOMPARE(w.searchMirrorsForFile({many, httpUrl("/file/m1b/")}, 0, 1 << 30, patterns),
             httpUrl("/file/m1b/c-i386.iso"));
    QCOMPARE(w.searchMirrorsForFile({many}, 0, 1 << 30, patterns), QString());
    // An empty address after a failed search puts that search's reasons on the failure page, so
    // this fetch has to follow the search on the same window.
    w.fetchFileFromUrl(QString(), dir.path() + "/many.iso", 524288);
    QVERIFY(w.downloadFailureSeen);
    const QString message = w.form()->rebootmsgtext->toPlainText();
    QVERIFY2(message.contains(many
                              + " (the listing failed: it is longer than 8192 KB, the most that is read into "
                                "memory)"),
             qPrintable(message));
}

// A search that finds nothing says where it looked and why each directory
// gave nothing.
void TestDownload::failedSearchSaysWhy()
{
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const QString unreachable = QStringLiteral("http://127.0.0.1:%1/pub/").arg(closed.serverPort());
    closed.close();
    QVERIFY(QDir().mkpath(docroot + "/emptydir"));
    // One directory for each kind of outcome: a refused connection, a 404, names that do not
    // match, files outside the bounds, and an empty directory.
    const QStringList directories = {unreachable, httpUrl("/file/none/"), httpUrl("/file/m1b/"), ftpUrl("/sizes/"),
                                     ftpUrl("/emptydir/")};
    korvalinth w;
    prepare(w, tempDir("search"), false);
    // With a distribution chosen, the page uses partText with its name and version, and the joined
    // directories stand where an address would.
    w.selectedDistroName = "Distro";
    w.selectedDistroVersion = "1.0";
    // The files in sizes have at most 5000 bytes, so a lower bound of 6000 turns them all away,
    // whatever their names.
    QCOMPARE(w.searchMirrorsForFile(directories, 6000, 1 << 30, {QRegExp("\\.img$")}), QString());
    w.fetchFileFromUrl(QString(), dir.path() + "/search.iso", 524288);
    QVERIFY(w.downloadFailureSeen);
    const QString message = w.form()->rebootmsgtext->toPlainText();
    QVERIFY2(message.startsWith(QString::fromLatin1(partText).arg("Distro", "1.0", directories.join(", "))
                                + " Reason: no file matching the patterns was found: "),
             qPrintable(message));
    // The first part stops after its colon because the rest is the wording of the transfer error.
    // The separators are part of the text, so the last part ends in a full stop instead of a
    // semicolon.
    const QStringList parts = {
        unreachable + " (unreachable: the transfer failed: ",
        httpUrl("/file/none/") + " (the listing failed: the server answered 404 Not Found); ",
        httpUrl("/file/m1b/") + " (no entry matched the patterns); ",
        ftpUrl("/sizes/") + " (no file is larger than 6000 and smaller than 1073741824 bytes); ",
        ftpUrl("/emptydir/") + " (no files are listed).",
    };
    for (const QString &part : parts)
        QVERIFY2(message.contains(part), qPrintable(part + "\n" + message));
}

void TestDownload::mirrorSearch_data()
{
    QTest::addColumn<QStringList>("directories");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("notAsked");  // paths never requested
    QTest::addColumn<QString>("lastLine");      // pdesc2 afterwards

    const QString h = "http://127.0.0.1:%H";
    const QString f = "ftp://127.0.0.1:%F";
    // An entry's count is the number of patterns it matches: b-amd64.iso has 2, while a-i386.iso
    // has 1 for the ending and old-amd64.txt has 1 for amd64.
    const QStringList arch = {"\\.iso$", "amd64"};
    // m1 reaches 1 of 2, m2 reaches 2 of 2 and ends the search, so m3 must not appear in the
    // server's log.
    QTest::newRow("a full match ends the search")
        << QStringList({h + "/file/m1/", f + "/m2", h + "/file/m3/"}) << arch << f + "/m2/b-amd64.iso"
        << QStringList({"/file/m3/"}) << "2/2 matches in <a href=\"" + f + "/m2/\">" + f + "/m2/</a>";
    QTest::newRow("equal counts: the earlier directory")
        << QStringList({h + "/file/m1b", h + "/file/m1"}) << arch << h + "/file/m1b/c-i386.iso" << QStringList() << "";
    QTest::newRow("nothing matches") << QStringList({h + "/file/m1b"}) << QStringList({"\\.img$"}) << ""
                                     << QStringList() << "";
    QTest::newRow("unreachable directory")
        << QStringList({h + "/file/none/", f + "/none"}) << arch << "" << QStringList() << "";
    QTest::newRow("no directories") << QStringList() << arch << "" << QStringList() << "";
    // With no patterns, 0 of 0 already counts as a full match, so the first directory ends the
    // search.
    QTest::newRow("no patterns: the first directory's last name")
        << QStringList({h + "/file/m1", h + "/file/m3"}) << QStringList() << h + "/file/m1/old-amd64.txt"
        << QStringList({"/file/m3/"}) << "";
    // The link begins with a slash, so it replaces the whole path /file/abs/ and not just its last
    // part.
    QTest::newRow("link absolute on the server")
        << QStringList({h + "/file/abs"}) << arch << h + "/pub/e-amd64.iso" << QStringList()
        << "2/2 matches in <a href=\"" + h + "\">" + h + "</a>";
}

void TestDownload::mirrorSearch()
{
    QFETCH(QStringList, directories);
    QFETCH(QStringList, patterns);
    QFETCH(QString, result);
    QFETCH(QStringList, notAsked);
    QFETCH(QString, lastLine);
    for (QString &d : directories)
        d = expand(d);
    QList<QRegExp> rx;
    for (const QString &p : patterns)
        rx << QRegExp(p, Qt::CaseInsensitive);
    // The log holds the requests of the earlier tests as well, so the ones before this search are
    // counted and skipped.
    const int before = http.requests().size();
    korvalinth w;
    QCOMPARE(w.searchMirrorsForFile(directories, 0, 1 << 30, rx), expand(result));
    const QList<QByteArray> requests = http.requests().mid(before);
    // The requests come from the plain HTTP server's log, so notAsked can make a statement about
    // paths of that server alone.
    for (const QString &path : notAsked)
        for (const QByteArray &r : requests)
            QVERIFY2(!r.startsWith("GET " + path.toUtf8()), r.constData());
    if (!lastLine.isEmpty())
        QCOMPARE(w.form()->pdesc2->text(), expand(lastLine));
}

int main(int argc, char **argv)
{
    // Created before the branch because the child builds a window too.
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet("KVL_FETCH_CHILD"))
        return childRun();
    // Declared after app, so it is destroyed first: its servers are stopped while the application
    // object still exists.
    TestDownload test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_download.moc"
