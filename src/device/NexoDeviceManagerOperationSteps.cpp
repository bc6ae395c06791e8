#include "device/NexoDeviceManager.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "comm/wire/CommandEncoders.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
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
#include "device/StepRequests.h"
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
// A parameter's value with its name, asked the way the device's model asks it.
constexpr comm::CommandIdByModel kValueWithName = comm::SameId(static_cast<uint16_t>(comm::CommandIds::kGetValue));
// The Global block's parameter that holds the device's name.
constexpr juce::uint32 kDeviceNameOfGlobal = 1334;
}

void NexoDeviceManager::AwaitFreshState(PresetStateMachine& op)
{
    auto* source = m_workers.PolledState();
    if (source == nullptr || !IsDeviceOnline())
    {
        op.m_busy = false;
        return;
    }
    if (!op.m_busy)
    {
        source->AskFreshState();
        op.m_busy = true;
        return;
    }
    if (!source->TryIsFreshStatePublished())
        return;
    m_transfer.PresetChanged();
    TakePolledState();
    op.m_busy = false;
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
                SendCommand(kValueWithName.For(m_codec.model), kestrel::kEffectIdGlobal, kDeviceNameOfGlobal, 0);
            return;
        case STEP_QUERY_EDITOR_REFRESH:
        case STEP_CLEAR_EDITOR_REFRESH:
        {
            juce::uint16 effect = 0, parameter = 0;
            if (idle && Features().GetRangeFw2808(effect, parameter))
            {
                if (step == STEP_QUERY_EDITOR_REFRESH)
                    SendCommand(kValueWithName.For(m_codec.model), effect, parameter, 0);
                else
                    SendCommand(comm::CommandIds::kTempoAndSettings, effect, parameter, comm::FloatToWord(0.0f));
            }
            return;
        }
        case STEP_FRESH_STATE: AwaitFreshState(op); return;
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
            if (m_insert.accepted)
            {
                juce::MidiMessage message;
                comm::EncodeInsertBlockCmd2(m_codec, message, op.m_effectId);
                SendOperationRequest(message);
                return;
            }
            m_effectIds.Refuse((juce::uint16) op.m_effectId, m_insert.status);
            return;
        case STEP_PRESET_IMPORT: m_transfers.RunPresetPaste(op, GetModelId()); return;
        case STEP_CAB_IMPORT:
        case STEP_DOWNLOAD: m_transfers.RunTransfer(op, m_codec.model); return;
        case STEP_TRANSFER_CHECK: m_transfers.CheckOutcome(op); return;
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
        case STEP_BUNDLE_IMPORT:
        case STEP_BUNDLE_EXPORT:
            if (!m_workers.RunBundleStep(op, step == STEP_BUNDLE_IMPORT))
                RefuseBundleStep(op);
            return;
        default: break;
    }

    if (!idle)
        return;
    if (step == STEP_EFFECT_AVAIL)
        m_insert = { false, 2 };
    if (const auto request = PlainStepRequest(step, op, m_codec))
    {
        SendOperationRequest(request->message, request->timeoutMs, request->expectedReplies);
        return;
    }
    switch (step)
    {
        case STEP_GET_USER_CABS:
        case STEP_GET_SCRATCH_CABS:
            m_workers.RunJobStep(op, JOB_READ_CAB_NAMES,
                                 step == STEP_GET_SCRATCH_CABS ? kCabJobScratchpadOnly : op.m_argumentA,
                                 [this] { TakeScratchpadCabNames(); });
            return;
        case STEP_NAM_MODELS:
            if (Features().IsNamSupported())
                m_workers.RunJobStep(op, JOB_READ_NAM_NAMES, op.m_argumentA, [this] {
                    if (JobWorker() != nullptr)
                        m_nam.Take(m_workers.JobResults());
                });
            else
                m_nam.Clear();
            return;
        case STEP_PATCH_REVERT: m_workers.RunJobStep(op, JOB_REVERT_PRESET, m_presetState.PresetNumber()); return;
        case STEP_BLOCK_CONNECT:
            m_workers.RunJobStep(op, JOB_CONNECT_BLOCKS, 0, {}, [&op](DeviceJobInputs& inputs) {
                if (auto* connections = dynamic_cast<ConnectionListInput*>(&inputs))
                    connections->SetConnectionList(UnpackCableEdits(op.m_sendData));
            });
            return;
        default: break;
    }
    if (RunClipboardStep(op, step))
        return;
    if (const auto job = WorkerJobOfStep(step))
        m_workers.RunJobStep(op, job->job, job->usesArgumentA ? op.m_argumentA : 0, {},
                             step == STEP_PATCH_BATCH_SET ? GiveBatchSetInputs() : nullptr);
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
    if (m_links.engine != nullptr)
        m_links.engine->SetSysExModel(model);
    juce::String name;
    if (comm::LookUpDeviceModelName(model, name))
        op.m_waitMessage = name;
    juce::MidiMessage query;
    comm::BuildSysExMessage(query, comm::FN_FIRMWARE_VERSION, nullptr, 0, model);
    SendOperationRequest(query);
}

std::unique_ptr<DeviceJobWorker> NexoDeviceManager::CreateDeviceThread(const juce::String&)
{
    return nullptr;
}
}
