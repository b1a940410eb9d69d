// Text work of the downloads: FTP LIST lines and captured listings, links of
// index pages, refresh markers, request addresses and the best-match score.
#include "fetch/listings.h"
#include "fetch/transfer.h"

#include "testsupport.h"

// Feeds fixed text to the parsers and address helpers of the downloads and compares the results,
// without contacting a server. Qt Test runs a slot ending in _data first to build a table, then
// calls the slot of the same name once per row, where QFETCH reads the columns by name. A listing
// goes as raw bytes through parseFtpListing into QUrlInfo entries, which nDirListStor then filters
// by size and type. Page links, refresh targets, split addresses and scores are each tested on
// their own. The class holds no fields, so slots and rows do not depend on each other.
class TestListings : public QObject
{
    Q_OBJECT

private slots:
    void ftpLines_data();
    void ftpLines();
    void capturedListings();
    void listingBounds_data();
    void listingBounds();
    void htmlLinks_data();
    void htmlLinks();
    void refreshMarkers_data();
    void refreshMarkers();
    void refreshScanLimit();
    void requestAddresses_data();
    void requestAddresses();
    void resolvedTargets_data();
    void resolvedTargets();
    void requestHeader();
    void bestMatch_data();
    void bestMatch();
};

// Values must follow the columns in order and in exact type. That is why sizes are wrapped in
// qint64(): Qt Test checks the type of each value, and a plain int would not match the column.
void TestListings::ftpLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("name");  // "" for an invalid line
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("kind");  // f(ile), d(ir), l(ink), o(ther)
    QTest::addColumn<bool>("readable");

    QTest::newRow("unix file") << "-rw-r--r--    1 ftp ftp  628097024 Jun 10  2023 a.iso"
                               << "a.iso" << qint64(628097024) << "f" << true;
    // 4700372992 is above 4294967296, so a size kept in 32 bits would come out as 405405696.
    QTest::newRow("size above 32 bits") << "-rw-r--r--  1 ftp ftp 4700372992 Jun 10 12:00 dvd.iso"
                                        << "dvd.iso" << qint64(4700372992LL) << "f" << true;
    // Readability comes from the last three mode characters. Here they are "---", so the file
    // counts as unreadable although owner and group may read it.
    QTest::newRow("world cannot read") << "-rw-r-----  1 ftp ftp 100 Jun 10 12:00 p.iso"
                                       << "p.iso" << qint64(100) << "f" << false;
    QTest::newRow("only the world bit counts") << "----r--r--  1 ftp ftp 100 Jun 10 12:00 q"
                                               << "q" << qint64(100) << "f" << true;
    // The name ends at the first arrow, so "current.iso -> real -> x.iso" gives "current.iso". The
    // size is the link's own 31.
    QTest::newRow("link: name before the arrow") << "lrwxrwxrwx 1 ftp ftp 31 Jun 10 12:01 current.iso -> real -> x.iso"
                                                 << "current.iso" << qint64(31) << "l" << true;
    QTest::newRow("directory") << "drwxr-xr-x 2 ftp ftp 4096 Jun 10 12:01 pub"
                               << "pub" << qint64(4096) << "d" << true;
    // One blank separates the year from the name and what follows belongs to the name. Of the two
    // blanks after 2022 the second is kept, as are the double blank inside and the one at the end.
    QTest::newRow("blanks in the name") << "-rw-r--r-- 1 a b 5 Jan  2  2022  two  blanks "
                                        << " two  blanks " << qint64(5) << "f" << true;
    // With one owner column fewer the size cannot be found by counting fields from the left. Feb
    // 29 comes without a year, so accepting the line must not depend on the current year being a
    // leap year.
    QTest::newRow("no group column") << "-rw-r--r-- 1 ftp 700 Feb 29 09:15 g.iso"
                                     << "g.iso" << qint64(700) << "f" << true;
    // The "+" makes the mode field eleven characters long, and the ISO date takes two fields where
    // "Jun 10 12:00" takes three.
    QTest::newRow("ACL mark and ISO date") << "-rw-r--r--+ 1 ftp ftp 7 2024-02-29 09:15 i.iso"
                                           << "i.iso" << qint64(7) << "f" << true;
    QTest::newRow("carriage return") << "-rw-r--r-- 1 ftp ftp 9 Jun 10 12:00 cr.iso\r"
                                     << "cr.iso" << qint64(9) << "f" << true;
    // A device has a number pair in place of a size. The number next to the date, 3, is reported
    // as the size, and the entry is neither file, directory nor link.
    QTest::newRow("device") << "crw-r--r-- 1 root root 1,   3 Jun 10 12:01 null"
                            << "null" << qint64(3) << "o" << true;
    // DOS lines carry no mode, so their entries count as readable. The name runs to the end of the
    // line, blanks included.
    QTest::newRow("dos file") << "01-23-21  10:15AM            734003200 windows image.iso"
                              << "windows image.iso" << qint64(734003200) << "f" << true;
    QTest::newRow("dos big file") << "12-31-2020  11:59PM   5368709120 big.iso"
                                  << "big.iso" << qint64(5368709120LL) << "f" << true;
    // <DIR> stands where the size would be, and the size is then reported as 0.
    QTest::newRow("dos directory") << "01-23-21  10:15AM       <DIR>          pub"
                                   << "pub" << qint64(0) << "d" << true;
    QTest::newRow("total line") << "total 1843216"
                                << "" << qint64(0) << "" << false;
    QTest::newRow("empty") << ""
                           << "" << qint64(0) << "" << false;
    QTest::newRow("no name") << "-rw-r--r-- 1 ftp ftp 9 Jun 10 12:00"
                             << "" << qint64(0) << "" << false;
    // The number exceeds 9223372036854775807, the largest qint64. The whole line is rejected
    // rather than listed with a wrapped or clamped size.
    QTest::newRow("size too large") << "-rw-r--r-- 1 ftp ftp 99999999999999999999999 Jun 10 12:00 x"
                                    << "" << qint64(0) << "" << false;
    QTest::newRow("garbage") << "hello world this is not a listing line"
                             << "" << qint64(0) << "" << false;
}

