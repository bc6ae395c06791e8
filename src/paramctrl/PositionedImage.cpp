/*
 * Makes a private copy of a skin drawable and moves it to the position given in an XML element.
 */
#include "paramctrl/PositionedImage.h"

namespace paramctrl
{
std::unique_ptr<juce::DrawableComposite> ApplyPositionedImage(const skin::SkinManager* skin,
                                                              const juce::XmlElement* widget)
{
    if (skin == nullptr || widget == nullptr)
        return nullptr;
    std::unique_ptr<juce::Drawable> copy(skin->GetDrawable(widget->getStringAttribute("image"), true));
    // A drawable of another type is deleted with copy on the early return.
    auto* composite = dynamic_cast<juce::DrawableComposite*>(copy.get());
    if (composite == nullptr)
        return nullptr;
    // Ownership moves to the typed pointer; without the release both pointers would delete the
    // same object.
    copy.release();
    std::unique_ptr<juce::DrawableComposite> image(composite);
    const auto size = image->getBounds();
    // A missing position attribute reads as 0.
    image->setBoundingBox(juce::Rectangle<float>((float) widget->getStringAttribute("positionX").getIntValue(),
                                                 (float) widget->getStringAttribute("positionY").getIntValue(),
                                                 (float) size.getWidth(), (float) size.getHeight()));
    return image;
}
}
