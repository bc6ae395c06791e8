/*
 * Builds the layout and switch menus, runs the chosen items and handles the events around them. A
 * menu call returns the chosen id, which goes straight to a Run method; that one passes the work
 * to m_clipboards, the file import and export, or WriteOverride. The switch menu acts on
 * m_currentSwitch, so SelectSwitch has to run before it opens. Operations started here report back
 * through changeListenerCallback to OnOperationStatus, which marks the layout to be read again
 * when its content changed.
 */
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "app/OperationStatusCodes.h"
#include "app/TraceLine.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "device/NexoDeviceManager.h"

namespace footctrl
{
namespace
{
// The layout edit menu's items.
enum LayoutMenuItem
{
    // Starts at 1 because a popup menu keeps 0 for "nothing chosen". The order must match
    // kLayoutMenuTexts, and the id comparisons in ShowLayoutMenu and RunLayoutMenuItem rely on it
    // too.
    kCopyLayout = 1,
    kPasteLayout,
    kClearLayout,
    kClearAllLayouts,
    kImportLayout,
    kExportLayout,
    kImportAllLayouts,
    kExportAllLayouts
};

// Indexed by id - kCopyLayout: kImportLayout is 5 and finds entry 4, "Import Layout...".
const char* const kLayoutMenuTexts[] = { "Copy Layout",           "Paste Layout",         "Clear Layout",
                                         "Clear All Layouts",     "Import Layout...",     "Export Layout...",
                                         "Import All Layouts...", "Export All Layouts..." };

// The switch menu's items.
enum SwitchMenuItem
{
    kCopySwitch = 1,
    kPasteSwitch,
    kResetSwitch,
    kCopyOverride,
    kPasteOverride,
    kClearOverride
};

// The ends of the operations that change what the layout shows: everything is read again.
bool ChangesTheLayout(juce::uint32 status)
{
    return status == app::kStatusFcClearLayoutEnd || status == app::kStatusFcPasteLayoutEnd
           || status == app::kStatusFcClearSwitchEnd || status == app::kStatusFcPasteSwitchEnd
           || status == app::kStatusFcSwapSwitchEnd;
}

// One disabled component on the way up to the top is enough for false, so a panel disabled as a
// whole opens no switch menu.
bool IsShownEnabled(const juce::Component& component)
{
    for (const auto* c = &component; c != nullptr; c = c->getParentComponent())
        if (!c->isEnabled())
            return false;
    return true;
}
}

void FcSwitchEditor::SelectSwitch(int sw)
{
    if (sw < 0 || sw >= fcparam::kSwitchCount)
        return;
    // A silent toggle: the selection is carried out below, so the switch need not report it.
    if (auto* footSwitch = GetSwitch(sw))
        footSwitch->setToggleState(true, juce::dontSendNotification);
    if (sw == m_currentSwitch && sw == m_rows.GetSwitch())
        return;
    m_currentSwitch = sw;
    // Binds the rows to the new switch before they are cleared and refreshed, so that a later
    // reply is matched against this switch and not the one before.
    m_rows.Bind(m_mirror.GetLayout(), sw);
    ClearFunctionRows();
    // The overlay's state belongs to the previous switch and is reset before RefreshOverrideRow
    // uses it.
    m_overlayDismissed = false;
    m_overlayOverride = -2;
    RefreshRingSwatches();
    RefreshOverrideRow();
    // Asks for a full read, and clearing the time of the last cycle lets it start without waiting
    // out the poll interval.
    m_refreshAll = true;
    m_lastCycleMs = 0;
}

juce::Button* FcSwitchEditor::AddImageButton(const juce::XmlElement& entry)
{
    controls::DrawableButtonProps props;
    controls::ReadDrawableButtonProps(m_links.skin, &entry, props);
    auto button = CreateDrawableButton(props);
    if (button == nullptr)
        return nullptr;
    button->rightClickEnabled = false;
    button->setWantsKeyboardFocus(true);
    addAndMakeVisible(*button);
    // m_menuButtons owns the button; addAndMakeVisible only makes it a child. The returned pointer
    // is valid as long as the list keeps the entry.
    m_menuButtons.push_back(std::move(button));
    return m_menuButtons.back().get();
}

// The menu buttons' menus hang from their button; the buttons lose their pressed look once their menu has closed.
void FcSwitchEditor::AttachMenu(juce::Button* button, const std::function<void(juce::Button*)>& show)
{
    // AddImageButton returns null when no button could be made, and its result can be passed on
    // unchecked.
    if (button == nullptr)
        return;
    // The lambda keeps its own copy of show, so the caller's function object need not outlive this
    // call.
    button->onClick = [button, show] {
        show(button);
        // Switching the button off and on makes it work out its state afresh, which drops the
        // pressed look; it ends up enabled.
        button->setEnabled(false);
        button->setEnabled(true);
    };
}

void FcSwitchEditor::ShowLayoutChooser(juce::Component* at)
{
    juce::PopupMenu menu;
    // Ids are the layout index plus 1, since 0 means that nothing was chosen: index 4 is offered
    // as id 5 and "Layout 5", and comes back below as 4.
    for (int layout = 0; layout < fcparam::kLayoutCount; ++layout)
        menu.addItem(layout + 1, "Layout " + juce::String(layout + 1) + ": " + m_mirror.GetLayoutName(layout).text,
                     true, layout == m_mirror.GetLayout());
    const int chosen = Prompts().ShowMenu(menu, at);
    // Goes through ChangeLayout, so the EZ mode request and the Master Layout question apply here
    // as well.
    if (chosen >= 1 && chosen <= fcparam::kLayoutCount)
        ChangeLayout(chosen - 1);
}

void FcSwitchEditor::ShowLayoutMenu(juce::Component* at)
{
    const bool filesReady = m_clipboards != nullptr;
    juce::PopupMenu menu;
    for (int id = kCopyLayout; id <= kExportAllLayouts; ++id)
    {
        // Separators before ids 3, 5 and 7 part the eight items into four pairs: copy and paste,
        // the two clears, one layout's files, all layouts' files.
        if (id == kClearLayout || id == kImportLayout || id == kImportAllLayouts)
            menu.addSeparator();
        menu.addItem(id, kLayoutMenuTexts[id - kCopyLayout], id < kImportLayout || filesReady);
    }
    RunLayoutMenuItem(Prompts().ShowMenu(menu, at));
}

void FcSwitchEditor::RunLayoutMenuItem(int id)
{
    if (m_clipboards == nullptr)
        return;
    const int layout = m_mirror.GetLayout();
    // The range test keeps a dismissed menu's 0 from reading in front of the text table.
    if (id >= kCopyLayout && id <= kExportAllLayouts)
        app::AnnounceTrace("FC",
                           juce::String(kLayoutMenuTexts[id - kCopyLayout]) + " on layout " + juce::String(layout + 1));
    switch (id)
    {
        case kCopyLayout: m_clipboards->CopyLayout(layout); break;
        case kPasteLayout: m_clipboards->PasteLayout(layout); break;
        case kClearLayout: m_clipboards->ClearLayout(layout); break;
        case kClearAllLayouts: m_clipboards->ClearAllLayouts(); break;
        // Both imports share one question and differ only in its text and in the flag passed on.
        // Cancel ends here, before a file is asked for.
        case kImportLayout:
        case kImportAllLayouts:
            if (Prompts().AskOkCancel(
                    app::UiPrompts::Icon::Warning, "Corvane",
                    id == kImportLayout ? "Importing a layout will completely overwrite the current layout. Continue?"
                                        : "Importing 'All Layouts' will completely overwrite all 9 layouts. Continue?",
                    "OK", "Cancel", this))
                ImportLayoutFile(id == kImportAllLayouts);
            break;
        case kExportLayout: ExportLayoutFile(false); break;
        case kExportAllLayouts: ExportLayoutFile(true); break;
        default: break;
    }
}

juce::PopupMenu FcSwitchEditor::BuildSwitchMenu() const
{
    const auto& presetOverride = m_mirror.GetSwitch(m_currentSwitch).presetOverride;
    const bool hasSwitch = m_clipboards != nullptr && m_clipboards->HasSwitch();
    const bool hasOverride = m_clipboards != nullptr && m_clipboards->HasOverride();
    juce::PopupMenu menu;
    menu.addItem(kCopySwitch, "Copy Switch");
    menu.addItem(kPasteSwitch, "Paste Switch", hasSwitch);
    menu.addItem(kResetSwitch, "Reset Switch");
    menu.addSeparator();
    menu.addItem(kCopyOverride, "Copy Override");
    menu.addItem(kPasteOverride, "Paste Override", hasOverride);
    // Offered only when a reply has shown an override: values from 0 up are overrides, -1 stands
    // for none.
    menu.addItem(kClearOverride, "Clear Override", presetOverride.replyCount > 0 && presetOverride.value >= 0);
    return menu;
}

void FcSwitchEditor::ShowSwitchMenu(juce::Component* at)
{
    // The component only says where the menu hangs; the items act on m_currentSwitch. The call
    // waits for the choice and then runs it.
    if (m_clipboards != nullptr)
        RunSwitchMenuItem(Prompts().ShowMenu(BuildSwitchMenu(), at));
}

void FcSwitchEditor::RunSwitchMenuItem(int id)
{
    if (m_clipboards == nullptr)
        return;
    const int layout = m_mirror.GetLayout();
    // Read after the menu has closed, so a reply handled while it was open is taken into account.
    const auto& presetOverride = m_mirror.GetSwitch(m_currentSwitch).presetOverride;
    switch (id)
    {
        case kCopySwitch: m_clipboards->CopySwitch(layout, m_currentSwitch); break;
        case kPasteSwitch: m_clipboards->PasteSwitch(layout, m_currentSwitch); break;
        case kResetSwitch: m_clipboards->ResetSwitch(layout, m_currentSwitch); break;
        // A switch whose override was never read counts as one without.
        case kCopyOverride:
            m_clipboards->CopyOverride(presetOverride.replyCount > 0 ? presetOverride.value : -1);
            break;
        case kPasteOverride:
            // Checked again here, not just in the menu, so GetOverride is asked only when an
            // override was copied.
            if (m_clipboards->HasOverride())
                WriteOverride(m_clipboards->GetOverride());
            break;
        case kClearOverride:
            if (presetOverride.value >= 0)
                WriteOverride(-1);
            break;
        default: break;
    }
}

void FcSwitchEditor::WriteOverride(int value)
{
    // The parameter is found from layout and switch together, so the override is written for this
    // switch in the shown layout alone.
    SetParameter({ fcparam::kPresetFcEffect,
                   static_cast<juce::uint16>(fcparam::Override(m_mirror.GetLayout(), m_currentSwitch)),
                   comm::CommandIds::kSetValue, static_cast<float>(value) },
                 true, nullptr);
}

void FcSwitchEditor::mouseDown(const juce::MouseEvent& e)
{
    auto* footSwitch = dynamic_cast<FootswitchCtrl*>(e.eventComponent);
    if (footSwitch == nullptr || !e.mods.isPopupMenu() || !IsShownEnabled(*this))
        return;
    SelectSwitch(footSwitch->GetIndex());
    // The menu opens once the click has been handled, not inside it, and hangs from the switch: opened under the
    // pointer, its first entry would be highlighted at once and taken by a right click held a moment longer.
    juce::Component::SafePointer<FcSwitchEditor> self(this);
    juce::Component::SafePointer<juce::Component> clicked(footSwitch);
    juce::MessageManager::callAsync([self, clicked] {
        // getComponent() gives null if the switch was deleted in the meantime; the editor itself
        // is tested first.
        if (self != nullptr)
            self->ShowSwitchMenu(clicked.getComponent());
    });
}

void FcSwitchEditor::SwitchDropped(FootswitchCtrl* source, FootswitchCtrl* target, DropMode mode)
{
    if (source == nullptr || target == nullptr || m_clipboards == nullptr)
        return;
    m_clipboards->DropSwitch(m_mirror.GetLayout(), source->GetIndex(), target->GetIndex(), mode);
}

void FcSwitchEditor::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // The source decides: the two lists and the row dropdowns return early, and any other
    // broadcaster is taken as news of a device operation, whose status is then asked for.
    if (source == m_overrideList)
    {
        OnOverrideChosen();
        return;
    }
    if (source == m_showAsList)
    {
        OnShowAsChosen();
        return;
    }
    for (const auto& dropDown : m_dropDowns)
        if (source == dropDown.get())
        {
            OnRowControlChanged(dropDown.get());
            return;
        }
    if (m_links.device != nullptr)
        OnOperationStatus(m_links.device->Operations().CurrentStatus(nullptr, nullptr));
}

void FcSwitchEditor::OnOperationStatus(juce::uint32 status)
{
    if (status >= app::kStatusFcClearLayoutBegin && status <= app::kStatusFcSwapSwitchEnd)
        app::AnnounceTrace("FC", "status " + juce::String(status));
    // m_exportPending is -1 unless an export started the copy. Only then is the result saved to a
    // file; otherwise the clipboards get the status.
    if (status == app::kStatusFcCopyLayoutEnd && m_exportPending >= 0)
        SaveExportedLayoutsLater();
    else if (m_clipboards != nullptr)
        m_clipboards->OnOperationStatus(status);
    if (ChangesTheLayout(status))
    {
        m_refreshAll = true;
        m_lastCycleMs = 0;
    }
}
}