void TestListings::ftpLines()
{
    QFETCH(QString, line);
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QString, kind);
    QFETCH(bool, readable);
    const kvl::QUrlInfo info = parseFtpListLine(line);
    // Validity is compared first. For an invalid line the test stops here, so the size, kind and
    // readable values of those rows are only fillers.
    QCOMPARE(info.isValid(), !name.isEmpty());
    if (name.isEmpty())
        return;
    QCOMPARE(info.name(), name);
    QCOMPARE(info.size(), size);
    // "o" is what remains when none of the three queries is true, as for the device row.
    const QString got = info.isFile() ? "f" : info.isDir() ? "d" : info.isSymLink() ? "l" : "o";
    QCOMPARE(got, kind);
    QCOMPARE(info.isReadable(), readable);
}

// Listings as servers send them: "." and ".." left out, every entry in order.
void TestListings::capturedListings()
{
    QStringList unixNames;
    // KVL_TEST_DATA has to be a string literal, because the compiler joins it with the file name
    // inside QStringLiteral.
    for (const kvl::QUrlInfo &e : parseFtpListing(readFile(QStringLiteral(KVL_TEST_DATA "/unix-listing.txt"))))
        unixNames << e.name();
    QCOMPARE(unixNames,
             QStringList({"debian-12.0.0-amd64-netinst.iso", "debian-12.0.0-amd64-DVD-1.iso", "private.iso", "MD5SUMS",
                          "current.iso", "older releases", "name with  two blanks.iso", "no-group.iso", "iso-date.iso",
                          "null"}));
    QStringList dosNames;
    // Name and size are joined into one string, so a size given to the wrong entry fails the
    // comparison too.
    for (const kvl::QUrlInfo &e : parseFtpListing(readFile(QStringLiteral(KVL_TEST_DATA "/dos-listing.txt"))))
        dosNames << e.name() + ":" + QString::number(e.size());
    QCOMPARE(dosNames, QStringList({"pub:0", "windows image.iso:734003200", "big.iso:5368709120"}));
}

// The collector: regular readable files strictly inside the bounds, readable
// links only with the option, directories never.
void TestListings::listingBounds_data()
{
    QTest::addColumn<qint64>("minSize");
    QTest::addColumn<qint64>("maxSize");
    QTest::addColumn<bool>("symlinks");
    QTest::addColumn<QStringList>("names");
    // The files of 1000 and 5000 bytes equal the bounds and drop out; 1001 and 4999 stay.
    QTest::newRow("bounds excluded") << qint64(1000) << qint64(5000) << false
                                     << QStringList({"min+1.iso", "max-1.iso"});
    // link.iso is only 9 bytes, below the minimum of 1000, and is still collected: the size bounds
    // do not apply to links. closed-link stays out because others may not read it.
    QTest::newRow("links with the option")
        << qint64(1000) << qint64(5000) << true << QStringList({"min+1.iso", "max-1.iso", "link.iso"});
    QTest::newRow("64-bit bounds") << qint64(999) << qint64(5000000000LL) << false
                                   << QStringList({"min.iso", "min+1.iso", "max-1.iso", "max.iso"});
    // No whole number lies strictly between 3000 and 3001, so nothing can pass.
    QTest::newRow("empty range") << qint64(3000) << qint64(3001) << false << QStringList();
}

