#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace panels::leveling
{
// Where the panel and its Save button sit in one of the two layouts.
struct LevelingLayout
{
    bool valid = false;
    juce::Rectangle<int> panel;
    juce::Rectangle<int> saveButton;
    juce::Rectangle<float> saveSlot;
};

// The standard layout and the wider one of devices with the NAM Player block.
struct LevelingLayouts
{
    LevelingLayout standard;
    LevelingLayout namPlayer;

    // The NAM layout when the device has the NAM Player and the skin gives it, else the standard one when
    // valid; null when neither applies.
    const LevelingLayout* Choose(bool namSupported) const;
};

// The standard layout from the section's size and the built button and slot; the NAM layout copies it and
// takes the "NamPlayer" child's size and bounds where given. Without a section neither is valid.
LevelingLayouts ReadLevelingLayouts(const juce::XmlElement* section, juce::Rectangle<int> saveButton,
                                    juce::Rectangle<float> saveSlot);
}
