/*
 * Stacks two tone lists down one page and paints their headings, so the page is as tall as its
 * content. Layout positions the lists from top to bottom and paint then reads the resulting
 * bounds, while retries from either list leave through one callback with a feed number.
 */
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
    // Trending's bottom edge is read after its own Layout, so a height changed there moves the
    // latest list down too; 300 pixels of trending put it at 48 + 300 + 48 = 396.
    m_latest.setBounds(0, m_trending.getBottom() + kHeadingHeight, getWidth(), m_latest.getHeight());
    m_latest.Layout();
    setSize(getWidth(), m_latest.getBottom());
    repaint();
}

void DiscoverPage::SetGearLabel(const juce::String& label)
{
    m_gearLabel = label;
    repaint();
}

void DiscoverPage::paint(juce::Graphics& g)
{
    g.setColour(t3b::colours::textPrimary);
    const auto titleFont = t3b::UiFont(t3b::Bold, 22.0f);
    g.setFont(titleFont);
    g.drawText("Trending", 24, 0, 400, kHeadingHeight, juce::Justification::centredLeft);
    if (m_gearLabel.isNotEmpty())
    {
        // The caption starts 10 pixels after the heading.
        const int captionX = 24 + t3b::TextWidth(titleFont, "Trending") + 10;
        g.setColour(t3b::colours::textSecondary);
        g.setFont(t3b::UiFont(t3b::Plain, 16.0f));
        g.drawText("in " + m_gearLabel, captionX, 0, juce::jmax(0, getWidth() - 24 - captionX), kHeadingHeight,
                   juce::Justification::centredLeft, true);
        g.setColour(t3b::colours::textPrimary);
        g.setFont(titleFont);
    }
    g.drawText("Latest", 24, m_trending.getBottom(), 400, kHeadingHeight, juce::Justification::centredLeft);
}
}
