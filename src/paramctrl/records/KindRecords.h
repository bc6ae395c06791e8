#pragma once
#include "controls/LabelProps.h"
#include "controls/LineProps.h"
#include "controls/MeterProps.h"
#include "controls/PanelProps.h"
#include "controls/buttons/DrawableButtonProps.h"
#include "controls/buttons/PaintedButtonProps.h"
#include "controls/readout/EditFieldProps.h"
#include "controls/style/OnOffStyle.h"

#include <array>

namespace paramctrl
{
// btnBypass (also btnKillDry), btnIgnoreScene, btnSquareReverse.
struct ButtonKindProps
{
    controls::PaintedButtonProps btn;
    controls::OnOffStyle modifier;
};

// toggle to togglePerform; owns the drawables of its image button.
struct ToggleKindProps
{
    juce::Rectangle<int> bounds;
    controls::DrawableButtonProps svgButton;
    controls::LabelProps label;
    controls::OnOffStyle modifier;
};

// dropdown1 to dropdownNamType. A copy shares the skin's value images, never owns them.
struct DropDownKindProps
{
    juce::Rectangle<int> bounds;
    controls::PanelProps field;
    controls::PanelProps fieldDisabled;
    controls::OnOffStyle modifier;
    controls::LabelProps label;
    controls::LabelProps labelValue;
    controls::LabelProps labelImage;
    juce::Array<const juce::Drawable*> valueImages; // one per "LabelImage" child; null for an unknown name
    juce::String accessibilityLabel;
};

// meterRelVertNoReadout to meterGainHeadroom.
struct MeterKindProps
{
    juce::Rectangle<int> bounds;
    controls::EditFieldProps readout;
    controls::PanelProps slotMeter; // the recessed slot behind the bar
    controls::MeterProps meter;
    controls::LabelProps label;
    controls::LineProps lineIndicator;
};

// readoutCtrl, readoutCtrl8, readoutNameLong, readoutNameShort, readoutNameShortRO, readoutLeftLabel.
struct ReadoutKindProps
{
    juce::Rectangle<int> bounds;
    controls::EditFieldProps readout;
    controls::LabelProps label;
};

// readoutCabNumber.
struct CabNumberKindProps
{
    juce::Rectangle<int> bounds;
    controls::LabelProps label;
    controls::EditFieldProps readout;
};

// graph3 to graph_cabZoom_mm.
struct GraphKindProps
{
    static constexpr int kAxisLabelCount = 20;

    juce::Rectangle<int> bounds;
    std::array<controls::LabelProps, kAxisLabelCount> labels;
    juce::Rectangle<int> graphBounds;
    std::array<juce::Colour, 4> lineColors;
    std::array<float, 4> lineThicknesses {};
    bool graphCenterYZero = true;
    bool graphBar = false;
    juce::uint8 barGraphSpace = 1;
    bool graphOScope = false; // set per widget from the layout, never from the skin
    bool graphSnapToRegion = false;
    bool graphConcatenate = false;
    juce::Colour graphLfoColor;
    bool graphLfoFill = false;
    bool cursorShow = false;
    float cursorLimitLow = 0.0f;
    float cursorLimitHigh = 0.0f;
    juce::String cursorStrUnits;
    juce::Font cursorFont;
    juce::Colour cursorColor;
    juce::Rectangle<int> bgBounds;
    float bgRadius = 0.0f;
    juce::Colour bgFillColor;
    float bgStroke = 0.0f;
    juce::Colour bgStrokeColor;
    juce::Colour bgDividerColor;
    float bgDividerStroke = 0.0f;
    int bgDividerVert = 0;
    int bgDividerHorz = 0;
};

// pivotCabControl.
struct PivotCabKindProps
{
    juce::Rectangle<int> bounds;
    juce::Rectangle<int> imagePlacement;
    const juce::Drawable* speakerDrawable = nullptr;
    juce::Image speakerImage;
    juce::Rectangle<int> travelBounds;
    juce::Colour color { 0xFF000000 };
    int diameterRing = 12;
    int diameterCenter = 7;
    bool topIsZero = true;
};

// textNamMetadata, textNamNote.
struct NamTextKindProps
{
    juce::Rectangle<int> bounds;
    juce::Colour clrBackground, clrTextLabel, clrTextValue;
    juce::Font font;
    bool noteOnly = false;
    int textJustify = juce::Justification::topLeft;
};

// labelAttributed.
struct AttributedLabelKindProps
{
    juce::Font font { 15.0f };
    juce::Colour fontColor { 0xFF888888 };
    juce::Colour backgroundColor;
    int textJustify = juce::Justification::topLeft;
    bool wordWrap = true;
    float lineSpacing = 1.0f;
};

// Each reader replaces the record by a fresh one, then fills it from the element and its child Widgets
// chosen by "name" (a later child of a name overwrites an earlier one). Null skin or element: only the reset.
void ReadPaintedButtonCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* widget, ButtonKindProps& props);
void ReadToggleCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* widget, ToggleKindProps& props);
void ReadDropDownCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* widget, DropDownKindProps& props);
void ReadMeterCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* widget, MeterKindProps& props);
void ReadReadoutCtrlProps(const skin::SkinManager* skin, const juce::XmlElement* widget, ReadoutKindProps& props);
void ReadCabNumReadoutProps(const skin::SkinManager* skin, const juce::XmlElement* widget, CabNumberKindProps& props);
}
