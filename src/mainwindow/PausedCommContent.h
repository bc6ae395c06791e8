#pragma once
#include "skin/LUMResizableComponent.h"
#include <functional>

namespace skin
{
class SkinManager;
}

namespace mainwindow
{
// The overlay shown while communication with the device is paused: a dimmed cover with a box of two texts.
// A click or the space key asks to resume.
class PausedCommContent : public juce::Component, public skin::LUMResizableComponent
{
public:
    // The texts come from the language table; the look from the skin section "PauseCommunicationMode".
    PausedCommContent(const skin::SkinManager* skin, const juce::String& mainText, const juce::String& detailText);

    // Called by a click or the space key on the visible overlay.
    std::function<void()> onResume;

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& event) override;
    bool keyPressed(const juce::KeyPress& key) override;

    juce::Rectangle<int> GetDialogBounds() const { return m_dialogBounds; }
    juce::Colour GetBackgroundColour() const { return m_backgroundColour; }
    juce::Colour GetDialogColour() const { return m_dialogColour; }
    float GetLargeFontSize() const { return m_fontSizeLarge; }
    float GetSmallFontSize() const { return m_fontSizeSmall; }

private:
    void Resume();

    juce::String m_mainText;
    juce::String m_detailText;
    juce::Colour m_backgroundColour { 0xff000000 };
    juce::Rectangle<int> m_backgroundBounds;
    juce::Rectangle<int> m_dialogBounds;
    juce::Colour m_dialogColour { 0xff808080 };
    float m_cornerRadius = 6.0f;
    juce::Font m_textFont;
    juce::Colour m_textColour { 0xffffff00 };
    float m_fontSizeLarge = 18.0f;
    float m_fontSizeSmall = 15.0f;
};
}
