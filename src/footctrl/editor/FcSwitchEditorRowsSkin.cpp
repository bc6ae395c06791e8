#include "controls/LabelBuilder.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "footctrl/editor/FcSwitchEditor.h"
#include "footctrl/perpreset/RingSwatch.h"
#include "paramctrl/widgets/DropDownCtrl.h"

namespace footctrl
{
namespace
{
constexpr int kRowSwatchStep = 46;
const char* const kSwatchNames[] = { "Default", "Red",   "Orange", "Yellow", "Green",        "Blue", "Cyan",
                                     "Purple",  "White", "Pink",   "Teal",   "Yellow-Green", "Off" };
const char* const kValueRowNames[] = { "Value1", "Value2", "Value3", "Value4", "Value5", "Value6" };

// The skin entry of a row with its bounds and font colours replaced: the value part of a caption-and-value row.
juce::XmlElement ValuePartOf(const juce::XmlElement& entry)
{
    juce::XmlElement part(entry);
    const auto bounds = juce::Rectangle<int>::fromString(entry.getStringAttribute("bounds"));
    const int captionWidth = entry.getIntAttribute("captionWidth");
    part.setAttribute("bounds", bounds.withTrimmedLeft(captionWidth).toString());
    part.setAttribute("fontColor", entry.getStringAttribute("valueColor", "white"));
    if (entry.hasAttribute("valueSelectedColor"))
        part.setAttribute("selectedTextColor", entry.getStringAttribute("valueSelectedColor"));
    part.setAttribute("text", juce::String());
    part.setAttribute("radius", 4);
    return part;
}

juce::XmlElement CaptionPartOf(const juce::XmlElement& entry)
{
    juce::XmlElement part(entry);
    const auto bounds = juce::Rectangle<int>::fromString(entry.getStringAttribute("bounds"));
    part.setAttribute("bounds", bounds.withWidth(entry.getIntAttribute("captionWidth")).toString());
    part.setAttribute("textJustify", "centredLeft");
    return part;
}
}

void FcSwitchEditor::BuildFunctionRow(const juce::XmlElement& entry)
{
    const auto name = entry.getStringAttribute("name");
    const bool tap = name.contains("Tap");
    auto& column = m_columns[tap ? 0 : 1];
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
        column.custom->onTextChange = [this, tap] { SendCustomLabel(tap, m_columns[tap ? 0 : 1].custom->getText()); };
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
    const auto bounds = juce::Rectangle<int>::fromString(entry.getStringAttribute("bounds"));
    auto dropDown = std::make_unique<paramctrl::KvDropDownCtrl>(Prompts());
    // A preset list opens in the picker whatever its length.
    dropDown->pickerThreshold = 0;
    const auto caption = CaptionPartOf(entry);
    const auto value = ValuePartOf(entry);
    controls::LabelProps captionProps, valueProps;
    controls::ReadLabelProps(m_links.skin, &caption, captionProps);
    controls::ReadLabelProps(m_links.skin, &value, valueProps);
    captionProps.bounds -= bounds.getPosition();
    valueProps.bounds -= bounds.getPosition();
    dropDown->SetCaptionLabel(captionProps);
    dropDown->SetValueLabel(valueProps);
    controls::ReadPanelProps(&value, dropDown->panel);
    dropDown->panel.bounds = valueProps.bounds.toFloat();
    dropDown->SetParamName(entry.getStringAttribute("text"));
    dropDown->setTitle(entry.getStringAttribute("name"));
    dropDown->setBounds(bounds);
    dropDown->synchronousPost = true;
    dropDown->setWantsKeyboardFocus(true);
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
