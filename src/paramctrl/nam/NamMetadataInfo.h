#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace skin
{
class SkinManager;
}

namespace paramctrl
{
// The skin record of the manager's NAM metadata panel.
struct NamMetadataInfoProps
{
    juce::Rectangle<int> bounds;
    int labelWidth = 110;
    int labelGap = 12;
    int column2Offset = 440;
    int lineHeight = 24;
    juce::Colour labelColour { 0xFF888888 };
    juce::Colour textColour { 0xFFFFFFFF };
    juce::Font font;
};

// Two columns of label and value rows filled by the owner; row k shows label k with value k, as many rows
// as the shorter list. Takes no clicks and no focus.
class NamMetadataInfo : public juce::Component
{
public:
    explicit NamMetadataInfo(const NamMetadataInfoProps& record);

    // Resets the record, then reads the present, non-empty attributes of the Widget (may be null).
    static void ReadSkin(const skin::SkinManager* skin, const juce::XmlElement* widget, NamMetadataInfoProps& record);

    void Clear();
    void paint(juce::Graphics& g) override;

    // The width a column's values get; 0 when the labels leave no room.
    int ValueWidth(int column) const;

    juce::StringArray column1Labels, column2Labels, column1Values, column2Values;
    // Shown in the label colour on the first row while neither column has a row.
    juce::String emptyText;

private:
    void PaintColumn(juce::Graphics& g, int x, int valueWidth, const juce::StringArray& rowLabels,
                     const juce::StringArray& rowValues) const;

    NamMetadataInfoProps props;
};
}
