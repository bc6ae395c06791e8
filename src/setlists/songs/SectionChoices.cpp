/*
 * Turns a section's stored values into the texts and rows the player chooses from. Stored preset
 * and scene values count from 1, with 0 for no preset or the default scene. The box text and the
 * picker rows both take their numbers from PickerPresetNumber, so they agree when given the same
 * count and base.
 */
#include "setlists/songs/SectionChoices.h"

namespace setlists
{
namespace
{
// Preset numbers are as wide as the last one of the list.
juce::String PickerPresetNumber(int preset, int presetCount, int base)
{
    // 1024 presets from base 0 end at 1023, so preset 7 becomes "0007"; jmax keeps an empty list
    // from counting a minus sign as a digit.
    const int digits = juce::String(juce::jmax(0, presetCount - 1 + base)).length();
    return juce::String(preset + base).paddedLeft('0', digits);
}
}

juce::String SectionPresetText(int value, int presetCount, int base)
{
    return value < 1 ? juce::String("No preset") : "Preset " + PickerPresetNumber(value - 1, presetCount, base);
}

juce::String SectionSceneText(int value)
{
    return value < 1 ? juce::String("Default") : "Scene " + juce::String(value);
}

std::vector<SceneChoice> SceneChoices(const PresetSummary* summary)
{
    std::vector<SceneChoice> choices;
    for (int n = 1; n <= 8; ++n)
    {
        const bool named = summary != nullptr && summary->valid;
        // A blank name in a known summary leaves "S3:" after the trim; without a summary the text
        // is "S3".
        const auto text = named ? (juce::String::formatted("S%d:", n) + " " + summary->SceneName(n - 1)).trim()
                                : juce::String::formatted("S%d", n);
        choices.push_back({ text, n });
    }
    choices.push_back({ "Default", 0 });
    return choices;
}

std::vector<SLC_ITEM> PresetPickerItems(const juce::StringArray& names, int presetCount, int base)
{
    // One row more than there are presets, for "None", so a row's index equals the value it
    // stores.
    std::vector<SLC_ITEM> items(static_cast<size_t>(juce::jmax(0, presetCount) + 1));
    items[0].number = 0;
    items[0].name = "None";
    for (int preset = 0; preset < presetCount; ++preset)
    {
        auto& item = items[static_cast<size_t>(preset + 1)];
        item.number = preset + 1;
        item.numberText = PickerPresetNumber(preset, presetCount, base);
        // The name list may be shorter than the preset count; presets beyond it get a number and
        // an empty name.
        item.name = preset < names.size() ? names[preset].trim() : juce::String();
    }
    for (auto& item : items)
        item.dragEnabled = false;
    return items;
}
}
