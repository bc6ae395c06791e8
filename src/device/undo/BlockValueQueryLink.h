/*
 * Forwards the conversation's request for ids and its counter replies straight to a block set held
 * by reference; the set keeps all the state and must outlive the link.
 */
#pragma once
#include "comm/engine/BlockValueQueries.h"
#include "effects/BlockSetCnt.h"

namespace device
{
// A panel's block set as its device conversation queries it.
class BlockValueQueryLink : public comm::BlockValueQueries
{
public:
    explicit BlockValueQueryLink(effects::BlockSetCnt& blocks) : m_blocks(blocks) {}

    std::vector<uint16_t> TakeIdsToQuery() override { return m_blocks.TakeIdsToQuery(); }
    void ApplyCounterReply(uint16_t id, uint32_t counter) override { m_blocks.ApplyCounterReply(id, counter); }

private:
    effects::BlockSetCnt& m_blocks;
};
}
