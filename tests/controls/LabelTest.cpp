/*
 * Checks the geometry and the set-up of labels. The first tests cover plain functions that work
 * out the group lines beside a caption, split a text at a mask index and fit a size; the others
 * build labels, from a LabelProps record or directly, and look at their colours, opacity, width
 * and font. Where a result depends on measured string widths, the expected value is computed from
 * the same font rather than written down.
 */
#include "controls/LabelBuilder.h"
#include "controls/LabelGroupLines.h"
#include <gtest/gtest.h>

using controls::LabelProps;

TEST(LabelGroupLines, Segments)
{
    // Centred, empty text: the two parts meet in the middle.
    auto lines = controls::GroupLineSegments(100, 20, 0, juce::Justification::centred, 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].getEnd(), juce::Point<float>(50, 10));
    EXPECT_EQ(lines[1].getStart(), juce::Point<float>(50, 10));

    // Right-justified, style up: tick from the top left corner to the middle, then a line to the text.
    lines = controls::GroupLineSegments(100, 20, 30, juce::Justification::centredRight, 1);
    ASSERT_EQ(lines.size(), 2u);
    // Style 1 starts the tick at the top, y = 0; the line then ends at 100 - 30 = 70, where the
    // text begins.
    EXPECT_EQ(lines[0], juce::Line<float>(0, 0, 0, 10));
    EXPECT_EQ(lines[1], juce::Line<float>(0, 10, 70, 10));

    // Left-justified, style down: a line from the text then a tick up from the bottom right.
    lines = controls::GroupLineSegments(100, 20, 30, juce::Justification::centredLeft, 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1], juce::Line<float>(100, 20, 100, 10));

    // top names no left, centre or right, so there is no side to draw lines on.
    EXPECT_TRUE(controls::GroupLineSegments(100, 20, 30, juce::Justification::top, 0).empty());
}

TEST(LabelGroupLines, CharMaskSplit)
{
    EXPECT_EQ(controls::SplitAtCharMask("abc", 10), std::make_pair(juce::String("abc"), juce::String()));
    EXPECT_EQ(controls::SplitAtCharMask("abcdef", 2), std::make_pair(juce::String("ab"), juce::String("cdef")));
    EXPECT_EQ(controls::SplitAtCharMask("abc", 0), std::make_pair(juce::String(), juce::String("abc")));
}

TEST(LabelBuilder, FittedSize)
{
    LabelProps p;
    p.valid = true;
    p.font.setHeight(12.0f);
    p.text = "EDITED";
    p.bounds = { 3, 4, 0, 0 };
    // Text size plus 4 in each direction: the measured width rounded up plus 4, and 12 + 4 = 16
    // high.
    const auto width = (int) std::ceil(p.font.getStringWidthFloat("EDITED")) + 4;
    EXPECT_EQ(controls::FittedLabelBounds(p), juce::Rectangle<int>(3, 4, width, 16));

    // A background image takes over from the text: its 30 x 12 is used as it is.
    p.backgroundImage = juce::Image(juce::Image::ARGB, 30, 12, true);
    EXPECT_EQ(controls::FittedLabelBounds(p), juce::Rectangle<int>(3, 4, 30, 12));

    p.bounds = { 0, 0, 50, 0 };
    EXPECT_EQ(controls::FittedLabelBounds(p).getHeight(), 12) << "image height fills a zero height";
}

TEST(LabelBuilder, UnreadRecordGivesBareLabel)
{
    LabelProps p;
    p.text = "ignored";
    auto label = controls::CreateLabel(p);
    EXPECT_TRUE(label->getBounds().isEmpty());
    EXPECT_TRUE(label->getText().isEmpty());
}

