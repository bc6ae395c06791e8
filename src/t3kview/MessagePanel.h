#pragma once
#include "t3b/Buttons.h"
#include "t3kview/Tone3000View.h"

// Stands in for the pages while the view has a message instead of a list: a centred line of text and one blue
// pill under it.
class Tone3000View::MessagePanel : public juce::Component
{
public:
    MessagePanel();

    // Shows text and, when buttonText is not empty, a button running action.
    void SetContent(const juce::String& text, const juce::String& buttonText, std::function<void()> action);

    // A smaller note under the button: what the page waits for, or what went wrong meanwhile. SetContent clears it.
    void SetNote(const juce::String& note);
    const juce::String& GetText() const { return m_text; }
    const juce::String& GetNote() const { return m_note; }
    t3b::PillButton& GetButton() { return m_button; }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    juce::String m_text;
    juce::String m_note;
    t3b::PillButton m_button { {}, 1, t3b::Icon::None };
    std::function<void()> m_action;
};
