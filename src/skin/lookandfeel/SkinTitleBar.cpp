#include "skin/lookandfeel/SkinTitleBar.h"
#include "skin/lookandfeel/LumLookAndFeel.h"

namespace skin
{
void UseSkinTitleBar(juce::DocumentWindow& window)
{
    window.setUsingNativeTitleBar(false);
    auto* look = dynamic_cast<LumLookAndFeel*>(&window.getLookAndFeel());
    if (look == nullptr || look->m_titleBarHeight <= 0)
        return;
    // A window already holding its content grows with the taller bar rather than squeezing the content under it.
    auto* content = window.getContentComponent();
    const auto size = content != nullptr ? content->getBounds() : juce::Rectangle<int>();
    window.setTitleBarHeight(look->m_titleBarHeight);
    if (content != nullptr)
        window.setContentComponentSize(size.getWidth(), size.getHeight());
}
}
