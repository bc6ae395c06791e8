#pragma once
#include "app/Clock.h"
#include "comm/wire/DumpRecords.h"
#include <atomic>
#include <memory>

namespace comm
{
class MidiProcessing;
}
namespace effects
{
class EffectManager;
class BlockLibraryManager;
}

namespace device
{
class NexoDeviceManager;

// How often the polling job asks for the current-state block and the block states; 0 switches that poll off.
// Set on the message thread from the settings' refresh periods, read by the polling job at each pass.
class PollingIntervals
{
public:
    PollingIntervals(juce::uint32 stateMs = 750, juce::uint32 blockMs = 500) : m_stateMs(stateMs), m_blockMs(blockMs) {}

    void Set(juce::uint32 stateMs, juce::uint32 blockMs)
    {
        m_stateMs = stateMs;
        m_blockMs = blockMs;
    }
    juce::uint32 StateMs() const { return m_stateMs; }
    juce::uint32 BlockMs() const { return m_blockMs; }

private:
    std::atomic<juce::uint32> m_stateMs;
    std::atomic<juce::uint32> m_blockMs;
};

// What a device worker works with. None of it is owned; a worker without an engine runs no job.
struct WorkerLinks
{
    comm::MidiProcessing* engine = nullptr;
    effects::EffectManager* effects = nullptr;
    effects::BlockLibraryManager* library = nullptr;
    NexoDeviceManager* deviceModel = nullptr;
    const app::Clock* clock = nullptr;
    // Shared with the device model, which keeps it current; the defaults when null.
    std::shared_ptr<const PollingIntervals> polling;
    // Added to preset numbers where the editor shows them.
    int presetDisplayOffset = 0;
};
}
