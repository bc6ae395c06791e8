/*
 * Draws a dimming layer over the host with one line of text above a progress bar. The bar is a
 * child placed in resized, and paint derives the text's position from it.
 */
#include "naminstallui/NamProgressPanel.h"

namespace naminstallui
{
namespace
{
constexpr int kBarWidth = 360;
constexpr int kBarHeight = 20;
constexpr int kTextHeight = 24;
constexpr int kGap = 8;
}

NamProgressPanel::NamProgressPanel()
{
    m_bar.setColour(juce::ProgressBar::foregroundColourId, juce::Colour(0xFF3B82D6));
    m_bar.setColour(juce::ProgressBar::backgroundColourId, juce::Colour(0xFE2A2A2A));
    m_bar.setPercentageDisplay(false);
    addAndMakeVisible(m_bar);
    // Clicks land on the panel and not on the host's controls beneath it.
    setInterceptsMouseClicks(true, true);
}

void NamProgressPanel::SetText(const juce::String& text)
{
    m_text = text;
    repaint();
}

void NamProgressPanel::paint(juce::Graphics& g)
{
    g.fillAll(juce::Colours::black.withAlpha(0.6f));
    g.setColour(juce::Colours::white);
    g.setFont(15.0f);
    // The text sits 8 pixels above the bar and may run 120 pixels past it on either side.
    const auto textArea = m_bar.getBounds().translated(0, -(kTextHeight + kGap)).withHeight(kTextHeight);
    g.drawFittedText(m_text, textArea.expanded(120, 0), juce::Justification::centred, 1);
}

void NamProgressPanel::resized()
{
    const auto width = juce::jmin(kBarWidth, getWidth() - 2 * kGap);
    // Text, gap and bar take 24 + 8 + 20 = 52 pixels; moving the bar 16 down from the centre
    // centres the whole group.
    m_bar.setBounds(juce::Rectangle<int>(juce::jmax(width, 0), kBarHeight)
                        .withCentre(getLocalBounds().getCentre())
                        .translated(0, (kTextHeight + kGap) / 2));
}
}
