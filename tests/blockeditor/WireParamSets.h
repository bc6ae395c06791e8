#pragma once
#include "app/Clock.h"
#include "comm/engine/DeviceConversation.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/ports/ScriptedMidiPortBackend.h"
#include "comm/wire/CommandMessage.h"
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <vector>

namespace blockeditortest
{
// A plain device conversation whose engine sends to a port that answers every command at once, as the device does.
// The parameter sets are read where the engine sent them; undo steps read the manual clock, which stands still.
class WireParamSets
{
public:
    explicit WireParamSets(comm::CommEffectModel& effects)
    {
        m_backend->AddInput("Kestrel In");
        m_backend->AddOutput("Kestrel Out");
        m_backend->SetResponder([this](const juce::MidiMessage& sent) {
            comm::CommandRecord request;
            juce::MidiMessage reply;
            if (comm::DecodeCommandMessage(sent, request) && comm::EncodeCommandMessage({}, reply, request))
                m_backend->Deliver(reply);
        });
        m_engine = std::make_unique<comm::MidiProcessing>(m_backend, m_clock);
        EXPECT_TRUE(m_engine->OpenPorts("Kestrel In", "Kestrel Out", true));
        conversation = std::make_unique<comm::DeviceConversation>(
            comm::CommContext { m_engine.get(), &effects, nullptr, nullptr, &m_clock });
    }
    ~WireParamSets()
    {
        conversation.reset();
        m_engine.reset();
    }

    // Every parameter set the engine has sent, in order, once each request has been answered and handed back: a
    // value that waited for its slot has then gone out too.
    std::vector<comm::ParamSetRequest> Sets()
    {
        TakeEveryAnswer();
        std::vector<comm::ParamSetRequest> sets;
        for (const auto& message : m_backend->SentMessages())
        {
            comm::CommandRecord record;
            if (!comm::DecodeCommandMessage(message, record))
                continue;
            float value = 0.0f;
            std::memcpy(&value, &record.arg3, sizeof(value));
            sets.push_back({ static_cast<juce::uint16>(record.arg1), static_cast<juce::uint16>(record.arg2),
                             record.commandId, value });
        }
        return sets;
    }

    std::unique_ptr<comm::DeviceConversation> conversation;

private:
    // Waits (bounded in real time) for the answers to everything the conversation sent and hands them back, until
    // nothing it sends is left waiting.
    void TakeEveryAnswer()
    {
        const auto end = juce::Time::getMillisecondCounter() + 5000;
        while (!conversation->GetPending().empty())
        {
            while (!AllAnswered())
            {
                if (juce::Time::getMillisecondCounter() >= end)
                {
                    ADD_FAILURE() << "the engine left a request unanswered";
                    return;
                }
                m_engine->notify();
                m_engine->WaitForPass(20);
            }
            conversation->PollTransactions();
        }
    }
    bool AllAnswered() const
    {
        for (const auto& transaction : conversation->GetPending())
            if (transaction->GetState() == comm::SysExTransaction::Pending)
                return false;
        return true;
    }

    std::shared_ptr<comm::ScriptedMidiPortBackend> m_backend = std::make_shared<comm::ScriptedMidiPortBackend>();
    app::ManualClock m_clock;
    std::unique_ptr<comm::MidiProcessing> m_engine;
};
}
