#pragma once
#include "mainwindow/ContentLayers.h"
#include "mainwindow/ContentSkinSettings.h"
#include "mainwindow/KvBubbleMessage.h"
#include <memory>

namespace mainwindow
{
// The content's bubble messages: their look and default time from the skin, and the bubble that shows them
// pointing at the top of the content, at its zoom.
class ContentBubble
{
public:
    static constexpr int kLayoutWidth = 640;

    // Reads the look before the bubble is built.
    void LoadSettings(const skin::SkinManager& skin) { ReadBubbleSettings(skin, m_settings); }
    // Adds the bubble, hidden, in its layer.
    void Build(ContentLayers& layers);
    // Shows text at target for timeMs (negative: the skin's time; 0: until a click), its font at scale.
    void Show(const juce::String& text, int timeMs, double scale, juce::Rectangle<int> target);

    const BubbleSettings& Settings() const { return m_settings; }
    KvBubbleMessage* Message() const { return m_message.get(); }

private:
    BubbleSettings m_settings;
    std::unique_ptr<KvBubbleMessage> m_message;
};
}
