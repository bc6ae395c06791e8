#pragma once
#include <juce_graphics/juce_graphics.h>
#include <map>

namespace skin
{
class SkinManager;
}

namespace setlists
{
// A text the skin gives a label: its words, typeface and colour.
struct SceneLabelLook
{
    juce::String text;
    juce::Font font { 14.0f };
    juce::Colour colour { 0xFFE8EAED };
};

// The scene rows' part of the skin: the "SceneControl" element inside "SceneManagerPanel".
struct SceneRowSkin
{
    // The widget's bounds in the row; empty when the skin does not name it.
    juce::Rectangle<int> Of(const juce::String& widgetName) const;

    std::map<juce::String, juce::Rectangle<int>> bounds;
    int width = 1212;
    int height = 37;
    juce::Colour oddRowColour { 0xFF23262C };
    juce::Colour currentSceneColour { 0xFF2F7FC0 };
    juce::Colour bypassOnColour { 0xFFE0A030 };
    juce::Colour arrowColour { 0xFFB4B4B4 };
    SceneLabelLook name;
    juce::Colour nameEditBackground { 0xFF16181C };
    juce::Colour nameEditText { 0xFFE8EAED };
};

// The scene manager's skin section "SceneManagerPanel": where each header widget sits, the field behind the
// rows, where the rows start and how far apart they are, and the colours and fonts of it all.
struct SceneManagerSkin
{
    juce::Rectangle<int> Of(const juce::String& name) const;
    const SceneLabelLook& Label(const juce::String& name) const;
    juce::String TooltipOf(const juce::String& name) const;
    juce::String TextOf(const juce::String& name) const;
    // Row i's top-left corner in the panel.
    juce::Point<int> RowOrigin(int row) const;

    std::map<juce::String, juce::Rectangle<int>> bounds;
    std::map<juce::String, SceneLabelLook> labels;
    std::map<juce::String, juce::String> tooltips;
    std::map<juce::String, juce::String> texts;
    juce::Colour background { 0xFF1E2025 };
    juce::Colour arrowColour { 0xFFB4B4B4 };
    juce::Rectangle<int> field;
    float fieldRadius = 6.0f;
    juce::Colour fieldFill { 0xFF191B1F };
    juce::Colour fieldOutline { 0xFF000000 };
    juce::Point<int> firstRow { 8, 10 };
    int rowStep = 40;
    SceneRowSkin row;
};

// Reads the section; without a skin or the section no widget has a place and the colours keep their defaults.
SceneManagerSkin ReadSceneManagerSkin(const skin::SkinManager* skin);
}
