/*
 * Fills the tuner display's look from the skin, one widget element at a time. ReadWidget picks the
 * target by the widget's name and returns false for a name it does not handle. Positions reach the
 * overlay's coordinates by the same offset in three ways: ReadArrowPoint adds
 * TunerFrame::SkinOrigin, the field is translated by kX and kY, and the labels are placed by
 * TunerFrame::MakeLabel.
 */
#include "panels/tuner/TunerDisplay.h"
#include "panels/tuner/TunerFrame.h"
#include "skin/SkinValues.h"

namespace panels::tuner
{
namespace
{
// "x,y" moved into the panel; an empty attribute leaves the point as it was.
void ReadArrowPoint(const juce::XmlElement& widget, const char* name, juce::Point<float>& point)
{
    const auto text = widget.getStringAttribute(name);
    if (text.isEmpty())
        return;
    // The parser takes the first two numbers as x and y; a missing width and height read as 0.
    // With the origin at 268,216, "10,20" becomes 278,236.
    const auto corner = juce::Rectangle<int>::fromString(text).getPosition() + TunerFrame::SkinOrigin();
    point = corner.toFloat();
}

void ReadArrow(const juce::XmlElement& widget, TunerArrow& arrow)
{
    ReadArrowPoint(widget, "pt1", arrow.points[0]);
    ReadArrowPoint(widget, "pt2", arrow.points[1]);
    ReadArrowPoint(widget, "pt3", arrow.points[2]);
    arrow.on = skin::GetSkinColour(widget.getStringAttribute("colorOn"));
    arrow.off = skin::GetSkinColour(widget.getStringAttribute("colorOff"));
}
}

// Positions in the section are relative to the panel's corner. A widget named twice replaces the first.
bool TunerDisplay::ReadWidget(const skin::SkinManager* skin, const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute("name");
    if (name == "fieldTuner")
    {
        controls::ReadPanelProps(&widget, m_field);
        // Rounded before the shift, so the field sits on whole pixels: x 10.4 becomes 10, then
        // 278. The shift belongs right after the read; applied a second time it would move the
        // field by the offset again.
        m_field.bounds = m_field.bounds.toNearestInt().translated(TunerFrame::kX, TunerFrame::kY).toFloat();
    }
    else if (name == "tunerMarkers")
    {
        m_markColour = skin::GetSkinColour(widget.getStringAttribute("centColor"));
        m_markWidth = static_cast<float>(widget.getStringAttribute("centWidth").getDoubleValue());
        m_indicatorColour = skin::GetSkinColour(widget.getStringAttribute("indicatorColor"));
        m_indicatorWidth = static_cast<float>(widget.getStringAttribute("idicatorWidth").getDoubleValue());
    }
    else if (name == "arrowFlat")
        ReadArrow(widget, m_flatArrow);
    else if (name == "arrowSharp")
        ReadArrow(widget, m_sharpArrow);
    else if (name == "labelNote")
        m_noteLabel = TunerFrame::MakeLabel(skin, widget, *this);
    else if (name == "labelString")
        m_stringLabel = TunerFrame::MakeLabel(skin, widget, *this);
    else if (name == "labelFNot")
        m_frequencyLabel = TunerFrame::MakeLabel(skin, widget, *this);
    else if (name == "labelCentValue")
        m_centsLabel = TunerFrame::MakeLabel(skin, widget, *this);
    else if (name == "labelUseOffsets")
        m_offsetsLabel = TunerFrame::MakeLabel(skin, widget, *this);
    else
        return false;
    return true;
}
}