void TestListings::listingBounds()
{
    QFETCH(qint64, minSize);
    QFETCH(qint64, maxSize);
    QFETCH(bool, symlinks);
    QFETCH(QStringList, names);
    // Sizes sit on each bound and one byte inside it. closed.iso and dir.iso have 3000 bytes, well
    // inside 1000 to 5000, so only their mode or type can keep them out.
    const QByteArray listing = "-rw-r--r-- 1 f f 1000 Jun 10 12:00 min.iso\r\n"
                               "-rw-r--r-- 1 f f 1001 Jun 10 12:00 min+1.iso\r\n"
                               "-rw-r--r-- 1 f f 4999 Jun 10 12:00 max-1.iso\r\n"
                               "-rw-r--r-- 1 f f 5000 Jun 10 12:00 max.iso\r\n"
                               "-rw-r----- 1 f f 3000 Jun 10 12:00 closed.iso\r\n"
                               "drwxr-xr-x 1 f f 3000 Jun 10 12:00 dir.iso\r\n"
                               "lrwxrwxrwx 1 f f 9 Jun 10 12:00 link.iso -> a\r\n"
                               "lrwxrwx--- 1 f f 9 Jun 10 12:00 closed-link -> a\r\n";
    // Bounds and link option are set before the first entry is handed over, since the collector
    // decides on entries as they are appended.
    nDirListStor collector;
    collector.minFileSize = minSize;
    collector.maxFileSize = maxSize;
    collector.includeSymlinks = symlinks;
    for (const kvl::QUrlInfo &e : parseFtpListing(listing))
        collector.sAppendSelfUrlInfoList(e);
    QCOMPARE(collector.entryNames, names);
}

void TestListings::htmlLinks_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("links");
    // Besides the sort link, "../" and "sub/" are dropped: links ending in a slash lead to
    // directories, not files.
    QTest::newRow("generated index")
        << "<html><body><a href=\"?C=N;O=D\">Name</a> <a href=\"../\">Parent</a>\n"
           "<a href=\"a.iso\">a.iso</a> 12-Jan-2023 <a href=\"sub/\">sub/</a><a href=\"b.iso\">b.iso</a></body></html>"
        << QStringList({"a.iso", "b.iso"});
    // The result is not in page order. Double-quoted links come first, then the single-quoted
    // ones, so two.iso precedes one.iso. This matters wherever a later name wins a tie, as in
    // bestMatchingName.
    QTest::newRow("single quotes after double quotes")
        << "<a href='one.iso'>1</a><a href=\"two.iso\">2</a><a href='three.iso'>3</a>"
        << QStringList({"two.iso", "one.iso", "three.iso"});
    // Tag and attribute are matched in either case, while the target keeps its own capitals.
    QTest::newRow("capitals") << "<A HREF=\"BIG.ISO\">x</A><a Href='mixed.iso'>y</a>"
                              << QStringList({"BIG.ISO", "mixed.iso"});
    // Only an anchor whose sole attribute is href counts; an attribute before or after it hides
    // the link.
    QTest::newRow("a further attribute is no link")
        << "<a href=\"x.iso\" title=\"x\">x</a><a class=\"c\" href=\"y.iso\">y</a>" << QStringList();
    QTest::newRow("question-mark links left out") << "<a href='?sort=size'>s</a><a href=\"?x\">x</a>" << QStringList();
    // Targets are returned as written. Making them complete is the work of resolveAddress.
    QTest::newRow("absolute and complete targets kept")
        << "<a href=\"/pub/c.iso\">c</a><a href=\"http://m.example/d.iso\">d</a>"
        << QStringList({"/pub/c.iso", "http://m.example/d.iso"});
    QTest::newRow("empty page") << "" << QStringList();
}

void TestListings::htmlLinks()
{
    QFETCH(QString, page);
    QFETCH(QStringList, links);
    QCOMPARE(extractHtmlLinks(page), links);
}

