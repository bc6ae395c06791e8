#pragma once
#include "comm/engine/DiscoveredDevice.h"
#include "comm/wire/CommandRecord.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_core/juce_core.h>
#include <vector>

namespace comm
{
class MidiProcessing;

// Probes port pairs for a device on its own thread, driving the engine: a scan opens every pair
// whose names pass the filters and lists those that answer; a ping sends three probes to one pair
// so the user can watch the device's MIDI indicator. The engine is left disconnected at the end.
class DeviceEnumeratorThread : public juce::Thread
{
public:
    enum Mode : juce::uint32
    {
        None = 0,
        Ping = 1,
        Scan = 2
    };

    static constexpr juce::uint32 probeTimeoutMs = 1000;
    static constexpr juce::uint32 queryTimeoutMs = 3000;
    static constexpr int pingCount = 3;
    static constexpr int pingPauseMs = 500;

    // Probes through engine; without one the thread finds nothing.
    explicit DeviceEnumeratorThread(MidiProcessing* engine);
    ~DeviceEnumeratorThread() override;

    // Only while not running: stores mode and filters, forgets earlier finds and starts.
    void Start(juce::uint32 mode, const juce::String& inputFilter, const juce::String& outputFilter);

    double GetProgress() const;
    // Read once the thread has ended.
    const std::vector<DiscoveredDevice>& GetFoundDevices() const { return m_found; }
    juce::uint32 GetMode() const { return m_mode; }

protected:
    // The device's name; the base knows no name query and leaves it empty.
    virtual void IdentifyDevice(juce::uint8 model, juce::String& name);

    // Sends one request and waits for it to end; returns the final state and fills the first reply.
    // When the thread must stop, the request is handed to the engine and counts as cancelled.
    int Exchange(const juce::MidiMessage& request, juce::uint32 timeoutMs, juce::MidiMessage& firstReply);

    MidiProcessing* m_engine = nullptr;

private:
    void run() override;
    void RunScan();
    void RunPing();
    bool Probe(juce::uint8& model);
    void SetProgress(double progress);

    std::vector<DiscoveredDevice> m_found;
    mutable juce::CriticalSection m_progressLock;
    double m_progress = 0.0;
    juce::String m_inputFilter;
    juce::String m_outputFilter;
    juce::uint32 m_mode = None;
};

// The discovery thread of this device family: asks each found device for its name.
class NexoDeviceEnumeratorThread : public DeviceEnumeratorThread
{
public:
    using DeviceEnumeratorThread::DeviceEnumeratorThread;

protected:
    void IdentifyDevice(juce::uint8 model, juce::String& name) override;

private:
    SysExCodec m_codec;
};
}
