#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "device/DeviceOperation.h"
#include "device/StepRequests.h"
#include "device/WorkerJob.h"
#include <gtest/gtest.h>

namespace
{
using namespace device;
namespace ids = comm::CommandIds;

TEST(StepRequests, PlainStepsSendTheirCommand)
{
    struct Case
    {
        juce::uint32 step;
        juce::uint32 argumentB;
        int commandId;
        juce::uint32 timeoutMs;
    };
    const Case cases[] = {
        { STEP_PATCH_SAVE, 7, (int) ids::kSavePreset, 10000 }, // a save may take long
        { STEP_PATCH_CHANGE, 7, (int) ids::kChangePreset, 3000 },
        { STEP_PATCH_NAME, 0, (int) ids::kSetPresetName, 3000 },
        { STEP_SCENE_CHANGE, 2, (int) ids::kChangeScene, 3000 },
        { STEP_SCENE_NAME, 2, (int) ids::kSetSceneName, 3000 },
        { STEP_GRID_POSITION, 0, (int) ids::kSelectCell, 3000 },
        { STEP_EFFECT_DELETE, 0, (int) ids::kDeleteBlock, 3000 },
        { STEP_EFFECT_AVAIL, 0, (int) ids::kInsertBlock, 3000 },
        { STEP_BYPASS, 1, (int) ids::kSetBypass, 3000 },
        { STEP_BYPASS, 2, 20, 3000 }, // above 1: the bypass is asked for
        { STEP_CHANNEL_COPY, 0, 78, 3000 },
        { STEP_EFFECT_RESET, 0, (int) ids::kResetBlock, 3000 },
        { STEP_EFFECT_MOVE, 3, 54, 3000 },
        { STEP_EFFECT_SWAP, 0, 122, 3000 },
    };
    for (const auto& c : cases)
    {
        PresetStateMachine op;
        op.m_argumentB = c.argumentB;
        op.m_effectId = 58;
        op.m_text = "Name";
        comm::SysExCodec codec;
        codec.model = 16;
        const auto request = PlainStepRequest(c.step, op, codec);
        ASSERT_TRUE(request.has_value()) << c.step;
        EXPECT_EQ(comm::CommandIdOf(request->message), c.commandId) << c.step;
        EXPECT_EQ(request->timeoutMs, c.timeoutMs) << c.step;
        EXPECT_EQ(request->expectedReplies, 1) << c.step;
    }
}

TEST(StepRequests, OtherStepsHaveNoPlainRequest)
{
    const juce::uint32 steps[] = { STEP_BEGIN, STEP_SET_CHANNEL, STEP_PATCH_NAMES, STEP_BLOCK_CONNECT, STEP_DOWNLOAD };
    for (const auto step : steps)
    {
        comm::SysExCodec codec;
        codec.model = 16;
        EXPECT_FALSE(PlainStepRequest(step, PresetStateMachine {}, codec).has_value()) << step;
    }
}

TEST(StepRequests, WorkerStepsRunTheirJob)
{
    struct Case
    {
        juce::uint32 step;
        std::optional<juce::uint32> job;
        bool usesArgumentA;
    };
    const Case cases[] = {
        { STEP_PARAM_INFO_ALL, JOB_READ_DEFINITIONS, false },
        { STEP_PARAM_INFO, JOB_READ_ONE_DEFINITION, true },
        { STEP_SCENE_SWAP, JOB_SWAP_SCENES, true },
        { STEP_PATCH_BATCH_SET, JOB_UPDATE_PRESETS, false },
        { STEP_UNLINK_GLOBAL_BLOCKS, JOB_UNLINK_GLOBAL_BLOCKS, false },
        { STEP_PATCH_CHANGE, std::nullopt, false }, // a plain request, no job
        { STEP_BLOCK_CONNECT, std::nullopt, false }, // a job with data handed over: run by the model itself
    };
    for (const auto& c : cases)
    {
        const auto job = WorkerJobOfStep(c.step);
        ASSERT_EQ(job.has_value(), c.job.has_value()) << c.step;
        if (!job)
            continue;
        EXPECT_EQ(job->job, *c.job) << c.step;
        EXPECT_EQ(job->usesArgumentA, c.usesArgumentA) << c.step;
    }
}
}
