/*
 * Checks the table that turns a job code into the job's body, using an emulated device and a link
 * that records requests. One test compares the first request of each listed job. The other tells
 * jobs to exit after a set number of requests and checks that they send no more.
 */
#include "JobsEmulatorLink.h"
#include "device/jobs/EditingJobTable.h"
#include <gtest/gtest.h>

using namespace device::jobs;
using jobstest::EmulatorLink;

// Each job code reaches its own body: the first request tells them apart.
TEST(EditingJobTable, CodesReachTheirJobs)
{
    emulator::KestrelEmulator device;
    device::FcSwitchList switches;
    switches.add({});
    device::FcLayoutList layouts;
    BlockList blocks;
    juce::Array<device::BlockStateRecord> states;
    juce::Array<juce::uint64> connections;
    // Job 17 needs a connection to send: this one is action 1 from cell 0 to cell 0.
    connections.add(0x10000'0000ull);
    PresetUpdateList updates;
    updates.presets.add(3);
    const EditingJobLists lists { &switches, &layouts, &blocks, &states, &connections, &updates, nullptr };

    const struct
    {
        uint32_t code;
        uint32_t argument;
        uint32_t firstCommand;
        // Different jobs can open with the same command, so the second argument is compared too:
        // jobs 18 and 27 both start with command 27, but with 70 and 5.
        uint32_t firstArg2;
    } cases[] = {
        { 7, 58, 37, 0 },          { 8, 58, 37, 0 },    { 9, 0, 46, 0 },         { 10, 0x10000, 46, 0 },
        { 11, 0x10000, 46, 0 },    { 13, 58, 1, 0 },    { 16, 58, 1, 0 },        { 17, 0, 53, 0 },
        { 18, 0, 27, 70 },         { 19, 0, 48, 0 },    { 20, 0x20005, 27, 29 }, { 22, 0x20005, 15, 29 },
        { 23, 0x2030302, 27, 27 }, { 24, 2, 26, 2008 }, { 26, 2, 15, 2008 },     { 27, 5, 27, 5 },
        { 29, 5, 15, 5 },          { 30, 0, 46, 0 },    { 31, 0, 46, 0 },
    };
    for (const auto& c : cases)
    {
        // The device is shared by all rows, but a new link makes sent[0] this job's own first
        // request.
        EmulatorLink link(device);
        EXPECT_TRUE(RunEditingJobBody(link, lists, c.code, c.argument)) << c.code;
        ASSERT_FALSE(link.sent.empty()) << c.code;
        EXPECT_EQ(link.sent[0].commandId, c.firstCommand) << c.code;
        EXPECT_EQ(link.sent[0].arg2, c.firstArg2) << c.code;
    }
    EmulatorLink idle(device);
    // These codes have no editing job, so the call must return false without sending.
    for (const uint32_t code : { 1u, 2u, 5u, 6u, 32u, 33u, 34u, 35u })
        EXPECT_FALSE(RunEditingJobBody(idle, lists, code, 0)) << code;
    EXPECT_FALSE(RunEditingJobBody(idle, EditingJobLists {}, 21, 0)) << "a job without its list";
    EXPECT_TRUE(idle.sent.empty());
}

TEST(EditingJobTable, JobsSendNothingOnceToldToExit)
{
    emulator::KestrelEmulator device;
    device::FcSwitchList switches;
    device::FcLayoutList layouts;
    BlockList blocks;
    juce::Array<device::BlockStateRecord> states;
    PresetUpdateList updates;
    updates.presets = { 1, 2, 3 };
    updates.target = 58 | (1u << 16);
    updates.commandId = 82;
    const EditingJobLists lists { &switches, &layouts, &blocks, &states, nullptr, &updates, nullptr };
    const struct
    {
        uint32_t code;
        uint32_t argument;
    } cases[] = { { 7, 58 },         { 9, 1 },        { 10, 0xFF0000 },  { 11, 0x30001 },   { 13, 0 },
                  { 19, 0 },         { 20, 0x20005 }, { 24, kAllItems }, { 26, kAllItems }, { 27, kAllItems },
                  { 29, kAllItems }, { 30, 0 },       { 31, 0 } };
    for (const auto& c : cases)
        for (const int allowed : { 0, 6 })
        {
            // With 0 allowed, a job must check for exit before its first request. With 6 it must
            // stop partway, and since the count has to match exactly, each listed job must have at
            // least six requests to send.
            EmulatorLink link(device);
            link.exitAfterCommands = allowed;
            RunEditingJobBody(link, lists, c.code, c.argument);
            EXPECT_EQ(link.sent.size(), static_cast<size_t>(allowed)) << c.code;
        }
}
