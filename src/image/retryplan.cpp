// The plan for the entries of a failed 7-Zip run (see retryplan.h).
#include "image/retryplan.h"

ArchiveRetryPlan planArchiveRetry(const QList<int> &named, const QList<int> &broken, const QList<int> &neverGiven,
                                  const QList<int> &positions)
{
    ArchiveRetryPlan plan;
    plan.notExtracted = named;
    plan.checkGiven = named.isEmpty();
    // 7-Zip writes in the image's order: of the entries never given, the one
    // it stopped on is the first there (entries of unknown position last).
    plan.failing = named + broken;
    if (plan.failing.isEmpty() && !neverGiven.isEmpty()) {
        int first = neverGiven.first();
        for (int b : neverGiven) {
            if (positions.at(b) >= 0 && (positions.at(first) < 0 || positions.at(b) < positions.at(first)))
                first = b;
        }
        plan.failing.append(first);
    }
    // Without a failing entry a new run would do the same again.
    if (plan.failing.isEmpty())
        return plan;
    for (int b : neverGiven) {
        if (!plan.failing.contains(b) && !named.contains(b))
            plan.again.append(b);
    }
    return plan;
}
