#include "device/NexoDeviceManager.h"
#include "device/PresetSaveText.h"
#include "device/FeatureGates.h"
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
#include "device/DeviceJobResults.h"
#include "comm/wire/FloatWord.h"
#include "device/OperationTable.h"
#include "device/WorkerJob.h"
#include <cmath>
#include <cstring>

namespace device
{
using comm::SysExTransaction;

namespace
{
// The settings store's link, when a store is given and no separate hold count.
std::unique_ptr<DeviceSettingsLink> MakeSettingsLink(const DeviceManagerLinks& links)
{
    if (links.configuration == nullptr || links.settings != nullptr)
        return nullptr;
    return std::make_unique<DeviceSettingsLink>(*links.configuration);
}
}

NexoDeviceManager::NexoDeviceManager(const DeviceManagerLinks& links)
    : m_links(links), m_clock(links.clock != nullptr ? *links.clock : app::Clock::System()),
      m_prompts(links.prompts != nullptr ? *links.prompts : app::UiPrompts::Headless()),
      m_settingsLink(MakeSettingsLink(links)),
      m_runner(*this, links.engine, m_settingsLink != nullptr ? m_settingsLink.get() : links.settings, m_prompts,
               m_clock),
      m_workers({ [this](const juce::String& name) { return CreateDeviceThread(name); },
                  [this](DeviceJobWorker& worker) { OnWorkerEnded(worker); },
                  [this] { return CreateBundleWorker(); } }),
      m_transfers(links.engine, m_prompts, links.translator), m_nam(*this, links.effects),
      m_definitions(*this, links.effects, m_settingsLink.get(), links.definitionsCacheFolder, m_prompts)
{
    m_codec.model = m_identity.model;
    if (m_settingsLink != nullptr)
    {
        m_links.settings = m_settingsLink.get();
        if (!m_links.promptWhenEdited)
            m_links.promptWhenEdited = [link = m_settingsLink.get()] { return link->PromptWhenEdited(); };
        FollowSettings();
    }
}

NexoDeviceManager::~NexoDeviceManager()
{
    JoinWorkers();
    m_runner.ReleaseRequests();
    SaveDefinitionsIfChanged();
}

void NexoDeviceManager::StopThreads()
{
    m_workers.StopAll(4000);
}

void NexoDeviceManager::FollowSettings()
{
    if (m_settingsLink == nullptr)
        return;
    m_links.transferIntervalMs = m_settingsLink->TransferIntervalMs();
    m_polling->Set(m_settingsLink->StatePollMs(), m_settingsLink->BlockPollMs());
}

int NexoDeviceManager::PresetDisplayOffset() const
{
    return m_settingsLink != nullptr ? m_settingsLink->PresetDisplayOffset() : 0;
}

void NexoDeviceManager::OperationEnded(const PresetStateMachine& op)
{
    m_definitions.SaveAfter(op, m_runner);
    if (&op == &m_runner.Get(OP_SAVE_PRESET))
        EndPresetSave(op);
    OnOperationEnded(op);
}

void NexoDeviceManager::EndPresetSave(const PresetStateMachine& op)
{
    if (op.m_result == app::kStateMachineCompleted)
    {
        SetListedPresetName(op.m_argumentB, op.m_text);
        return;
    }
    const bool connected = m_links.engine != nullptr && m_links.engine->IsConnected();
    const auto why = op.m_refusalCode != 0 ? SaveStop::Refused
                     : connected           ? SaveStop::NoAnswer
                                           : SaveStop::Disconnected;
    m_prompts.ShowMessage(
        app::UiPrompts::Icon::Warning, "Corvane",
        PresetNotSavedText(static_cast<int>(op.m_argumentB) + PresetDisplayOffset(), why, op.m_refusalCode));
}

// ---------------------------------------------------------------- completed requests

void NexoDeviceManager::ProcessCompletedRequest()
{
    JUCE_ASSERT_MESSAGE_THREAD
    auto* front = m_runner.EndedFront();
    if (front == nullptr)
        return;
    if (front->GetState() == SysExTransaction::Complete)
    {
        switch (front->GetRequestFunction())
        {
            case comm::FN_PROBE: m_identity.TakeProbeReply(*front); break;
            case comm::FN_COMMAND: ParseReply(front); break;
            case comm::FN_FIRMWARE_VERSION: m_identity.TakeFirmwareReply(*front); break;
            case comm::FN_INFO: ParseDeviceInfoReply(front); break;
            case comm::FN_PRESET_REQUEST: OnDumpReply(front, m_lastPresetImage); break;
            case comm::FN_CAB_REQUEST: OnDumpReply(front, m_lastCabImage); break;
            default: break;
        }
    }
    else if (front->GetState() == SysExTransaction::Failed)
    {
        DBG(juce::String::formatted("DeviceManager: Message timed out for opCode: 0x%X. Recvd %d, expected %d.",
                                    front->GetRequestFunction(), front->GetReplyCount(), front->GetExpectedReplies()));
    }
    m_runner.PopFront();
}

// A dump that is complete and consistent replaces the image; anything else leaves it as it was.
void NexoDeviceManager::OnDumpReply(SysExTransaction* transaction, juce::MemoryBlock& image)
{
    jassert(transaction != nullptr);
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

bool NexoDeviceManager::ParseDeviceInfoReply(SysExTransaction* transaction)
{
    return transaction != nullptr && m_identity.TakeDeviceInfoReply(*transaction);
}

// ---------------------------------------------------------------- heartbeat

void NexoDeviceManager::Pump()
{
    if (m_runner.TakeStatusChange())
        sendSynchronousChangeMessage();
    if (m_heartbeatBusy)
        return;
    m_heartbeatBusy = true;
    FollowSettings();
    TakePolledState();
    // A request answered since the last heartbeat is taken before the operation that waits for it looks.
    ProcessCompletedRequest();
    const bool statusChanged = m_runner.IsStatusChanged();
    const bool paused = m_links.engine != nullptr && m_links.engine->IsCommPaused();
    if (IsDeviceOnline())
        m_runner.RunOldest(paused, statusChanged);
    else
        m_runner.WindDownOffline();
    TakePolledState();
    ProcessCompletedRequest();
    m_heartbeatBusy = false;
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
        m_workers.StopPolling(0);
        m_presetState.Clear();
        return;
    }
    auto& query = m_runner.Get(OP_QUERY_DEVICE_VERSION);
    if (query.m_active)
    {
        m_runner.RequestRestart();
        return;
    }
    m_runner.Start(&query);
    ResetDeviceState();
}

bool NexoDeviceManager::IsDeviceOnline() const
{
    const juce::ScopedLock lock(m_connectionLock);
    return m_online;
}

void NexoDeviceManager::ResetDeviceState()
{
    m_identity.Reset();
    m_presetState.Invalidate();
    m_nam.Clear();
}

bool NexoDeviceManager::OnDeviceIdentified()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (!AcceptIdentifiedDevice(m_identity, m_prompts))
        return false;
    StartInitialization();
    if (!m_definitions.Load())
        if (auto* read = StartIdleOperation(OP_QUERY_ALL_PARAM_DEFINITIONS))
            read->m_argumentA = 0xFFFFFFFF;
    return true;
}

void NexoDeviceManager::StartInitialization()
{
    auto& init = m_runner.Get(OP_INITIALIZATION);
    if (init.m_active)
        return;
    m_runner.Start(&init);
    m_workers.StartPolling(m_pollHolds.AreHeld());
}

void NexoDeviceManager::InitCapabilities()
{
    m_effectIds.OfferPool(Features().SupportsFw20(), Features().IsNamSupported());
}
}
