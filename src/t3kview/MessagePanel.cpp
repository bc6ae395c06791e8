/*
 * Shows a line of text, an optional button and an optional note, with the button's click going to
 * the action given last. SetContent replaces text, button and action together, so no earlier
 * action stays behind a new label.
 */
#include "t3kview/MessagePanel.h"
#include "t3b/Colours.h"
#include "t3b/Look.h"

Tone3000View::MessagePanel::MessagePanel()
{
    // The panel itself lets clicks through to what lies behind, while its button still gets them.
    setInterceptsMouseClicks(false, true);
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
    m_note.clear();
    m_action = std::move(action);
    if (m_button.getButtonText() != buttonText)
    {
        m_button.setButtonText(buttonText);
        m_button.repaint();
    }
    m_button.setTitle(buttonText);
    m_button.setVisible(buttonText.isNotEmpty());
    // Called by hand because the button's width follows its text, and JUCE calls resized only when
    // the size changes.
    resized();
    repaint();
}

void Tone3000View::MessagePanel::SetNote(const juce::String& note)
{
    m_note = note;
    repaint();
}

void Tone3000View::MessagePanel::paint(juce::Graphics& g)
{
    g.setColour(t3b::colours::textSecondary);
    g.setFont(t3b::UiFont(t3b::Plain, 17.0f));
    g.drawText(m_text, 0, 60, getWidth(), 28, juce::Justification::centred, true);
    if (m_note.isNotEmpty())
    {
        g.setColour(t3b::colours::textMuted);
        g.setFont(t3b::UiFont(t3b::Plain, 15.0f));
        g.drawFittedText(m_note, getWidth() / 2 - 380, 164, 760, 44, juce::Justification::centredTop, 2, 1.0f);
    }
}

void Tone3000View::MessagePanel::resized()
{
    const int width = m_button.GetIdealWidth();
    m_button.setBounds((getWidth() - width) / 2, 108, width, 36);
}