// The expected target is empty where the page asks for no refresh, so an empty target and a
// missing marker look the same to the caller.
void TestListings::refreshMarkers_data()
{
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QString>("target");
    QTest::newRow("double quotes") << QByteArray(
        "<html><meta http-equiv=\"refresh\" content=\"0;url=http://m/real.iso\"></html>")
                                   << "http://m/real.iso";
    QTest::newRow("single quotes") << QByteArray("<meta http-equiv='refresh' content='0;url=/real.iso'>")
                                   << "/real.iso";
    // The double-quoted marker is taken although the single-quoted one stands earlier in the line.
    QTest::newRow("double form wins in one line")
        << QByteArray("content='0;url=single.iso' content=\"0;url=double.iso\"") << "double.iso";
    // The search for the closing quote stops at the line end, so the quote after "next" is not
    // used. The blanks in the target become %20.
    QTest::newRow("no closing quote: rest of the line")
        << QByteArray("a\ncontent=\"0;url=rest of line.iso\nnext\"") << "rest%20of%20line.iso";
    QTest::newRow("quote of the other kind does not close") << QByteArray("content=\"0;url=it's.iso\">") << "it's.iso";
    QTest::newRow("empty target: no refresh") << QByteArray("content=\"0;url=\">") << "";
    // The first line with a marker decides. Its empty target ends the search, and later.iso on the
    // next line is not considered.
    QTest::newRow("first marker line only, even empty")
        << QByteArray("content='0;url='\ncontent=\"0;url=later.iso\"") << "";
    QTest::newRow("first of two") << QByteArray("content=\"0;url=first\"\r\ncontent=\"0;url=second\"") << "first";
    QTest::newRow("other delay") << QByteArray("content=\"5;url=x.iso\"") << "";
    QTest::newRow("other case") << QByteArray("CONTENT=\"0;URL=x.iso\"") << "";
    QTest::newRow("blank after the semicolon") << QByteArray("content=\"0; url=x.iso\"") << "";
    QTest::newRow("no marker") << QByteArray("<html>hello</html>") << "";
    // The target's bytes are kept: bytes outside ASCII, control bytes and
    // blanks are percent-encoded.
    QTest::newRow("UTF-8 target") << QByteArray("content=\"0;url=/\xc3\xafmage.iso\"") << "/%C3%AFmage.iso";
    // The bytes 0x1b and 0xef become %1B and %EF one by one, without being read as UTF-8. The
    // escape %41 is already encoded and is neither decoded nor encoded again.
    QTest::newRow("blank, control and Latin-1 bytes")
        << QByteArray("content='0;url=a b\x1b\xef%41'") << "a%20b%1B%EF%41";
}

void TestListings::refreshMarkers()
{
    QFETCH(QByteArray, page);
    QFETCH(QString, target);
    QCOMPARE(findRefreshTarget(page), target);
}

// A page of exactly 4096 bytes is scanned, one of 4097 is not.
void TestListings::refreshScanLimit()
{
    const QByteArray marker = "<meta content=\"0;url=next.iso\">\n";
    const QByteArray page4096 = marker + QByteArray(4096 - marker.size(), 'x');
    QCOMPARE(page4096.size(), 4096);
    QCOMPARE(findRefreshTarget(page4096), QStringLiteral("next.iso"));
    // The marker stands at the very start, yet one byte more makes the result empty: a longer page
    // is skipped as a whole, not scanned up to the limit.
    QCOMPARE(findRefreshTarget(page4096 + "x"), QString());
}

void TestListings::requestAddresses_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("fetchable");
    QTest::newRow("query kept") << "http://h.example/pub/a.iso?x=1"
                                << "h.example" << 80 << "/pub/a.iso?x=1" << true;
    QTest::newRow("escapes not decoded") << "http://h/a%20b.iso"
                                         << "h" << 80 << "/a%20b.iso" << true;
    QTest::newRow("explicit port") << "http://127.0.0.1:8080/x"
                                   << "127.0.0.1" << 8080 << "/x" << true;
    QTest::newRow("https") << "https://h/x"
                           << "h" << 443 << "/x" << true;
    QTest::newRow("ftp") << "ftp://h/pub/"
                         << "h" << 21 << "/pub/" << true;
    QTest::newRow("ftp with port") << "ftp://h:2121/pub/k"
                                   << "h" << 2121 << "/pub/k" << true;
    QTest::newRow("capital host") << "http://MIRROR.example/x"
                                  << "mirror.example" << 80 << "/x" << true;
    QTest::newRow("user info") << "http://u:p@h/x"
                               << "h" << 80 << "/x" << true;
    QTest::newRow("nothing after the host") << "http://h"
                                            << "h" << 80 << "/" << true;
    // The path sent in a request must begin with a slash, so one is put before the query.
    QTest::newRow("query right after the host") << "http://h?q"
                                                << "h" << 80 << "/?q" << true;
    QTest::newRow("fragment dropped") << "http://h/x#part"
                                      << "h" << 80 << "/x" << true;
    // Splitting does not refuse a scheme: the path is still filled in and the port falls back to
    // 80. Only isFetchableAddress says no, so it has to be asked separately.
    QTest::newRow("file address") << "file:///etc/shadow"
                                  << "" << 80 << "/etc/shadow" << false;
    QTest::newRow("other scheme") << "gopher://h/x"
                                  << "h" << 80 << "/x" << false;
    // Without a scheme nothing is split off, and the port is 0 instead of the fallback 80.
    QTest::newRow("no scheme") << "h/x.iso"
                               << "" << 0 << "" << false;
}

