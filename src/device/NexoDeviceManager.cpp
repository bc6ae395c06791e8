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
#include "device/DeviceJobResults.h"
#include "device/FloatBits.h"
#include "device/OperationTable.h"
#include "device/WorkerJob.h"
#include <cmath>
#include <cstring>

namespace device
{
using comm::SysExTransaction;

NexoDeviceManager::NexoDeviceManager(const DeviceManagerLinks& links)
    : m_links(links),
      m_clock(links.clock != nullptr ? *links.clock : app::Clock::System()),
      m_prompts(links.prompts != nullptr ? *links.prompts : app::UiPrompts::System())
{
    m_codec.model = comm::MODEL_KESTREL;
    for (int number = 0; number < kOperationCount; ++number)
    {
        m_operations[(size_t) number] = std::make_unique<PresetStateMachine>(m_clock);
        InitOperation(*m_operations[(size_t) number], number);
    }
}

NexoDeviceManager::~NexoDeviceManager()
{
    StopPollingWorker(4000);
    if (m_jobWorker != nullptr)
        m_jobWorker->Stop(4000);
    for (const auto& transaction : m_requestQueue)
        ReleaseTransaction(transaction);
    m_requestQueue.clear();
    if (m_pending != nullptr)
        ReleaseTransaction(m_pending);
    m_pending = nullptr;
}

// Withdraws a request the engine still holds: removed while the engine is stopped, else cancelled.
void NexoDeviceManager::ReleaseTransaction(const comm::TransactionPtr& transaction)
{
    if (transaction == nullptr || transaction->GetState() != SysExTransaction::Pending || m_links.engine == nullptr)
        return;
    if (!m_links.engine->RemoveTransaction(transaction.get()))
        m_links.engine->AbandonTransaction(transaction.get());
}

// ---------------------------------------------------------------- pipeline

void NexoDeviceManager::ChangeSuspendCount(int delta)
{
    if (m_links.settings == nullptr)
        return;
    m_links.settings->SetRefreshSuspendCount(juce::jmax(0, m_links.settings->GetRefreshSuspendCount() + delta));
}

void NexoDeviceManager::StartOperation(PresetStateMachine* op)
{
    JUCE_ASSERT_MESSAGE_THREAD
    jassert(op != nullptr);
    if (op == nullptr)
        return;
    if (op->m_counted)
        ChangeSuspendCount(1);
    op->Reset();
    op->m_active = true;
    op->m_startTimeMs = op->NowMs();
    op->m_result = app::kStateMachineRunning;
    m_activeOperations.add(op);
}

SysExTransaction* NexoDeviceManager::SendRequest(const juce::MidiMessage& request, juce::uint32 flags,
                                                 juce::uint32 timeoutMs, int expectedReplies)
{
    return Submit(request, flags, timeoutMs, expectedReplies).get();
}

comm::TransactionPtr NexoDeviceManager::Submit(const juce::MidiMessage& request, juce::uint32 flags,
                                               juce::uint32 timeoutMs, int expectedReplies)
{
    if (m_links.engine == nullptr)
        return nullptr;
    auto transaction = std::make_shared<SysExTransaction>(timeoutMs);
    transaction->request = request;
    transaction->SetOwnerFlags(flags);
    transaction->SetExpectedReplies(expectedReplies);
    m_requestQueue.push_back(transaction);
    m_links.engine->SubmitTransaction(transaction);
    return transaction;
}

bool NexoDeviceManager::IsEngineConnected() const
{
    return m_links.engine != nullptr && m_links.engine->IsConnected();
}

comm::SysExMultiMsgTimer* NexoDeviceManager::Sender() const
{
    return m_links.engine != nullptr ? &m_links.engine->GetMultiMsgSender() : nullptr;
}

void NexoDeviceManager::PublishStatus(juce::uint32 code, bool running)
{
    const juce::ScopedLock lock(m_statusLock);
    m_statusWord = code;
    m_statusChanged = true;
    m_statusNew = true;
    m_operationRunning = running;
}

juce::uint32 NexoDeviceManager::GetOperationStatus(juce::uint8* statusNew, juce::uint8* running) const
{
    const juce::ScopedLock lock(m_statusLock);
    if (statusNew != nullptr)
        *statusNew = m_statusNew ? 1 : 0;
    if (running != nullptr)
        *running = m_operationRunning ? 1 : 0;
    return m_statusWord;
}

void NexoDeviceManager::RunOperationStep(PresetStateMachine* op)
{
    JUCE_ASSERT_MESSAGE_THREAD
    jassert(op != nullptr);
    if (op == nullptr || !op->m_active)
        return;
    ShowWaitWhileRunning(*op);
    RunCurrentStep(op);
    if (!op->m_active)
        EndWait(*op);
}

void NexoDeviceManager::ShowWaitWhileRunning(const PresetStateMachine& op)
{
    if (m_waitView == nullptr)
        return;
    if (op.m_showWaitMessage && (juce::uint32) (op.NowMs() - op.m_startTimeMs) > op.m_waitMessageDelayMs)
    {
        const auto* sender = Sender();
        m_waitView->ShowWait(op.m_fullProgress || sender == nullptr ? 1.0 : sender->GetProgress(), op.m_waitMessage);
    }
    if (op.m_showWaitCursor)
        m_waitView->SetWaitCursor(true);
}

void NexoDeviceManager::EndWait(const PresetStateMachine& op)
{
    if (m_waitView == nullptr)
        return;
    if (op.m_showWaitMessage)
        m_waitView->HideWait();
    if (op.m_showWaitCursor)
        m_waitView->SetWaitCursor(false);
}

void NexoDeviceManager::RunCurrentStep(PresetStateMachine* op)
{
    if (!IsEngineConnected())
    {
        if (m_pending != nullptr)
        {
            if (m_pending->GetState() == SysExTransaction::Pending
                || (m_pending->GetOwnerFlags() & SysExTransaction::Handled) == 0)
                return;
            m_pending = nullptr;
        }
        op->Finish(app::kStateMachineAborted);
        return;
    }

    if (op == m_operations[OP_QUERY_DEVICE_VERSION].get() && m_restart && m_pending == nullptr)
    {
        m_restart = false;
        op->Reset();
        op->m_active = true;
        op->m_startTimeMs = op->NowMs();
        op->m_result = app::kStateMachineRunning;
        ResetDeviceState();
    }

    const auto step = op->CurrentStepId();
    ExecuteStep(*op, step);
    if (op->m_active)
        HandlePendingOutcome(*op, step);
}

void NexoDeviceManager::HandlePendingOutcome(PresetStateMachine& op, juce::uint32 step)
{
    if (m_pending == nullptr)
    {
        if (step != STEP_COMPLETE)
            op.Advance();
        return;
    }
    const auto state = m_pending->GetState();
    if (state == SysExTransaction::Pending || (m_pending->GetOwnerFlags() & SysExTransaction::Handled) == 0)
        return;
    m_pending = nullptr;
    if (state == SysExTransaction::Failed)
    {
        if (++op.m_retryCount < kMaxAttempts)
            return;
        if (op.IsCurrentStepRequired())
            op.Finish(app::kStateMachineFailed);
        else
            op.Advance();
        return;
    }
    if (step == STEP_QUERY_VERSION && state == SysExTransaction::Complete && !m_versionKnown)
    {
        op.Finish(app::kStateMachineFailed);
        return;
    }
    op.Advance();
}

void NexoDeviceManager::SendOperationRequest(const juce::MidiMessage& request, juce::uint32 timeoutMs,
                                             int expectedReplies)
{
    m_pending = Submit(request, 0, timeoutMs, expectedReplies);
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
    { STEP_BLOCK_CONNECT, JOB_CONNECT_BLOCKS, false },
    { STEP_CHANNEL_COPY_TO_ALL, JOB_COPY_CHANNEL_TO_ALL, true },
    { STEP_FC_CLEAR_LAYOUT, JOB_CLEAR_LAYOUTS, true },
    { STEP_FC_CLEAR_SWITCH, JOB_CLEAR_LAYOUT_SWITCH, true },
    { STEP_FC_SWAP_SWITCH, JOB_MOVE_LAYOUT_SWITCH, true },
    { STEP_PP_CLEAR_SWITCH, JOB_CLEAR_PRESET_SWITCHES, true },
    { STEP_UNLINK_GLOBAL_BLOCKS, JOB_UNLINK_GLOBAL_BLOCKS, false },
};
}

