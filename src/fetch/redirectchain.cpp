// The next request of a redirect chain (see redirectchain.h).
#include "fetch/redirectchain.h"

#include "fetch/listings.h"
#include "fetch/transfer.h"

// Builds each request of a chain, so that a redirect target, once resolved, passes the same
// refusal check as the first address.
ChainRequest firstChainRequest(const QString &url)
{
    ChainRequest request;
    request.address = url;
    request.refusal = addressRefusal(url);
    return request;
}

ChainRequest nextChainRequest(const ChainRequest &current, const QString &target, int maxSteps)
{
    // With maxSteps 2, requests at steps 0 and 1 lead on; one at 2 stops, its target left
    // unresolved.
    if (current.steps >= maxSteps) {
        ChainRequest stop = current;
        // Leaves tooLong as the only reason given.
        stop.refusal.clear();
        stop.tooLong = true;
        return stop;
    }
    ChainRequest next = firstChainRequest(resolveAddress(current.address, target));
    next.steps = current.steps + 1;
    return next;
}
