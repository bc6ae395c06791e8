#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace skin
{
class SkinManager;
}

namespace transfer
{
// A help link drawn from the skin's art, which turns to its over colour on hover and press; the clickable area
// reaches hitMargin pixels above and below the art. Disabled, the art is dimmed.
class pkLinkButton : public juce::Button
{
public:
    pkLinkButton(const juce::String& name, const juce::Drawable* art, juce::Colour colour, juce::Colour overColour,
                 int hitMargin);

    int GetHitMargin() const { return m_hitMargin; }
    bool HasArt() const { return m_normal != nullptr; }
    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    std::unique_ptr<juce::Drawable> m_normal, m_over;
    int m_hitMargin;
};

// The link of a skin Widget: "image" (a drawable of the skin), "color" and "colorOver" (the art's colour and the
// one it turns to), "hitMargin", "bounds" (the art's box) and "accessibilityLabel". Null without skin or widget.
std::unique_ptr<pkLinkButton> BuildLinkButtonFromWidget(const skin::SkinManager* skin, const juce::XmlElement* widget);
}