void NexoDeviceManager::ExecuteStep(PresetStateMachine& op, juce::uint32 step)
{
    const bool idle = m_pending == nullptr;
    switch (step)
    {
    case STEP_BEGIN:
        if (op.m_beginStatus != 0)
            PublishStatus(op.m_beginStatus, true);
        return;
    case STEP_COMPLETE:
        if (op.m_endStatus != 0)
            PublishStatus(op.m_endStatus, false);
        op.Finish(app::kStateMachineCompleted);
        return;
    case STEP_LOOP_START:
    case STEP_DELETE_ALL:
        return;
    case STEP_DEVICE_IN_USE:
        CheckDeviceNotInUse();
        return;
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
        if (idle && SupportsFw1405B())
            SendCommand(CommandIdFor(m_codec.model, 26), 1, 1334, 0);
        return;
    case STEP_QUERY_EDITOR_REFRESH:
    case STEP_CLEAR_EDITOR_REFRESH:
    {
        juce::uint16 effect = 0, parameter = 0;
        if (idle && GetRangeFw2808(effect, parameter))
        {
            if (step == STEP_QUERY_EDITOR_REFRESH)
                SendCommand(CommandIdFor(m_codec.model, 26), effect, parameter, 0);
            else
                SendCommand(comm::CommandIds::kTempoAndSettings, effect, parameter, FloatBits(0.0f));
        }
        return;
    }
    case STEP_EFFECTS_POOL:
        m_effectIdFlags.fill(0);
        InitCapabilities();
        return;
    case STEP_SET_TEMPO:
        if (idle)
            SendCommand(comm::CommandIds::kTempoAndSettings, 2, 32, FloatBits(op.m_tempo));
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
        if (m_firstRefusal == 0)
            m_firstRefusal = m_insertStatus;
        m_refusedEffectIds.addIfNotAlreadyThere((juce::uint16) op.m_effectId);
        return;
    case STEP_PRESET_IMPORT:
        RunPresetPasteStep(op);
        return;
    case STEP_CAB_IMPORT:
    case STEP_DOWNLOAD:
        RunTransferStep(op);
        return;
    case STEP_TRANSFER_CHECK:
        CheckTransferOutcome(op);
        return;
    case STEP_SET_CHANNEL:
        if (idle && !op.m_channelChanges.isEmpty())
        {
            const auto entry = op.m_channelChanges.getFirst();
            op.m_channelChanges.remove(0);
            juce::MidiMessage message;
            comm::EncodeSetChannelCmd(m_codec, message, (juce::uint32) (entry & 0xFFFFFFFF), (juce::uint32) (entry >> 32));
            SendOperationRequest(message);
        }
        return;
    default:
        break;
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
        comm::EncodeInsertBlockCmd(m_codec, message, op.m_effectId);
        break;
    case STEP_BYPASS:
        if (op.m_argumentB > 1)
            comm::EncodeBypassQueryCmd(m_codec, message, op.m_effectId);
        else
            comm::EncodeBypassCmd(m_codec, message, op.m_effectId, op.m_argumentB);
        break;
    case STEP_CHANNEL_COPY:
        comm::EncodeCopyChannelCmd(m_codec, message, op.m_copySource, (juce::uint8) op.m_copyArg1, (juce::uint8) op.m_copyArg2);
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
        RunWorkerStep(op, JOB_READ_CAB_NAMES, step == STEP_GET_SCRATCH_CABS ? kCabJobScratchpadOnly : op.m_argumentA,
                      [this] { TakeScratchpadCabNames(); });
        return;
    case STEP_NAM_MODELS:
        if (IsNamSupported())
            RunWorkerStep(op, JOB_READ_NAM_NAMES, op.m_argumentA, [this] { TakeNamModels(); });
        else
            ClearNamModels();
        return;
    case STEP_PATCH_REVERT: RunWorkerStep(op, JOB_REVERT_PRESET, m_presetState.PresetNumber()); return;
    default:
        if (RunClipboardStep(op, step))
            return;
        for (const auto& worker : kWorkerSteps)
            if (worker.step == step)
                RunWorkerStep(op, worker.job, worker.usesArgumentA ? op.m_argumentA : 0);
        return;
    }
    SendOperationRequest(message);
}

