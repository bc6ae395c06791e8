/*
 * Holds the data of one layout control, with a derived type for device-specific options and a list
 * type that owns controls by pointer, so both types fit in one list. Several optional values carry
 * a separate flag, because 0 is a usable id or coordinate. Row, column and horizontal offset may
 * be completed afterwards by EffectLayoutManager::ParseControls.
 */
#pragma once
#include "effects/layouts/VersionControl.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace effects
{
// Largest 16-bit value, so it does not collide with ids from 0 to 65534.
constexpr std::uint16_t kNoParameter = 0xFFFF;

// One "EditorControl" element: which parameter a widget of which kind shows, and where.
class EditorControl : public VersionControl
{
public:
    juce::String name;
    juce::String longName;
    bool hasEffectId = false;
    std::uint16_t effectId = 0;
    // FindControlName tests this flag before comparing the id, so an unbound control is not
    // matched through its default.
    bool hasParameterId = false;
    std::uint16_t parameterId = kNoParameter;
    bool hasModifierParameter = false;
    std::uint16_t modifierParameterId = 0;
    bool dynamicParamInfo = false;
    int kind = 0;
    // While row or column is -1, ParseControls fills in the row it was passed or the next counted
    // column.
    int row = -1;
    int column = -1;
    // Also set by ParseControls when an earlier control's offset carries over to this one.
    bool hasOffsetX = false;
    int offsetX = 0;
    bool hasOffsetY = false;
    int offsetY = 0;
    bool hasExactPosition = false;
    int exactX = 0;
    int exactY = 0;
    bool hasControllingParameter = false;
    std::uint16_t controllingParameterId = 0;
    juce::StringArray controllingTextValues;
    juce::Array<std::uint16_t> controllingValues;
    juce::Array<std::uint16_t> lockParameterIds;
};

// The device-specific control with the graph, label and message options.
class KvEditorControl : public EditorControl
{
public:
    static constexpr int kMessageNone = -1;
    static constexpr int kMessageToggle = 14;
    static constexpr int kMessageExecute = 16;

    juce::Array<int> graphIndexes;
    bool graphOScope = false;
    bool graphConcatenate = false;
    // Starts at kNoParameter, as there is no separate flag to tell it from parameter 0.
    std::uint16_t graphMarkerX = kNoParameter;
    std::uint16_t graphMarkerY = kNoParameter;
    float minDb = 0.0f;
    float maxDb = 0.0f;
    bool useMarker = false;
    std::uint32_t markerColour = 0;
    int sectionLabelColumnCount = 0;
    int sectionLabelPixelCount = 0;
    juce::String text;
    int width = 0;
    int height = 0;
    int separatorHeight = 0;
    int knobDirection = 0; // 0 forward, -1 reverse, 1 bipolar
    juce::String disabledText;
    int message = kMessageNone;
    bool hasSecondaryParameter = false;
    std::uint16_t secondaryParameterId = 0;
    bool hasDynamicParamId = false;
    std::uint16_t dynamicParamId = 0;
    std::uint16_t parameterOffset = 0;
    bool hasLabelColour = false;
    std::uint32_t labelColour = 0;
};

using EditorControlList = std::vector<std::unique_ptr<EditorControl>>;
}
