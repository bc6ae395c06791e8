#include "controls/LabelBuilder.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "footctrl/perpreset/RingSwatch.h"

namespace footctrl
{
namespace
{
constexpr int kRowSwatchStep = 46;
const char* const kSwatchNames[] = { "Default", "Red",   "Orange", "Yellow", "Green",        "Blue", "Cyan",
                                     "Purple",  "White", "Pink",   "Teal",   "Yellow-Green", "Off" };
const char* const kValueRowNames[] = { "Value1", "Value2", "Value3", "Value4", "Value5", "Value6" };

}

void FcSwitchEditor::BuildFunctionRow(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    const bool tap = name.contains("Tap");
    auto& column = m_rowsView.Column(tap);
    const auto part = name.fromFirstOccurrenceOf(tap ? "Tap" : "Hold", false, false);
    if (name == "labelTapTitle" || name == "labelHoldTitle" || name == "labelColor" || name == "labelLayoutLinks")
        AddLabel(entry, false, true);
    else if (name == "btnLayoutLinks")
        AddButton(entry, name); // the main content opens its links dialog from it
    else if (name == "btnSwatch")
        CreateRingSwatches(entry);
    else if (name.startsWith("btn") && (part == "Copy" || part == "Paste" || part == "Clear"))
    {
        if (auto* button = AddButton(entry, name))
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
        AddLabel(CaptionPartOf(entry), false, true);
        column.custom = AddEntryField(ValuePartOf(entry), fcparam::kCustomLabelLength, {});
        column.custom->setTitle(entry.getStringAttribute("text"));
        column.custom->onTextChange = [this, tap] { SendCustomLabel(tap, m_rowsView.Column(tap).custom->getText()); };
    }
    else if (name.startsWith("dd"))
    {
        auto* dropDown = AddRowDropDown(entry);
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
                dropDown->setVisible(false);
            }
    }
}

LUMPaintedDropDown* FcSwitchEditor::AddRowDropDown(const juce::XmlElement& entry)
{
    auto dropDown = MakeRowDropDown(m_links.skin, Prompts(), entry);
    dropDown->addChangeListener(this);
    addAndMakeVisible(*dropDown);
    m_dropDowns.push_back(std::move(dropDown));
    return m_dropDowns.back().get();
}

// Default, the eleven colours and Off, in the order a player reads them.
void FcSwitchEditor::CreateRingSwatches(const juce::XmlElement& entry)
{
    const auto first = juce::Rectangle<int>::fromString(entry.getStringAttribute("bounds"));
    for (int colour = kRingDefault; colour <= kRingOff; ++colour)
    {
        auto swatch = std::make_unique<RingSwatch>(colour, kSwatchNames[colour]);
        const int wide = colour == kRingDefault || colour == kRingOff ? 2 : 1;
        const int slot = colour == kRingDefault ? 0 : colour + 1;
        swatch->setBounds(first.getX() + kRowSwatchStep * slot, first.getY(),
                          first.getWidth() * wide + (wide - 1) * (kRowSwatchStep - first.getWidth()),
                          first.getHeight());
        swatch->onClick = [this, colour] { SetRingColour(colour); };
        addAndMakeVisible(*swatch);
        m_swatches.push_back(std::move(swatch));
    }
}

juce::Button* FcSwitchEditor::GetRingSwatch(int colour) const
{
    return juce::isPositiveAndBelow(colour, static_cast<int>(m_swatches.size()))
               ? m_swatches[static_cast<size_t>(colour)].get()
               : nullptr;
}
}
