/*
 * Fills a LabelProps record from the attributes of one skin element through a WidgetSkinReader.
 * General attributes are read before the specific ones that refine them, so the order of the reads
 * decides the result, above all for the colours.
 */
#include "controls/LabelProps.h"
#include "controls/WidgetSkinReader.h"
#include "skin/SkinValues.h"

namespace controls
{
int ReadGroupLinesStyle(const juce::String& text)
{
    if (text == "none")
        return 2;
    if (text == "up")
        return 1;
    if (text == "down")
        return 0;
    // GroupLineSegments draws numbers other than 1 and 2 like "down".
    return skin::ReadSkinInt(text);
}

void ReadLabelProps(const skin::SkinManager* skin, const juce::XmlElement* widget, LabelProps& props)
{
    // A reused record must not keep values from an earlier element. After the early return below
    // it holds defaults and is not valid.
    props = LabelProps();
    if (skin == nullptr || widget == nullptr)
        return;
    const WidgetSkinReader in(skin, widget);

    props.bounds = in.BoundsOrPosition();
    props.text = in.Text("text");
    props.tooltip = in.Text("tooltip");
    props.accessibilityLabel = in.Text("accessibilityLabel");
    in.Font("font", props.font);
    if (in.Has("fontSize"))
    {
        props.fontSize = (float) in.Decimal("fontSize");
        // Overrides the height that came with the font, so it has to follow the font read.
        props.font.setHeight(props.fontSize);
    }
    const auto setAllTextColours = [&props](juce::Colour c) {
        props.fontColor = props.normalTextColor = props.selectedTextColor = props.mouseOverTextColor = c;
    };
    juce::Colour c;
    // Spreads to the three state colours as well, but does not switch state colours on.
    if (in.Colour("fontColor", c))
        setAllTextColours(c);
    props.justification = in.Justification("textJustify");
    props.minHorzScale = in.Decimal("minHorzScale", 0.7);
    // The colour is what switches the lines on; without it their width and style are not read.
    if (in.Colour("groupLinesColor", props.groupLinesColor))
    {
        props.groupLines = true;
        props.groupLinesWidth = (float) in.Decimal("groupLinesWidth");
        props.groupLinesStyle = ReadGroupLinesStyle(in.Text("groupLinesStyle"));
    }
    props.maxLineCount = in.Int("maxLineCount", -1);
    props.borderSize = in.Int("borderSize", -1);
    // Sets all four text colours, fontColor included, so it has to come before the selected and
    // pointer-over colours, which it would otherwise overwrite.
    if (in.Colour("normalTextColor", c))
    {
        setAllTextColours(c);
        props.useStateColors = true;
    }
    // The |= operator evaluates its right side even when the flag is already true, so the colour
    // is still read; || would skip it.
    props.useStateColors |= in.Colour("selectedTextColor", props.selectedTextColor);
    props.useStateColors |= in.Colour("mouseOverTextColor", props.mouseOverTextColor);
    if (in.Colour("normalBgColor", c))
    {
        // The same spreading as for the text: the normal background goes to all three states
        // before the specific ones are read.
        props.normalBgColor = props.selectedBgColor = props.mouseOverBgColor = c;
        props.useStateColors = true;
    }
    props.useStateColors |= in.Colour("selectedBgColor", props.selectedBgColor);
    props.useStateColors |= in.Colour("mouseOverBgColor", props.mouseOverBgColor);
    props.hasBgField = in.Rect("bgField", props.bgField);
    props.bgFieldRadius = (float) in.Decimal("bgFieldRadius");
    props.useAlpha = in.Bool("useAlpha");
    props.alpha = (float) in.Decimal("alpha", 1.0);
    props.useCharMask = in.Bool("useCharMask");
    props.charMaskIndex = in.Int("charMaskIndex");
    props.charMaskAlpha = (float) in.Decimal("charMaskAlpha", 1.0);
    props.emptyText = in.Text("emptyText");
    props.emptyTextAlpha = (float) in.Decimal("emptyTextAlpha", 1.0);
    in.Drawable("backgroundSvg", props.backgroundSvg);
    in.Rect("backgroundSvgPlacement", props.backgroundPlacement);
    in.Image("backgroundImage", props.backgroundImage);
    // Goes to the same field as the SVG placement above.
    in.Rect("backgroundImagePlacement", props.backgroundPlacement);
    props.useDropshadow = in.Bool("useDropshadow");
    props.dropshadowRadius = in.Int("dropshadowRadius");
    in.Colour("dropshadowColor", props.dropshadowColor);
    juce::Rectangle<int> offset;
    // Only the position of the rectangle is used; its size is dropped.
    if (in.Rect("dropshadowOffset", offset))
        props.dropshadowOffset = offset.getPosition();
    props.valid = true;
}
}