// With one candidate model, takes the cross-process lock of the device on the engine's ports; when another
// application holds it the status word says so and identification goes on.
void NexoDeviceManager::CheckDeviceNotInUse()
{
    if (m_candidates.size() != 1 || m_links.deviceLock == nullptr || m_links.engine == nullptr)
        return;
    juce::String input, output;
    m_links.engine->GetInputPortName(true, input);
    m_links.engine->GetOutputPortName(true, output);
    if (!comm::CheckDeviceInUse(*m_links.deviceLock, m_candidates[0], input, output, false))
        PublishStatus(kStatusDeviceInUse, false);
}

void NexoDeviceManager::ChooseModelAndQueryVersion(PresetStateMachine& op)
{
    if (op.m_retryCount != 0)
    {
        op.m_retryCount = 0;
        if (++m_candidateRetries >= kMaxAttempts)
        {
            ++m_candidateIndex;
            m_candidateRetries = 0;
        }
    }
    juce::uint8 model = 0;
    if (m_probeAnswered && m_candidateIndex == 0)
        model = m_probedModel;
    else if (m_candidateIndex < m_candidates.size())
        model = m_candidates[m_candidateIndex];
    else
    {
        op.Finish(app::kStateMachineFailed);
        return;
    }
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

// ---------------------------------------------------------------- completed requests

void NexoDeviceManager::ProcessCompletedRequest()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (m_requestQueue.empty() || m_requestQueue.front() == nullptr)
        return;
    const auto frontHolder = m_requestQueue.front();
    auto* front = frontHolder.get();
    const auto state = front->GetState();
    if (state == SysExTransaction::Pending)
        return;
    if (state == SysExTransaction::Complete)
    {
        switch (front->GetRequestFunction())
        {
        case comm::FN_PROBE: OnProbeReply(front); break;
        case comm::FN_COMMAND: ParseReply(front); break;
        case comm::FN_FIRMWARE_VERSION: OnFirmwareVersionReply(front); break;
        case comm::FN_INFO: ParseDeviceInfoReply(front); break;
        case comm::FN_PRESET_REQUEST: OnDumpReply(front, m_lastPresetImage); break;
        case comm::FN_CAB_REQUEST: OnDumpReply(front, m_lastCabImage); break;
        default: break;
        }
    }
    else if (state == SysExTransaction::Failed)
    {
        DBG(juce::String::formatted("DeviceManager: Message timed out for opCode: 0x%X. Recvd %d, expected %d.",
                                    front->GetRequestFunction(), front->GetReplyCount(), front->GetExpectedReplies()));
    }
    m_requestQueue.pop_front();
    front->AddOwnerFlags(SysExTransaction::Handled);
}

