/*
 * Builds a transfer tool button from a skin Widget element, or from built-in defaults where
 * attributes are absent. BuildPakrunButtonFromWidget reads the face rectangle, the font and five
 * colour sets, then walks a table that pairs a button state and a mouse-over flag with one of
 * those sets. For each row AddStateShapes adds the same stack of shapes in that row's colours, and
 * a label is set beside it. Shapes and labels use the button's own coordinates, where the face
 * starts at (kWell, kWell), so PakrunButtonBounds has to enlarge the component by the same margin.
 */
#include "transfer/PakrunButtonBuilder.h"
#include "skin/SkinManager.h"
#include "skin/SkinValues.h"
#include <cmath>

namespace transfer
{
namespace
{
// Margin in pixels around the face. The outline's 2.5 in AddStateShapes is this value less half a
// pixel, written out, so the two must change together.
constexpr float kWell = 3.0f;

// Takes "x,y,width,height": "10, 20, 100, 30" gives a face of 100 by 30 at (10, 20). Missing
// numbers stay 0 and a fifth is ignored, so an empty text gives an empty face and a button of 6 by
// 6 pixels.
juce::Rectangle<float> ReadFace(const juce::String& text)
{
    juce::StringArray parts;
    parts.addTokens(text, ",", "");
    float values[4] {};
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        values[i] = parts[i].trim().getFloatValue();
    return { values[0], values[1], values[2], values[3] };
}

// Filled by position from the skin attributes, so the member order matters: the clrBtnFace family
// goes to face and the clrBtnMiddle family to outline.
struct ButtonColours
{
    juce::Colour text, face, outline;
};

RectButtonShape Fill(const juce::Rectangle<float>& area, juce::Colour colour, float corner)
{
    RectButtonShape shape;
    shape.type = RectButtonShape::RectFill;
    shape.bounds = area;
    shape.colour = colour;
    shape.radius = corner;
    return shape;
}

void AddStateShapes(RectTextButton& button, int state, bool mouseOver, const ButtonColours& colours, float w, float h)
{
    // Whole pixels for the highlight and the shade: a face 30 high gives 3.3, hence 3. Below about
    // 4.5 the strip rounds to 0 and both vanish.
    const float strip = std::round(h * 0.11f);
    auto add = [&](RectButtonShape shape) {
        shape.mouseOver = mouseOver;
        button.AddShape(state, shape);
    };
    add(Fill({ 0, 0, w + 2 * kWell, h + 2 * kWell }, juce::Colours::black.withAlpha(0.37f), 6.0f));
    add(Fill({ kWell, kWell, w, h }, colours.face, 0.0f));
    add(Fill({ kWell, kWell, w, strip }, juce::Colours::white.withAlpha(0.06f), 0.0f));
    add(Fill({ kWell, h + kWell - strip, w, strip }, juce::Colours::black.withAlpha(0.16f), 0.0f));
    // Half a pixel outside the face on every side: for w = 100 it runs from 2.5 to 103.5 while the
    // face runs from 3 to 103.
    auto outline = Fill({ 2.5f, 2.5f, w + 1, h + 1 }, colours.outline, 3.0f);
    outline.type = RectButtonShape::RectLine;
    outline.lineThickness = 1.0f;
    add(outline);
    add(Fill({ 2.5f, 2.5f, w + 1, h + 1 }, colours.face, 3.0f));
}
}

juce::Rectangle<int> PakrunButtonBounds(const juce::Rectangle<float>& face)
{
    // The position is truncated but the size is rounded: a face at x 10.5 with width 100.4 gives x
    // 7 and width 106.
    return { static_cast<int>(face.getX() - kWell), static_cast<int>(face.getY() - kWell),
             juce::roundToInt(face.getWidth() + 2 * kWell), juce::roundToInt(face.getHeight() + 2 * kWell) };
}

std::unique_ptr<RectTextButton> BuildPakrunButtonFromWidget(const skin::SkinManager* skin,
                                                            const juce::XmlElement* widget)
{
    const auto attribute = [widget](const char* name) {
        return widget != nullptr ? widget->getStringAttribute(name) : juce::String();
    };
    // An attribute that is present but empty counts as missing and takes the fallback.
    const auto colour = [&](const char* name, const juce::String& fallback) {
        const auto text = attribute(name);
        return skin::GetSkinColour(text.isNotEmpty() ? text : fallback);
    };
    const auto face = ReadFace(attribute("bounds"));
    const auto text = attribute("text");
    const bool toggle = attribute("toggleType").containsIgnoreCase("basic");
    const float fontSize = attribute("fontSize").isNotEmpty() ? attribute("fontSize").getFloatValue() : 17.6f;
    juce::Font font(fontSize);
    // The default font stays when the skin has no such typeface. A font made from a typeface
    // starts at a default height, so the size has to be applied again.
    if (skin != nullptr && attribute("font").isNotEmpty())
        if (auto typeface = skin->GetTypeface(attribute("font")))
            font = juce::Font(typeface).withHeight(fontSize);

    // Fallbacks that follow the widget's own colours: a widget that sets fontColorDown but not
    // fontColorPressed gets its down text colour while pressed. The pressed face has no such link
    // and falls back to a fixed colour.
    const auto fontDown = attribute("fontColorDown").isNotEmpty() ? attribute("fontColorDown") : "ff00ccff";
    const auto middleDown = attribute("clrBtnMiddleDown").isNotEmpty() ? attribute("clrBtnMiddleDown") : "ff00ccff";
    const auto faceOff = attribute("clrBtnFace").isNotEmpty() ? attribute("clrBtnFace") : "00000000";
    const ButtonColours normal { colour("fontColor", "ffbebebe"), colour("clrBtnFace", "00000000"),
                                 colour("clrBtnMiddle", "ff000000") };
    const ButtonColours over { colour("fontColorOver", "ffffffff"), colour("clrBtnFaceOver", faceOff),
                               colour("clrBtnMiddleOver", "ff000000") };
    const ButtonColours down { colour("fontColorDown", "ff00ccff"), colour("clrBtnFaceDown", "ff191919"),
                               colour("clrBtnMiddleDown", "ff00ccff") };
    const ButtonColours downOver { colour("fontColorDownOver", "ffffffff"), colour("clrBtnFaceDownOver", "ff191919"),
                                   colour("clrBtnMiddleDownOver", "ff00ccff") };
    const ButtonColours pressed { colour("fontColorPressed", fontDown), colour("clrBtnFacePressed", "ff191919"),
                                  colour("clrBtnMiddlePressed", middleDown) };

    auto button = std::make_unique<RectTextButton>(text);
    button->setTooltip(attribute("toolTip"));
    button->setClickingTogglesState(toggle);
    button->setBounds(PakrunButtonBounds(face));
    const float w = face.getWidth();
    const float h = face.getHeight();
    const auto label = [&](juce::Colour textColour, bool mouseOver) {
        RectButtonLabel result;
        result.text = text;
        result.colour = textColour;
        result.font = font;
        result.fontHeight = fontSize;
        result.bounds = { kWell, kWell, w, h };
        result.mouseOver = mouseOver;
        result.useDropShadow = true;
        result.shadowColour = juce::Colour(0x80000000);
        result.shadowRadius = 5;
        return result;
    };
    // A toggle button shows its on look while on and the pressed look while held; a push button shows its down
    // look while pressed.
    const auto& held = toggle ? pressed : down;
    // Refers to the colour sets rather than copying them, so it must not outlive the function's
    // locals.
    struct Slot
    {
        int state;
        bool mouseOver;
        const ButtonColours& colours;
    };
    // The Over state carries the held look, so a toggle button gets the pressed colours there and
    // a push button the down colours. It has no mouse-over row, unlike Normal and Down.
    const Slot slots[] = { { RectTextButton::Normal, false, normal },
                           { RectTextButton::Normal, true, over },
                           { RectTextButton::Over, false, held },
                           { RectTextButton::Down, false, down },
                           { RectTextButton::Down, true, downOver } };
    for (const auto& slot : slots)
    {
        AddStateShapes(*button, slot.state, slot.mouseOver, slot.colours, w, h);
        button->SetStateLabel(slot.state, slot.mouseOver, label(slot.colours.text, slot.mouseOver));
    }
    return button;
}
}
