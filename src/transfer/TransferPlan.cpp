/*
 * Puts a plan back to its defaults, leaving no data, messages or rules from before.
 */
#include "transfer/TransferPlan.h"
#include "transfer/pkDevice.h"

namespace transfer
{
void TransferPlan::Reset()
{
    data.reset();
    acknowledgementsExpected = true;
    leadIn = EmptySysExMessage();
    leadInAwaitsReply = 1;
    leadInWaitMs = 0;
    firstRequest = EmptySysExMessage();
    rules.clear();
}
}
