// The requests of a redirect chain: the next address, whether it is fetched,
// and the step after the last one allowed, which makes no request.
#include <QtTest>

#include "fetch/redirectchain.h"

// Checks how one request of a redirect chain leads to the next, by computing addresses only and
// sending nothing. firstChainRequest turns an address into a ChainRequest with a step count of 0,
// and nextChainRequest derives the following one from it, a target and a step limit. The result
// either can be fetched, carries a refusal text, or is marked as too long.
class RedirectChainTest : public QObject
{
    Q_OBJECT

private slots:
    void nextRequest_data();
    void nextRequest();
    void firstRequestRefused();
};

void RedirectChainTest::nextRequest_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("steps");  // behind the request answered
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<int>("nextSteps");
    QTest::addColumn<bool>("tooLong");

    // An empty refusal means the address may be fetched.
    const QString fetched;
    QTest::newRow("relative target, first step") << "http://h/a/b.iso" << 0 << "c.iso"
                                                 << "http://h/a/c.iso" << fetched << 1 << false;
    QTest::newRow("another server") << "https://h/x" << 3 << "ftp://m.example/pub/x.iso"
                                    << "ftp://m.example/pub/x.iso" << fetched << 4 << false;
    QTest::newRow("the last step allowed") << "http://h/x" << 19 << "/y"
                                           << "http://h/y" << fetched << 20 << false;
    // With 20 steps already made, the target is not even resolved into the result: address and
    // count stay, and tooLong is set without a refusal.
    QTest::newRow("one step too many: no request, the address stays") << "http://h/x" << 20 << "/y"
                                                                      << "http://h/x" << fetched << 20 << true;
    // A refused step still counts and shows the refused address, so a message can name it.
    QTest::newRow("led to a scheme that is not fetched")
        << "http://h/x" << 0 << "file:///etc/passwd"
        << "file:///etc/passwd"
        << "only http://, https:// and ftp:// addresses are downloaded" << 1 << false;
    QTest::newRow("led to a port out of range")
        << "http://h/x" << 1 << "http://h:70000/y"
        << "http://h:70000/y"
        << "the port 70000 in the address is not a port number from 1 to 65535" << 2 << false;
}

void RedirectChainTest::nextRequest()
{
    QFETCH(QString, from);
    QFETCH(int, steps);
    QFETCH(QString, target);
    ChainRequest current = firstChainRequest(from);
    QVERIFY(current.refusal.isEmpty());
    // Sets the count directly instead of following that many redirects; 20 below is the limit the
    // rows are built around.
    current.steps = steps;
    const ChainRequest next = nextChainRequest(current, target, 20);
    QTEST(next.address, "address");
    QTEST(next.refusal, "refusal");
    QTEST(next.steps, "nextSteps");
    QTEST(next.tooLong, "tooLong");
}

void RedirectChainTest::firstRequestRefused()
{
    const ChainRequest first = firstChainRequest("gopher://h/x");
    QCOMPARE(first.address, QString("gopher://h/x"));
    QCOMPARE(first.refusal, QString("only http://, https:// and ftp:// addresses are downloaded"));
    QCOMPARE(first.steps, 0);
    QVERIFY(!first.tooLong);
}

QTEST_GUILESS_MAIN(RedirectChainTest)
#include "test_redirectchain.moc"
