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
    ToneList& Latest() { return m_latest; }
    // Places both sections and sets the page's height.
    void Layout();

    void paint(juce::Graphics& g) override;

    static constexpr int kHeadingHeight = 48;

private:
    ToneList m_trending;
    ToneList m_latest;
};
}
