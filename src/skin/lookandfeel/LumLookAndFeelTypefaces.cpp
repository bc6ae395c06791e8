#include "skin/SkinTypefaceMatch.h"
#include "skin/lookandfeel/LumLookAndFeel.h"

namespace skin
{
namespace
{
// The skin's sans-serif, with the metrics of the face the skin was drawn for; also the one JUCE picks from the
// desktop's fonts where no Verdana is installed.
constexpr const char* kSkinSansSerifFamily = "Liberation Sans";

// JUCE's name for the desktop's sans-serif, and the generic one of SVG text, which the desktop knows by no font.
bool NamesSansSerif(const juce::String& family)
{
    return family == juce::Font::getDefaultSansSerifFontName() || family.equalsIgnoreCase("sans-serif");
}
}

// Asking the system for a typeface makes JUCE read every font file of the desktop first, before the first text can
// be drawn; the skin's own typefaces need none of them.
juce::Typeface::Ptr LumLookAndFeel::getTypefaceForFont(const juce::Font& font)
{
    if (m_skin != nullptr)
    {
        const auto& name = font.getTypefaceName();
        const auto family = NamesSansSerif(name) ? juce::String(kSkinSansSerifFamily) : name;
        if (auto typeface = FindSkinTypeface(*m_skin, family, font.getTypefaceStyle()))
            return typeface;
    }
    return juce::LookAndFeel_V3::getTypefaceForFont(font);
}
}
