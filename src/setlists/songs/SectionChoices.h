#pragma once
#include "controls/list/SLC_ITEM.h"
#include "setlists/songs/PresetSummary.h"
#include <vector>

namespace setlists
{
// One entry of a section's scene list: the text shown and the scene value it stores (0: the preset's default).
struct SceneChoice
{
    juce::String text;
    int value = 0;
};

// The nine scene entries of a section: "S1" to "S8" (with the scene's name from the preset's summary when it is
// known), then "Default".
std::vector<SceneChoice> SceneChoices(const PresetSummary* summary);

// A section's preset box: "Preset " and the number the picker gives preset value - 1, "No preset" for value 0.
juce::String SectionPresetText(int value, int presetCount, int base);

// A section's scene box: "Scene 1" to "Scene 8", "Default" for value 0, as the scene menu names it (the name line
// under it then reads "(Default Scene)": the preset's own default).
juce::String SectionSceneText(int value);

// The preset picker's rows: "None" (stored as 0), then preset i (stored as i + 1) numbered from base with its name.
std::vector<SLC_ITEM> PresetPickerItems(const juce::StringArray& names, int presetCount, int base);
}
