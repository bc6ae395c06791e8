/*
 * Runs the right-click menu of the switches, from the click to the end of the device operation it
 * starts. mouseDown opens the menu later from the message loop, RunSwitchMenuItem starts a copy,
 * paste or reset and returns without waiting, and OnOperationStatus finishes the work when the
 * device model reports the end. m_switchClipboard and m_pasting carry the state between those
 * steps.
 */
#include "app/OperationStatusCodes.h"
#include "app/UiPrompts.h"
#include "device/DeviceOperation.h"
#include "footctrl/editor/PasteCutShortText.h"
#include "footctrl/perpreset/PPSwitchEditor.h"

namespace footctrl
{
namespace
{
// Passed in place of a switch index to mean all of them; it cannot be mistaken for one, as indexes
// run from 0 to 23.
constexpr juce::uint32 kAllSwitches = 0xFFFFFFFFu;
const char* const kNoSwitchCopied = "Switch clipboard has no data.";
}

juce::PopupMenu PPSwitchEditor::BuildSwitchMenu() const
{
    juce::PopupMenu menu;
    menu.addItem(SwitchMenuItem::Copy, "Copy Switch");
    menu.addItem(SwitchMenuItem::Paste, "Paste Switch", m_switchClipboard.size() == 1);
    menu.addSeparator();
    menu.addItem(SwitchMenuItem::Reset, "Reset Switch");
    menu.addSeparator();
    menu.addItem(SwitchMenuItem::CopyAll, "Copy All Switches");
    menu.addItem(SwitchMenuItem::PasteAll, "Paste All Switches", m_switchClipboard.size() >= 2);
    menu.addSeparator();
    menu.addItem(SwitchMenuItem::ResetAll, "Reset All Switches");
    return menu;
}

// Every item works on the switch being edited, whichever switch was right-clicked. An operation that already runs
// makes the choice do nothing.
void PPSwitchEditor::RunSwitchMenuItem(int item)
{
    if (m_operations == nullptr)
        return;
    const auto current = static_cast<juce::uint32>(m_currentSwitch);
    const auto paste = [&](juce::uint32 argument) {
        // Leaving before anything is touched keeps the switches and the m_pasting flag of the
        // paste that is under way.
        if (m_operations->IsRunning(device::OP_PP_PASTE_SWITCH))
            return;
        // The operation needs its switches before it starts. m_pasting then holds whether it did
        // start, which OnOperationStatus relies on.
        m_operations->SetSwitches(m_switchClipboard);
        m_pasting = m_operations->Start(device::OP_PP_PASTE_SWITCH, argument);
    };
    const auto reset = [&](const char* question, juce::uint32 argument) {
        if (Prompts().AskOkCancel(app::UiPrompts::Icon::Warning, "Corvane", question, "OK", "Cancel", this))
            m_operations->Start(device::OP_PP_CLEAR_SWITCH, argument);
    };
    switch (item)
    {
        case SwitchMenuItem::Copy:
        case SwitchMenuItem::CopyAll:
            // The copied switches arrive with the operation's end.
            m_switchClipboard.clear();
            // With the clipboard emptied first, both paste items stay disabled until the copy has
            // ended, and a copy that brings nothing leaves no older switches to paste.
            m_operations->Start(device::OP_PP_COPY_SWITCH, item == SwitchMenuItem::Copy ? current : kAllSwitches);
            break;
        case SwitchMenuItem::Paste:
            // The menu enables this item by the count alone, so a single copied switch whose tap
            // or hold is not valid gets as far as this and is answered with the message.
            if (m_switchClipboard.size() != 1 || !m_switchClipboard[0].tap.valid || !m_switchClipboard[0].hold.valid)
                Prompts().ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", kNoSwitchCopied, this);
            else
                paste(current);
            break;
        case SwitchMenuItem::PasteAll:
            if (m_switchClipboard.size() < 2)
                Prompts().ShowMessage(app::UiPrompts::Icon::Warning, "Corvane", kNoSwitchCopied, this);
            else
                paste(kAllSwitches);
            break;
        case SwitchMenuItem::Reset:
            reset("Are you sure you want to reset the tap and hold in the current switch?", current);
            break;
        case SwitchMenuItem::ResetAll:
            reset("Are you sure you want to reset the tap and hold of all switches?", kAllSwitches);
            break;
        // Item numbers start at 1, so 0, which a JUCE menu gives when it is dismissed, ends here
        // and does nothing.
        default: break;
    }
}

void PPSwitchEditor::mouseDown(const juce::MouseEvent& e)
{
    auto* footSwitch = dynamic_cast<PPFootSwitchCtrl*>(e.eventComponent);
    if (footSwitch == nullptr || !e.mods.isPopupMenu() || !isEnabled())
        return;
    // The menu opens once the click has been handled, not inside it, and hangs from the switch: opened under the
    // pointer, its first entry would be highlighted at once and taken by a right click held a moment longer.
    juce::Component::SafePointer<PPSwitchEditor> self(this);
    juce::Component::SafePointer<juce::Component> clicked(footSwitch);
    // The editor or the switch may be deleted before this runs. Both pointers then turn null, and
    // without the editor nothing is opened.
    juce::MessageManager::callAsync([self, clicked] {
        if (self != nullptr)
            self->RunSwitchMenuItem(self->Prompts().ShowMenu(self->BuildSwitchMenu(), clicked.getComponent()));
    });
}

void PPSwitchEditor::OnOperationStatus(juce::uint32 status)
{
    // The exchange comes last in the test, so other statuses leave m_pasting set. It also clears
    // the flag, so a paste is reported once, and one not started from this menu is not reported at
    // all.
    if (status == app::kStatusPpPasteSwitchEnd && m_operations != nullptr && std::exchange(m_pasting, false))
    {
        const auto pasted = m_operations->GetPasteOutcome();
        if (pasted.CutShort())
            Prompts().ShowMessage(
                app::UiPrompts::Icon::Warning, "Corvane",
                PasteCutShortText(pasted, { "switch", "switches", {} },
                                  "The clipboard still holds what was copied: once the device answers again, paste "
                                  "it once more."),
                this);
    }
    // A paste that was cut short also forces the read, so the panel shows what the device really
    // holds.
    if (status == app::kStatusPpClearSwitchEnd || status == app::kStatusPpPasteSwitchEnd)
        m_refreshNeeded = true;
    else if (status == app::kStatusPpCopySwitchEnd && m_operations != nullptr)
        m_switchClipboard = m_operations->GetSwitches();
}
}
