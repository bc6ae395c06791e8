#pragma once
#include "t3kview/Tone3000View.h"

// Stands in for the pages while the view has a message instead of a list: a centred text and one button.
class Tone3000View::MessagePanel : public juce::Component
{
public:
    MessagePanel();

    // Shows text and, when buttonText is not empty, a button running action.
    void SetContent(const juce::String& text, const juce::String& buttonText, std::function<void()> action);

    const juce::String& GetText() const { return m_text; }
    juce::TextButton& GetButton() { return m_button; }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::String m_text;
    juce::TextButton m_button;
    std::function<void()> m_action;
};