void NexoDeviceManager::OnProbeReply(SysExTransaction* transaction)
{
    juce::MidiMessage reply;
    if (!transaction->GetReply(0, reply))
        return;
    comm::StatusReply status;
    if (comm::ParseStatusReply(reply, status) && status.result == 0)
    {
        m_probedModel = reply.getRawData()[4];
        m_probeAnswered = true;
    }
}

// A dump that is complete and consistent replaces the image; anything else leaves it as it was.
void NexoDeviceManager::OnDumpReply(SysExTransaction* transaction, juce::MemoryBlock& image)
{
    comm::CompletedDump dump;
    dump.request = transaction->request;
    dump.expectedReplies = transaction->GetExpectedReplies();
    for (int i = 0; i < transaction->GetReplyCount(); ++i)
    {
        juce::MidiMessage reply;
        if (transaction->GetReply(i, reply))
            dump.replies.push_back(reply);
    }
    const bool preset = transaction->GetRequestFunction() == comm::FN_PRESET_REQUEST;
    comm::PresetDumpImage presetImage;
    comm::CabDumpImage cabImage;
    if (preset ? !comm::ParsePresetDump(dump, presetImage) : !comm::ParseCabDump(dump, cabImage))
        return;
    image.reset();
    transaction->CollectReplies(image);
}

