#pragma once

namespace controls
{
// Which of the button's colour sets a paint uses.
enum class ButtonColourSet
{
    Normal,
    Over,
    Down,
    Pressed
};

// What the painted button's look depends on at paint time.
struct PaintedButtonState
{
    bool toggling = false;
    bool on = false;
    bool over = false; // also true while held down
    bool down = false;
    bool useOpacity = false;
    bool hasOverColours = false;
    bool hasPressedColours = false;
    bool overWhenToggledOn = true;
    bool mouseOverChangesLabelOnly = false;
    float opacityNormal = 1.0f, opacityDown = 1.0f, opacityOver = 1.0f;
};

// The border-and-fill set, the caption set and the opacity of one paint.
struct PaintedButtonLook
{
    ButtonColourSet shape = ButtonColourSet::Normal;
    ButtonColourSet caption = ButtonColourSet::Normal;
    float opacity = 1.0f;

    bool operator==(const PaintedButtonLook& o) const
    {
        return shape == o.shape && caption == o.caption && opacity == o.opacity;
    }
};

PaintedButtonLook ChoosePaintedButtonLook(const PaintedButtonState& s);
}
