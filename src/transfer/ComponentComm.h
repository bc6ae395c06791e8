#pragma once
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/DumpRecords.h"
#include <deque>
#include <optional>

namespace comm
{
class MidiProcessing;
}

namespace transfer
{
// The transfer window's request queue: sends single requests through the engine, keeps them in sending order
// and, when its owner polls, hands each finished one to a hook chosen by the request's function code. The
// engine shares each transaction until it lets go of it, so none is freed while the engine still holds it.
// Message thread only.
class ComponentComm
{
public:
    static constexpr juce::uint32 kRequestTimeoutMs = 3000;

    // Without an engine nothing is ever sent.
    explicit ComponentComm(comm::MidiProcessing* engine);
    virtual ~ComponentComm();
    ComponentComm(const ComponentComm&) = delete;
    ComponentComm& operator=(const ComponentComm&) = delete;

    // Queues the request; its outcome comes back only through the hooks.
    void SendRequest(const juce::MidiMessage& request);
    // The firmware-version (0x08) and device-information (0x47) queries, framed with the query model.
    void QueryVersion();
    void QueryDeviceInfo();
    // The model byte the window's own queries are framed with: the model chosen in the window, and until one is
    // chosen the engine's (the connected device's). Choosing one leaves the engine's model alone.
    juce::uint8 QueryModel() const;
    void ChooseQueryModel(juce::uint8 model) { m_chosenModel = model; }

    // Hands the finished requests at the front of the queue to the hooks, in sending order; a pending request
    // holds back those behind it. Failed and cancelled requests reach no hook.
    virtual void ProcessReplies();

    size_t GetQueuedCount() const { return m_queue.size(); }

protected:
    virtual void OnVersionReply(const comm::FirmwareVersionInfo&, bool) {}
    virtual void OnDeviceInfoReply(const comm::DeviceInfoRecord&, bool) {}
    virtual void OnOtherReply(comm::SysExTransaction&) {}

    comm::MidiProcessing* m_engine;

private:
    void HandOut(comm::SysExTransaction& transaction);

    std::deque<comm::TransactionPtr> m_queue;
    std::optional<juce::uint8> m_chosenModel;
};
}