TEST(LabelBuilder, AppliesRecord)
{
    LabelProps p;
    p.valid = true;
    p.bounds = { 1, 2, 80, 20 };
    p.text = "Level";
    p.accessibilityLabel = "Output Level";
    p.useStateColors = true;
    p.normalTextColor = juce::Colours::red;
    p.selectedTextColor = juce::Colours::green;
    p.mouseOverTextColor = juce::Colours::blue;
    p.useDropshadow = true;
    auto label = controls::CreateLabel(p);
    EXPECT_EQ(label->getBounds(), p.bounds);
    EXPECT_EQ(label->getName(), "Level");
    EXPECT_EQ(label->getTitle(), "Output Level");
    EXPECT_EQ(label->paramName, "Level");
    EXPECT_EQ(label->findColour(juce::Label::textColourId), juce::Colours::red);
    // The effect is a member of the label itself, so the pointer stays good as long as the label
    // does.
    EXPECT_EQ(label->getComponentEffect(), &label->dropShadow);
    EXPECT_FLOAT_EQ(label->alpha, 0.5f) << "useAlpha off keeps the label's own dimming";

    // The flags are written directly, so UpdateColours has to follow. Selected outranks
    // mouse-over: with both on the label is green, and blue shows only once selected is off.
    label->selected = true;
    label->mouseOver = true;
    label->UpdateColours();
    EXPECT_EQ(label->findColour(juce::Label::textColourId), juce::Colours::green);
    label->selected = false;
    label->UpdateColours();
    EXPECT_EQ(label->findColour(juce::Label::textColourId), juce::Colours::blue);
}

TEST(LabelBuilder, DisabledOpacityAndEditPost)
{
    LUMLabelComponent label;
    EXPECT_FLOAT_EQ(label.TextOpacity(), 1.0f);
    label.setEnabled(false);
    EXPECT_FLOAT_EQ(label.TextOpacity(), 0.5f);
    // alpha is the opacity of a disabled label, so 1.0 turns the dimming off.
    label.alpha = 1.0f;
    EXPECT_FLOAT_EQ(label.TextOpacity(), 1.0f);

    label.setText("x", juce::dontSendNotification);
    label.ResizeToFitText();
    EXPECT_EQ(label.getWidth(), (int) std::ceil(label.getFont().getStringWidthFloat("x   ")));
}

// A caption too wide for its box, even squeezed, is drawn at a smaller font that fits, never below the floor it was
// given; a shorter text takes the label's own font back.
TEST(LabelShrinkToFit, ShrinksDownToTheFloorAndBack)
{
    constexpr float scale = 0.7f;
    const juce::Font full(12.0f);
    const juce::String caption = "Negative Feedback Comp";
    LUMLabelComponent label;
    label.setFont(full);
    label.setMinimumHorizontalScale(scale);
    label.setBorderSize(juce::BorderSize<int>(0));
    // A box that holds the caption squeezed at 11 px, not at 12 px.
    const int width = (int) std::ceil(full.withHeight(11.0f).getStringWidthFloat(caption) * scale);
    // At 12 px the squeezed caption needs about 12/11 of this width, so one step down is just
    // enough. If the caption were 110 wide at 11 px, the box would be 77, but 12 px would need 84.
    label.setBounds(0, 0, width, 14);
    // The floor is kept: each later setText or setSize fits the font again, starting from the full
    // 12 px.
    label.ShrinkToFit(10.0f);

    label.setText(caption, juce::dontSendNotification);
    EXPECT_EQ(label.getFont().getHeight(), 11.0f);
    EXPECT_LE(label.getFont().getStringWidthFloat(caption) * scale, (float) width);

    label.setText(caption + " Level Trim", juce::dontSendNotification);
    EXPECT_EQ(label.getFont().getHeight(), 10.0f) << "no smaller than the floor, however long the text";

    label.setText("Gain", juce::dontSendNotification);
    EXPECT_EQ(label.getFont().getHeight(), 12.0f);

    // Shrinks the font again first, so that the 12 px below comes from the resize.
    label.setText(caption, juce::dontSendNotification);
    label.setSize(width * 2, 14);
    EXPECT_EQ(label.getFont().getHeight(), 12.0f) << "a wider box gives the caption its own font back";
}
