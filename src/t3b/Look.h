#pragma once
#include "app/Launcher.h"
#include <juce_gui_basics/juce_gui_basics.h>

// The tone page's font, glyphs and link opener. The page is painted in code in unscaled pixels.
namespace t3b
{
enum FontStyle
{
    Plain = 0,
    Bold = 1
};
// The browser's one family: Liberation Sans (Arial's metrics) from the editor skin's faces, so that texts measure
// the same on every machine; bold with the bold flag. height is the size in points, not JUCE's pixel height.
juce::Font UiFont(int style, float height);
inline int TextWidth(const juce::Font& font, const juce::String& text)
{
    return (int) std::ceil(font.getStringWidthFloat(text));
}

enum class Icon
{
    None,
    Star,
    Share,
    ExternalLink,
    Link,
    Video,
    Download,
    Gauge,
    Refresh,
    Waveform,
    Chip,
    Headphones,
    ChevronRight,
    Close,
    ArrowLeft
};
// Draws a glyph in area, stroked or filled.
void DrawIcon(juce::Graphics& g, Icon icon, juce::Rectangle<float> area, juce::Colour colour, bool filled = false);

// Opens a web address in the system browser, without the blanks around it; anything else, or no launcher,
// opens nothing.
void OpenLink(app::Launcher* launcher, const juce::String& url);
}
