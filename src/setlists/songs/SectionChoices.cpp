#include "setlists/songs/SectionChoices.h"

namespace setlists
{
std::vector<SceneChoice> SceneChoices(const PresetSummary* summary)
{
    std::vector<SceneChoice> choices;
    for (int n = 1; n <= 8; ++n)
    {
        const bool named = summary != nullptr && summary->valid;
        const auto text = named ? (juce::String::formatted("S%d:", n) + " " + summary->SceneName(n - 1)).trim()
                                : juce::String::formatted("S%d", n);
        choices.push_back({ text, n });
    }
    choices.push_back({ "Default", 0 });
    return choices;
}

std::vector<SLC_ITEM> PresetPickerItems(const juce::StringArray& names, int presetCount, int base)
{
    std::vector<SLC_ITEM> items(static_cast<size_t>(juce::jmax(0, presetCount) + 1));
    items[0].number = 0;
    items[0].name = "None";
    const int digits = juce::String(juce::jmax(0, presetCount - 1 + base)).length();
    for (int preset = 0; preset < presetCount; ++preset)
    {
        auto& item = items[static_cast<size_t>(preset + 1)];
        item.number = preset + 1;
        item.numberText = juce::String(preset + base).paddedLeft('0', digits);
        item.name = preset < names.size() ? names[preset].trim() : juce::String();
    }
    for (auto& item : items)
        item.dragEnabled = false;
    return items;
}
}
