#pragma once
#include "app/GlobalConfiguration.h"
#include "app/UiPrompts.h"
#include "picker/ColoredMenuItem.h"
#include "picker/PickerControls.h"

namespace picker
{
// The picker's colour assignment: while it is on, every item shows the colour the settings file under its name in
// the list kind, the list can be filtered by one colour, and a right-click assigns a colour to the selected cells.
// Message thread only.
class PickerColours
{
public:
    // The colour menu; the skin's "ColorFilterMenu" after construction.
    void SetColorMenu(const ColoredMenu& menu) { m_menu = menu; }
    const ColoredMenu& GetColorMenu() const { return m_menu; }

    bool IsOn() const { return m_on; }
    juce::uint32 GetFilter() const { return m_filter; }
    // The colour the list is filtered by: none while assignment is off.
    juce::uint32 ActiveFilter() const { return m_on ? m_filter : 0; }
    void ResetFilter() { m_filter = 0; }

    // Switches assignment on or off for a list kind, clearing the filter: shows or hides its controls and marks
    // every item with its stored colour. True when the mode or the kind changed.
    bool SetColorAssignment(bool enable, int listKind, const PickerControls& controls,
                            const juce::Array<SLC_ITEM*>& items, app::GlobalConfiguration* config);
    // The filter button's text: the colour's name, or the skin's text for any colour.
    void SetColorFilterLabel(const PickerControls& controls, juce::uint32 colour, const juce::String& name) const;
    // The colour menu under the filter button; true when a colour was chosen as the new filter.
    bool ChooseFilter(app::UiPrompts& prompts, const PickerControls& controls);
    // The "Assign Color" menu over the selected cells: the chosen colour goes to each of them, to the item it shows
    // and to the settings, and the cells are deselected. True when the list no longer fits the filter.
    bool AssignToSelection(app::UiPrompts& prompts, const PickerControls& controls, const juce::Array<SLC_ITEM*>& items,
                           app::GlobalConfiguration* config);

private:
    bool m_on = false;
    juce::uint32 m_filter = 0;
    int m_listKind = 0;
    ColoredMenu m_menu;
};
}
