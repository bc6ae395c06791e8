#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

// The browser's small pictures: the word mark, the verified badge, the default avatar, the guitar and the gear
// pictures, drawn from paths kept in the program.
namespace t3b
{
// Draws the named picture fitted and centred in area. Pictures that take a colour draw in colour, always
// opaque; the others keep their own colours. An unknown or empty name draws nothing.
void DrawAsset(juce::Graphics& g, const char* name, juce::Rectangle<float> area, juce::Colour colour);

// The picture's own size (its view box); empty for an unknown name.
juce::Rectangle<float> AssetBounds(const char* name);

// The badge after a verified creator's name.
class VerifiedMark : public juce::Component, public juce::SettableTooltipClient
{
public:
    VerifiedMark();

    static constexpr int kSize = 18;

    void paint(juce::Graphics& g) override;
};
}
