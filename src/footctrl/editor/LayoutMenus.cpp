/*
 * Builds the editor's popup menus and carries out the chosen item. Each Show method opens its menu
 * through the prompts and passes the returned id on, and the Run methods turn an id into a call on
 * the clipboards, the file transfer or one of the callbacks in Links. No state is kept beyond
 * those links: the current layout, switch and override are read from the mirror and the callbacks
 * each time. An id that matches no item, such as that of a dismissed menu, does nothing.
 */
#include "footctrl/editor/LayoutMenus.h"
#include "app/TraceLine.h"
#include "app/UiPrompts.h"
#include "footctrl/editor/LayoutClipboards.h"
#include "footctrl/editor/LayoutFileTransfer.h"

namespace footctrl
{
namespace
{
// The layout edit menu's items.
enum LayoutMenuItem
{
    // Starts at 1 because a JUCE popup menu uses 0 for "nothing chosen". The items must stay
    // consecutive: ShowLayoutMenu loops over them and the texts are found by their distance from
    // kCopyLayout.
    kCopyLayout = 1,
    kPasteLayout,
    kClearLayout,
    kClearAllLayouts,
    kImportLayout,
    kExportLayout,
    kImportAllLayouts,
    kExportAllLayouts
};

// In the order of LayoutMenuItem: kImportLayout is 5, so its text is at index 5 - 1 = 4. An item
// added to one must be added at the same place in the other.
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
}

LayoutMenus::LayoutMenus(const Links& links) : m_links(links) {}

const TrackedValue& LayoutMenus::CurrentOverride() const
{
    // The reference points into the mirror, so its content follows replies and layout changes; it
    // is not a snapshot.
    return m_links.mirror.GetSwitch(m_links.currentSwitch()).presetOverride;
}

void LayoutMenus::ShowLayoutChooser(juce::Component* at)
{
    const auto& mirror = m_links.mirror;
    juce::PopupMenu menu;
    // Ids are the layout index plus one, to keep 0 free for a dismissed menu. The layout being
    // shown is ticked.
    for (int layout = 0; layout < fcparam::kLayoutCount; ++layout)
        menu.addItem(layout + 1, "Layout " + juce::String(layout + 1) + ": " + mirror.GetLayoutName(layout).text, true,
                     layout == mirror.GetLayout());
    const int chosen = m_links.prompts.ShowMenu(menu, at);
    // Choosing id 3 changes to layout index 2; 0 falls outside the range and leaves the layout
    // alone.
    if (chosen >= 1 && chosen <= fcparam::kLayoutCount)
        m_links.changeLayout(chosen - 1);
}

void LayoutMenus::ShowLayoutMenu(juce::Component* at)
{
    const bool filesReady = m_links.clipboards != nullptr;
    juce::PopupMenu menu;
    for (int id = kCopyLayout; id <= kExportAllLayouts; ++id)
    {
        // Splits the menu into four pairs: copy and paste, the two clears, one-layout files,
        // all-layout files.
        if (id == kClearLayout || id == kImportLayout || id == kImportAllLayouts)
            menu.addSeparator();
        menu.addItem(id, kLayoutMenuTexts[id - kCopyLayout], id < kImportLayout || filesReady);
    }
    RunLayoutMenuItem(m_links.prompts.ShowMenu(menu, at));
}

void LayoutMenus::RunLayoutMenuItem(int id)
{
    auto* clipboards = m_links.clipboards;
    if (clipboards == nullptr)
        return;
    const int layout = m_links.mirror.GetLayout();
    // The range test protects the text table: a dismissed menu's 0 would read index -1.
    if (id >= kCopyLayout && id <= kExportAllLayouts)
        app::AnnounceTrace("FC",
                           juce::String(kLayoutMenuTexts[id - kCopyLayout]) + " on layout " + juce::String(layout + 1));
    switch (id)
    {
        case kCopyLayout: clipboards->CopyLayout(layout); break;
        case kPasteLayout: clipboards->PasteLayout(layout); break;
        case kClearLayout: clipboards->ClearLayout(layout); break;
        case kClearAllLayouts: clipboards->ClearAllLayouts(); break;
        // Both imports share one path and differ in the question and the flag. The player agrees
        // to the overwrite before the file chooser opens.
        case kImportLayout:
        case kImportAllLayouts:
            if (m_links.prompts.AskOkCancel(
                    app::UiPrompts::Icon::Warning, "Corvane",
                    id == kImportLayout ? "Importing a layout will completely overwrite the current layout. Continue?"
                                        : "Importing 'All Layouts' will completely overwrite all 9 layouts. Continue?",
                    "OK", "Cancel", &m_links.owner)
                && m_links.files != nullptr)
                m_links.files->ImportLayoutFile(id == kImportAllLayouts, layout);
            break;
        case kExportLayout:
        case kExportAllLayouts:
            if (m_links.files != nullptr)
                m_links.files->ExportLayoutFile(id == kExportAllLayouts, layout);
            break;
        default: break;
    }
}

juce::PopupMenu LayoutMenus::BuildSwitchMenu() const
{
    const auto& presetOverride = CurrentOverride();
    const bool hasSwitch = m_links.clipboards != nullptr && m_links.clipboards->HasSwitch();
    const bool hasOverride = m_links.clipboards != nullptr && m_links.clipboards->HasOverride();
    juce::PopupMenu menu;
    menu.addItem(kCopySwitch, "Copy Switch");
    menu.addItem(kPasteSwitch, "Paste Switch", hasSwitch);
    menu.addItem(kResetSwitch, "Reset Switch");
    menu.addSeparator();
    menu.addItem(kCopyOverride, "Copy Override");
    menu.addItem(kPasteOverride, "Paste Override", hasOverride);
    // Enabled only for an override that has been read and is set. Without the replyCount test, a
    // value the device has not yet confirmed could enable the item.
    menu.addItem(kClearOverride, "Clear Override", presetOverride.replyCount > 0 && presetOverride.value >= 0);
    return menu;
}

void LayoutMenus::ShowSwitchMenu(juce::Component* at)
{
    if (m_links.clipboards != nullptr)
        RunSwitchMenuItem(m_links.prompts.ShowMenu(BuildSwitchMenu(), at));
}

void LayoutMenus::RunSwitchMenuItem(int id)
{
    auto* clipboards = m_links.clipboards;
    if (clipboards == nullptr)
        return;
    // Read after the menu has closed, so the action applies to the layout and switch that are
    // current then, not to those at the time it opened.
    const int layout = m_links.mirror.GetLayout();
    const int sw = m_links.currentSwitch();
    const auto& presetOverride = CurrentOverride();
    switch (id)
    {
        case kCopySwitch: clipboards->CopySwitch(layout, sw); break;
        case kPasteSwitch: clipboards->PasteSwitch(layout, sw); break;
        case kResetSwitch: clipboards->ResetSwitch(layout, sw); break;
        // A switch whose override was never read counts as one without.
        case kCopyOverride: clipboards->CopyOverride(presetOverride.replyCount > 0 ? presetOverride.value : -1); break;
        case kPasteOverride:
            // Tests for "nothing copied yet", not for "no override": a copied -1 passes, and
            // pasting it removes the current switch's override.
            if (clipboards->HasOverride())
                m_links.writeOverride(clipboards->GetOverride());
            break;
        case kClearOverride:
            // Nothing is written when the switch has no override to clear.
            if (presetOverride.value >= 0)
                m_links.writeOverride(-1);
            break;
        default: break;
    }
}
}
