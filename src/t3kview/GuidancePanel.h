#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <array>

namespace t3kview
{
// How often the audition guidance shows: 0 every time, 1 once per run, 2 never; stored as "every", "session"
// and "never".
juce::String GuidanceChoiceLabel(int mode);
int GuidanceModeFromText(const juce::String& text);
juce::String GuidanceModeText(int mode);

// Lays out a step text: plain runs in secondary grey, runs between "<b>" and "</b>" bold in primary white,
// wrapped at 556 pixels.
void LayoutRichText(juce::TextLayout& layout, const juce::String& text);

// The card shown before an audition: what the audition does in three steps, how often to show the card, and
// Cancel or Audition. It covers the view and takes every click.
class GuidancePanel : public juce::Component
{
public:
    // One of the three choices; switching one on switches the others off.
    class ChoiceButton : public juce::Button
    {
    public:
        explicit ChoiceButton(const juce::String& label);
        void paintButton(juce::Graphics& g, bool highlighted, bool down) override;
    };

    struct Section
    {
        juce::String title;
        juce::String body;
        juce::TextLayout layout;
    };

    GuidancePanel();

    std::function<void()> onCancel;
    std::function<void()> onAudition;

    // The mode whose choice is on: 2 for "Never again", 1 for "Once per session" (or none), else 0.
    int ChosenMode() const;
    void Choose(int mode);
    ChoiceButton& GetChoice(int mode)
    {
        jassert(static_cast<size_t>(mode) < m_choices.size());
        return *m_choices[static_cast<size_t>(mode)];
    }
    juce::TextButton& GetCloseButton() { return m_closeButton; }
    juce::TextButton& GetCancelButton() { return m_cancelButton; }
    juce::TextButton& GetAuditionButton() { return m_auditionButton; }

    void paint(juce::Graphics& g) override;
    void resized() override;

private:
    // The card's frame for the panel's size: centre, the three step heights and the top.
    struct Geometry
    {
        int cx = 0;
        int hA = 0;
        int hB = 0;
        int hC = 0;
        int H = 0;
        int total = 0;
        int top = 0;
    };
    Geometry Measure() const;

    juce::TextButton m_closeButton;
    juce::TextButton m_cancelButton { "Cancel" };
    juce::TextButton m_auditionButton { "Audition" };
    std::array<std::unique_ptr<ChoiceButton>, 3> m_choices;
    std::array<Section, 3> m_sections;
    juce::Rectangle<int> m_choiceRowBounds;
};
}
