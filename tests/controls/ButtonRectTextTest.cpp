/*
 * Checks a button that keeps its shapes, images and labels in records, one of which is chosen from
 * the button state, the toggle state and what the records hold. The builder tests make the button
 * from Widget XML and inspect where each child element was filed. The later tests fill the button
 * directly, switch its state and ask which record applies. Shapes and labels are selected
 * separately, so one button can use different records for them at the same moment.
 */
#include "controls/buttons/RectTextButtonBuilder.h"
#include <gtest/gtest.h>

namespace
{
std::unique_ptr<RectTextButton> BuildRectTextButton(const char* xml)
{
    static skin::SkinManager skin;
    // The element lives only until the helper returns, so the button must not depend on it
    // afterwards.
    const auto widget = juce::parseXML(juce::String(xml));
    return controls::BuildRectTextButtonFromWidget(&skin, widget.get());
}

int ShapeCount(const RectTextButton& b, RectTextButton::Record r)
{
    return b.GetRecord(r).shapes.size();
}
}

TEST(RectTextButtonBuilder, WidgetAttributes)
{
    skin::SkinManager skin;
    EXPECT_EQ(controls::BuildRectTextButtonFromWidget(&skin, nullptr), nullptr);
    // Fractional bounds are rounded per coordinate: 10.4 becomes 10 and 12.6 becomes 13. The one
    // toolTip text fills both the tooltip and the description.
    const auto b =
        BuildRectTextButton(R"(<Widget name="browse" bounds="10.4,12.6,30,30" toolTip="Open" isToggle="true"/>)");
    EXPECT_EQ(b->getBounds(), juce::Rectangle<int>(10, 13, 30, 30));
    EXPECT_EQ(b->getName(), "browse");
    EXPECT_EQ(b->getTooltip(), "Open");
    EXPECT_EQ(b->getDescription(), "Open");
    EXPECT_TRUE(b->getClickingTogglesState());
}

TEST(RectTextButtonBuilder, ShapesGoToTheirStates)
{
    // Traced by position, the first and fourth shapes go to Normal, Over and Down. The second,
    // flagged mouseOver, goes to Over and both mouse-over records, and the third to Down alone.
    // That gives 2 in Normal, 3 in Over, 3 in Down and 1 in each mouse-over record.
    const auto b = BuildRectTextButton(R"(<Widget bounds="0 0 40 20">
      <shape bounds="0 0 40 20" color="ff0000ff"/>
      <shape bounds="0 0 40 20" color="ff0000ff" mouseOver="true"/>
      <shape bounds="1 1 2 2" color="ff00ff00" btnState="buttonDown" type="ellipse_line"/>
      <shape bounds="1 1 2 2" btnState="bogus" type="nonsense"/>
    </Widget>)");
    EXPECT_EQ(ShapeCount(*b, RectTextButton::Record::Normal), 2) << "no state and an unknown state both go everywhere";
    EXPECT_EQ(ShapeCount(*b, RectTextButton::Record::NormalMouseOver), 1);
    EXPECT_EQ(ShapeCount(*b, RectTextButton::Record::Over), 3);
    EXPECT_EQ(ShapeCount(*b, RectTextButton::Record::Down), 3);
    EXPECT_EQ(ShapeCount(*b, RectTextButton::Record::DownMouseOver), 1);
    // Records keep document order, so index 1 is the third shape in Down but the fourth in Normal.
    // An unknown type falls back to a filled rectangle.
    EXPECT_EQ(b->GetRecord(RectTextButton::Record::Down).shapes[1].type, (int) RectButtonShape::EllipseLine);
    EXPECT_EQ(b->GetRecord(RectTextButton::Record::Normal).shapes[1].type, (int) RectButtonShape::RectFill);
    EXPECT_EQ(b->GetRecord(RectTextButton::Record::Normal).shapes[1].colour.getARGB(), 0u) << "no colour: never drawn";
    EXPECT_FLOAT_EQ(b->GetRecord(RectTextButton::Record::Normal).shapes[0].lineThickness, 0.0f);
}

