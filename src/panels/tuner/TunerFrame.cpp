#include "panels/tuner/TunerFrame.h"
#include "controls/LabelBuilder.h"

namespace panels::tuner
{
void TunerFrame::Paint(juce::Graphics& g)
{
    g.setColour(juce::Colour(0xff444444));
    g.fillRoundedRectangle(Bounds().toFloat(), kCornerSize);
    g.setColour(juce::Colour(0xff2d2d2d));
    const auto body = BodyBounds();
    g.fillRoundedRectangle(body.toFloat(), kCornerSize);
    // The body's top corners meet the title row square.
    g.fillRect(body.withHeight(100));
}

std::unique_ptr<LUMLabelComponent> TunerFrame::MakeLabel(const skin::SkinManager* skin, const juce::XmlElement& widget,
                                                         juce::Component& parent)
{
    controls::LabelProps props;
    controls::ReadLabelProps(skin, &widget, props);
    auto label = controls::CreateLabel(props);
    label->setTopLeftPosition(label->getPosition() + SkinOrigin() - parent.getPosition());
    label->setInterceptsMouseClicks(false, false);
    label->setComponentID("tuner." + widget.getStringAttribute("name"));
    parent.addAndMakeVisible(*label);
    return label;
}
}