void NexoDeviceManager::OnFirmwareVersionReply(SysExTransaction* transaction)
{
    juce::MidiMessage reply;
    if (transaction->GetReply(0, reply) && comm::ParseFirmwareVersionReply(reply, m_firmware))
        m_versionKnown = true;
}

bool NexoDeviceManager::ParseDeviceInfoReply(SysExTransaction* transaction)
{
    juce::MidiMessage reply;
    if (transaction == nullptr || !transaction->GetReply(0, reply))
        return false;
    comm::DeviceInfoRecord record;
    comm::StatusReply status;
    if (comm::ParseStatusOrInfoReply(reply, record, status))
    {
        m_deviceInfo = record;
        m_identified = true;
        return true;
    }
    m_identified = false;
    m_deviceInfo = {};
    return false;
}

bool NexoDeviceManager::GetEditorRefreshFlag() const
{
    const juce::ScopedLock lock(m_refreshLock);
    return m_editorRefresh;
}

// ---------------------------------------------------------------- heartbeat

void NexoDeviceManager::Pump()
{
    {
        bool announce = false;
        {
            const juce::ScopedLock lock(m_statusLock);
            announce = m_statusChanged;
            m_statusChanged = false;
        }
        if (announce)
            sendSynchronousChangeMessage();
    }
    if (m_heartbeatBusy)
        return;
    m_heartbeatBusy = true;
    TakePolledState();
    bool statusChanged = false;
    {
        const juce::ScopedLock lock(m_statusLock);
        statusChanged = m_statusChanged;
    }
    const bool paused = m_links.engine != nullptr && m_links.engine->IsCommPaused();

    if (IsDeviceOnline())
    {
        if (!m_activeOperations.isEmpty())
        {
            auto* op = m_activeOperations.getFirst();
            const bool leftStart = op->m_stepIndex >= op->m_stepIds.size() || op->CurrentStepId() != STEP_BEGIN;
            if (paused ? leftStart : !statusChanged)
                RunOperationStep(op);
            if (!op->m_active)
                EndOperation(*op, 0);
        }
    }
    else
    {
        WindDownOffline();
    }

    TakePolledState();
    ProcessCompletedRequest();
    m_heartbeatBusy = false;
}

void NexoDeviceManager::EndOperation(PresetStateMachine& op, int listIndex)
{
    if (op.m_counted)
        ChangeSuspendCount(-1);
    m_activeOperations.remove(listIndex);
    OnOperationEnded(op);
    if (&op == m_operations[OP_QUERY_DEVICE_VERSION].get() && m_restart)
    {
        m_restart = false;
        StartOperation(&op);
        ResetDeviceState();
        return;
    }
    if (op.m_result == app::kStateMachineFailed && op.m_reportFailure)
    {
        ShowFailureAlert(op);
        PublishStatus(kStatusOperationEnded, false);
        const juce::ScopedLock lock(m_statusLock);
        m_statusNew = false;
    }
}

