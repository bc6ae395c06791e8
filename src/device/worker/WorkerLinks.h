#pragma once
#include "app/Clock.h"
#include "comm/wire/DumpRecords.h"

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
struct PollingIntervals
{
    juce::uint32 stateMs = 750;
    juce::uint32 blockMs = 500;
};

// What a device worker works with. None of it is owned; a worker without an engine runs no job.
struct WorkerLinks
{
    comm::MidiProcessing* engine = nullptr;
    effects::EffectManager* effects = nullptr;
    effects::BlockLibraryManager* library = nullptr;
    NexoDeviceManager* deviceModel = nullptr;
    const app::Clock* clock = nullptr;
    PollingIntervals polling;
    // Added to preset numbers where the editor shows them.
    int presetDisplayOffset = 0;
};
}
