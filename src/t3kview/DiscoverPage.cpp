#include "t3kview/DiscoverPage.h"
#include "t3b/Look.h"
#include "t3b/Colours.h"

namespace t3kview
{
DiscoverPage::DiscoverPage()
{
    m_trending.onRetry = [this] {
        if (onRetry)
            onRetry(0);
    };
    m_latest.onRetry = [this] {
        if (onRetry)
            onRetry(1);
    };
    addAndMakeVisible(m_trending);
    addAndMakeVisible(m_latest);
    setSize(1264, 2 * kHeadingHeight);
}

void DiscoverPage::Layout()
{
    m_trending.setBounds(0, kHeadingHeight, getWidth(), m_trending.getHeight());
    m_trending.Layout();
    m_latest.setBounds(0, m_trending.getBottom() + kHeadingHeight, getWidth(), m_latest.getHeight());
    m_latest.Layout();
    setSize(getWidth(), m_latest.getBottom());
    repaint();
}

void DiscoverPage::paint(juce::Graphics& g)
{
    g.setColour(t3b::colours::textPrimary);
    g.setFont(t3b::UiFont(t3b::Bold, 22.0f));
    g.drawText("Trending", 24, 0, 400, kHeadingHeight, juce::Justification::centredLeft);
    g.drawText("Latest", 24, m_trending.getBottom(), 400, kHeadingHeight, juce::Justification::centredLeft);
}
}
