/*
 * Combines the skin's bubble look with each message's text, time and zoom; Show displays nothing
 * until Build has made the bubble.
 */
#include "mainwindow/ContentBubble.h"

namespace mainwindow
{
void ContentBubble::Build(ContentLayers& layers)
{
    m_message = std::make_unique<KvBubbleMessage>(kLayoutWidth);
    layers.Add(*m_message, ContentLayer::BubbleMessage, false);
}

void ContentBubble::Show(const juce::String& text, int timeMs, double scale, juce::Rectangle<int> target)
{
    const int time = timeMs >= 0 ? timeMs : m_settings.popTimeMs;
    // Worked out from the unscaled fontSize each time, so zoom never accumulates: 12 at scale 1.5
    // gives 18.
    m_settings.font.setHeight(static_cast<float>(m_settings.fontSize * scale));

    juce::AttributedString attributed;
    attributed.append(text, m_settings.font, juce::Colour(m_settings.textColour));
    if (m_message == nullptr)
        return;
    m_message->setColour(juce::BubbleComponent::backgroundColourId, juce::Colour(m_settings.backgroundColour));
    m_message->ShowText(attributed, target, time);
}
}
