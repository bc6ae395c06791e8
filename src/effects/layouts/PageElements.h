#pragma once
#include "effects/layouts/EditorControl.h"
#include "effects/layouts/PageRect.h"

namespace effects
{
// Shared condition of page decorations: shown while a parameter holds one of the values.
struct ControllingParameter
{
    bool hasControllingParameter = false;
    std::uint16_t controllingParameterId = kNoParameter;
    juce::StringArray controllingTextValues;
    juce::Array<std::uint16_t> controllingValues;
};

// An image drawn on a page.
class EditorImage : public VersionControl, public ControllingParameter
{
public:
    juce::String image;
    PageRect<float> placement;
};

// A framed, rounded rectangle drawn on a page.
class EditorField : public VersionControl, public ControllingParameter
{
public:
    PageRect<float> placement;
    float radius = 0.0f;
    float strokeWidth = 0.0f;
    std::uint32_t strokeColour = 0;
};

// A column of exactly positioned controls.
class ControlTable : public VersionControl
{
public:
    EditorControlList controls;
    std::uint16_t effectId = 0;
    std::uint16_t controllingParameterId = kNoParameter;
    juce::Array<std::uint16_t> values;
};

// One editor tab's content for a page slot.
class EffectPage : public VersionControl
{
public:
    juce::String name;
    int pageNumber = 0;
    int layout = 0;
    juce::String typeFilter;
    std::uint16_t effectId = 0;
    std::uint8_t graphIndex = 0;
    EditorControlList controls;
    EditorControlList parameterControls;
    EditorControlList mixerControls;
    std::vector<std::unique_ptr<ControlTable>> tables;
    std::vector<std::unique_ptr<EditorImage>> images;
    std::vector<std::unique_ptr<EditorField>> fields;
    std::uint16_t controllingParameterId = kNoParameter;
    juce::Array<std::uint16_t> values;
    bool showBlockLibrary = true;

    // Whether the page counts for a slot: version range and controlling value.
    bool IsShownFor(FirmwareVersion firmware, int controllingValue) const;
};

// One "EffectVariant": the pages of a block for some values of its type parameter.
class EffectVariant : public VersionControl
{
public:
    EditorControlList controls;
    juce::String name;
    juce::Array<int> values;
    std::vector<std::unique_ptr<EffectPage>> pages;
};

// Every control entry of the variant: its own, and those of each of its pages and their tables, in that order.
std::vector<const EditorControl*> EveryControlOf(const EffectVariant& variant);

// Every variant of one block type.
struct EffectLayout
{
    int blockType = 0;
    juce::String name;
    std::vector<std::uint16_t> selectorParameterIds;
    std::vector<std::unique_ptr<EffectVariant>> variants;
};
}
