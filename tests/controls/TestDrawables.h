#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace controlstest
{
// A filled square drawable of the given side.
inline std::unique_ptr<juce::Drawable> Square(int side)
{
    auto d = std::make_unique<juce::DrawableRectangle>();
    d->setRectangle(juce::Parallelogram<float>(juce::Rectangle<float>(0.0f, 0.0f, (float) side, (float) side)));
    return d;
}
}