void NexoDeviceManager::ShowFailureAlert(const PresetStateMachine& op)
{
    const auto name = op.m_name.isEmpty() ? juce::String("<no user-readable name>") : op.m_name;
    const juce::String text = "Communication time-out:\n\nUnable to complete the following communication request: "
                              + name + " : " + RequestNameOf(op.m_endStep)
                              + "\n\nPlease check the selected ports in the Settings / Preferences dialog and try again.";
    m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", text);
}

void NexoDeviceManager::CancelOperation(PresetStateMachine& op)
{
    op.Finish(app::kStateMachineCancelled);
    m_activeOperations.removeFirstMatchingValue(&op);
    EndWait(op);
    OnOperationEnded(op);
    if (op.m_counted)
        ChangeSuspendCount(-1);
    PublishStatus(kStatusOperationEnded, false);
    const juce::ScopedLock lock(m_statusLock);
    m_statusNew = false;
}

// While offline the running operations are wound down, last first: one at its start step is cancelled;
// one with a worker or a pending request gets one more step so that the worker's or request's end is
// handled; the others are cancelled.
void NexoDeviceManager::WindDownOffline()
{
    bool previousCancelled = false;
    for (int i = m_activeOperations.size() - 1; i >= 0; --i)
    {
        auto* op = m_activeOperations[i];
        if (!op->m_active)
            continue;
        bool cancel = op->m_stepIndex < op->m_stepIds.size() && op->CurrentStepId() == STEP_BEGIN;
        if (!cancel && m_jobWorker != nullptr)
        {
            m_jobWorker->Stop(3000);
            m_jobWorker.reset();
            op->m_busy = false;
            cancel = previousCancelled;
            if (!cancel)
                RunOperationStep(op);
        }
        else if (!cancel)
        {
            cancel = m_pending == nullptr;
            if (!cancel)
                RunOperationStep(op);
        }
        if (cancel && op->m_active)
            CancelOperation(*op);
        previousCancelled = cancel;
    }
}

// ---------------------------------------------------------------- connection and state

void NexoDeviceManager::SetOnline(bool online)
{
    {
        const juce::ScopedLock lock(m_connectionLock);
        if (m_online == online)
            return;
        m_online = online;
    }
    if (!online)
    {
        StopPollingWorker(0);
        m_presetState.Clear();
        return;
    }
    auto& query = GetOperation(OP_QUERY_DEVICE_VERSION);
    if (query.m_active)
    {
        m_restart = true;
        return;
    }
    StartOperation(&query);
    ResetDeviceState();
}

bool NexoDeviceManager::IsDeviceOnline() const
{
    const juce::ScopedLock lock(m_connectionLock);
    return m_online;
}

void NexoDeviceManager::ResetDeviceState()
{
    m_probeAnswered = false;
    m_probedModel = 0;
    m_identified = false;
    m_versionKnown = false;
    m_largerMemory = false;
    m_candidateIndex = 0;
    m_candidateRetries = 0;
    m_deviceInfo = {};
    m_presetState.Invalidate();
    m_initialised = false;
    m_deviceText.clear();
    ClearNamModels();
}

void NexoDeviceManager::StopPollingWorker(int timeoutMs)
{
    if (m_pollingWorker != nullptr)
        m_pollingWorker->Stop(timeoutMs);
}

void NexoDeviceManager::StartInitialization()
{
    auto& init = GetOperation(OP_INITIALIZATION);
    if (init.m_active)
        return;
    StartOperation(&init);
    m_initialised = true;
    if (m_pollingWorker != nullptr && !m_pollingWorker->Stop(4000))
        return; // a worker that has not stopped is never deleted
    auto worker = CreateDeviceThread("PollingThread");
    if (worker != nullptr && !worker->IsRunning())
        worker->StartJob(JOB_POLL_STATE, 0);
    m_pollingWorker = std::move(worker);
}

bool NexoDeviceManager::IsEffectIdAvailable(int effectId) const
{
    return juce::isPositiveAndBelow(effectId, kEffectIdCount) && m_effectIdFlags[(size_t) effectId] != 0;
}

