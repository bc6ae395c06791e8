#include "transfer/pkDrawableImage.h"

namespace transfer
{
pkDrawableImage::pkDrawableImage(std::unique_ptr<juce::Drawable> drawable) : m_drawable(std::move(drawable))
{
    setInterceptsMouseClicks(false, false);
}

void pkDrawableImage::paint(juce::Graphics& g)
{
    if (m_drawable != nullptr)
        m_drawable->drawWithin(g, getLocalBounds().toFloat(), juce::RectanglePlacement::centred, 1.0f);
}
}
