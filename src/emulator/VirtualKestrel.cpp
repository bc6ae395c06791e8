/*
 * Runs an emulated device on its own thread behind port objects. An Output hands SysEx to Receive,
 * which queues it; run takes one request at a time, lets the emulator answer, waits out any set
 * delay and delivers the replies to the started Inputs. Each port remembers the generation it was
 * opened in, and a vanishing device raises that number, which cuts off the older ports for good.
 * The queue, the inputs and the request action each have their own lock.
 */
#include "emulator/VirtualKestrel.h"

namespace emulator
{
class VirtualKestrel::Input final : public comm::OpenMidiInput
{
public:
    Input(std::shared_ptr<VirtualKestrel> device, comm::MidiInputSink& sink, uint32_t generation)
        : m_device(std::move(device)), m_sink(sink), m_generation(generation)
    {
    }
    // The device lists started inputs by raw pointer, so this one must be off the list before it
    // is destroyed.
    ~Input() override { Stop(); }

    void Start() override { m_device->StartInput(this); }
    void Stop() override { m_device->StopInput(this); }

    bool IsCurrent() const { return m_generation == m_device->m_generation.load(); }
    void Deliver(const juce::MidiMessage& message) { m_sink.HandleIncomingMessage(message); }

private:
    // Shared ownership keeps the device, and with it the thread, alive while a port is open.
    std::shared_ptr<VirtualKestrel> m_device;
    comm::MidiInputSink& m_sink;
    const uint32_t m_generation;
};

class VirtualKestrel::Output final : public comm::OpenMidiOutput
{
public:
    Output(std::shared_ptr<VirtualKestrel> device, uint32_t generation)
        : m_device(std::move(device)), m_generation(generation)
    {
    }

