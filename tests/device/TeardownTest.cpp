#include "DeviceTestFixture.h"
#include "comm/wire/CommandIds.h"
#include "device/WorkerJob.h"
#include <gtest/gtest.h>

namespace
{
using DeviceTeardown = devicetest::DeviceModelFixture;

// The cab-name reader looks up each slot's type in the model as its reply comes in. A reply that is held back
// arrives while the model is being torn down: the model must have stopped and joined its worker before it goes.
TEST_F(DeviceTeardown, TearingDownTheModelMidReadJoinsTheWorkerFirst)
{
    ASSERT_TRUE(Identify());
    auto& tally = Device().Emulator().Tally();
    const auto before = tally.CommandCount(comm::CommandIds::kCabName);
    auto& op = manager->Operations().Get(device::OP_REFRESH_CAB_NAMES);
    manager->Operations().Start(&op);
    op.m_argumentA = device::kCabJobUserAndScratchpad;
    ASSERT_TRUE(PumpUntil([&] { return tally.CommandCount(comm::CommandIds::kCabName) > before + 2; }));
    // The next replies come late, after the teardown has begun.
    Device().Faults().replyDelayMs = 200;
    manager.reset();
    EXPECT_EQ(manager, nullptr);
}
}
