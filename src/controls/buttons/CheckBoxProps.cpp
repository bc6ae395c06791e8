#include "controls/buttons/CheckBoxProps.h"
#include "controls/WidgetSkinReader.h"
#include "skin/SkinValues.h"

namespace controls
{
void ReadCheckBoxProps(const skin::SkinManager* skin, const juce::XmlElement* widget, CheckBoxProps& p)
{
    p = CheckBoxProps();
    if (widget == nullptr)
        return;
    const WidgetSkinReader in(skin, widget);
    in.Rect("bounds", p.bounds);
    p.text = in.Text("text");
    p.toolTip = in.Text("toolTip");
    in.Font("font", p.font);
    p.fontSize = in.Int("fontSize");
    p.maxLines = in.Int("maxLines", 1);
    p.textJustify = skin::GetSkinJustification(in.Text("textJustify"));
    in.Colour("focusedOutlineColor", p.focusedOutlineColor);
    in.Colour("textColor", p.textColor);
    in.Colour("buttonColor", p.buttonColor);
    if (!in.Colour("tickColor", p.tickColor))
        p.tickColor = p.textColor;
    in.Colour("tickDisabledColor", p.tickDisabledColor);
    p.squareTickBox = in.Bool("squareTickBox");
    p.leftTickBox = !in.Has("leftTickBox") || in.Bool("leftTickBox");
}
}
