#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
// The notice of a firmware offer: two lines on a rounded card, in its offer look or, once the firmware has been
// downloaded, its done look. The window paints its glow.
class pkUpdateNotice : public juce::Button
{
public:
    pkUpdateNotice();

    void SetDone(bool done);
    bool IsDone() const { return m_done; }
    void SetLines(const juce::String& first, const juce::String& second);

    float GetCornerRadius() const { return 6.0f; }
    juce::Colour GetGlowColour() const { return juce::Colour(0xff7e90f9); }
    void paintButton(juce::Graphics& g, bool over, bool down) override;

private:
    bool m_done = false;
    juce::String m_first, m_second;
};
}
