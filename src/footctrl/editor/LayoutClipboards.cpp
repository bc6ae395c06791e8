/*
 * Keeps one copied layout, one copied switch and one override value for the editor, and turns the
 * player's actions into device operations. Copies and pastes run in two halves: an action starts
 * an operation and notes that the player began it, and OnOperationStatus later collects the result
 * when the matching end status arrives. Those notes (m_copiedLayout, m_pasting, m_pastingSwitchOf)
 * separate the player's own operations from an export's or import's, which end with the same
 * status. Pastes hand their record to m_operations before starting, and resets ask the player
 * first.
 */
#include "footctrl/editor/LayoutClipboards.h"
#include "app/OperationStatusCodes.h"
#include "device/DeviceOperation.h"
#include "footctrl/editor/LayoutAddresses.h"
#include "footctrl/editor/PasteCutShortText.h"
#include <utility>

namespace footctrl
{
namespace
{
const char* const kAlertTitle = "Corvane";
}

LayoutClipboards::LayoutClipboards(FcOperations& operations, app::UiPrompts& prompts, juce::Component* owner)
    : m_operations(operations), m_prompts(prompts), m_owner(owner)
{
}

void LayoutClipboards::Warn(const juce::String& message)
{
    m_prompts.ShowMessage(app::UiPrompts::Icon::Warning, kAlertTitle, message, m_owner);
}

bool LayoutClipboards::Ask(const juce::String& message)
{
    return m_prompts.AskOkCancel(app::UiPrompts::Icon::Warning, kAlertTitle, message, "OK", "Cancel", m_owner);
}

// The device copies one layout list at a time; while another copy (an export's) runs, the player is told to
// wait rather than left with a clipboard that never fills.
void LayoutClipboards::CopyLayout(int layout)
{
    // Checked in debug builds only; nothing below clamps the index, so callers must pass 0 to
    // kLayoutCount - 1.
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount));
    // Emptied before the start, so an earlier layout cannot be pasted as if it were the new copy
    // while the device is still reading, or after the start was refused.
    m_layout.Reset();
    if (m_operations.Start(device::OP_FC_COPY_LAYOUT, static_cast<juce::uint32>(layout)))
        m_copiedLayout = layout;
    else
        Warn("The device is still copying layouts. Choose \"Copy Layout\" again when it has finished.");
}

void LayoutClipboards::PasteLayout(int layout)
{
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount));
    if (!HasLayout())
    {
        Warn("Layout clipboard has no data.");
        return;
    }
    // A second paste is dropped without a message. The test must come before SetLayouts, which
    // would otherwise replace the layouts handed over for the paste still running.
    if (m_operations.IsRunning(device::OP_FC_PASTE_LAYOUT))
        return;
    device::FcLayoutList layouts;
    layouts.add(m_layout);
    m_operations.SetLayouts(layouts);
    // Takes the result of Start, so a paste that was refused leaves no flag behind for another
    // paste's end to trip over.
    m_pasting = m_operations.Start(device::OP_FC_PASTE_LAYOUT, static_cast<juce::uint32>(layout));
}

void LayoutClipboards::ClearLayout(int layout)
{
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount));
    if (Ask("Are you sure you want to reset ALL tap and hold switches in the current layout?"))
        m_operations.Start(device::OP_FC_CLEAR_LAYOUT, static_cast<juce::uint32>(layout));
}

void LayoutClipboards::ClearAllLayouts()
{
    if (Ask("Are you sure you want to reset ALL tap and hold switches in ALL layouts?"))
        m_operations.Start(device::OP_FC_CLEAR_LAYOUT, kAllLayouts);
}

void LayoutClipboards::CopySwitch(int layout, int sw)
{
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount)
            && juce::isPositiveAndBelow(sw, fcparam::kSwitchCount));
    // HasSwitch turns false here, which keeps "Paste Switch" disabled until the copy's end status
    // fills the clipboard again.
    m_switch = {};
    m_operations.Start(device::OP_FC_COPY_SWITCH, SwitchArgument(layout, sw));
}

