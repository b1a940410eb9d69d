// The requests of a chain of redirects and refresh pages: each one's address,
// whether it is fetched at all, and when the chain is too long to follow.
#ifndef FETCH_REDIRECTCHAIN_H
#define FETCH_REDIRECTCHAIN_H

#include <QString>

struct ChainRequest
{
    QString address;
    // Why the address is not fetched (addressRefusal); "" when it is.
    QString refusal;
    // Redirects and refresh pages followed to reach it.
    int steps = 0;
    // The chain already has its most steps: no request is made, and address
    // is the one whose answer would have been followed.
    bool tooLong = false;
};

// The first request of a chain: the address as given.
ChainRequest firstChainRequest(const QString &url);

// The request that follows current when its answer leads to target (a
// "Location" field or a refresh page's target), resolved against current's
// address; tooLong once current has maxSteps steps behind it.
ChainRequest nextChainRequest(const ChainRequest &current, const QString &target, int maxSteps);

#endif
