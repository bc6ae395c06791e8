/*
 * Builds a lamp from a skin element, in images or in colours, and hands its ownership to the
 * caller.
 */
#include "controls/LedBuilder.h"
#include "controls/WidgetSkinReader.h"

namespace controls
{
std::unique_ptr<LUMLedComponent> BuildLedFromWidget(const skin::SkinManager* skin, const juce::XmlElement* widget,
                                                    const juce::String& name)
{
    if (skin == nullptr || widget == nullptr)
        return nullptr;
    const WidgetSkinReader read(skin, widget);
    const auto bounds = read.BoundsOrPosition();
    juce::Image onImage, offImage;
    read.Image("imageOn", onImage);
    read.Image("imageOff", offImage);

    std::unique_ptr<LUMLedComponent> led;
    // The presence of the attribute decides, not whether the image could be loaded.
    if (read.Has("imageOn"))
    {
        led = std::make_unique<LUMLedComponent>(onImage, offImage, name);
        // Only the position comes from the skin; the size is that of the on image, so it is drawn
        // unscaled.
        led->setBounds(bounds.getX(), bounds.getY(), onImage.getWidth(), onImage.getHeight());
    }
    else
    {
        juce::Colour stroke, on, off;
        read.Colour("strokeColor", stroke);
        read.Colour("fillColorOn", on);
        read.Colour("fillColorOff", off);
        led = std::make_unique<LUMLedComponent>((float) read.Decimal("strokeWidth"), stroke, on, off);
        // The colour constructor takes no name, so it is set here.
        led->setName(name);
        led->setBounds(bounds);
    }
    if (read.Has("toolTip"))
        led->setTooltip(read.Text("toolTip"));
    return led;
}
}
