#pragma once
#include "picker/PickerTypes.h"
#include <array>
#include <memory>

namespace skin
{
class SkinManager;
}

namespace paramctrl
{
// One resolution's badge: a one-letter short form, its colour and the long form.
struct CabPickerBadge
{
    juce::String letter;
    juce::Colour colour;
    juce::String text;
};

// How cab lists mark a user cab's resolution (0 standard, 1 Velvet, 2 Lumen).
struct CabPickerSettings
{
    int iconWidth = 0;
    std::array<std::shared_ptr<const juce::Drawable>, 3> icons;
    std::array<CabPickerBadge, 3> badges;
};

// The badge found for a resolution.
struct PickerIconInfo
{
    bool valid = false;
    juce::String badgeLetter;
    juce::Colour badgeColor;
    juce::String badgeText;
    int resolution = -1;
};

// Reads the skin section "CabPickerIcons"; false, leaving the settings alone, when the skin has none.
bool ReadCabPickerSettings(const skin::SkinManager* skin, CabPickerSettings& settings);

// Resets info; true with the badge of a resolution 0 to 2 whose letter is not empty.
bool GetPickerIconInfo(const CabPickerSettings* settings, int resolution, PickerIconInfo& info);

// Marks a list item with the resolution's badge, else with a copy of its icon. Returns whether the item
// is a plain standard cab (resolution 0 with neither badge nor icon), which its list draws unmarked.
bool ApplyPickerIcon(const CabPickerSettings* settings, SLC_ITEM* item, int resolution);
}
