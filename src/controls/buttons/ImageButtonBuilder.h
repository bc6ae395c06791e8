#pragma once
#include "controls/buttons/LUMDrawableButton.h"
#include "skin/lookandfeel/LumLookAndFeel.h"

namespace controls
{
// One-step image button from a skin Widget element ("upImage" ... "disabledImageOn", optional caption label);
// none without skin or element. The button answers the right mouse button only when rightClick is set.
std::unique_ptr<LUMDrawableButton> BuildImageButtonFromWidget(const skin::SkinManager* skin,
                                                              const juce::XmlElement* widget,
                                                              const juce::String& componentName,
                                                              juce::Button::Listener* listener, bool rightClick);

// The builder the look-and-feel uses for the title bar's own buttons.
skin::LumLookAndFeel::ImageButtonBuilder TitlebarImageButtonBuilder();
}
