#pragma once
#include "skin/SkinManager.h"
#include <juce_gui_basics/juce_gui_basics.h>

namespace controls
{
// The image button's record; it owns its six drawables.
struct DrawableButtonProps
{
    juce::Rectangle<int> bounds;
    std::unique_ptr<juce::Drawable> imageNormal, imageOver, imageDown;
    std::unique_ptr<juce::Drawable> imageNormalOn, imageOverOn, imageDownOn;
    int style = juce::DrawableButton::ImageRaw;
    juce::String tooltip;
    juce::String accessibilityLabel;
    bool useOpacity = false;
    float opacityNormal = 0.0f, opacityDown = 0.0f, opacityOver = 0.0f;
};

// One skin image value, entry names separated by "," or ";", as one composite drawable (".svg" and ".png" names).
// An empty value or one without names leaves the target alone.
void LoadSkinDrawable(const skin::SkinManager* skin, const juce::String& value,
                      std::unique_ptr<juce::Drawable>& target);

void ReadDrawableButtonProps(const skin::SkinManager* skin, const juce::XmlElement* widget, DrawableButtonProps& props);

// "ImageFitted" 0, "ImageRaw" 1, "ImageAboveTextLabel" 2, "ImageOnButtonBackground" 3, "ImageStretched" 5, else 1.
int DrawableButtonStyleFromName(const juce::String& name);
}
