// The plan after a failed 7-Zip run: the entries not extracted, the one the
// run stopped on and those that get a new run, from the run's plain lists.
#include <QtTest>

#include "image/retryplan.h"

using IndexList = QList<int>;

class RetryPlanTest : public QObject
{
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
};

void RetryPlanTest::plan_data()
{
    QTest::addColumn<IndexList>("named");
    QTest::addColumn<IndexList>("broken");
    QTest::addColumn<IndexList>("neverGiven");
    QTest::addColumn<IndexList>("positions");
    QTest::addColumn<IndexList>("notExtracted");
    QTest::addColumn<bool>("checkGiven");
    QTest::addColumn<IndexList>("failing");
    QTest::addColumn<IndexList>("again");

    const IndexList none;
    const IndexList inOrder{0, 1, 2, 3};
    QTest::newRow("an entry named in the errors") << IndexList{1} << none << IndexList{2, 3} << inOrder << IndexList{1}
                                                  << false << IndexList{1} << IndexList{2, 3};
    // 7-Zip names the entry it could not write, which it then never gave.
    QTest::newRow("a named entry never given stays out")
        << IndexList{2} << none << IndexList{2, 3} << inOrder << IndexList{2} << false << IndexList{2} << IndexList{3};
    QTest::newRow("a broken entry") << none << IndexList{1} << IndexList{2, 3} << inOrder << none << true
                                    << IndexList{1} << IndexList{2, 3};
    // Given in another order than the image's: 7-Zip stopped on the first
    // in the image.
    QTest::newRow("never given, first in the image's order")
        << none << none << IndexList{1, 2, 3} << IndexList{10, 30, 20, 25} << none << true << IndexList{2}
        << IndexList{1, 3};
    QTest::newRow("never given, an entry of known position before unknown ones")
        << none << none << IndexList{1, 2, 3} << IndexList{0, -1, 5, -1} << none << true << IndexList{2}
        << IndexList{1, 3};
    QTest::newRow("never given, no positions: the first in the batch")
        << none << none << IndexList{2, 3} << IndexList{-1, -1, -1, -1} << none << true << IndexList{2} << IndexList{3};
    QTest::newRow("nothing failing: no new run") << none << none << none << inOrder << none << true << none << none;
}

void RetryPlanTest::plan()
{
    QFETCH(IndexList, named);
    QFETCH(IndexList, broken);
    QFETCH(IndexList, neverGiven);
    QFETCH(IndexList, positions);
    const ArchiveRetryPlan plan = planArchiveRetry(named, broken, neverGiven, positions);
    QTEST(plan.notExtracted, "notExtracted");
    QTEST(plan.checkGiven, "checkGiven");
    QTEST(plan.failing, "failing");
    QTEST(plan.again, "again");
}

QTEST_GUILESS_MAIN(RetryPlanTest)
#include "test_retryplan.moc"
