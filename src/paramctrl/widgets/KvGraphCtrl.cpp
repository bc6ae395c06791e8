/*
 * Turns a skin record into a graph control and passes curve data on to the display child that
 * draws it. ReadGraphProps fills the record, and the constructor copies it into props and hands
 * the display its settings once. After that the setters look up a curve by index, change it and
 * ask for a repaint where needed. The background and dividers are painted by the control itself,
 * so the display, axis labels and shades, being children, appear over them.
 */
#include "paramctrl/widgets/KvGraphCtrl.h"
#include "app/GuardedXml.h"

#include "controls/LabelBuilder.h"
#include "paramctrl/widgets/GraphData.h"
#include "skin/SkinValues.h"

namespace paramctrl
{
namespace
{
// The first character after leading blanks decides: "1", "true" and "Yes" are true, "on" is false.
// Empty text yields the null character and so false.
bool SkinFlag(const juce::String& text)
{
    const auto c = text.trimStart()[0];
    return c == '1' || c == 't' || c == 'T' || c == 'y' || c == 'Y';
}

void ReadProperties(const skin::SkinManager& skin, const juce::XmlElement& p, GraphKindProps& record)
{
    const auto text = [&p](const juce::String& name) { return p.getStringAttribute(name); };
    const auto number = [&p](const char* name) { return (float) p.getDoubleAttribute(name); };
    record.graphBounds = juce::Rectangle<int>::fromString(text("graphBounds"));
    // The common colour fills all four entries first, so that a numbered colour read afterwards
    // can replace its own entry.
    if (text("graphLineColor").isNotEmpty())
        record.lineColors.fill(skin::GetSkinColour(text("graphLineColor")));
    for (int i = 0; i < 4; ++i)
        if (text("graphLineColor" + juce::String(i + 1)).isNotEmpty())
            record.lineColors[(size_t) i] = skin::GetSkinColour(text("graphLineColor" + juce::String(i + 1)));
    // Here the common value wins, unlike with the colours: numbered thicknesses are read just when
    // it is absent, and a missing one becomes 0.
    if (text("graphLineThickness").isNotEmpty())
        record.lineThicknesses.fill(number("graphLineThickness"));
    else
        for (int i = 0; i < 4; ++i)
            record.lineThicknesses[(size_t) i] =
                (float) p.getDoubleAttribute("graphLineThickness" + juce::String(i + 1));
    // Flags compared this way need the exact lower-case text "true"; those read through SkinFlag
    // accept more spellings.
    record.graphCenterYZero = text("graphCenterYZero") == "true";
    record.graphBar = text("graphBar") == "true";
    // A missing attribute counts as 1, so bars have a gap unless the skin turns it off; the
    // display is told just zero or nonzero.
    record.barGraphSpace = p.hasAttribute("barGraphSpace") ? (juce::uint8) text("barGraphSpace").getIntValue() : 1;
    record.graphSnapToRegion = text("graphSnapToRegion") == "true";
    record.graphConcatenate = text("graphConcatenate") == "true";
    record.graphLfoColor = skin::GetSkinColour(text("graphLfoColor"));
    record.graphLfoFill = SkinFlag(text("graphLfoFill"));
    record.cursorShow = SkinFlag(text("cursorShow"));
    record.cursorLimitLow = number("cursorLimitLow");
    record.cursorLimitHigh = number("cursorLimitHigh");
    record.cursorStrUnits = text("cursorStrUnits");
    // If the typeface is not found, the record's default font stays in use.
    if (text("cursorFont").isNotEmpty())
        if (auto typeface = skin.GetTypeface(text("cursorFont")))
            record.cursorFont = juce::Font(typeface);
    // The height must be set after the typeface, since the new juce::Font above would discard an
    // earlier height.
    if (text("cursorFontSize").isNotEmpty())
        record.cursorFont = record.cursorFont.withHeight(number("cursorFontSize"));
    record.cursorColor = skin::GetSkinColour(text("cursorColor"));
    if (text("bgBounds").isNotEmpty())
        record.bgBounds = juce::Rectangle<float>::fromString(text("bgBounds")).toNearestInt();
    record.bgRadius = number("bgRadius");
    record.bgFillColor = skin::GetSkinColour(text("bgFillColor"));
    record.bgStroke = number("bgStroke");
    record.bgStrokeColor = skin::GetSkinColour(text("bgStrokeColor"));
    record.bgDividerColor = skin::GetSkinColour(text("bgDividerColor"));
    record.bgDividerStroke = number("bgDividerStroke");
    record.bgDividerVert = text("bgDividerVert").getIntValue();
    record.bgDividerHorz = text("bgDividerHorz").getIntValue();
}
}

void ReadGraphProps(const skin::SkinManager* skin, const juce::XmlElement* widget, GraphKindProps& record)
{
    record = GraphKindProps();
    if (skin == nullptr || widget == nullptr)
        return;
    record.bounds = juce::Rectangle<int>::fromString(widget->getStringAttribute("bounds"));
    if (const auto* properties = app::ChildByTag(*widget, "GraphProperties", app::TagCase::ignored))
        ReadProperties(*skin, *properties, record);
    // Labels fill the slots in document order, and those beyond the array's size are ignored.
    size_t slot = 0;
    for (auto* label : app::ChildrenByTag(*widget, "Label", app::TagCase::ignored))
        if (slot < record.labels.size())
            controls::ReadLabelProps(skin, label, record.labels[slot++]);
}

KvGraphCtrl::KvGraphCtrl(const GraphKindProps& record) : props(record)
{
    setBounds(record.bounds);
    display = std::make_unique<LUMGraphDisplay>();
    display->setBounds(record.graphBounds);
    display->centreZero = record.graphCenterYZero;
    display->markerColour = record.graphLfoColor;
    display->markerFill = record.graphLfoFill;
    display->snap = record.graphSnapToRegion;
    display->concatenate = record.graphConcatenate;
    display->barMode = record.graphBar ? 1 : 0;
    display->barGap = record.barGraphSpace != 0;
    display->setWantsKeyboardFocus(false);
    display->cursor = record.cursorShow;
    display->cursorLow = record.cursorLimitLow;
    display->cursorHigh = record.cursorLimitHigh;
    display->cursorUnit = record.cursorStrUnits;
    display->cursorFont = record.cursorFont;
    display->cursorColour = record.cursorColor;
    addAndMakeVisible(*display);
    setWantsKeyboardFocus(false);
    // The owned array takes over each released label; entries not marked valid create no
    // component.
    for (const auto& label : record.labels)
        if (label.valid)
            addAndMakeVisible(axisLabels.add(controls::CreateLabel(label).release()));
}

// An index past the four channels is drawn in opaque black with thickness 1, and a negative one is
// ignored. The draw count is the channel's point count in graphOScope mode and -1 otherwise. Null
// or zero-length values empty the curve through StoreCurveValues.
void KvGraphCtrl::SetGraphData(int index, const float* values, int count)
{
    juce::Colour colour(0xFF000000);
    float thickness = 1.0f;
    int limit = -1;
    if (index >= 0 && index < kChannelCount)
    {
        colour = props.lineColors[(size_t) index];
        thickness = props.lineThicknesses[(size_t) index];
        limit = props.graphOScope ? channels[(size_t) index].pointCount : -1;
    }
    if (display == nullptr || index < 0)
        return;
    display->SetCurveCount(index);
    auto* curve = display->curves[index];
    if (curve == nullptr)
        return;
    curve->colour = colour;
    curve->thickness = thickness;
    curve->drawCount = limit;
    StoreCurveValues(*curve, values, count);
    display->repaint();
}

void KvGraphCtrl::SetCurveParam(unsigned index, bool show)
{
    if (display == nullptr || index > 64)
        return;
    display->SetCurveCount((int) index);
    if (auto* curve = display->curves[(int) index])
        curve->markerEnabled = show;
}

void KvGraphCtrl::SetCurveLevel(unsigned index, float level)
{
    if (display == nullptr || index > 64)
        return;
    display->SetCurveCount((int) index);
    auto* curve = display->curves[(int) index];
    if (curve == nullptr)
        return;
    const int marker = MarkerIndexForLevel(level, curve->Usable());
    if (marker != curve->markerIndex)
    {
        curve->markerIndex = marker;
        display->repaint();
    }
}

// Makes the shade on first use, as large as the background area and about half opaque. The marker
// setters then just slide it, so its size stays that of the area. Mouse clicks pass through it.
juce::Label& KvGraphCtrl::Shade(std::unique_ptr<juce::Label>& shade)
{
    if (shade == nullptr)
    {
        shade = std::make_unique<juce::Label>();
        shade->setBounds(props.bgBounds);
        shade->setColour(juce::Label::backgroundColourId, props.bgStrokeColor.withAlpha((juce::uint8) 0x7F));
        shade->setInterceptsMouseClicks(false, false);
        addAndMakeVisible(*shade);
    }
    return *shade;
}

void KvGraphCtrl::ShowCurve(int index, bool visible)
{
    if (display == nullptr)
        return;
    display->SetCurveCount(index);
    if (auto* shown = display->curves[index])
        shown->visible = visible;
    repaint();
}

// Slides the first shade so that its right edge lies at the marker. With the area at x = 10, width
// 200 and fraction 0.25, r is 50 and the left edge is 10 - 200 + 50 = -140, which puts the right
// edge at 60.
void KvGraphCtrl::SetMarkerLabelA(float fraction)
{
    const auto area = props.bgBounds;
    const int r = (int) ((float) area.getWidth() * fraction + 0.5f);
    Shade(shadeBefore).setTopLeftPosition(area.getX() - area.getWidth() + r, area.getY());
}

// The second shade starts where the first one ends: the same numbers give a left edge of 10 + 50 =
// 60.
void KvGraphCtrl::SetMarkerLabelB(float fraction)
{
    const auto area = props.bgBounds;
    const int r = (int) ((float) area.getWidth() * fraction + 0.5f);
    Shade(shadeAfter).setTopLeftPosition(area.getX() + r, area.getY());
}

void KvGraphCtrl::paint(juce::Graphics& g)
{
    const auto area = props.bgBounds.toFloat();
    // A colour value of exactly 0 means that this part is not drawn; the same test guards the
    // stroke and the dividers.
    if (props.bgFillColor.getARGB() != 0)
    {
        g.setColour(props.bgFillColor);
        g.fillRoundedRectangle(area, props.bgRadius);
    }
    if (props.bgStrokeColor.getARGB() != 0)
    {
        g.setColour(props.bgStrokeColor);
        g.drawRoundedRectangle(area, props.bgRadius, props.bgStroke);
    }
    if (props.bgDividerColor.getARGB() == 0)
        return;
    g.setColour(props.bgDividerColor);
    // Dividing by the count plus one keeps lines off the area's edges: three lines over a height
    // of 100 lie at 25, 50 and 75.
    for (int k = 1; k <= props.bgDividerHorz; ++k)
    {
        const float y = area.getY() + (float) k * area.getHeight() / (float) (props.bgDividerHorz + 1);
        g.drawLine(area.getX(), y, area.getRight(), y, props.bgDividerStroke);
    }
    for (int k = 1; k <= props.bgDividerVert; ++k)
    {
        const float x = area.getX() + (float) k * area.getWidth() / (float) (props.bgDividerVert + 1);
        g.drawLine(x, area.getY(), x, area.getBottom(), props.bgDividerStroke);
    }
}

std::unique_ptr<KvGraphCtrl> CreateGraphCtrl(const GraphKindProps& record)
{
    return std::make_unique<KvGraphCtrl>(record);
}
}
