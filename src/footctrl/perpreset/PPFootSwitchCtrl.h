#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace footctrl
{
// One per-preset switch in the Definitions view: its number, the tap and hold captions and its LED ring.
// A toggle in the radio group of the 24; the editor hears its clicks and its pop-up clicks.
class PPFootSwitchCtrl : public juce::Button
{
public:
    static constexpr int kWidth = 129;
    static constexpr int kHeight = 103;
    static constexpr int kRadioGroup = 24;

    explicit PPFootSwitchCtrl(int switchIndex);

    int GetSwitchIndex() const { return m_switchIndex; }
    // "TAP: category, function" and "HOLD: category, function"; empty texts give empty captions.
    void SetCaptions(const juce::String& tapCategory, const juce::String& tapFunction, const juce::String& holdCategory,
                     const juce::String& holdFunction);
    const juce::String& GetTapCaption() const { return m_tapCaption; }
    const juce::String& GetHoldCaption() const { return m_holdCaption; }
    // The ring as it lights; transparent for a colour not yet read.
    void SetRingColour(juce::Colour colour);
    juce::Colour GetRingColour() const { return m_ringColour; }

    void paintButton(juce::Graphics& g, bool over, bool down) override;

    // The caption of one function, empty until both its texts are known.
    static juce::String Caption(const juce::String& prefix, const juce::String& category, const juce::String& function);

private:
    int m_switchIndex;
    juce::String m_tapCaption, m_holdCaption;
    juce::Colour m_ringColour = juce::Colours::transparentBlack;
};
}
