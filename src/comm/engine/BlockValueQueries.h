#pragma once
#include <cstdint>
#include <vector>

namespace comm
{
// The blocks whose change counters a device conversation asks the device for, kept by whoever owns the set.
class BlockValueQueries
{
public:
    virtual ~BlockValueQueries() = default;
    // The ids to ask for now; each is then pending. Empty while the device keeps no counters.
    virtual std::vector<uint16_t> TakeIdsToQuery() = 0;
    virtual void ApplyCounterReply(uint16_t id, uint32_t counter) = 0;
};
}
