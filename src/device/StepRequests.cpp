/*
 * Decides how a step is carried out: as a single message to the device, or as a job for a worker.
 * PlainStepRequest encodes the message from the operation's arguments and WorkerJobOfStep looks up
 * the job; each returns nullopt for a step it does not handle. No step is handled by both, and a
 * step can be unknown to both, so a caller has to check each result.
 */
#include "device/StepRequests.h"
#include "comm/wire/CommandEncoders.h"
#include "comm/wire/DumpRequests.h"
#include "device/DeviceOperation.h"
#include "device/WorkerJob.h"
#include "effects/EffectTypes.h"

namespace device
{
namespace
{
// Ties a step to the job that carries it out.
struct WorkerStep
{
    juce::uint32 step;
    StepJob job;
};

// A step listed here must not also get a case in PlainStepRequest, or it would have two ways to
// run.
const WorkerStep kWorkerSteps[] = {
    { STEP_BLOCK_LIB_READ, { JOB_LOAD_LIBRARY, false } },
    { STEP_PARAM_INFO_ALL, { JOB_READ_DEFINITIONS, false } },
    { STEP_PARAM_INFO, { JOB_READ_ONE_DEFINITION, true } },
    { STEP_PATCH_NAMES, { JOB_READ_PRESET_NAMES, false } },
    { STEP_PATCH_CLEAR, { JOB_CLEAR_PRESET, false } },
    { STEP_SCENE_COPY, { JOB_COPY_SCENE, true } },
    { STEP_SCENE_SWAP, { JOB_SWAP_SCENES, true } },
    { STEP_PATCH_BATCH_SET, { JOB_UPDATE_PRESETS, false } },
    { STEP_BYPASS_ALL_SCENES, { JOB_SET_BYPASS_ALL_SCENES, true } },
    { STEP_BYPASS_ALL, { JOB_BYPASS_ALL_BLOCKS, true } },
    { STEP_SET_CHANNEL_ALL_SCENES, { JOB_SET_CHANNEL_ALL_SCENES, true } },
    { STEP_CHANNEL_COPY_TO_ALL, { JOB_COPY_CHANNEL_TO_ALL, true } },
    { STEP_FC_CLEAR_LAYOUT, { JOB_CLEAR_LAYOUTS, true } },
    { STEP_FC_CLEAR_SWITCH, { JOB_CLEAR_LAYOUT_SWITCH, true } },
    { STEP_FC_SWAP_SWITCH, { JOB_MOVE_LAYOUT_SWITCH, true } },
    { STEP_PP_CLEAR_SWITCH, { JOB_CLEAR_PRESET_SWITCHES, true } },
    { STEP_UNLINK_GLOBAL_BLOCKS, { JOB_UNLINK_GLOBAL_BLOCKS, false } },
};
}

// True for the preset save alone.
bool RefusalEndsOperation(juce::uint32 step)
{
    return step == STEP_PATCH_SAVE;
}

std::optional<StepRequest> PlainStepRequest(juce::uint32 step, const PresetStateMachine& op, comm::SysExCodec& codec)
{
    StepRequest request;
    // Refers into request, so whatever an encoder writes here is returned with it.
    auto& message = request.message;
    switch (step)
    {
        case STEP_PATCH_SAVE:
            comm::EncodeSavePresetCmd(codec, message, op.m_argumentB);
            // Replaces the request's default timeout with ten seconds, for the save only.
            request.timeoutMs = 10000;
            break;
        case STEP_PATCH_CHANGE: comm::EncodeChangePresetCmd(codec, message, op.m_argumentB); break;
        case STEP_PATCH_NAME: comm::EncodeSetPresetNameCmd(codec, message, op.m_text); break;
        case STEP_SCENE_CHANGE: comm::EncodeChangeSceneCmd(codec, message, op.m_argumentB); break;
        case STEP_SCENE_NAME: comm::EncodeSetSceneNameCmd(codec, message, op.m_argumentB, op.m_text); break;
        case STEP_GRID_POSITION: comm::EncodeGridEditCmd(codec, message, op.m_cell); break;
        // Carries no cell or effect id, unlike the grid position step, which passes m_cell.
        case STEP_EFFECT_DELETE: comm::EncodeDeleteBlockCmd(codec, message); break;
        case STEP_EFFECT_AVAIL:
            // The insert command takes a block type, so the effect id is converted first.
            comm::EncodeInsertBlockCmd(codec, message, (juce::uint32) effects::EffectIdToBlockType(op.m_effectId));
            break;
        case STEP_BYPASS:
            // 0 and 1 are sent as the bypass value; 2 or more turns the step into a query that
            // changes nothing.
            if (op.m_argumentB > 1)
                comm::EncodeBypassQueryCmd(codec, message, op.m_effectId);
            else
                comm::EncodeBypassCmd(codec, message, op.m_effectId, op.m_argumentB);
            break;
        case STEP_CHANNEL_COPY:
            // The casts keep the low 8 bits, so both copy arguments must lie within 0 to 255.
            comm::EncodeCopyChannelCmd(codec, message, op.m_copySource, (juce::uint8) op.m_copyArg1,
                                       (juce::uint8) op.m_copyArg2);
            break;
        case STEP_EFFECT_RESET: comm::EncodeResetBlockCmd(codec, message, op.m_effectId); break;
        case STEP_EFFECT_MOVE: comm::EncodeMoveBlockCmd(codec, message, op.m_argumentB); break;
        case STEP_EFFECT_SWAP:
        {
            // The two cells to swap come from the first two entries of m_deleteCells. A missing
            // entry counts as cell 0, and only the low byte is used: 0x0112 becomes 0x12.
            const auto first = op.m_deleteCells.isEmpty() ? 0u : op.m_deleteCells[0] & 0xFF;
            const auto second = op.m_deleteCells.size() < 2 ? 0u : op.m_deleteCells[1] & 0xFF;
            comm::EncodeSwapBlocksCmd(codec, message, op.m_effectId, (juce::uint8) first, (juce::uint8) second,
                                      (juce::uint8) op.m_swapFlag);
            break;
        }
        case STEP_PATCH_DUMP:
        case STEP_CAB_DUMP:
        {
            // A preset dump is addressed by the two location fields, a cab dump by m_argumentB.
            auto dump = step == STEP_PATCH_DUMP ? comm::RequestPresetDump(codec.model, op.m_location, op.m_location2, 0)
                                                : comm::RequestCabDump(codec.model, op.m_argumentB);
            message = dump.request;
            // When the dump request names no reply count, one reply is expected.
            request.expectedReplies = dump.expectedReplies.value_or(1);
            break;
        }
        default: return std::nullopt;
    }
    return request;
}

// Returns a copy of the table's job, or nullopt for a step that needs no worker.
std::optional<StepJob> WorkerJobOfStep(juce::uint32 step)
{
    for (const auto& worker : kWorkerSteps)
        if (worker.step == step)
            return worker.job;
    return std::nullopt;
}
}
