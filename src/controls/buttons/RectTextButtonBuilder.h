#pragma once
#include "controls/buttons/RectTextButton.h"
#include "skin/SkinManager.h"

namespace controls
{
// A rect text button from a skin Widget element and its shape, label, master_label and image children;
// none without skin or element.
std::unique_ptr<RectTextButton> BuildRectTextButtonFromWidget(const skin::SkinManager* skin,
                                                              const juce::XmlElement* widget);

// "rect_fill" 0 ... "down_arrow" 5; anything else 0.
int RectShapeTypeFromName(const juce::String& name);
// "buttonNormal" 0, "buttonOver" 1, "buttonDown" 2; anything else -1 (all three states).
int RectButtonStateFromName(const juce::String& name);
}
