#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace transfer
{
// The transfer window's close button: the skin's picture at one opacity at rest, another under the mouse and a
// third while pressed; its name is its tooltip.
class pkTitleBarButton : public juce::Button
{
public:
    pkTitleBarButton(const juce::String& name, const juce::Drawable& drawable, float opacityNormal, float opacityOver,
                     float opacityDown);

    void paintButton(juce::Graphics& g, bool highlighted, bool down) override;

private:
    std::unique_ptr<juce::Drawable> m_drawable;
    float m_opacityNormal = 1.0f, m_opacityOver = 1.0f, m_opacityDown = 1.0f;
};
}
