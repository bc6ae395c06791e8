/*
 * Turns one skin entry into a widget of the tap or hold column, or into a shared title, swatch or
 * links button. The entry's name decides the column, the widget and its handler, and the
 * drop-downs and the text field are stored in the column so that other code can reach them by
 * role.
 */
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "footctrl/editor/FcSwitchEditor.h"

namespace footctrl
{
namespace
{
// The position in this array is the index into the column's values, so the order must stay.
const char* const kValueRowNames[] = { "Value1", "Value2", "Value3", "Value4", "Value5", "Value6" };
}

void FcSwitchEditor::BuildFunctionRow(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    const bool tap = name.contains("Tap");
    auto& column = m_rowsView.Column(tap);
    // For "ddTapValue3" tap is true and part is "Value3", which fills values[2]. A name without
    // "Tap" counts as hold, and part is empty if "Hold" is missing too.
    const auto part = name.fromFirstOccurrenceOf(tap ? "Tap" : "Hold", false, false);
    if (name == "labelTapTitle" || name == "labelHoldTitle" || name == "labelColor" || name == "labelLayoutLinks")
        m_widgets.AddLabel(entry, false, true);
    else if (name == "btnLayoutLinks")
        m_widgets.AddButton(entry, name); // the main content opens its links dialog from it
    else if (name == "btnSwatch")
        m_swatches.Create(entry, *this, [this](int colour) { SetRingColour(colour); });
    else if (name.startsWith("btn") && (part == "Copy" || part == "Paste" || part == "Clear"))
    {
        if (auto* button = m_widgets.AddButton(entry, name))
            button->onClick = [this, tap, part] {
                if (part == "Copy")
                    CopyFunction(tap);
                else if (part == "Paste")
                    PasteFunction(tap);
                else
                    ResetFunction(tap);
            };
    }
    else if (name.startsWith("dd") && part == "Custom")
    {
        // This branch has to precede the general "dd" one, which would otherwise make the custom
        // label a drop-down.
        m_widgets.AddLabel(CaptionPartOf(entry), false, true);
        column.custom = m_widgets.AddEntryField(ValuePartOf(entry), fcparam::kCustomLabelLength, {});
        column.custom->setTitle(entry.getStringAttribute("text"));
        column.custom->onTextChange = [this, tap] { SendCustomLabel(tap, m_rowsView.Column(tap).custom->getText()); };
    }
    else if (name.startsWith("dd"))
    {
        auto* dropDown = m_widgets.AddDropDown(entry, *this);
        if (part == "Category")
            column.category = dropDown;
        else if (part == "Function")
            column.function = dropDown;
        else if (part == "Display")
            column.display = dropDown;
        for (int k = 0; k < fcparam::kValueCount; ++k)
            if (part == kValueRowNames[k])
            {
                column.values[static_cast<size_t>(k)] = dropDown;
                // Value rows start hidden, as no function has asked for them yet.
                dropDown->setVisible(false);
            }
    }
}
}
