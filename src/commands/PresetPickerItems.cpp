/*
 * Prepares the preset picker's rows and the wording of its save question. Rows are built by index,
 * with the number texts made for the whole list first and then paired with the names.
 */
#include "commands/PresetPickerItems.h"
#include "commands/NameListText.h"

namespace commands
{
namespace
{
// As juce::Justification flags, 36 is 4 + 32 (centred both ways) and 33 is 1 + 32 (left,
// vertically centred).
constexpr int kCentred = 36;
constexpr int kLeft = 33;

juce::String NameOrUnnamed(const juce::String& name)
{
    const auto trimmed = name.trim();
    return trimmed.isEmpty() ? juce::String("[unnamed]") : trimmed;
}
}

std::vector<std::unique_ptr<SLC_ITEM>> BuildPresetPickerItems(const juce::StringArray& names, int base,
                                                              int currentPreset, bool currentEdited)
{
    const auto numbers = FillNumberedList(base, names.size(), "  ", "  ");
    std::vector<std::unique_ptr<SLC_ITEM>> items;
    items.reserve((size_t) names.size());
    for (int i = 0; i < names.size(); ++i)
    {
        auto item = std::make_unique<SLC_ITEM>();
        item->number = i;
        item->numberText = numbers[i];
        item->numberJustification = kCentred;
        item->name = names[i].trim();
        item->nameJustification = kLeft;
        // The edited mark is tested first, so an edited current preset named "<EMPTY>" shows red
        // rather than grey. currentPreset is an index into names, without base added.
        if (i == currentPreset && currentEdited)
        {
            item->hasNameColour = true;
            item->nameColour = juce::Colour(0xFFFF0000);
            item->bold = true;
        }
        else if (item->name == "<EMPTY>")
        {
            item->hasNameColour = true;
            item->nameColour = juce::Colour(0xFF666666);
        }
        items.push_back(std::move(item));
    }
    return items;
}

juce::String ConfirmSaveToText(const juce::String& pattern, int number, const juce::String& destinationName,
                               const juce::String& currentName)
{
    // The precision of 3 pads with zeros, so 7 reads "007" and 1234 stays whole.
    return pattern.replace("<number>", juce::String::formatted("%0.3d", number))
        .replace("<name2>", NameOrUnnamed(currentName))
        .replace("<name>", NameOrUnnamed(destinationName));
}
}