void LayoutClipboards::PasteSwitch(int layout, int sw)
{
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount)
            && juce::isPositiveAndBelow(sw, fcparam::kSwitchCount));
    if (!HasSwitch())
    {
        Warn("Switch clipboard has no data.");
        return;
    }
    if (m_operations.IsRunning(device::OP_FC_PASTE_SWITCH))
        return;
    device::FcSwitchList switches;
    switches.add(m_switch);
    m_operations.SetSwitches(switches);
    // Besides marking the paste as the player's, the layout is kept for the warning text, because
    // the end status does not carry it.
    if (m_operations.Start(device::OP_FC_PASTE_SWITCH, SwitchArgument(layout, sw)))
        m_pastingSwitchOf = layout;
}

void LayoutClipboards::ResetSwitch(int layout, int sw)
{
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount)
            && juce::isPositiveAndBelow(sw, fcparam::kSwitchCount));
    if (Ask("Are you sure you want to reset the tap and hold in the current switch?"))
        m_operations.Start(device::OP_FC_CLEAR_SWITCH, SwitchArgument(layout, sw));
}

void LayoutClipboards::DropSwitch(int layout, int source, int target, DropMode mode)
{
    jassert(juce::isPositiveAndBelow(layout, fcparam::kLayoutCount));
    jassert(juce::isPositiveAndBelow(source, fcparam::kSwitchCount)
            && juce::isPositiveAndBelow(target, fcparam::kSwitchCount));
    // A switch dropped on itself has nothing to move, so the device is not asked.
    if (source == target)
        return;
    // The target goes before the source in SwapArgument, the reverse of this method's own
    // parameters.
    m_operations.Start(device::OP_FC_SWAP_SWITCH, SwapArgument(mode, target, source, layout));
}

// Returns true at the end of a layout copy even if the record turned out empty or invalid, so a
// caller that needs the content must still ask HasLayout.
bool LayoutClipboards::OnOperationStatus(juce::uint32 status)
{
    if (status == app::kStatusFcCopySwitchEnd)
    {
        const auto switches = m_operations.GetSwitches();
        // An empty list gives the same default record that CopySwitch stored, so the clipboard
        // stays empty.
        m_switch = switches.isEmpty() ? device::FcSwitchRecord {} : switches.getReference(0);
        return false;
    }
    if (status == app::kStatusFcPasteSwitchEnd)
    {
        const auto pasted = m_operations.GetPasteOutcome();
        // Read and cleared in one step, so the next switch paste to end is not mistaken for this
        // one. A stored 2 is shown as "layout 3".
        const int layout = std::exchange(m_pastingSwitchOf, -1);
        if (layout >= 0 && pasted.CutShort())
            Warn(PasteCutShortText(pasted, { "switch", "switches", " of layout " + juce::String(layout + 1) },
                                   "The clipboard still holds the switch: once the device answers again, choose "
                                   "\"Paste Switch\" once more."));
        return false;
    }
    if (status == app::kStatusFcPasteLayoutEnd)
    {
        const auto pasted = m_operations.GetPasteOutcome();
        // The exchange has to stand left of the &&: it clears the flag for a complete paste too.
        // Otherwise the flag would survive, and a later import that was cut short would be
        // reported here as the player's paste.
        if (std::exchange(m_pasting, false) && pasted.CutShort())
            Warn(PasteCutShortText(pasted, PastedLayouts(),
                                   "The clipboard still holds the layout: once the device answers "
                                   "again, choose \"Paste Layout\" once more."));
        return false;
    }
    if (status != app::kStatusFcCopyLayoutEnd)
        return false;
    const auto layouts = m_operations.GetLayouts();
    // The status does not say who started the copy, so the first layout read replaces the
    // clipboard whoever it was; m_copiedLayout only decides whether a failed read is reported.
    m_layout = layouts.isEmpty() ? device::FcLayoutRecord {} : layouts.getReference(0);
    // The player's copy ended without the whole layout: said now, not first at the paste.
    const int copied = std::exchange(m_copiedLayout, -1);
    if (!m_layout.valid && copied >= 0)
        Warn("Layout " + juce::String(copied + 1)
             + " could not be read from the device, so nothing was copied. Try again.");
    return true;
}
}
