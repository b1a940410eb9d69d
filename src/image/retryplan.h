// What follows a failed 7-Zip run over a batch of entries: which entries are
// not extracted, which one the run stopped on, and which get a new run.
#ifndef IMAGE_RETRYPLAN_H
#define IMAGE_RETRYPLAN_H

#include <QList>

// All indexes are positions in the failed run's batch.
struct ArchiveRetryPlan
{
    // The entries that 7-Zip's error messages name: not extracted.
    QList<int> notExtracted;
    // Whether the files the run gave are to be read once more from the image
    // to find a bad one: only when the messages name none.
    bool checkGiven = false;
    // The entries the run stopped on: those named, else those left broken,
    // else the first in the image's order of those never given.
    QList<int> failing;
    // The entries never given, other than the failing one, in batch order:
    // they go back to the front of the queue for a run of their own.
    QList<int> again;
};

// named: the entries the run's error messages name; broken: those it gave
// with the wrong size; neverGiven: those it never gave, in batch order;
// positions: each batch entry's position in the image, -1 where unknown.
ArchiveRetryPlan planArchiveRetry(const QList<int> &named, const QList<int> &broken, const QList<int> &neverGiven,
                                  const QList<int> &positions);

#endif
