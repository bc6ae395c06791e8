#pragma once
#include "footctrl/editor/LayoutMirror.h"
#include "footctrl/editor/SwitchArrangement.h"
#include <optional>

namespace footctrl
{
// What the editor takes from the device's EZ mode while it is on.
struct EzDisplay
{
    // "(FC# n of m)" for the controller making the selections, or empty.
    juce::String label;
    // The arrangement of that controller's switch count (3, 6, 9 or 12).
    std::optional<ShowAs> showAs;
    // The layout (0..8) and view (0..1) chosen on the controller.
    std::optional<int> layout, view;
    // The switch chosen on the controller (0..11); kNoSwitch when none is.
    std::optional<int> selectedSwitch;

    static constexpr int kNoSwitch = fcparam::kSwitchCount;
};

// The device's EZ mode values (effect 199): on or off, the controller count, which controller makes the
// selections and its switch count, and the view, layout and switch chosen on it. Pure logic; message thread only.
class EzModeMirror
{
public:
    EzModeMirror() { ForgetSelections(); }

    // From firmware 6.05 the device reports the selected switch in its own parameter.
    void SetSelectedSwitchParameter(int parameterId) { m_selectedSwitchParameter = parameterId; }
    int GetSelectedSwitchParameter() const { return m_selectedSwitchParameter; }

    // The requests of one cycle, in order: EZ mode, controller count, controller index, that controller's switch
    // count (once the index is known), view, layout and selected switch.
    std::vector<FcRequest> TakeDueRequests(std::uint32_t nowMs, bool everything);

    enum class Reply
    {
        None, // not an EZ value
        Stored, // kept for the next display
        Display, // EZ mode or the EZ layout: the display follows
    };
    Reply ApplyValueReply(std::uint16_t effectId, std::uint16_t parameterId, int value);

    bool IsOn() const { return m_on.value == 1; }
    const TrackedValue& GetOn() const { return m_on; }
    const TrackedValue& GetLayout() const { return m_layout; }
    // With EZ mode off, every selection reads as none, so that the next time it is on each one applies again.
    void ForgetSelections();
    // What the display shows from the values as they stand; values out of their ranges give nothing.
    EzDisplay Display() const;

private:
    int m_selectedSwitchParameter = fcparam::EzSelectedSwitch;
    TrackedValue m_on, m_controllerCount, m_controller, m_switchCount, m_view, m_layout, m_selectedSwitch;
};
}