void TestListings::requestAddresses()
{
    QFETCH(QString, url);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, path);
    QFETCH(bool, fetchable);
    const RequestAddress a = splitRequestAddress(url);
    QCOMPARE(a.host, host);
    QCOMPARE(a.port, port);
    QCOMPARE(a.path, path);
    QCOMPARE(isFetchableAddress(url), fetchable);
}

void TestListings::resolvedTargets_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("resolved");
    const QString base = "http://h:81/pub/dir/page?x=1";
    QTest::newRow("complete address unchanged") << base << "https://other/a%20b.iso"
                                                << "https://other/a%20b.iso";
    QTest::newRow("absolute path") << base << "/x.iso"
                                   << "http://h:81/x.iso";
    QTest::newRow("relative") << base << "x.iso"
                              << "http://h:81/pub/dir/x.iso";
    QTest::newRow("parent") << base << "../x.iso"
                            << "http://h:81/pub/x.iso";
    // Only the scheme is taken from the base; its port 81 belongs to the old host and is dropped.
    QTest::newRow("scheme-relative") << base << "//m.example/x.iso"
                                     << "http://m.example/x.iso";
    // The page name stays and only its query is replaced, unlike a relative name, which replaces
    // "page" as well.
    QTest::newRow("query only") << base << "?y=2"
                                << "http://h:81/pub/dir/page?y=2";
    // Resolving does not filter schemes, so the result still needs the check for fetchable
    // addresses.
    QTest::newRow("file address stays a file address") << base << "file:///etc/shadow"
                                                       << "file:///etc/shadow";
}

void TestListings::resolvedTargets()
{
    QFETCH(QString, base);
    QFETCH(QString, target);
    QFETCH(QString, resolved);
    QCOMPARE(resolveAddress(base, target), resolved);
}

void TestListings::requestHeader()
{
    const kvlgetrequestheader header("h.example", "/pub/a.iso?x=1");
    // The comparison covers each byte, including field order and the empty line at the end, which
    // tells the server that the header is complete.
    QCOMPARE(header.toByteArray(),
             QByteArray("GET /pub/a.iso?x=1 HTTP/1.1\r\nHOST: h.example\r\n"
                        "User-Agent: Korvalinth/1.1.1\r\nAccept: */*\r\n"
                        "Connection: Keep-Alive\r\n\r\n"));
}

void TestListings::bestMatch_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("count");
    QTest::newRow("most patterns") << QStringList({"a-i386.iso", "a-amd64.iso", "b.txt"})
                                   << QStringList({"\\.iso$", "amd64"}) << "a-amd64.iso" << 2;
    // Both .iso names score 1; a later name replaces the best one when its score is equal, not
    // only when it is higher.
    QTest::newRow("tie goes to the later name")
        << QStringList({"1.iso", "2.iso", "3.txt"}) << QStringList({"\\.iso$"}) << "2.iso" << 1;
    QTest::newRow("no match: last name, 0") << QStringList({"x", "y"}) << QStringList({"\\.iso$"}) << "y" << 0;
    // "iso" occurs only in the directory of the first entry, so both score 0 and the later one
    // wins. The name comes back with its full path.
    QTest::newRow("base name only") << QStringList({"/iso/readme", "/pub/a"}) << QStringList({"iso"}) << "/pub/a" << 0;
    QTest::newRow("empty list") << QStringList() << QStringList({"x"}) << "" << 0;
    QTest::newRow("no patterns: last name") << QStringList({"a", "b"}) << QStringList() << "b" << 0;
}

void TestListings::bestMatch()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, patterns);
    QFETCH(QString, name);
    QFETCH(int, count);
    QList<QRegExp> rx;
    // Patterns ignore case, so "\\.iso$" would also match a name ending in ".ISO".
    for (const QString &p : patterns)
        rx << QRegExp(p, Qt::CaseInsensitive);
    const QPair<QString, int> best = bestMatchingName(names, rx);
    QCOMPARE(best.first, name);
    QCOMPARE(best.second, count);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestListings)
#include "test_listings.moc"
