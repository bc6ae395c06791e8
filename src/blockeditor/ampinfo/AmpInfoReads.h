#pragma once
#include "device/DeviceRecords.h"
#include "effects/BlockSetCnt.h"
#include "visits/PollRules.h"
#include <array>
#include <vector>

namespace comm
{
class DeviceConversation;
}
namespace device
{
class NexoDeviceManager;
}

namespace blockeditor::ampinfo
{
// One amp the amp info pop-up follows at a pass, and whether the current preset's grid holds it: a held amp
// is read with the block-data request when its record is due, a missing one is shown as not used.
struct AmpInfoStep
{
    juce::uint16 effectId = 0;
    bool present = false;
};

// Amp 1, then Amp 2 when the pop-up shows a second amp.
std::vector<AmpInfoStep> AmpInfoPlan(const std::array<device::GridCell, device::kGridCellCount>& cells, bool secondAmp);

// What one pass did: the amps whose dumps it asked for, and the amps the preset does not hold.
struct AmpInfoPass
{
    std::vector<juce::uint16> read;
    std::vector<juce::uint16> notUsed;
};

// The pop-up's reads of the preset's amp blocks. At most once per interval, each held amp's dump is asked for
// when the device reports its block changed (or, where the firmware keeps no change counters, once its last
// request was answered or has timed out); then the change counters are asked for again. Message thread.
class AmpInfoReads
{
public:
    AmpInfoReads(effects::BlockSetCnt::CounterSupportQuery counters, const app::Clock& clock);

    // The amps' change set, whose counter queries the conversation sends.
    effects::BlockSetCnt& Blocks() { return m_blocks; }
    const effects::BlockSetCnt& Blocks() const { return m_blocks; }
    // The amp's dump arrived: its record waits no more.
    void Received(juce::uint16 effectId);
    // Shown again: the next pass reads both amps afresh.
    void Restart();
    // One heartbeat: a pass when more than intervalMs have passed since the last one and the device holds a
    // current preset; the reads go out through conversation.
    AmpInfoPass Poll(juce::uint32 nowMs, juce::uint32 intervalMs, const device::NexoDeviceManager& device,
                     bool secondAmp, comm::DeviceConversation& conversation);

private:
    effects::POLL_STATE& RecordOf(juce::uint16 effectId);

    effects::BlockSetCnt m_blocks;
    visits::PollStamp m_stamp;
    std::array<effects::POLL_STATE, 2> m_records {};
};
}