    void SendMessageNow(const juce::MidiMessage& message) override { m_device->Receive(message, m_generation); }

private:
    std::shared_ptr<VirtualKestrel> m_device;
    const uint32_t m_generation;
};

std::shared_ptr<VirtualKestrel> VirtualKestrel::Create(int number, const EffectCatalogue& catalogue, app::Clock& clock)
{
    auto device = std::make_shared<VirtualKestrel>(CreationKey {}, number, catalogue, clock);
    // Started only once the object is fully built, since run uses its members at once.
    device->startThread();
    return device;
}

VirtualKestrel::VirtualKestrel(CreationKey, int number, const EffectCatalogue& catalogue, app::Clock& clock)
    : juce::Thread("Kestrel Virtual " + juce::String(number)), m_number(number), m_clock(clock), m_emulator(catalogue)
{
}

VirtualKestrel::~VirtualKestrel()
{
    // Signal, then wait; the loop checks threadShouldExit() at every wake-up and every delay step.
    signalThreadShouldExit();
    notify();
    // Repeats after a timeout, because the members must outlive the thread that uses them.
    while (isThreadRunning())
        waitForThreadToExit(kStopTimeoutMs);
}

juce::String VirtualKestrel::PortNameOf(int number)
{
    return "Kestrel Virtual " + juce::String(number);
}

juce::String VirtualKestrel::InputIdentifierOf(int number)
{
    return "kestrel-virtual-" + juce::String(number) + "-in";
}

juce::String VirtualKestrel::OutputIdentifierOf(int number)
{
    return "kestrel-virtual-" + juce::String(number) + "-out";
}

void VirtualKestrel::SetVanished(bool vanished)
{
    // Setting the same value again does nothing, so a second vanish does not raise the generation.
    if (m_vanished.exchange(vanished) == vanished)
        return;
    if (vanished)
    {
        // Ports opened at generation 0 are stale from 1 on, and coming back does not lower the
        // number.
        ++m_generation;
        const juce::ScopedLock lock(m_queueLock);
        m_queue.clear();
    }
}

std::unique_ptr<comm::OpenMidiInput> VirtualKestrel::OpenInput(comm::MidiInputSink& sink)
{
    if (m_vanished)
        return nullptr;
    return std::make_unique<Input>(shared_from_this(), sink, m_generation.load());
}

std::unique_ptr<comm::OpenMidiOutput> VirtualKestrel::OpenOutput()
{
    if (m_vanished)
        return nullptr;
    return std::make_unique<Output>(shared_from_this(), m_generation.load());
}

int VirtualKestrel::PendingRequests() const
{
    const juce::ScopedLock lock(m_queueLock);
    // A request taken off the queue counts until the emulator has worked out its answer; the time
    // its replies are then held back is not included.
    return static_cast<int>(m_queue.size()) + (m_takingIn ? 1 : 0);
}

void VirtualKestrel::Receive(const juce::MidiMessage& message, uint32_t generation)
{
    if (m_vanished || generation != m_generation.load() || !message.isSysEx())
        return;
    // Logged before the limit is tested, so messages lost to a full queue appear in the log too.
    m_arrivals.Record(m_clock.NowMs(), message);
    {
        const juce::ScopedLock lock(m_queueLock);
        if (static_cast<int>(m_queue.size()) >= kMaxQueuedRequests)
            return; // a full input buffer loses what comes in, as on the hardware
        m_queue.push_back(message);
    }
    notify();
}

void VirtualKestrel::StartInput(Input* input)
{
    const juce::ScopedLock lock(m_inputsLock);
    // Starting an input twice must not deliver replies to it twice.
    m_startedInputs.addIfNotAlreadyThere(input);
}

void VirtualKestrel::StopInput(Input* input)
{
    // Delivery holds this lock, so once Stop returns no callback is running or will run.
    const juce::ScopedLock lock(m_inputsLock);
    m_startedInputs.removeFirstMatchingValue(input);
}

void VirtualKestrel::run()
{
    while (!threadShouldExit())
    {
        juce::MidiMessage request;
        bool hasRequest = false;
        {
            const juce::ScopedLock lock(m_queueLock);
            if (!m_queue.empty())
            {
                request = m_queue.front();
                m_queue.pop_front();
                hasRequest = true;
                // Set under the same lock as the removal, so PendingRequests cannot miss the
                // request between the two steps.
                m_takingIn = true;
            }
        }
        if (!hasRequest)
        {
            wait(100);
            continue;
        }
        // Called with the queue lock released, as the action may call SetVanished, which takes
        // that lock.
        NoteRequest(request);
        // The request action may have taken the device away: then the request is lost with it.
        const auto replies =
            m_vanished ? std::vector<Bytes>()
                       : m_emulator.Respond(request.getRawData(), static_cast<size_t>(request.getRawDataSize()));
        {
            const juce::ScopedLock lock(m_queueLock);
            m_takingIn = false;
        }
        WaitBeforeReply(ClosingAckDelayMs(request));
        // Looks again, because the device may have vanished or been told to stop during the wait.
        if (!threadShouldExit() && !m_vanished)
            Deliver(replies);
    }
}

void VirtualKestrel::OnUploadStart(std::function<void()> action)
{
    if (!action)
    {
        OnRequest({});
        return;
    }
    OnRequest([action = std::move(action)](const juce::MidiMessage& request) {
        // The size is tested first because the function byte is at index 5.
        if (request.getRawDataSize() >= 6 && DumpService::IsUploadHeader(request.getRawData()[5]))
            action();
    });
}

void VirtualKestrel::OnRequest(std::function<void(const juce::MidiMessage&)> action)
{
    const juce::ScopedLock lock(m_requestActionLock);
    m_requestAction = std::move(action);
}

void VirtualKestrel::NoteRequest(const juce::MidiMessage& request)
{
    // Held throughout the call, so OnRequest on another thread waits for a running action to
    // finish before replacing it.
    const juce::ScopedLock lock(m_requestActionLock);
    if (m_requestAction)
        m_requestAction(request);
}

int VirtualKestrel::ClosingAckDelayMs(const juce::MidiMessage& request)
{
    const auto* bytes = request.getRawData();
    if (request.getRawDataSize() < 6 || !FirmwareUploads::IsClosingMessage(bytes[5]))
        return 0;
    return Faults().closingAckDelayMs.load();
}

void VirtualKestrel::WaitBeforeReply(int extraMs)
{
    // The timed delay starts only after this hold is lifted. A reply delay of 20 and an extra 100
    // then make 120 ms on m_clock.
    while (Faults().holdReplies.load() && !threadShouldExit())
        wait(1);
    const int delayMs = Faults().replyDelayMs.load() + extraMs;
    if (delayMs <= 0)
        return;
    // Polls the clock, which a test may move on at any moment.
    const auto end = m_clock.NowMs() + delayMs;
    while (m_clock.NowMs() < end && !threadShouldExit())
        wait(static_cast<int>(juce::jlimit<juce::int64>(1, 5, end - m_clock.NowMs())));
}

void VirtualKestrel::Deliver(const std::vector<Bytes>& replies)
{
    const juce::ScopedLock lock(m_inputsLock);
    // Every input gets one reply before the next reply goes out. The generation is tested for each
    // delivery, so vanishing partway stops the rest.
    for (const auto& reply : replies)
        for (auto* input : m_startedInputs)
            if (input->IsCurrent())
                input->Deliver(ToMidiMessage(reply));
}
}
