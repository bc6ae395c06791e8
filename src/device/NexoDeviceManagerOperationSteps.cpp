#include "device/NexoDeviceManager.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "comm/wire/CommandEncoders.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/CurrentSysExModel.h"
#include "comm/wire/DeviceNaming.h"
#include "comm/wire/DumpCollectors.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/DumpRequests.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"
#include "device/BlockInsertRule.h"
#include "device/ConnectionListInput.h"
#include "device/DeviceJobResults.h"
#include "comm/wire/FloatWord.h"
#include "device/GridEditOperations.h"
#include "device/OperationTable.h"
#include "device/WorkerJob.h"
#include "effects/EffectTypes.h"
#include <cmath>
#include <cstring>

namespace device
{
void NexoDeviceManager::SendOperationRequest(const juce::MidiMessage& request, juce::uint32 timeoutMs,
                                             int expectedReplies)
{
    m_runner.SubmitForStep(request, timeoutMs, expectedReplies);
}

bool NexoDeviceManager::BuildCommand(juce::uint32 commandId, juce::uint32 arg1, juce::uint32 arg2, juce::uint32 arg3,
                                     juce::MidiMessage& message)
{
    auto& record = m_codec.outgoing;
    record.commandId = commandId;
    record.arg1 = arg1;
    record.arg2 = arg2;
    record.arg3 = arg3;
    record.payloadLength = 0;
    return comm::EncodeCommandMessage(m_codec, message, record);
}

void NexoDeviceManager::SendCommand(juce::uint32 commandId, juce::uint32 arg1, juce::uint32 arg2, juce::uint32 arg3)
{
    juce::MidiMessage message;
    if (BuildCommand(commandId, arg1, arg2, arg3, message))
        SendOperationRequest(message);
}

namespace
{
// The 14-bit command id for the model; models without the command set get 0.
juce::uint32 CommandIdFor(juce::uint8 model, juce::uint32 id)
{
    return model >= 16 && model <= 18 ? id : 0;
}

// Worker job code and whether the step's argument is argument A, for the steps that run a job.
struct WorkerStep
{
    juce::uint32 step;
    juce::uint32 job;
    bool usesArgumentA;
};

const WorkerStep kWorkerSteps[] = {
    { STEP_BLOCK_LIB_READ, JOB_LOAD_LIBRARY, false },
    { STEP_PARAM_INFO_ALL, JOB_READ_DEFINITIONS, false },
    { STEP_PARAM_INFO, JOB_READ_ONE_DEFINITION, true },
    { STEP_PATCH_NAMES, JOB_READ_PRESET_NAMES, false },
    { STEP_PATCH_CLEAR, JOB_CLEAR_PRESET, false },
    { STEP_SCENE_COPY, JOB_COPY_SCENE, true },
    { STEP_SCENE_SWAP, JOB_SWAP_SCENES, true },
    { STEP_PATCH_BATCH_SET, JOB_UPDATE_PRESETS, false },
    { STEP_BYPASS_ALL_SCENES, JOB_SET_BYPASS_ALL_SCENES, true },
    { STEP_BYPASS_ALL, JOB_BYPASS_ALL_BLOCKS, true },
    { STEP_SET_CHANNEL_ALL_SCENES, JOB_SET_CHANNEL_ALL_SCENES, true },
    { STEP_CHANNEL_COPY_TO_ALL, JOB_COPY_CHANNEL_TO_ALL, true },
    { STEP_FC_CLEAR_LAYOUT, JOB_CLEAR_LAYOUTS, true },
    { STEP_FC_CLEAR_SWITCH, JOB_CLEAR_LAYOUT_SWITCH, true },
    { STEP_FC_SWAP_SWITCH, JOB_MOVE_LAYOUT_SWITCH, true },
    { STEP_PP_CLEAR_SWITCH, JOB_CLEAR_PRESET_SWITCHES, true },
    { STEP_UNLINK_GLOBAL_BLOCKS, JOB_UNLINK_GLOBAL_BLOCKS, false },
};
}

void NexoDeviceManager::ExecuteOperationStep(PresetStateMachine& op, juce::uint32 step)
{
    const bool idle = !m_runner.HasPendingRequest();
    switch (step)
    {
        case STEP_BEGIN:
            if (op.m_beginStatus != 0)
                m_runner.PublishStatus(op.m_beginStatus, true);
            return;
        case STEP_COMPLETE:
            if (op.m_endStatus != 0)
                m_runner.PublishStatus(op.m_endStatus, false);
            op.Finish(app::kStateMachineCompleted);
            return;
        case STEP_LOOP_START:
        case STEP_DELETE_ALL: return;
        case STEP_DEVICE_IN_USE: CheckDeviceNotInUse(); return;
        case STEP_LOOP_END:
            if (idle)
                ++op.m_loopCount;
            return;
        case STEP_QUERY_MODEL:
            if (idle)
            {
                juce::MidiMessage probe;
                comm::BuildSysExMessage(probe, comm::FN_PROBE, nullptr, 0, comm::MODEL_ANY);
                SendOperationRequest(probe, 10000);
            }
            return;
        case STEP_QUERY_VERSION:
            if (idle)
                ChooseModelAndQueryVersion(op);
            return;
        case STEP_QUERY_SYS_INFO:
            if (idle)
            {
                juce::MidiMessage info;
                comm::BuildSysExMessage(info, comm::FN_INFO, nullptr, 0, m_codec.model);
                SendOperationRequest(info);
            }
            return;
        case STEP_QUERY_NAME:
            if (idle && Features().SupportsFw1405B())
                SendCommand(CommandIdFor(m_codec.model, 26), 1, 1334, 0);
            return;
        case STEP_QUERY_EDITOR_REFRESH:
        case STEP_CLEAR_EDITOR_REFRESH:
        {
            juce::uint16 effect = 0, parameter = 0;
            if (idle && Features().GetRangeFw2808(effect, parameter))
            {
                if (step == STEP_QUERY_EDITOR_REFRESH)
                    SendCommand(CommandIdFor(m_codec.model, 26), effect, parameter, 0);
                else
                    SendCommand(comm::CommandIds::kTempoAndSettings, effect, parameter, comm::FloatToWord(0.0f));
            }
            return;
        }
        case STEP_EFFECTS_POOL:
            m_effectIds.Clear();
            InitCapabilities();
            return;
        case STEP_SET_TEMPO:
            if (idle)
                SendCommand(comm::CommandIds::kTempoAndSettings, 2, 32, comm::FloatToWord(op.m_tempo));
            return;
        case STEP_DELETE_REPEAT:
            if (idle && !op.m_deleteCells.isEmpty())
            {
                op.m_deleteCells.remove(0);
                if (!op.m_deleteCells.isEmpty())
                    op.m_cell = op.m_deleteCells.getFirst();
            }
            return;
        case STEP_INSERT_REPEAT:
            if (idle && !op.m_insertEntries.isEmpty())
            {
                op.m_insertEntries.remove(0);
                if (!op.m_insertEntries.isEmpty())
                {
                    op.m_cell = op.m_insertEntries.getFirst() & 0xFFFF;
                    op.m_effectId = op.m_insertEntries.getFirst() >> 16;
                }
            }
            return;
        case STEP_EFFECT_INSERT:
            if (!idle)
                return;
            if (m_insertAccepted)
            {
                juce::MidiMessage message;
                comm::EncodeInsertBlockCmd2(m_codec, message, op.m_effectId);
                SendOperationRequest(message);
                return;
            }
            m_effectIds.Refuse((juce::uint16) op.m_effectId, m_insertStatus);
            return;
        case STEP_PRESET_IMPORT: RunPresetPasteStep(op); return;
        case STEP_CAB_IMPORT:
        case STEP_DOWNLOAD: RunTransferStep(op); return;
        case STEP_TRANSFER_CHECK: CheckTransferOutcome(op); return;
        case STEP_SET_CHANNEL:
            if (idle && !op.m_channelChanges.isEmpty())
            {
                const auto entry = op.m_channelChanges.getFirst();
                op.m_channelChanges.remove(0);
                juce::MidiMessage message;
                comm::EncodeSetChannelCmd(m_codec, message, (juce::uint32)(entry & 0xFFFFFFFF),
                                          (juce::uint32)(entry >> 32));
                SendOperationRequest(message);
            }
            return;
        case STEP_BUNDLE_IMPORT: RunBundleStep(op); return;
        case STEP_BUNDLE_EXPORT: RunBundleStep(op); return;
        default: break;
    }

    if (!idle)
        return;
    juce::MidiMessage message;
    switch (step)
    {
        case STEP_PATCH_SAVE:
            comm::EncodeSavePresetCmd(m_codec, message, op.m_argumentB);
            SendOperationRequest(message, 10000);
            return;
        case STEP_PATCH_CHANGE: comm::EncodeChangePresetCmd(m_codec, message, op.m_argumentB); break;
        case STEP_PATCH_NAME: comm::EncodeSetPresetNameCmd(m_codec, message, op.m_text); break;
        case STEP_SCENE_CHANGE: comm::EncodeChangeSceneCmd(m_codec, message, op.m_argumentB); break;
        case STEP_SCENE_NAME: comm::EncodeSetSceneNameCmd(m_codec, message, op.m_argumentB, op.m_text); break;
        case STEP_GRID_POSITION: comm::EncodeGridEditCmd(m_codec, message, op.m_cell); break;
        case STEP_EFFECT_DELETE: comm::EncodeDeleteBlockCmd(m_codec, message); break;
        case STEP_EFFECT_AVAIL:
            m_insertAccepted = false;
            m_insertStatus = 2;
            comm::EncodeInsertBlockCmd(m_codec, message, (juce::uint32) effects::EffectIdToBlockType(op.m_effectId));
            break;
        case STEP_BYPASS:
            if (op.m_argumentB > 1)
                comm::EncodeBypassQueryCmd(m_codec, message, op.m_effectId);
            else
                comm::EncodeBypassCmd(m_codec, message, op.m_effectId, op.m_argumentB);
            break;
        case STEP_CHANNEL_COPY:
            comm::EncodeCopyChannelCmd(m_codec, message, op.m_copySource, (juce::uint8) op.m_copyArg1,
                                       (juce::uint8) op.m_copyArg2);
            break;
        case STEP_EFFECT_RESET: comm::EncodeResetBlockCmd(m_codec, message, op.m_effectId); break;
        case STEP_EFFECT_MOVE: comm::EncodeMoveBlockCmd(m_codec, message, op.m_argumentB); break;
        case STEP_EFFECT_SWAP:
        {
            const auto first = op.m_deleteCells.isEmpty() ? 0u : op.m_deleteCells[0] & 0xFF;
            const auto second = op.m_deleteCells.size() < 2 ? 0u : op.m_deleteCells[1] & 0xFF;
            comm::EncodeSwapBlocksCmd(m_codec, message, op.m_effectId, (juce::uint8) first, (juce::uint8) second,
                                      (juce::uint8) op.m_swapFlag);
            break;
        }
        case STEP_PATCH_DUMP:
        case STEP_CAB_DUMP:
        {
            auto dump = step == STEP_PATCH_DUMP ? comm::RequestPresetDump(op.m_location, op.m_location2, 0)
                                                : comm::RequestCabDump(op.m_argumentB);
            SendOperationRequest(dump.request, 3000, dump.expectedReplies.value_or(1));
            return;
        }
        case STEP_GET_USER_CABS:
        case STEP_GET_SCRATCH_CABS:
            RunWorkerStep(op, JOB_READ_CAB_NAMES,
                          step == STEP_GET_SCRATCH_CABS ? kCabJobScratchpadOnly : op.m_argumentA,
                          [this] { TakeScratchpadCabNames(); });
            return;
        case STEP_NAM_MODELS:
            if (Features().IsNamSupported())
                RunWorkerStep(op, JOB_READ_NAM_NAMES, op.m_argumentA, [this] {
                    if (JobWorker() != nullptr)
                        m_nam.Take(JobResults());
                });
            else
                m_nam.Clear();
            return;
        case STEP_PATCH_REVERT: RunWorkerStep(op, JOB_REVERT_PRESET, m_presetState.PresetNumber()); return;
        case STEP_BLOCK_CONNECT:
            RunWorkerStep(op, JOB_CONNECT_BLOCKS, 0, {}, [&op](DeviceJobInputs& inputs) {
                if (auto* connections = dynamic_cast<ConnectionListInput*>(&inputs))
                    connections->SetConnectionList(UnpackCableEdits(op.m_sendData));
            });
            return;
        default:
            if (RunClipboardStep(op, step))
                return;
            for (const auto& worker : kWorkerSteps)
                if (worker.step == step)
                    RunWorkerStep(op, worker.job, worker.usesArgumentA ? op.m_argumentA : 0, {},
                                  step == STEP_PATCH_BATCH_SET ? GiveBatchSetInputs() : nullptr);
            return;
    }
    SendOperationRequest(message);
}

// With one candidate model, takes the cross-process lock of the device on the engine's ports; when another
// application holds it the user is told, the status word says so and identification goes on.
void NexoDeviceManager::CheckDeviceNotInUse()
{
    if (m_identity.TakeDeviceLock(m_links.engine, m_links.deviceLock))
        return;
    m_runner.PublishStatus(app::kStatusDeviceInUse, false);
    m_prompts.ShowMessage(app::UiPrompts::Icon::Info, "Corvane", comm::kDeviceInUseMessage);
}

void NexoDeviceManager::ChooseModelAndQueryVersion(PresetStateMachine& op)
{
    const bool afterFailure = op.m_retryCount != 0;
    op.m_retryCount = 0;
    if (!m_identity.ChooseModel(afterFailure))
    {
        op.Finish(app::kStateMachineFailed);
        return;
    }
    const auto model = m_identity.model;
    m_codec.model = model;
    comm::SetCurrentSysExModel(model);
    juce::String name;
    if (comm::LookUpDeviceModelName(model, name))
        op.m_waitMessage = name;
    juce::MidiMessage query;
    comm::BuildSysExMessage(query, comm::FN_FIRMWARE_VERSION, nullptr, 0, model);
    SendOperationRequest(query);
}

bool NexoDeviceManager::IsSenderBusy() const
{
    const auto* sender = Sender();
    return sender != nullptr && sender->IsBusy();
}

void NexoDeviceManager::RunTransferStep(PresetStateMachine& op)
{
    auto* sender = Sender();
    if (sender == nullptr)
        return;
    op.m_busy = IsSenderBusy();
    if (op.m_busy || op.m_sendData.isEmpty())
        return;
    sender->ResetState();
    sender->QueueBytes(op.m_sendData.getData(), op.m_sendData.getSize(), m_codec.model);
    sender->StartSending(1);
    op.m_transferQueued = true;
}

// The transfer has ended when the sender is neither running nor busy; a refusal, a closed output or a
// failed message fails the operation instead of reporting success. Without a transfer of its own the
// operation ends at once, whatever an earlier transfer left in the sender.
bool NexoDeviceManager::CheckTransferOutcome(PresetStateMachine& op)
{
    auto* sender = Sender();
    op.m_busy = false;
    if (sender == nullptr || !op.m_transferQueued)
        return true;
    if (IsSenderBusy())
    {
        op.m_busy = true;
        return false;
    }
    const auto state = sender->GetState();
    if (state == comm::SysExMultiMsgTimer::Refused || state == comm::SysExMultiMsgTimer::OutputClosed
        || state == comm::SysExMultiMsgTimer::TransactionFailed || state == comm::SysExMultiMsgTimer::Stopped)
    {
        op.Finish(app::kStateMachineFailed);
        return false;
    }
    return true;
}

// Starts the job on a new worker (handing it its data first), holds the operation while it runs, then
// takes its results (only when it finished its work) and lets the operation advance; a job that failed
// fails the operation.
void NexoDeviceManager::RunWorkerStep(PresetStateMachine& op, juce::uint32 jobCode, juce::uint32 argument,
                                      const std::function<void()>& takeResults,
                                      const std::function<void(DeviceJobInputs&)>& giveData)
{
    if (m_jobWorker == nullptr)
    {
        if (op.m_busy)
        {
            op.m_busy = false;
            return;
        }
        m_jobWorker = CreateDeviceThread({});
        if (m_jobWorker == nullptr)
            return;
        if (giveData)
            if (auto* inputs = dynamic_cast<DeviceJobInputs*>(m_jobWorker.get()))
                giveData(*inputs);
        m_jobWorker->StartJob(jobCode, argument);
    }
    if (m_jobWorker->IsRunning())
    {
        op.m_waitMessage = m_jobWorker->GetProgressText();
        op.m_busy = true;
        return;
    }
    OnWorkerEnded(*m_jobWorker);
    const bool succeeded = m_jobWorker->Succeeded();
    if (succeeded && takeResults)
        takeResults();
    op.m_busy = false;
    m_jobWorker.reset();
    if (!succeeded)
        op.Finish(app::kStateMachineFailed);
}

std::unique_ptr<DeviceJobWorker> NexoDeviceManager::CreateDeviceThread(const juce::String&)
{
    return nullptr;
}

WorkerStop NexoDeviceManager::StopJobWorker(int timeoutMs)
{
    if (m_jobWorker == nullptr)
        return WorkerStop::NoWorker;
    if (!m_jobWorker->Stop(timeoutMs))
        return WorkerStop::StillRunning; // a running thread is never deleted
    m_jobWorker.reset();
    return WorkerStop::Stopped;
}
}
