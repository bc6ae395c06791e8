/*
 * Turns the attributes of one skin widget element into a flat record of a button's look and
 * behaviour. The public entry resets the record, then reads it through a single WidgetSkinReader,
 * handing state colours and images to two static helpers. Order matters: a normal value is spread
 * to the other states before their own attributes are read, and pressed colours start from the
 * finished over colours.
 */
#include "controls/buttons/PaintedButtonProps.h"
#include "controls/WidgetSkinReader.h"

namespace controls
{
// Each normal colour seeds all three states, so the over and down reads must follow it or they
// would be overwritten. With only borderNormalColor red and borderDownColor blue, normal and over
// end up red, down blue, and hasOverColours stays false.
static void ReadStateColours(const WidgetSkinReader& in, PaintedButtonProps& p)
{
    juce::Colour c;
    if (in.Colour("borderNormalColor", c))
        p.borderNormal = p.borderOver = p.borderDown = c;
    if (in.Colour("borderOverColor", p.borderOver))
        p.hasOverColours = true;
    in.Colour("borderDownColor", p.borderDown);

    // The Has guards keep an inherited flag when an attribute is absent. With fillNormalGradient
    // true and fillDownGradient false, over stays a gradient and down becomes solid.
    if (in.Has("fillNormalGradient"))
        p.fillNormal.gradient = p.fillOver.gradient = p.fillDown.gradient = in.Bool("fillNormalGradient");
    if (in.Has("fillDownGradient"))
        p.fillDown.gradient = in.Bool("fillDownGradient");
    if (in.Has("fillOverGradient"))
        p.fillOver.gradient = in.Bool("fillOverGradient");

    if (in.Colour("fillNormalColor1", c))
        p.fillNormal.colour1 = p.fillOver.colour1 = p.fillDown.colour1 = c;
    if (in.Colour("fillOverColor1", p.fillOver.colour1))
        p.hasOverColours = true;
    in.Colour("fillDownColor1", p.fillDown.colour1);
    if (in.Colour("fillNormalColor2", c))
        p.fillNormal.colour2 = p.fillOver.colour2 = p.fillDown.colour2 = c;
    if (in.Colour("fillOverColor2", p.fillOver.colour2))
        p.hasOverColours = true;
    in.Colour("fillDownColor2", p.fillDown.colour2);

    if (in.Colour("labelNormalColor", c))
        p.labelNormal = p.labelOver = p.labelDown = c;
    if (in.Colour("labelOverColor", p.labelOver))
        p.hasOverColours = true;
    in.Colour("labelDownColor", p.labelDown);
}

static void ReadImages(const WidgetSkinReader& in, PaintedButtonProps& p)
{
    in.Drawable("imageNormal", p.imageNormal);
    in.Drawable("imageOver", p.imageOver);
    in.Drawable("imageDown", p.imageDown);
    in.Rect("imageBounds", p.imageBounds);
}

void ReadPaintedButtonProps(const skin::SkinManager* skin, const juce::XmlElement* widget, PaintedButtonProps& p)
{
    // Clears whatever an earlier widget left in a reused record, so the early return below leaves
    // valid false.
    p = PaintedButtonProps();
    p.opacityNormal = p.opacityDown = 1.0f;
    p.alphaEnabled = p.alphaDisabled = 1.0f;
    if (skin == nullptr || widget == nullptr)
        return;
    const WidgetSkinReader in(skin, widget);

    p.bounds = in.BoundsOrPosition();
    p.toggleMode = in.Bool("toggleMode");
    p.tooltip = in.Text("toolTip");
    p.accessibilityLabel = in.Text("accessibilityLabel");
    // radius wins over buttonCornerSize; with neither, the corner size stays 0 from the reset.
    if (in.Has("radius"))
        p.cornerSize = (float) in.Decimal("radius");
    else if (in.Has("buttonCornerSize"))
        p.cornerSize = (float) in.Decimal("buttonCornerSize");
    p.borderThickness = (float) in.Decimal("borderThickness");
    ReadStateColours(in, p);

    p.labelText = in.Text("labelText");
    in.Font("labelFont", p.labelFont);
    if (in.Has("labelJustify"))
        p.justification = in.Justification("labelJustify");
    p.labelFontSize = (float) in.Decimal("labelFontSize");
    in.Rect("labelBounds", p.labelBounds);
    if (in.Has("labelLineCount"))
        p.labelLineCount = in.Int("labelLineCount");
    ReadImages(in, p);

    p.useOpacity = in.Bool("useOpacity");
    p.opacityNormal = (float) in.Decimal("opacityNormal", 1.0);
    p.opacityDown = (float) in.Decimal("opacityDown", 1.0);
    p.opacityOver = (float) in.Decimal("opacityOver", 1.0);
    p.useAlpha = in.Bool("useAlpha");
    // An absent enabled alpha keeps the button visible; an absent disabled alpha hides it as skins expect.
    p.alphaEnabled = (float) in.Decimal("alphaEnabled", 1.0);
    p.alphaDisabled = (float) in.Decimal("alphaDisabled", 0.0);
    p.useFocusRing = in.Bool("useFocusRect");
    p.mouseOverChangesLabelOnly = in.Bool("mouseOverChangesLabelOnly");

    // Needs the finished over colours, which may themselves come from the normal ones. The pressed
    // fill is one flat colour, taken from colour 1 alone.
    p.borderPressed = p.borderOver;
    p.fillPressed = p.fillOver.colour1;
    p.labelPressed = p.labelOver;
    // With |= each read runs even when an earlier one succeeded, and one pressed colour is enough
    // to set the flag.
    p.hasPressedColours |= in.Colour("borderPressedColor", p.borderPressed);
    p.hasPressedColours |= in.Colour("fillPressedColor", p.fillPressed);
    p.hasPressedColours |= in.Colour("labelPressedColor", p.labelPressed);

    // An absent attribute counts as true; only one that reads as false switches this off.
    p.overWhenToggledOn = !in.Has("overWhenToggledOn") || in.Bool("overWhenToggledOn");
    p.valid = true;
}
}
