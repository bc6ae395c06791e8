/*
 * Builds a RectTextButton from a skin widget element, setting the button's own attributes first
 * and then adding its shape, label, master_label and image children. Each child is read through
 * its own WidgetSkinReader and filed under the state it names, or under all three. Labels without
 * usable bounds take the button's size, so the button must have its bounds before the children are
 * read.
 */
#include "controls/buttons/RectTextButtonBuilder.h"
#include "app/GuardedXml.h"
#include "controls/WidgetSkinReader.h"
#include "skin/SkinValues.h"

namespace controls
{
// The list order must match RectButtonShape::Type, since the index is the type: "ellipse_line"
// gives 4. indexOf returns -1 for an unknown name, which jmax turns into 0, a filled rectangle.
int RectShapeTypeFromName(const juce::String& name)
{
    const juce::StringArray names {
        "rect_fill", "rect_line", "rect_path", "ellipse_fill", "ellipse_line", "down_arrow"
    };
    return juce::jmax(0, names.indexOf(name));
}

// The order must match RectTextButton::StateIndex. The -1 for an unknown name is passed on because
// StatesOf reads it as all states.
int RectButtonStateFromName(const juce::String& name)
{
    const juce::StringArray names { "buttonNormal", "buttonOver", "buttonDown" };
    return names.indexOf(name);
}

// The states an element is filed in: its own, or all three.
static juce::Array<int> StatesOf(const WidgetSkinReader& in)
{
    const int state = RectButtonStateFromName(in.Text("btnState"));
    return state >= 0 ? juce::Array<int> { state } : juce::Array<int> { 0, 1, 2 };
}

static juce::Rectangle<float> LabelBounds(const WidgetSkinReader& in, const juce::Component& button)
{
    auto bounds = juce::Rectangle<float>::fromString(in.Text("bounds"));
    // Missing or incomplete bounds parse to zeros, so a width or height of 0 selects the whole
    // button. "10 5 0 20" has no width and falls back too, losing its position.
    if (bounds.getWidth() <= 0.0f || bounds.getHeight() <= 0.0f)
        bounds = button.getLocalBounds().toFloat();
    return bounds;
}

static RectButtonLabel ReadLabelText(const WidgetSkinReader& in, const juce::Component& button)
{
    RectButtonLabel label;
    label.text = in.Text("text");
    label.bounds = LabelBounds(in, button);
    label.colour = skin::GetSkinColour(in.Text("color"));
    label.justification = skin::GetSkinJustification(in.Text("textJustify"));
    in.Font("font", label.font);
    if (in.Has("fontSize"))
        label.fontHeight = (float) in.Decimal("fontSize");
    // Applied after the font is read so that the label's height wins over the font's own. Without
    // fontSize it is the 12 set in RectButtonLabel.
    label.font.setHeight(label.fontHeight);
    return label;
}

static void ReadShapes(const juce::XmlElement& widget, RectTextButton& button)
{
    for (auto* element : app::ChildrenByTag(widget, "shape", app::TagCase::ignored))
    {
        // The reader gets no skin here; the colour is resolved from its text by GetSkinColour
        // instead.
        const WidgetSkinReader in(nullptr, element);
        RectButtonShape shape;
        shape.bounds = juce::Rectangle<float>::fromString(in.Text("bounds"));
        shape.mouseOver = in.Bool("mouseOver");
        shape.colour = skin::GetSkinColour(in.Text("color"));
        shape.opacity = (float) in.Decimal("opacity", 1.0);
        shape.radius = (float) in.Decimal("radius");
        shape.lineThickness = (float) in.Decimal("lineThickness");
        shape.type = RectShapeTypeFromName(in.Text("type"));
        for (int state : StatesOf(in))
            button.AddShape(state, shape);
    }
}

static void ReadLabels(const skin::SkinManager& skin, const juce::XmlElement& widget, RectTextButton& button)
{
    for (auto* element : app::ChildrenByTag(widget, "label", app::TagCase::ignored))
    {
        const WidgetSkinReader in(&skin, element);
        auto label = ReadLabelText(in, button);
        label.mouseOver = in.Bool("mouseOver");
        label.useDropShadow = in.Bool("useDropshadow");
        label.shadowRadius = in.Int("dropshadowRadius");
        in.Colour("dropshadowColor", label.shadowColour);
        if (in.Has("dropshadowOffset"))
        {
            // The offset is parsed as a rectangle and only its position is used: "2 3 0 0" shifts
            // the shadow by 2 and 3.
            const auto offset = juce::Rectangle<int>::fromString(in.Text("dropshadowOffset"));
            label.shadowOffset = offset.getPosition();
        }
        // A label replaces the one already in its slot, unlike shapes and images, which add up. A
        // label without btnState therefore has to come before those meant to override it for one
        // state. For Over the mouse-over flag picks no separate slot.
        for (int state : StatesOf(in))
            button.SetStateLabel(state, label.mouseOver, label);
    }
    if (auto* element = app::ChildByTag(widget, "master_label", app::TagCase::ignored))
    {
        const WidgetSkinReader in(&skin, element);
        // Only the text settings are read, so a master label keeps the default of no drop shadow.
        button.SetMasterLabel(ReadLabelText(in, button));
    }
}

static void ReadImages(const skin::SkinManager& skin, const juce::XmlElement& widget, juce::Rectangle<float> area,
                       RectTextButton& button)
{
    for (auto* element : app::ChildrenByTag(widget, "image", app::TagCase::ignored))
    {
        const WidgetSkinReader in(&skin, element);
        // Starts as null so that a lookup that finds nothing adds no image: AddImage ignores a
        // null drawable.
        const juce::Drawable* drawable = nullptr;
        in.Drawable("image", drawable);
        in.Rect("imageBounds", area);
        const auto opacity = (float) in.Decimal("opacityNormal", 1.0);
        for (int state : StatesOf(in))
            button.AddImage(state, drawable, area, in.Bool("mouseOver"), opacity);
    }
}

std::unique_ptr<RectTextButton> BuildRectTextButtonFromWidget(const skin::SkinManager* skin,
                                                              const juce::XmlElement* widget)
{
    if (skin == nullptr || widget == nullptr)
        return nullptr;
    const WidgetSkinReader in(skin, widget);
    auto button = std::make_unique<RectTextButton>(in.Text("name"));
    const auto bounds = juce::Rectangle<float>::fromString(in.Text("bounds"));
    button->setBounds(bounds.toNearestInt());
    button->setTooltip(in.Text("toolTip"));
    // The tooltip doubles as the accessible description until accessibility_description, when
    // present, replaces it.
    button->setDescription(in.Text("toolTip"));
    if (in.Has("accessibility_description"))
        button->setDescription(in.Text("accessibility_description"));
    if (in.Has("accessibilityLabel"))
        button->setTitle(in.Text("accessibilityLabel"));
    button->setClickingTogglesState(in.Bool("isToggle"));
    ReadShapes(*widget, *button);
    ReadLabels(*skin, *widget, *button);
    ReadImages(*skin, *widget, bounds, *button);
    return button;
}
}
