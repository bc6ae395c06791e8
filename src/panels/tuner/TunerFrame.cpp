#include "panels/tuner/TunerFrame.h"
#include "controls/LabelBuilder.h"
#include <cmath>

namespace panels::tuner
{
void TunerFrame::Paint(juce::Graphics& g)
{
    const juce::Colour bodyColour(0xff2d2d2d);
    const auto body = BodyBounds();
    // A repaint within the body, clear of its rounded edge (the readings and the moving indicator), shows only the
    // body's colour there: filled flat, as the rounded shapes leave it, without tracing both shapes whole.
    if (body.reduced(static_cast<int>(std::ceil(kCornerSize))).contains(g.getClipBounds()))
    {
        g.fillAll(bodyColour);
        return;
    }
    g.setColour(juce::Colour(0xff444444));
    g.fillRoundedRectangle(Bounds().toFloat(), kCornerSize);
    g.setColour(bodyColour);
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
