#pragma once
#include "visits/PanelVisit.h"
#include "panels/leveling/LevelingPanel.h"

namespace device
{
struct PresetStateBlock;
}

namespace panels::leveling
{
// The current preset as the leveling step sees it on one tick.
struct LevelingPreset
{
    bool valid = false;
    bool edited = false;
    int output1Cell = -1; // the first grid cell holding Output 1, or -1
    int output2Cell = -1;
    std::vector<juce::uint16> effectIds; // every block of the preset
};
LevelingPreset LevelingPresetOf(bool valid, const device::PresetStateBlock& state);

// The leveling window's heartbeat: every tick it follows the current preset (which outputs it holds, whether
// it is edited); while the panel shows, it asks for the controls' values, modifier states and meter levels
// at their intervals, enables the controls of the preset's blocks and the Save button, and lights the Save
// lamp for an edited preset; the replies are processed in every case.
class LevelingVisit : public visits::PanelVisit
{
public:
    explicit LevelingVisit(LevelingPanel& panel) : m_panel(panel) {}

    void VisitConnected(const visits::VisitTick& tick) override;
    void CollectReplies() override { m_panel.Conversation().PollTransactions(); }

private:
    void PollValues(juce::uint32 nowMs, int queued, const LevelingPreset& preset);
    void PollModifiers(juce::uint32 nowMs);
    void PollMeters(juce::uint32 nowMs);

    LevelingPanel& m_panel;
};
}
