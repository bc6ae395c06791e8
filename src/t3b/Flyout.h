#pragma once
#include "t3b/RemoteArt.h"

namespace t3b
{
// The larger picture of a tone shown beside a list while the mouse rests on a row's picture: a card of
// 326 x 298 with the picture inset 24 px, a soft shadow and an outline. Takes no clicks.
class Flyout : public juce::Component
{
public:
    Flyout();

    RemoteArt art;

    // The picture's top for a thumbnail centred at thumbCentreY, kept within a scroll area's top + 8 and its
    // top + height - 258 (the top limit wins).
    static int PictureTop(int thumbCentreY, int areaTop, int areaHeight);
    // The card's bounds beside a thumbnail, all in the same coordinates.
    static juce::Rectangle<int> PlaceBeside(juce::Rectangle<int> thumbnail, int areaTop, int areaHeight);

    void paint(juce::Graphics& g) override;
    void paintOverChildren(juce::Graphics& g) override;
    void resized() override;
};
}
