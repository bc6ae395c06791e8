/*
 * Builds a painted button in one step from a skin element. The full property reader runs first,
 * then the keys this builder does not support are put back to defaults before the button is
 * created. The two state fonts are added last, ready for SetStateFont.
 */
#include "controls/buttons/PaintedButtonBuilder.h"
#include "controls/WidgetSkinReader.h"

namespace controls
{
// The one-step builder reads a subset of the record's keys; the others keep a new button's defaults.
static void KeepBuilderKeysOnly(const WidgetSkinReader& in, PaintedButtonProps& p)
{
    p.cornerSize = (float) in.Decimal("buttonCornerSize");
    p.accessibilityLabel.clear();
    // An empty area makes the caption fill the space inside the border.
    p.labelBounds = {};
    p.labelLineCount = 1;
    p.imageNormal = p.imageOver = p.imageDown = nullptr;
    p.imageBounds = {};
    p.mouseOverChangesLabelOnly = false;
    p.hasPressedColours = false;
    p.overWhenToggledOn = true;
}

std::unique_ptr<LUMPaintedButton> BuildPaintedButtonFromWidget(const skin::SkinManager* skin,
                                                               const juce::XmlElement* widget)
{
    if (skin == nullptr || widget == nullptr)
        return nullptr;
    PaintedButtonProps props;
    ReadPaintedButtonProps(skin, widget, props);
    const WidgetSkinReader in(skin, widget);
    KeepBuilderKeysOnly(in, props);
    auto button = CreatePaintedButton(props);
    // Lets SetStateFont(false) bring back the label font.
    button->offStateFont = props.labelFont;
    in.Font("labelFontSecondary", button->onStateFont);
    return button;
}
}
