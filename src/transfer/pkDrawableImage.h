#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace transfer
{
// A drawable of the tool's skin shown in its bounds; it takes no clicks.
class pkDrawableImage : public juce::Component
{
public:
    explicit pkDrawableImage(std::unique_ptr<juce::Drawable> drawable);

    bool HasDrawable() const { return m_drawable != nullptr; }
    void paint(juce::Graphics& g) override;

private:
    std::unique_ptr<juce::Drawable> m_drawable;
};
}
