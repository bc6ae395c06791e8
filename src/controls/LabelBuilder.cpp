/*
 * Sizes, creates and restyles labels from a LabelProps record. CreateLabel makes a bare label and
 * hands it to ApplyLabelProps, which also works on a label already in use. The bounds come from
 * FittedLabelBounds, which fills in sizes left at 0, and the icon's rectangle from PlacementOr.
 * Several groups of values are only ever switched on here, so where the record does not use them
 * the label keeps what it had.
 */
#include "controls/LabelBuilder.h"
#include "controls/LabelPropsApply.h"

namespace controls
{
// A width or height other than 0 is kept. A missing width comes from the background image or else
// from the text: with no image, a text 30.2 pixels wide in a 14 pixel font gives 31 + 4 by 14 + 4.
// An SVG background plays no part in the size.
juce::Rectangle<int> FittedLabelBounds(const LabelProps& props)
{
    const auto h0 = juce::roundToInt(props.font.getHeight());
    const bool hasImage = props.backgroundImage.isValid();
    int w = props.bounds.getWidth();
    int h = props.bounds.getHeight();
    if (w != 0)
    {
        if (h == 0)
            h = hasImage ? props.backgroundImage.getHeight() : h0 + 4;
    }
    else if (hasImage)
    {
        w = props.backgroundImage.getWidth();
        if (h == 0)
            h = props.backgroundImage.getHeight();
    }
    else
    {
        w = (props.text.isEmpty() ? 0 : (int) std::ceil(props.font.getStringWidthFloat(props.text))) + 4;
        if (h == 0)
            h = h0 + 4;
    }
    return props.bounds.withSize(w, h);
}

// Each side is filled in on its own, without keeping proportions: a 40 by 0 placement for a 20 by
// 10 picture becomes 40 by 10. The position stays.
static juce::Rectangle<int> PlacementOr(juce::Rectangle<int> placement, int width, int height)
{
    if (placement.getWidth() == 0)
        placement.setWidth(width);
    if (placement.getHeight() == 0)
        placement.setHeight(height);
    return placement;
}

std::unique_ptr<LUMLabelComponent> CreateLabel(const LabelProps& props)
{
    auto label = std::make_unique<LUMLabelComponent>();
    ApplyLabelProps(*label, props);
    return label;
}

void ApplyLabelProps(LUMLabelComponent& target, const LabelProps& props)
{
    auto* label = &target;
    if (!props.valid)
        return;

    label->setBounds(FittedLabelBounds(props));
    label->setName(props.text);
    label->setText(props.text, juce::dontSendNotification);
    label->setFont(props.font);
    label->setJustificationType(juce::Justification(props.justification));
    label->setColour(juce::Label::textColourId, props.fontColor);
    label->setMinimumHorizontalScale((float) props.minHorzScale);
    label->maxLines = props.maxLineCount;
    // A negative size keeps the label's own border, while 0 sets an empty one.
    if (props.borderSize >= 0)
        label->setBorderSize(juce::BorderSize<int>(props.borderSize));

    if (props.backgroundImage.isValid())
    {
        auto image = std::make_unique<juce::DrawableImage>(props.backgroundImage);
        image->setVisible(true);
        label->icon = std::move(image);
        label->iconPlacement =
            PlacementOr(props.backgroundPlacement, props.backgroundImage.getWidth(), props.backgroundImage.getHeight());
    }
    // This follows the image, so the SVG wins when the record has both. The label gets its own
    // copy because the record only points to the drawable.
    if (props.backgroundSvg != nullptr)
    {
        const auto own = props.backgroundSvg->getDrawableBounds().getSmallestIntegerContainer();
        label->icon = props.backgroundSvg->createCopy();
        label->icon->setVisible(true);
        label->iconPlacement = PlacementOr(props.backgroundPlacement, own.getWidth(), own.getHeight());
    }
    if (props.useBackgroundColor)
        label->setColour(juce::Label::backgroundColourId, props.backgroundColor);
    if (props.groupLines)
    {
        label->groupLines = true;
        label->groupLinesStyle = props.groupLinesStyle;
        label->groupLinesColor = props.groupLinesColor;
        label->groupLinesWidth = props.groupLinesWidth;
    }
    // A new label already has useAlpha on with an alpha of 0.5, and a record without useAlpha
    // leaves that in place.
    if (props.useAlpha)
    {
        label->useAlpha = true;
        label->alpha = props.alpha;
    }
    if (props.useStateColors)
    {
        label->useStateColors = true;
        label->normalTextColor = props.normalTextColor;
        label->normalBgColor = props.normalBgColor;
        label->selectedTextColor = props.selectedTextColor;
        label->selectedBgColor = props.selectedBgColor;
        label->mouseOverTextColor = props.mouseOverTextColor;
        label->mouseOverBgColor = props.mouseOverBgColor;
        label->UpdateColours();
    }
    if (props.hasBgField)
    {
        // A field without area is switched off even when the record has one.
        label->hasBgField = props.bgField.getWidth() > 0 && props.bgField.getHeight() > 0;
        label->bgField = props.bgField;
        label->bgFieldRadius = props.bgFieldRadius;
    }
    if (props.useDropshadow)
    {
        label->dropShadow.setShadowProperties(
            juce::DropShadow(props.dropshadowColor, props.dropshadowRadius, props.dropshadowOffset));
        // A component does not own its effect, so the shadow is a member of the label and lives as
        // long as it does. Without a shadow the effect is cleared, which also removes one set by
        // an earlier record.
        label->setComponentEffect(&label->dropShadow);
    }
    else
        label->setComponentEffect(nullptr);
    label->useCharMask = props.useCharMask;
    label->charMaskIndex = props.charMaskIndex;
    label->charMaskAlpha = props.charMaskAlpha;
    label->emptyText = props.emptyText;
    label->emptyTextAlpha = props.emptyTextAlpha;
    label->setTooltip(props.tooltip);
    if (props.accessibilityLabel != label->displayName)
    {
        label->displayName = props.accessibilityLabel;
        label->UpdateTooltip();
    }
}
}