TEST(RectTextButtonBuilder, Labels)
{
    const auto b = BuildRectTextButton(R"(<Widget bounds="0 0 60 25">
      <label text="first" btnState="buttonOver" bounds="0 0 0 25"/>
      <label text="second" btnState="buttonOver" bounds="2 2 20 10" color="ffffffff" textJustify="centred" fontSize="9"
             dropshadowOffset="3 4 0 0"/>
      <master_label text="Master" color="ff000000"/>
      <master_label text="Ignored"/>
    </Widget>)");
    // Both labels name the same state, so the slot holds only one of them. Of the four shadow
    // offset values the first two make the point.
    RectButtonLabel over;
    b->GetStateLabel(RectTextButton::Over, over);
    EXPECT_EQ(over.text, "second") << "a later label replaces the slot's label";
    EXPECT_EQ(over.justification, 36);
    EXPECT_FLOAT_EQ(over.fontHeight, 9.0f);
    EXPECT_EQ(over.shadowOffset, juce::Point<int>(3, 4));
    EXPECT_EQ(over.shadowRadius, 0) << "absent radius reads 0";

    // A label without btnState is found under Normal. Its width of 0 makes the bounds grow to the
    // button's own 60 x 25.
    const auto c = BuildRectTextButton(R"(<Widget bounds="0 0 60 25"><label text="x" bounds="0 0 0 25"/></Widget>)");
    RectButtonLabel normal;
    c->GetStateLabel(RectTextButton::Normal, normal);
    EXPECT_EQ(normal.bounds, juce::Rectangle<float>(0, 0, 60, 25)) << "zero width covers the whole button";
    EXPECT_EQ(normal.justification, 0) << "absent justification is no flags";
    EXPECT_FLOAT_EQ(normal.fontHeight, 12.0f);
}

TEST(RectTextButton, RecordSelection)
{
    RectTextButton b("t");
    RectButtonShape shape;
    b.AddShape(RectTextButton::Down, shape);
    b.AddShape(RectTextButton::Over, shape);
    // A state number that matches no state must neither fail nor disturb the selections below.
    b.AddShape(7, shape);
    // Normal is chosen although nothing was added to it, since an idle button that is off has no
    // other candidate here.
    EXPECT_EQ(b.SelectStateRecord(RectTextButton::Content::Shapes), RectTextButton::Record::Normal);
    b.setState(juce::Button::buttonOver);
    EXPECT_EQ(b.SelectStateRecord(RectTextButton::Content::Shapes), RectTextButton::Record::Over);
    b.setState(juce::Button::buttonDown);
    EXPECT_EQ(b.SelectStateRecord(RectTextButton::Content::Shapes), RectTextButton::Record::Down);

    // Toggled on, hovered, nothing in down-mouse-over: the over record; idle: the down record.
    b.setClickingTogglesState(true);
    b.setToggleState(true, juce::dontSendNotification);
    b.setState(juce::Button::buttonOver);
    EXPECT_EQ(b.SelectStateRecord(RectTextButton::Content::Shapes), RectTextButton::Record::Over);
    EXPECT_EQ(b.SelectStateRecord(RectTextButton::Content::Label), RectTextButton::Record::Down)
        << "no label anywhere: the state's own record";
    b.setState(juce::Button::buttonNormal);
    EXPECT_EQ(b.SelectStateRecord(RectTextButton::Content::Shapes), RectTextButton::Record::Down);
    // The flag sends the next Down shape to the down-mouse-over record, which then wins over Down
    // while the button is on and pressed.
    shape.mouseOver = true;
    b.AddShape(RectTextButton::Down, shape);
    b.setState(juce::Button::buttonDown);
    EXPECT_EQ(b.SelectStateRecord(RectTextButton::Content::Shapes), RectTextButton::Record::DownMouseOver);
    b.setToggleState(false, juce::dontSendNotification);
    // Still pressed but now off, a toggling button takes the over record. The plain button pressed
    // earlier in this test took the down record.
    EXPECT_EQ(b.SelectStateRecord(RectTextButton::Content::Shapes), RectTextButton::Record::Over);
}

TEST(RectTextButton, TextSettersAndImages)
{
    RectTextButton b("t");
    b.SetText("All");
    RectButtonLabel label;
    b.GetStateLabel(RectTextButton::Down, label);
    EXPECT_EQ(label.text, "All");
    // A text set for one state replaces what SetText put there.
    b.SetStateLabelText(RectTextButton::Over, "Hover");
    b.GetStateLabel(RectTextButton::Over, label);
    EXPECT_EQ(label.text, "Hover");
    b.GetStateLabel(3, label);
    EXPECT_EQ(label.text, "Hover") << "another state leaves the output alone";

    juce::DrawableRectangle image;
    // The first two calls add nothing, one for lack of a drawable and one for an unknown state.
    // The third carries the mouse-over flag, so it lands beside Normal and leaves Normal itself
    // empty.
    b.AddImage(RectTextButton::Normal, nullptr, {}, false, 1.0f);
    b.AddImage(3, &image, {}, false, 1.0f);
    b.AddImage(RectTextButton::Normal, &image, { 0, 0, 5, 5 }, true, 0.5f);
    EXPECT_TRUE(b.GetRecord(RectTextButton::Record::Normal).images.empty());
    ASSERT_EQ(b.GetRecord(RectTextButton::Record::NormalMouseOver).images.size(), 1u);
    EXPECT_FLOAT_EQ(b.GetRecord(RectTextButton::Record::NormalMouseOver).images[0].opacity, 0.5f);
    // Clearing a state empties its mouse-over record as well.
    b.ClearImages(RectTextButton::Normal);
    EXPECT_TRUE(b.GetRecord(RectTextButton::Record::NormalMouseOver).images.empty());
}
