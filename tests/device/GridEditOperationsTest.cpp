/*
 * Checks that grid edits start an operation on the manager with the right cells and counts, and
 * that a second edit of the same kind is refused while the first is pending. The fixture needs
 * fake workers and an identified device before an edit can start.
 */
#include "DeviceTestFixture.h"
#include "device/GridEditOperations.h"

namespace
{
class GridEditOperations : public devicetest::DeviceModelFixture
{
protected:
    void SetUp() override
    {
        UseFakeWorkers();
        ASSERT_TRUE(Identify());
    }
};
}

TEST_F(GridEditOperations, BlockConnectHandsItsEntriesToTheConnectionJob)
{
    device::CableEditEntry connect;
    connect.fromCell = 14;
    connect.toCell = 19;
    device::CableEditEntry disconnect = connect;
    disconnect.toCell = 20;
    disconnect.action = device::kDisconnectCable;
    ASSERT_TRUE(device::StartBlockConnect(*manager, { connect, disconnect }));
    EXPECT_FALSE(device::StartBlockConnect(*manager, { connect })) << "one at a time";
    ASSERT_TRUE(RunToEnd(device::OP_BLOCK_CONNECT));
    ASSERT_TRUE(script.givenConnections.has_value());
    // An entry packs the from cell into the low byte, the to cell from bit 8 and the action from
    // bit 32, so kDisconnectCable gives 2.
    EXPECT_EQ(*script.givenConnections,
              (juce::Array<juce::uint64> { 14u | (19u << 8) | (1ull << 32), 14u | (20u << 8) | (2ull << 32) }));
    EXPECT_TRUE(script.startedJobs.contains({ 17u, 0u }));
}

TEST_F(GridEditOperations, MoveAndDeleteCarryTheirCellsAndCounts)
{
    ASSERT_TRUE(device::StartMoveBlock(*manager, 18, 4, 3));
    const auto& move = manager->Operations().Get(device::OP_MOVE_BLOCK);
    EXPECT_EQ(move.m_cell, 18u);
    EXPECT_EQ(move.m_argumentB, 4u);
    EXPECT_EQ(move.m_loopLimit, 3u);
    // The first move has not been run to its end.
    EXPECT_FALSE(device::StartMoveBlock(*manager, 0, 1, 1));

    ASSERT_TRUE(device::StartDeleteBlock(*manager, 8));
    const auto& remove = manager->Operations().Get(device::OP_DELETE_BLOCK);
    EXPECT_EQ(remove.m_deleteCells, juce::Array<juce::uint32> { 8u });
    EXPECT_EQ(remove.m_loopLimit, 1u);
}
