#pragma once
#include "t3kview/ToneList.h"

namespace t3kview
{
// The discover tab: the trending tones and then the latest ones, each under its heading.
class DiscoverPage : public juce::Component
{
public:
    DiscoverPage();

    // feed 0 trending, 1 latest.
    std::function<void(int feed)> onRetry;

    ToneList& Trending() { return m_trending; }
    // The gear that filters the trending feed, named after its heading ("in Pedal"); empty for every gear.
    void SetGearLabel(const juce::String& label);
    const juce::String& GetGearLabel() const { return m_gearLabel; }
    ToneList& Latest() { return m_latest; }
    // Places both sections and sets the page's height.
    void Layout();

    void paint(juce::Graphics& g) override;

    static constexpr int kHeadingHeight = 48;

private:
    ToneList m_trending;
    ToneList m_latest;
    juce::String m_gearLabel;
};
}
