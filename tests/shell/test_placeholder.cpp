/*
 * One check that holds on each run, under Qt Test's own main().
 */
#include <QtTest>
class tst : public QObject { Q_OBJECT private slots: void t() { QVERIFY(true); } };
QTEST_MAIN(tst)
#include "test_placeholder.moc"
