#pragma once
#include "controls/LUMLabelComponent.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace skin
{
class SkinManager;
}

namespace panels::tuner
{
// The tuner's dialog as the overlay draws it over the dimmed window, in the overlay's coordinates: the frame with
// the title row, and the body below it that shows the readings.
struct TunerFrame
{
    static constexpr int kX = 268;
    static constexpr int kY = 216;
    static constexpr int kWidth = 744;
    static constexpr int kHeight = 500;
    static constexpr int kTitleHeight = 46;
    static constexpr float kCornerSize = 6.0f;

    // Where the positions of the skin's "TunerDialog" section start.
    static juce::Point<int> SkinOrigin() { return { kX, kY }; }
    static juce::Rectangle<int> Bounds() { return { kX, kY, kWidth, kHeight }; }
    static juce::Rectangle<int> BodyBounds()
    {
        return { kX + 1, kY + kTitleHeight - 1, kWidth - 2, kHeight - kTitleHeight };
    }
    // The part of the frame below the title row and above its rounded bottom corners: every pixel of it is the
    // dialog's own, whatever the window under the overlay shows.
    static juce::Rectangle<int> SolidBounds()
    {
        return Bounds().withTrimmedTop(kTitleHeight).withTrimmedBottom(static_cast<int>(kCornerSize));
    }

    // The frame and the body; g in the overlay's coordinates.
    static void Paint(juce::Graphics& g);

    // A label of the "TunerDialog" section, whose positions are relative to the frame's corner, made a child of
    // parent (the overlay or a part of it placed in the overlay's coordinates); clicks pass through it.
    static std::unique_ptr<LUMLabelComponent> MakeLabel(const skin::SkinManager* skin, const juce::XmlElement& widget,
                                                        juce::Component& parent);
};
}
