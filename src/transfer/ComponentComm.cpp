/*
 * Sends single SysEx queries through the engine and turns the finished ones into hook calls.
 * SendRequest puts the same transaction into the local queue and into the engine; ProcessReplies
 * later reads its state from the front of that queue, and HandOut parses the reply and picks the
 * hook. The engine never calls the hooks from here, so a reply is delivered only when the owner
 * polls.
 */
#include "transfer/ComponentComm.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"

namespace transfer
{
ComponentComm::ComponentComm(comm::MidiProcessing* engine) : m_engine(engine) {}

ComponentComm::~ComponentComm()
{
    if (m_engine == nullptr || m_queue.empty())
        return;
    // The engine keeps its own reference to what it still holds; it only has to stop working on them.
    const std::vector<comm::TransactionPtr> left(m_queue.begin(), m_queue.end());
    // The copy in left keeps the transactions alive for the engine calls below, after the queue
    // has let go of them.
    m_queue.clear();
    if (m_engine->isThreadRunning())
    {
        m_engine->CancelTransactions(left);
        m_engine->RequestPurge();
    }
    else
    {
        // With no engine thread to carry out a cancel, the pending transactions are taken out
        // directly; finished ones are passed over.
        for (const auto& transaction : left)
            if (transaction->GetState() == comm::SysExTransaction::Pending)
                m_engine->RemoveTransaction(transaction.get());
    }
}

void ComponentComm::SendRequest(const juce::MidiMessage& request)
{
    if (m_engine == nullptr)
        return;
    auto transaction = std::make_shared<comm::SysExTransaction>(kRequestTimeoutMs);
    transaction->request = request;
    transaction->SetOwnerFlags(0);
    // The transaction is queued before it is submitted, so its place in the sending order is fixed
    // before the engine can finish it.
    m_queue.push_back(transaction);
    m_engine->SubmitTransaction(transaction);
}

juce::uint8 ComponentComm::QueryModel() const
{
    // The test is whether a model was chosen, not its value, so a chosen model byte of 0 still
    // wins over the engine's.
    if (m_chosenModel.has_value())
        return *m_chosenModel;
    return m_engine != nullptr ? m_engine->SysExModel() : comm::MidiProcessing::kInitialSysExModel;
}

void ComponentComm::QueryVersion()
{
    if (m_engine == nullptr)
        return;
    juce::MidiMessage message;
    comm::BuildSysExMessage(message, comm::FN_FIRMWARE_VERSION, nullptr, 0, QueryModel());
    SendRequest(message);
}

void ComponentComm::QueryDeviceInfo()
{
    if (m_engine == nullptr)
        return;
    juce::MidiMessage message;
    comm::BuildSysExMessage(message, comm::FN_INFO, nullptr, 0, QueryModel());
    SendRequest(message);
}

void ComponentComm::ProcessReplies()
{
    while (!m_queue.empty())
    {
        const auto front = m_queue.front();
        if (front == nullptr)
        {
            m_queue.pop_front();
            continue;
        }
        const int state = front->GetState();
        if (state == comm::SysExTransaction::Pending)
            return;
        // Popped before the hook runs: a hook that sends a new request or polls again no longer
        // finds this one at the front. The local copy front keeps the transaction alive meanwhile.
        m_queue.pop_front();
        if (state == comm::SysExTransaction::Complete)
            HandOut(*front);
    }
}

void ComponentComm::HandOut(comm::SysExTransaction& transaction)
{
    const auto function = transaction.GetRequestFunction();
    juce::MidiMessage reply;
    const bool hasReply = transaction.GetReply(0, reply);
    if (function == comm::FN_FIRMWARE_VERSION)
    {
        comm::FirmwareVersionInfo version;
        const bool ok = hasReply && comm::ParseFirmwareVersionReply(reply, version);
        // A failed parse may have filled some fields, so the hook gets an empty record together
        // with false.
        if (!ok)
            version = {};
        OnVersionReply(version, ok);
    }
    else if (function == comm::FN_INFO)
    {
        comm::DeviceInfoRecord info;
        comm::StatusReply status;
        const bool ok = hasReply && comm::ParseStatusOrInfoReply(reply, info, status);
        if (!ok)
            info = {};
        OnDeviceInfoReply(info, ok);
    }
    else if (function != 0)
    {
        OnOtherReply(transaction);
    }
}
}
