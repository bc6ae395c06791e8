#pragma once
#include "blockeditor/requests/EditorPollSchedule.h"
#include "visits/PanelVisit.h"
#include <functional>

class LUMEffectParam;
namespace blockeditor
{
class EffectEditorContent;
}

namespace blockeditor::requests
{
// The block editor's heartbeat. Every tick it hands the editor's replies to it, then lets the editor follow the
// device (preset, block, header).
// Unless a dialog covers the editor or no block is shown, it then polls at the tick's intervals: the shown
// block's values (those whose block the device reports changed, or where the firmware keeps no change
// counters those not waiting for an answer), its block data, ranges and secondary values; the modifier
// states; and the meters and graph curves. The editor's replies are processed in every case.
class BlockEditorVisit : public visits::PanelVisit
{
public:
    // follow keeps the editor in step with the device model; covered answers whether a dialog or panel hides
    // the editor now.
    BlockEditorVisit(blockeditor::EffectEditorContent& editor, std::function<void()> follow,
                     std::function<bool()> covered);

    void VisitConnected(const visits::VisitTick& tick) override;
    void CollectReplies() override;

private:
    // blockOnDevice: the device keeps the shown block now, so its block data can be asked for.
    void PollParameters(juce::uint32 nowMs, bool blockOnDevice);
    // Asks for the block's data when the block uses it and its counter moved, or afresh.
    void ReadBlockData(juce::uint32 nowMs, bool blockOnDevice, bool afresh);
    void PollValueOf(LUMEffectParam& binding, juce::uint32 nowMs);
    void PollModifiers(juce::uint32 nowMs);
    void PollMeters(juce::uint32 nowMs);
    // The binding's value is due, its block now watched for changes.
    bool IsDue(juce::uint16 effectId, LUMEffectParam& binding);

    blockeditor::EffectEditorContent& m_editor;
    std::function<void()> m_follow;
    std::function<bool()> m_covered;
    EditorPollSchedule m_schedule;
};
}