bool NexoDeviceManager::IsPresetValid() const { return m_presetState.IsValid(); }

bool NexoDeviceManager::GetCurrentPreset(PresetStateBlock& block) const { return m_presetState.Get(block); }

void NexoDeviceManager::TakePresetState(const PresetStateBlock& block)
{
    m_presetState.Take(block);
    sendChangeMessage();
}

void NexoDeviceManager::GetGridCells(juce::Array<GridCell>& cells) const { m_presetState.GetGridCells(cells); }

juce::uint32 NexoDeviceManager::GetCurrentScene() const
{
    PresetStateBlock block;
    return m_presetState.Get(block) ? juce::jmin(block.scene, (juce::uint32) (kSceneCount - 1)) : 0;
}

void NexoDeviceManager::GetCellConnections(int index, juce::Array<juce::uint32>& inputs,
                                           juce::Array<juce::uint32>& outputs) const
{
    m_presetState.GetCellConnections(index, inputs, outputs);
}

double NexoDeviceManager::GetDownloadProgress() const
{
    const auto* sender = Sender();
    if (sender == nullptr)
        return 0.0;
    const auto progress = sender->GetProgress();
    return std::isfinite(progress) ? juce::jlimit(0.0, 1.0, progress) : 0.0;
}

// ---------------------------------------------------------------- generic gates

namespace
{
bool Refuse(juce::String& text, const char* message)
{
    text = message;
    return false;
}
}

bool NexoDeviceManager::IsLayoutLinkViewSupported(juce::String& text) const
{
    return Refuse(text, "Layout View Links are not supported by this firmware.");
}
bool NexoDeviceManager::IsSceneManagerSupported(juce::String& text) const
{
    return Refuse(text, "Scene Manager is not supported.");
}
bool NexoDeviceManager::IsSceneSwapSupported(juce::String& text) const
{
    return Refuse(text, "Scene Swap is not supported by this firmware.");
}
bool NexoDeviceManager::IsPerformanceViewSupported(juce::String& text) const
{
    return Refuse(text, "Performance View is not supported by this firmware.");
}
bool NexoDeviceManager::IsPresetBundleSupported(juce::String& text) const
{
    return Refuse(text, "Preset Bundle is not supported by this firmware.");
}
bool NexoDeviceManager::IsSetlistsSupported(juce::String& text) const
{
    return Refuse(text, "Setlists/Songs is not supported by this firmware.");
}

bool NexoDeviceManager::GetRangeFw2808(juce::uint16&, juce::uint16&) const
{
    return false;
}

bool NexoDeviceManager::CanInsertBlock(juce::uint16 effectId, const juce::Array<juce::uint16>& presentIds) const
{
    return CanInsertBlockWith(effectId, presentIds, IsNamSupported());
}

void NexoDeviceManager::InitCapabilities()
{
    static const std::initializer_list<std::pair<int, int>> kRanges = {
        { 0, 59 }, { 62, 63 }, { 66, 67 }, { 70, 75 }, { 78, 79 }, { 82, 83 }, { 86, 87 }, { 90, 91 },
        { 94, 95 }, { 98, 99 }, { 102, 107 }, { 110, 111 }, { 114, 123 }, { 126, 131 }, { 134, 134 },
        { 138, 139 }, { 142, 143 }, { 146, 150 }, { 154, 155 }, { 158, 159 }, { 162, 163 }, { 166, 166 },
        { 170, 170 }, { 174, 174 }, { 178, 179 }, { 182, 183 }, { 186, 187 }, { 190, 192 },
    };
    for (const auto& range : kRanges)
        for (int id = range.first; id <= range.second; ++id)
            m_effectIdFlags[(size_t) id] = 1;
    if (SupportsFw20())
        m_effectIdFlags[202] = m_effectIdFlags[203] = 1;
    if (IsNamSupported())
        m_effectIdFlags[206] = m_effectIdFlags[207] = 1;
}
}
