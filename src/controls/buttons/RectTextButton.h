#pragma once
#include "controls/ParamBinding.h"
#include <juce_gui_basics/juce_gui_basics.h>

// One vector shape of a rect text button state.
struct RectButtonShape
{
    enum Type
    {
        RectFill = 0,
        RectLine = 1,
        RectPath = 2,
        EllipseFill = 3,
        EllipseLine = 4,
        DownArrow = 5
    };

    juce::Rectangle<float> bounds;
    juce::Colour colour { 0xFF000000 }; // transparent black: not drawn
    float opacity = 1.0f;
    bool mouseOver = false;
    int type = RectFill;
    float lineThickness = 1.0f;
    float radius = 0.0f;
    float cornerWidth = 0.0f, cornerHeight = 0.0f;
    bool cornerTopLeft = false, cornerTopRight = false, cornerBottomLeft = false, cornerBottomRight = false;
};

// One text label of a rect text button.
struct RectButtonLabel
{
    juce::String text;
    juce::Colour colour { 0xFF000000 };
    int justification = juce::Justification::centred;
    juce::Font font;
    float fontHeight = 12.0f;
    juce::Rectangle<float> bounds;
    bool mouseOver = false;
    bool useDropShadow = false;
    juce::Colour shadowColour { 0xFF000000 };
    juce::Point<int> shadowOffset;
    int shadowRadius = 4;
};

// One drawable of a state, stretched into its area.
struct RectButtonImage
{
    std::unique_ptr<juce::Drawable> drawable;
    juce::Rectangle<float> area;
    float opacity = 1.0f;
};

// The look of one button state.
struct RectButtonState
{
    juce::Array<RectButtonShape> shapes;
    RectButtonLabel label;
    std::vector<RectButtonImage> images;
};

// A button drawn entirely from data: per state a list of shapes, a list of drawables and a label, plus a master
// label drawn in every state. Its binding supplies only the enabled and disabled alpha.
class RectTextButton : public juce::Button, public LUMEffectParam_Impl
{
public:
    enum StateIndex
    {
        Normal = 0,
        Over = 1,
        Down = 2
    };
    enum class Record
    {
        Normal,
        NormalMouseOver,
        Over,
        Down,
        DownMouseOver
    };
    enum class Content
    {
        Shapes,
        Label,
        Images
    };

    explicit RectTextButton(const juce::String& name);

    void AddShape(int state, const RectButtonShape& shape);
    void AddImage(int state, const juce::Drawable* drawable, const juce::Rectangle<float>& area, bool mouseOver,
                  float opacity);
    // The label of one state slot (state 0 to 2, with the mouse-over variants of 0 and 2); false for another state.
    bool SetStateLabel(int state, bool mouseOver, const RectButtonLabel& label);
    void SetStateLabelText(int state, const juce::String& text);
    // Every state's label and the button's own text (its accessible name) become text.
    void SetText(const juce::String& text);
    void GetStateLabel(int state, RectButtonLabel& out) const;
    void SetMasterLabel(const RectButtonLabel& label);
    void SetMasterLabelText(const juce::String& text);
    void ClearImages(int state);

    // The text painted in the current button and toggle state: the master label's when it has one, else the
    // state's label.
    juce::String ShownText() const;
    // The record whose content of one kind is painted for the current button and toggle state.
    Record SelectStateRecord(Content kind) const;
    const RectButtonState& GetRecord(Record r) const { return m_records[(size_t) r]; }

    void enablementChanged() override;
    void paintButton(juce::Graphics& g, bool over, bool down) override;
    void UpdateNameLabel() override {}

private:
    RectButtonState* RecordFor(int state, bool mouseOver);
    bool HasContent(Record r, Content kind) const;
    void PaintShape(juce::Graphics& g, const RectButtonShape& shape) const;
    bool PaintLabel(juce::Graphics& g, const RectButtonLabel& label) const;

    RectButtonState m_records[5];
    RectButtonLabel m_master;
};
