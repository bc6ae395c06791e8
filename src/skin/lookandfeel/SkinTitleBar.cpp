#include "skin/lookandfeel/SkinTitleBar.h"
#include "skin/lookandfeel/LumLookAndFeel.h"

namespace skin
{
void UseSkinTitleBar(juce::DocumentWindow& window)
{
    window.setUsingNativeTitleBar(false);
    auto* look = dynamic_cast<LumLookAndFeel*>(&window.getLookAndFeel());
    if (look != nullptr && look->m_titleBarHeight > 0)
        window.setTitleBarHeight(look->m_titleBarHeight);
}
}
