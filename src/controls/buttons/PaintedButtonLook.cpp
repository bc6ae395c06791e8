/*
 * Chooses colour sets and opacity from plain flags, with separate rules for toggling and push
 * buttons. In both, opacity mode comes first and always uses the normal colours.
 */
#include "controls/buttons/PaintedButtonLook.h"

namespace controls
{
using Set = ButtonColourSet;

static PaintedButtonLook ToggledLook(const PaintedButtonState& s)
{
    if (s.useOpacity)
        return { Set::Normal, Set::Normal, s.on ? s.opacityDown : s.opacityNormal };
    // Tested before the over look, because over is also true while the button is held.
    if (s.down && s.hasPressedColours)
        return { Set::Pressed, Set::Pressed, 1.0f };
    // An on button with overWhenToggledOn false keeps its Down colours under the mouse.
    const bool overLook = s.over && s.hasOverColours && (!s.on || s.overWhenToggledOn);
    const auto rest = s.on ? Set::Down : Set::Normal;
    if (!overLook)
        return { rest, rest, 1.0f };
    return { s.mouseOverChangesLabelOnly ? rest : Set::Over, Set::Over, 1.0f };
}

static PaintedButtonLook PushLook(const PaintedButtonState& s)
{
    if (s.useOpacity)
        return { Set::Normal, Set::Normal, s.down ? s.opacityDown : (s.over ? s.opacityOver : s.opacityNormal) };
    if (s.down)
        return { Set::Down, Set::Down, 1.0f };
    if (s.over && s.hasOverColours)
        return { s.mouseOverChangesLabelOnly ? Set::Normal : Set::Over, Set::Over, 1.0f };
    return { Set::Normal, Set::Normal, 1.0f };
}

PaintedButtonLook ChoosePaintedButtonLook(const PaintedButtonState& s)
{
    return s.toggling ? ToggledLook(s) : PushLook(s);
}
}
