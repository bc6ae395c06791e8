#pragma once
#include "app/Clock.h"
#include "comm/ports/MidiPortBackend.h"
#include "emulator/ArrivalLog.h"
#include "emulator/KestrelEmulator.h"
#include <deque>
#include <functional>

namespace emulator
{
// One emulated device behind a MIDI port pair: messages sent to its output are answered from its own
// thread and delivered to its open, started inputs. It never sends anything unasked.
class VirtualKestrel : private juce::Thread, public std::enable_shared_from_this<VirtualKestrel>
{
    struct CreationKey
    {
        explicit CreationKey() = default;
    };

public:
    // A running device; its open ports keep it alive. The clock times the reply-delay fault, so tests can
    // hold replies without waiting in real time.
    static std::shared_ptr<VirtualKestrel> Create(int number, const EffectCatalogue& catalogue, app::Clock& clock);

    VirtualKestrel(CreationKey, int number, const EffectCatalogue& catalogue, app::Clock& clock);
    ~VirtualKestrel() override;

    KestrelEmulator& Emulator() { return m_emulator; }
    EmulatorFaults& Faults() { return m_emulator.Faults(); }
    // When the SysEx messages sent to the device reached its input, on the device's clock.
    ArrivalLog& Arrivals() { return m_arrivals; }

    juce::String PortName() const { return PortNameOf(m_number); }
    static juce::String PortNameOf(int number);
    static juce::String InputIdentifierOf(int number);
    static juce::String OutputIdentifierOf(int number);
    juce::String InputIdentifier() const { return InputIdentifierOf(m_number); }
    juce::String OutputIdentifier() const { return OutputIdentifierOf(m_number); }

    // A vanished device lists no ports, refuses to open and cuts off the ports already open; when it
    // comes back the ports can be opened anew.
    void SetVanished(bool vanished);
    bool IsVanished() const { return m_vanished.load(); }

    std::unique_ptr<comm::OpenMidiInput> OpenInput(comm::MidiInputSink& sink);
    std::unique_ptr<comm::OpenMidiOutput> OpenOutput();

    // Calls action on the device's thread as each upload begins, before its header is taken in, so that a test
    // can change how the device behaves between one stored upload and the next; an empty action ends the calls.
    void OnUploadStart(std::function<void()> action);
    // Calls action on the device's thread with each request as it is taken in, before it is answered, so that a
    // test can change how the device behaves at a chosen request however fast the sender runs; an empty action
    // ends the calls. Replaces the upload-start action.
    void OnRequest(std::function<void(const juce::MidiMessage&)> action);

    // Requests received but not yet answered.
    int PendingRequests() const;

    static constexpr int kMaxQueuedRequests = 4096;
    static constexpr int kStopTimeoutMs = 4000;

private:
    class Input;
    class Output;

    void Receive(const juce::MidiMessage& message, uint32_t generation);
    void StartInput(Input* input);
    void StopInput(Input* input);
    void run() override;
    // Holds the replies for the reply-delay fault plus extraMs.
    void WaitBeforeReply(int extraMs);
    // The closing-acknowledgement fault's hold for this request; 0 for any other message.
    int ClosingAckDelayMs(const juce::MidiMessage& request);
    void Deliver(const std::vector<Bytes>& replies);
    // Runs the request action.
    void NoteRequest(const juce::MidiMessage& request);

    const int m_number;
    app::Clock& m_clock;
    KestrelEmulator m_emulator;
    ArrivalLog m_arrivals;

    mutable juce::CriticalSection m_queueLock;
    std::deque<juce::MidiMessage> m_queue;
    bool m_takingIn = false; // a request popped from the queue and not yet answered

    juce::CriticalSection m_inputsLock;
    juce::Array<Input*> m_startedInputs;

    juce::CriticalSection m_requestActionLock;
    std::function<void(const juce::MidiMessage&)> m_requestAction;

    std::atomic<bool> m_vanished { false };
    std::atomic<uint32_t> m_generation { 0 };
};
}
