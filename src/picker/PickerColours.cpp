/*
 * Runs the picker's colour mode: switching it with its controls, choosing a filter colour and
 * assigning colours to selected cells. SetColorAssignment comes first, since it stores the list
 * kind under which AssignToSelection files colours. The filter is only stored here; the returned
 * flags tell the caller when the list may need building again.
 */
#include "picker/PickerColours.h"
#include "picker/PickerColorStore.h"
#include "picker/PickerItemLook.h"

namespace picker
{
bool PickerColours::SetColorAssignment(bool enable, int listKind, const PickerControls& controls,
                                       const juce::Array<SLC_ITEM*>& items, app::GlobalConfiguration* config)
{
    // Compared before the members are overwritten. The work below runs even when nothing changed,
    // so a new set of items is marked too.
    const bool changed = enable != m_on || listKind != m_listKind;
    m_on = enable;
    m_listKind = listKind;
    m_filter = 0;
    for (auto* button : { controls.GetColorFilterButton(), controls.GetMultiSelectButton() })
        if (button != nullptr)
        {
            button->setEnabled(enable);
            button->setVisible(enable);
        }
    if (auto* label = controls.GetColorLabel())
        label->setVisible(enable);
    SetColorFilterLabel(controls, 0, {});
    if (auto* multiSelect = controls.GetMultiSelectButton())
        multiSelect->setToggleState(false, juce::dontSendNotification);
    const auto numberColour = controls.GetSkinValues().assignedNumberColor;
    if (config != nullptr)
        for (auto* item : items)
        {
            // Switching off passes colour 0 for each item; without a configuration the items keep
            // the marks they have.
            const auto colour = enable ? LookupColour(config->m_colorAssignments, listKind, item->name) : 0u;
            SetAssignedColour(*item, enable, colour, numberColour);
        }
    return changed;
}

void PickerColours::SetColorFilterLabel(const PickerControls& controls, juce::uint32 colour,
                                        const juce::String& name) const
{
    auto* button = controls.GetColorFilterButton();
    if (button == nullptr)
        return;
    const auto& any = controls.GetExtras().colorFilterTextAny;
    // A skin without a text for any colour leaves the button's text untouched, even when a named
    // colour is chosen.
    if (any.isNotEmpty())
        button->SetText(colour != 0 && name.isNotEmpty() ? name : any);
}

bool PickerColours::ChooseFilter(app::UiPrompts& prompts, const PickerControls& controls)
{
    juce::PopupMenu menu;
    const int count = (int) m_menu.entries.size();
    // Ids start at 1 because a dismissed pop-up menu returns 0; result 3 therefore means entry 2.
    for (int i = 0; i < count; ++i)
        menu.addCustomItem(i + 1,
                           std::make_unique<ColoredMenuItem>(m_menu.entries[(size_t) i], m_menu.width, m_menu.height),
                           nullptr, m_menu.entries[(size_t) i].name);
    const auto result = prompts.ShowMenu(menu, controls.GetColorFilterButton());
    if (result < 1 || result > count)
        return false;
    const auto& entry = m_menu.entries[(size_t) (result - 1)];
    // An entry with ARGB 0 clears the filter, as 0 stands for none, and still counts as a choice.
    m_filter = entry.colour.getARGB();
    SetColorFilterLabel(controls, m_filter, entry.name);
    return true;
}

bool PickerColours::AssignToSelection(app::UiPrompts& prompts, const PickerControls& controls,
                                      const juce::Array<SLC_ITEM*>& items, app::GlobalConfiguration* config)
{
    constexpr int firstId = 1317;
    const int count = (int) m_menu.entries.size();
    juce::PopupMenu colours;
    for (int i = 0; i < count; ++i)
        colours.addItem(firstId + i, m_menu.entries[(size_t) i].name, true, false);
    juce::PopupMenu menu;
    menu.addSubMenu("Assign Color", colours);
    const auto result = prompts.ShowMenu(menu, nullptr);
    // Result 1319 gives index 2; a dismissed menu returns 0, which lies below firstId and ends the
    // call with nothing changed.
    const auto index = result - firstId;
    if (result < firstId || result > firstId + 9 || index >= count)
        return false;
    const auto colour = m_menu.entries[(size_t) index].colour.getARGB();
    const auto numberColour = controls.GetSkinValues().assignedNumberColor;
    auto& list = *controls.GetList();
    for (auto position : list.GetSelectedIndices())
    {
        // The list's cell and the matching entries of items are marked separately, so both show
        // the new colour. Colour 0 removes the mark.
        list.UpdateItem(position,
                        [&](SLC_ITEM& listItem) { SetAssignedColour(listItem, colour != 0, colour, numberColour); });
        list.SetCellSelected(position, false, false, false);
        const auto& assigned = *list.ItemAt(position);
        // Items are matched by number, while the settings below file the colour by name.
        for (auto* item : items)
            if (item->number == assigned.number)
                SetAssignedColour(*item, colour != 0, colour, numberColour);
        if (config != nullptr)
            AssignColour(config->m_colorAssignments, m_listKind, assigned.name, colour);
    }
    // With a red filter, assigning blue returns true because the cells no longer belong in the
    // list; assigning red, or having no filter, returns false.
    return m_filter != 0 && m_filter != colour;
}
}
