#include "t3kview/MessagePanel.h"
#include "t3b/Colours.h"

Tone3000View::MessagePanel::MessagePanel()
{
    setInterceptsMouseClicks(false, true);
    m_button.setColour(juce::TextButton::buttonColourId, t3b::colours::accent);
    m_button.setColour(juce::TextButton::textColourOffId, juce::Colours::white);
    m_button.onClick = [this] {
        if (m_action)
            m_action();
    };
    addChildComponent(m_button);
}

void Tone3000View::MessagePanel::SetContent(const juce::String& text, const juce::String& buttonText,
                                            std::function<void()> action)
{
    m_text = text;
    m_action = std::move(action);
    m_button.setButtonText(buttonText);
    m_button.setVisible(buttonText.isNotEmpty());
    resized();
    repaint();
}

void Tone3000View::MessagePanel::paint(juce::Graphics& g)
{
    g.setColour(t3b::colours::textPrimary);
    g.setFont(18.0f);
    g.drawFittedText(m_text, getLocalBounds().withSizeKeepingCentre(juce::jmin(getWidth(), 640), 80).translated(0, -40),
                     juce::Justification::centred, 3);
}

void Tone3000View::MessagePanel::resized()
{
    const auto width = juce::jmax(120, m_button.getBestWidthForHeight(40) + 32);
    m_button.setBounds(getLocalBounds().withSizeKeepingCentre(width, 40).translated(0, 40));
}
