#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

namespace skin
{
class SkinManager;
}

namespace t3kview
{
// The program's logo for the browser's bar, and the size it is drawn at.
struct AppLogo
{
    std::unique_ptr<juce::Drawable> drawable;
    juce::Point<int> size;
};

// The skin's first "labelLogo" widget that names a "backgroundSvg" drawable, searched depth first below the
// skin's root: a copy of that drawable, sized by the widget's "bounds" (its width and height). No logo and no
// size without a skin document or such a widget; no drawable when the skin lacks it; no size when the bounds
// are not four comma-separated numbers.
AppLogo LoadAppLogo(const skin::SkinManager* skin);
}
