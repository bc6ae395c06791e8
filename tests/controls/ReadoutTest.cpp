/*
 * Exercises the value readout from its text rules up to its painting. The first tests call the
 * free functions that add units, cut out the number, check typed text and step it. The next ones
 * click a readout, type into its editor and close it by key, then compare the shown text with the
 * change codes heard. The last ones paint a readout and count the pixels near a given colour.
 * Codes are read through RecordingReadout, which delivers a pending post first, so a test need not
 * dispatch messages itself.
 */
#include "ReadoutTestKeys.h"
#include "controls/readout/KestrelReadout.h"
#include "controls/CharMaskText.h"
#include "support/ParamPostRecorder.h"
#include <gtest/gtest.h>

using controls::NumericEntry;
using readouttest::Press;

namespace
{
// A readout that records every change code it posts.
class RecordingReadout : public KestrelReadout
{
public:
    // ScaledEditorIsNotScaledTwice relies on this position and size, so change them together.
    RecordingReadout()
        : KestrelReadout(5, 6, 80, 20, "value", juce::Image(), nullptr, juce::Colours::white,
                         juce::Justification::centred, {}, 14.0f)
    {
    }
    // The codes heard so far, the pending post delivered first.
    const std::vector<uint32_t>& Codes()
    {
        posts.Flush();
        return posts.codes;
    }
    void ForgetCodes()
    {
        // The pending post is delivered before the list is cleared; otherwise its code would turn
        // up in the next Codes call.
        posts.Flush();
        posts.codes.clear();
    }

private:
    // As a member of the derived class, the recorder is built after the readout and destroyed
    // before it, so it does not outlive what it listens to.
    testsupport::ParamPostRecorder posts { *this };
};

// A hand-made event at (3, 3) without modifier keys, counted as one click and not as a drag.
// Clicks, hover and the wheel all use it, since the handlers are called directly.
juce::MouseEvent EventOn(juce::Component& target)
{
    const auto now = juce::Time::getCurrentTime();
    return { juce::Desktop::getInstance().getMainMouseSource(),
             { 3.0f, 3.0f },
             {},
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             0.0f,
             &target,
             &target,
             now,
             { 3.0f, 3.0f },
             now,
             1,
             false };
}

// Clicks the readout, types the text (when given) and ends the edit with the key.
void Edit(RecordingReadout& readout, const char* typed, int keyCode)
{
    readout.mouseDown(EventOn(readout));
    // A failed assertion leaves only this helper and not the calling test, but it keeps the lines
    // below from using an editor that is not there.
    ASSERT_TRUE(readout.IsEditing());
    // Null leaves the text as the editor opened with it, which is how an unchanged edit is
    // committed or cancelled.
    if (typed != nullptr)
        readout.GetEditor()->setText(typed, false);
    Press(readout, keyCode);
}

// Only whole numbers are accepted, and one outside the limits is moved to the nearer limit: with 1
// and 384, 500 commits as 384.
NumericEntry IntegersClamped(float low, float high)
{
    NumericEntry entry;
    entry.rangeCheck = true;
    entry.allowDecimal = false;
    entry.clamp = true;
    entry.minimum = low;
    entry.maximum = high;
    return entry;
}
}

TEST(ReadoutText, UnitIsAppendedOnceOrStripped)
{
    struct Case
    {
        const char* text;
        const char* unit;
        uint32_t id;
        const char* shown;
    };
    // The unit is matched with its case, so "12.5db" still gets " dB" added. SAMPLES, id 14, works
    // the other way: it is removed, whether it stands before or after the number. An empty text
    // stays empty instead of showing a lone unit.
    const Case cases[] = {
        { "12.5", "dB", 1, "12.5 dB" },
        { "12.5 dB", "dB", 1, "12.5 dB" },
        { "12.5db", "dB", 1, "12.5db dB" },
        { "256 SAMPLES", "SAMPLES", 14, "256" },
        { " SAMPLES 8", "SAMPLES", 14, "8" },
        { "", "dB", 1, "" },
        { "Off", "", 0, "Off" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(controls::TextWithUnit(c.text, c.unit, c.id), juce::String(c.shown)) << c.text << " / " << c.unit;
}

TEST(ReadoutText, ValuePartAndNumber)
{
    // With true, only the number part is kept. With false, the words stay and just the trailing
    // spaces go.
    EXPECT_EQ(controls::ValuePartOf("12.5 dB", true), "12.5");
    EXPECT_EQ(controls::ValuePartOf("-3 dB  ", true), "-3");
    EXPECT_EQ(controls::ValuePartOf("Off", true), "Off") << "no number characters keeps the text";
    EXPECT_EQ(controls::ValuePartOf("Preset 12  ", false), "Preset 12");
    // Reading skips leading spaces and stops at the first character that cannot belong to the
    // number; a text without a number gives 0.
    EXPECT_FLOAT_EQ(controls::LeadingNumber("  2.5kHz"), 2.5f);
    EXPECT_FLOAT_EQ(controls::LeadingNumber("abc"), 0.0f);
}

TEST(ReadoutText, CommitChecksAndClamps)
{
    struct Case
    {
        NumericEntry entry;
        const char* typed;
        bool accepted;
        const char* committed;
    };
    NumericEntry decimals;
    decimals.rangeCheck = true;
    NumericEntry decimalsClamped = decimals;
    decimalsClamped.clamp = true;
    decimalsClamped.maximum = 10.0f;
    // Without a range check any text passes. With limits 1 and 384, "0" is raised to 1, but "-3"
    // is refused, because the sign itself is not accepted there. An empty text is refused as well.
    // A clamped decimal is written anew from its value, so "2.50" becomes "2.5", and 1234567
    // becomes the maximum, 10.
    const Case cases[] = {
        { {}, "anything", true, "anything" },
        { IntegersClamped(1, 384), "500", true, "384" },
        { IntegersClamped(1, 384), "0", true, "1" },
        { IntegersClamped(1, 384), "12", true, "12" },
        { IntegersClamped(1, 384), "12a", false, "" },
        { IntegersClamped(1, 384), "-3", false, "" },
        { IntegersClamped(1, 384), "2.5", false, "" },
        { decimals, "2.5", true, "2.5" },
        { decimals, "2.5.1", false, "" },
        { decimals, "", false, "" },
        { decimalsClamped, "2.50", true, "2.5" },
        { decimalsClamped, "3", true, "3" },
        { decimalsClamped, "1234567", true, "10" },
    };
    for (const auto& c : cases)
    {
        juce::String committed;
        EXPECT_EQ(controls::CommittedText(c.typed, c.entry, committed), c.accepted) << c.typed;
        if (c.accepted)
        {
            EXPECT_EQ(committed, juce::String(c.committed)) << c.typed;
        }
    }
    EXPECT_EQ(controls::FormatGeneral(1234567.0), "1.23457e+06") << "six significant digits";
}

TEST(ReadoutText, WheelSteps)
{
    struct Case
    {
        NumericEntry entry;
        const char* text;
        bool up;
        const char* stepped; // null: refused
    };
    NumericEntry unsignedIntegers;
    unsignedIntegers.rangeCheck = true;
    unsignedIntegers.allowDecimal = false;
    // The step is 1 for decimals too, so 2.5 goes to 3.5. A negative number steps freely without a
    // range check but is refused by the unsigned entry. At a limit the step is accepted and the
    // text stays: 8, stepped up within 1 to 8, gives 8 again.
    const Case cases[] = {
        { {}, "7", true, "8" },
        { {}, "7", false, "6" },
        { {}, "-2", false, "-3" },
        { {}, "2.5", true, "3.5" },
        { {}, "abc", true, nullptr },
        { unsignedIntegers, "-2", true, nullptr },
        { IntegersClamped(1, 8), "8", true, "8" },
        { IntegersClamped(1, 8), "1", false, "1" },
    };
    for (const auto& c : cases)
    {
        juce::String stepped;
        EXPECT_EQ(controls::WheelSteppedText(c.text, c.entry, c.up, stepped), c.stepped != nullptr) << c.text;
        if (c.stepped != nullptr)
        {
            EXPECT_EQ(stepped, juce::String(c.stepped)) << c.text;
        }
    }
}

TEST(Readout, ConstructionFitsImageAndTextRect)
{
    const juce::Image image(juce::Image::ARGB, 40, 18, true);
    KestrelReadout readout(2, 3, 0, 0, "n", image, nullptr, juce::Colours::red, juce::Justification::left,
                           { 4, 0, 0, 10 }, 12.0f);
    EXPECT_EQ(readout.getBounds(), juce::Rectangle<int>(2, 3, 40, 18)) << "a zero size takes the image's";
    // Only the width was passed as 0, so only it is filled in, with the image's full 40 and not
    // the 36 left beside x 4. The height keeps its 10.
    EXPECT_EQ(readout.textRect, juce::Rectangle<int>(4, 0, 40, 10));
    EXPECT_FLOAT_EQ(readout.font.getHeight(), 12.0f);
    // The constructor is given one text colour, and hovering starts out with the same one.
    EXPECT_EQ(readout.hoverTextColour, juce::Colours::red);
}

TEST(Readout, UnitTextFromTheTableOrFree)
{
    RecordingReadout readout;
    // A unit text found in the table also sets the id, here 1 for dB. From then on a bare number
    // gets the unit, and a text that already ends in it is not given a second one.
    readout.SetUnitText("dB");
    EXPECT_EQ(readout.unitId, 1u);
    EXPECT_TRUE(readout.unitPresent);
    readout.SetText("12.5");
    EXPECT_EQ(readout.GetText(), "12.5 dB");
    readout.SetText("3 dB");
    EXPECT_EQ(readout.GetText(), "3 dB");

    readout.SetUnitText("SAMPLES");
    readout.SetText("256 SAMPLES");
    EXPECT_EQ(readout.GetText(), "256");

    // The id 14 left over from SAMPLES stays, so the id alone does not tell which unit is in
    // force.
    readout.SetUnitText("bpm");
    EXPECT_EQ(readout.unitText, "bpm");
    EXPECT_EQ(readout.unitId, 14u) << "a free unit keeps the id";

    readout.SetUnitText("");
    EXPECT_EQ(readout.unitId, 0u);
    EXPECT_FALSE(readout.unitPresent) << "clearing the unit stops the digit filtering";
}

class ReadoutEditing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The fixture's readout starts out showing "12.5 dB", while its editor opens on the bare
        // "12.5".
        readout.SetUnitText("dB");
        readout.SetText("12.5");
    }
    RecordingReadout readout;
};

TEST_F(ReadoutEditing, ClickOpensOnTheNumberAllSelected)
{
    readout.mouseDown(EventOn(readout));
    ASSERT_TRUE(readout.IsEditing());
    EXPECT_EQ(readout.GetEditor()->getText(), "12.5");
    // The range 0 to 4 covers all four characters of "12.5", so the first key typed replaces the
    // number.
    EXPECT_EQ(readout.GetEditor()->getHighlightedRegion(), juce::Range<int>(0, 4));
    EXPECT_EQ(readout.Codes(), std::vector<uint32_t>({ Activated }));
    // Ends the edit, so no editor is open when the readout is destroyed.
    Press(readout, juce::KeyPress::escapeKey);
}

TEST_F(ReadoutEditing, ReturnCommitsOnceAndEscapeNever)
{
    struct Case
    {
        const char* typed;
        int key;
        const char* shown;
        std::vector<uint32_t> codes;
    };
    // Return commits an unchanged text too and posts ValueTyped for it. Escape posts EditCancelled
    // and brings the old text back, typed over or not.
    const Case cases[] = {
        { nullptr, juce::KeyPress::returnKey, "12.5 dB", { Activated, ValueTyped } },
        { "3", juce::KeyPress::returnKey, "3 dB", { Activated, ValueTyped } },
        { "3", juce::KeyPress::escapeKey, "12.5 dB", { Activated, EditCancelled } },
        { nullptr, juce::KeyPress::escapeKey, "12.5 dB", { Activated, EditCancelled } },
    };
    for (const auto& c : cases)
    {
        // Each case gets its own readout, as codes add up and a committed text would carry over
        // into the next case.
        RecordingReadout fresh;
        fresh.SetUnitText("dB");
        fresh.SetText("12.5");
        Edit(fresh, c.typed, c.key);
        EXPECT_FALSE(fresh.IsEditing());
        EXPECT_EQ(fresh.GetText(), juce::String(c.shown)) << (c.typed ? c.typed : "-") << " key " << c.key;
        // Codes is called once, at the end, yet both codes are there. Activated must therefore be
        // delivered before the closing code is posted, as merged posts would leave only the last.
        EXPECT_EQ(fresh.Codes(), c.codes) << (c.typed ? c.typed : "-") << " key " << c.key;
    }
}

TEST_F(ReadoutEditing, CommitGivesEnteredTextAndValue)
{
    Edit(readout, "-3", juce::KeyPress::returnKey);
    // The entered text is what was typed, without the unit; only the shown text has it added.
    EXPECT_EQ(readout.GetEnteredText(), "-3");
    EXPECT_FLOAT_EQ(readout.GetValue(), -3.0f);
    EXPECT_EQ(readout.GetText(), "-3 dB");
}

TEST_F(ReadoutEditing, RangeCheckRefusesOrClamps)
{
    readout.numericEntry = IntegersClamped(1, 384);
    Edit(readout, "500", juce::KeyPress::returnKey);
    EXPECT_EQ(readout.GetText(), "384 dB");
    for (const char* refused : { "12a", "-3" })
    {
        // Drops what the edits before this one posted, so the single Activated found below is this
        // click's own.
        readout.ForgetCodes();
        Edit(readout, refused, juce::KeyPress::returnKey);
        EXPECT_EQ(readout.Codes(), std::vector<uint32_t>({ Activated })) << refused << ": nothing committed";
        EXPECT_EQ(readout.GetText(), "384 dB") << refused;
    }
}

TEST_F(ReadoutEditing, DeviceTextWhileEditingIsDropped)
{
    readout.mouseDown(EventOn(readout));
    readout.SetText("99");
    EXPECT_EQ(readout.GetText(), "12.5 dB");
    // Escape is pressed to show that "99" was dropped and not just held back until the edit ended.
    Press(readout, juce::KeyPress::escapeKey);
    EXPECT_EQ(readout.GetText(), "12.5 dB");
}

TEST_F(ReadoutEditing, HideEditorDiscardsTypingButCommitsUnchanged)
{
    readout.mouseDown(EventOn(readout));
    readout.GetEditor()->setText("77", false);
    // A changed text is thrown away without a word: neither ValueTyped nor EditCancelled is
    // posted.
    readout.HideEditor();
    EXPECT_EQ(readout.Codes(), std::vector<uint32_t>({ Activated }));
    EXPECT_EQ(readout.GetText(), "12.5 dB");

    // Opening the editor by call, without a click, posts no second Activated. The text is
    // unchanged this time, so closing commits it. The list still holds the first code, because
    // Codes does not clear it.
    readout.ShowEditor();
    readout.CloseValueEditor();
    EXPECT_EQ(readout.Codes(), std::vector<uint32_t>({ Activated, ValueTyped }));
}

TEST_F(ReadoutEditing, ClickOpensOnlyWhenEnabledAndEditable)
{
    juce::Component parent;
    parent.addAndMakeVisible(readout);
    // Hides the editor again after noting the result, so each check starts from a closed one.
    const auto clickOpens = [this] {
        readout.mouseDown(EventOn(readout));
        const bool opened = readout.IsEditing();
        readout.HideEditor();
        return opened;
    };
    // Disabling the parent is enough, since a JUCE component counts as enabled only while its
    // parents are too.
    parent.setEnabled(false);
    EXPECT_FALSE(clickOpens());
    parent.setEnabled(true);
    // The two edit switches are independent, and either one turned off keeps the editor closed.
    readout.fieldEditable = false;
    EXPECT_FALSE(clickOpens());
    readout.fieldEditable = true;
    readout.editable = 0;
    EXPECT_FALSE(clickOpens());
    readout.editable = 1;
    EXPECT_TRUE(clickOpens());
}

TEST_F(ReadoutEditing, EditOnlyReadoutHidesWhenTheEditorCloses)
{
    readout.editOnly = true;
    // Made visible first, so that being hidden at the end can only come from the edit closing.
    readout.setVisible(true);
    readout.ShowEditor();
    Press(readout, juce::KeyPress::returnKey);
    EXPECT_FALSE(readout.isVisible());
}

TEST_F(ReadoutEditing, InputRestrictionsApplyToTheOpenEditor)
{
    readout.ShowEditor();
    // The limits are set after the editor has opened and must still reach it.
    readout.SetInputRestrictions(3, "0123456789");
    auto* editor = readout.GetEditor();
    // With all text selected the insertion replaces "12.5", so the old characters do not use up
    // the length. From "12a345" the letter is dropped and the rest cut to three characters, giving
    // "123".
    editor->selectAll();
    editor->insertTextAtCaret("12a345");
    EXPECT_EQ(editor->getText(), "123");
    Press(readout, juce::KeyPress::escapeKey);
}

TEST_F(ReadoutEditing, EditorTakesTheReadoutsColours)
{
    readout.setColour(juce::TextEditor::textColourId, juce::Colours::yellow);
    readout.ShowEditor();
    auto* editor = readout.GetEditor();
    EXPECT_EQ(editor->findColour(juce::TextEditor::textColourId), juce::Colours::yellow);
    EXPECT_EQ(editor->findColour(juce::TextEditor::backgroundColourId), juce::Colour(0xFFFFFFFF));
    // A default juce::Colour is fully transparent, so the focused editor shows no outline.
    EXPECT_EQ(editor->findColour(juce::TextEditor::focusedOutlineColourId), juce::Colour());
    Press(readout, juce::KeyPress::escapeKey);

    readout.placeholderText = "Search";
    readout.ShowEditor();
    EXPECT_EQ(readout.GetEditor()->findColour(juce::TextEditor::backgroundColourId), juce::Colour())
        << "a placeholder shows through the editor";
    Press(readout, juce::KeyPress::escapeKey);
}

TEST(Readout, WheelIsHandedToTheParent)
{
    struct WheelCounter : juce::Component
    {
        void mouseWheelMove(const juce::MouseEvent&, const juce::MouseWheelDetails&) override { ++count; }
        int count = 0;
    } parent;
    RecordingReadout readout;
    parent.addAndMakeVisible(readout);
    // Wheel editing is on but no editor is open, so the wheel belongs to the parent and the
    // readout posts nothing.
    readout.wheelEditing = true;
    juce::MouseWheelDetails wheel {};
    wheel.deltaY = 1.0f;
    readout.mouseWheelMove(EventOn(readout), wheel);
    EXPECT_EQ(parent.count, 1);
    EXPECT_TRUE(readout.Codes().empty());
}

TEST(Readout, AccessibleTitle)
{
    RecordingReadout readout;
    // The line break becomes a space and the outer spaces are trimmed for the title.
    readout.SetText(" 12.5\ndB ");
    EXPECT_EQ(readout.getTitle(), "12.5 dB");
    readout.SetDisplayName("Gain");
    readout.modifierAssignable = 1;
    // The flag above is assigned directly, so the title has to be rebuilt by this call.
    readout.UpdateTooltip();
    EXPECT_EQ(readout.getTitle(), "Gain: 12.5 dB, Modifier Disabled");
}

TEST(Readout, ScaledEditorIsNotScaledTwice)
{
    RecordingReadout readout;
    readout.m_scale = 2.0;
    readout.ApplyScale(true);
    EXPECT_EQ(readout.m_unscaledBounds, juce::Rectangle<int>(5, 6, 80, 20));
    EXPECT_EQ(readout.getTransform(), juce::AffineTransform::scale(2.0f));
    readout.ShowEditor();
    auto* label = readout.GetEditor()->getParentComponent();
    // The transform already doubles everything inside the readout. A label of 160 by 40 would
    // therefore appear four times its plain size, so it must keep the unscaled 80 by 20.
    EXPECT_EQ(label->getBounds(), juce::Rectangle<int>(0, 0, 80, 20)) << "the label fills the readout once scaled";
    Press(readout, juce::KeyPress::escapeKey);
}

namespace
{
// How many pixels of the area are close to the colour (text is anti-aliased, so a loose match).
int PixelsLike(const juce::Image& image, juce::Rectangle<int> area, juce::Colour colour)
{
    int n = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
        {
            const auto p = image.getPixelAt(x, y);
            // Each channel may be off by up to 59, and the alpha must be above 128, so the faint
            // rims of letters are not counted.
            n += (p.getAlpha() > 128 && std::abs(p.getRed() - colour.getRed()) < 60
                  && std::abs(p.getGreen() - colour.getGreen()) < 60 && std::abs(p.getBlue() - colour.getBlue()) < 60);
        }
    return n;
}

struct PaintedReadout : ::testing::Test
{
    PaintedReadout()
    {
        parent.setSize(200, 40);
        parent.addAndMakeVisible(readout);
        readout.setBounds(0, 0, 200, 40);
        readout.textRect = { 0, 0, 200, 40 };
        readout.justification = juce::Justification::centredLeft;
        // Large bold letters give enough solid pixels to count. The hover colour equals the text
        // colour, so hovering cannot change the count.
        readout.font = juce::Font(30.0f, juce::Font::bold);
        readout.textColour = readout.hoverTextColour = juce::Colours::lime;
    }
    juce::Image Snapshot() { return readout.createComponentSnapshot(readout.getLocalBounds(), false); }
    int TextPixels(juce::Rectangle<int> area) { return PixelsLike(Snapshot(), area, juce::Colours::lime); }

    juce::Component parent;
    KestrelReadout readout {
        0, 0, 200, 40, "r", juce::Image(), nullptr, juce::Colours::lime, juce::Justification::centredLeft, {}, 30.0f
    };
};
}

TEST_F(PaintedReadout, OutlineFollowsHoverOnlyWhileEnabled)
{
    readout.strokeWidth = 2.0f;
    readout.strokeColour = juce::Colours::red;
    readout.hoverStrokeColour = juce::Colours::blue;
    struct Case
    {
        bool hover, enabled;
        juce::Colour edge;
    };
    // Pixel (100, 1) lies within the 2 px outline along the top edge. In the last case the readout
    // is still hovered but disabled, and the plain outline colour returns.
    const Case cases[] = { { false, true, juce::Colours::red },
                           { true, true, juce::Colours::blue },
                           { true, false, juce::Colours::red } };
    for (const auto& c : cases)
    {
        c.hover ? readout.mouseEnter(EventOn(readout)) : readout.mouseExit(EventOn(readout));
        parent.setEnabled(c.enabled);
        EXPECT_EQ(Snapshot().getPixelAt(100, 1), c.edge) << "hover " << c.hover << " enabled " << c.enabled;
    }
}

TEST_F(PaintedReadout, CharacterMaskDrawsTheTailAtItsAlpha)
{
    readout.SetText("WWWWWW");
    // The strip from 60 to 110 is left out of both areas, since the place where the third letter
    // ends depends on the font.
    const juce::Rectangle<int> head(0, 0, 60, 40), tail(110, 0, 90, 40);
    EXPECT_GT(TextPixels(tail), 0);
    readout.useCharMask = true;
    // The index is the number of characters drawn at full strength: with 3 the first "WWW" stays,
    // and alpha 0 hides the rest.
    readout.charMaskIndex = 3;
    readout.charMaskAlpha = 0.0f;
    EXPECT_GT(TextPixels(head), 0);
    EXPECT_EQ(TextPixels(tail), 0);
    readout.charMaskIndex = 0;
    EXPECT_EQ(TextPixels(head), 0) << "index 0 draws the whole text at the mask alpha";
}

// Where a name is longer than the foot controller shows, a thin mark stands at the cut, so the faded rest reads
// as "past the display" and not as a drawing fault; a name that fits gets no mark.
TEST_F(PaintedReadout, CharacterMaskMarksTheCut)
{
    readout.useCharMask = true;
    readout.charMaskIndex = 3;
    readout.charMaskAlpha = 1.0f;
    // The mark is looked for half a gap past the first three characters, in a strip one pixel wide
    // that the letters themselves should not reach. "WWW" must leave it empty.
    const int cut = juce::roundToInt(readout.font.getStringWidthFloat("WWW")) + controls::kCharMaskGap / 2;
    const juce::Rectangle<int> mark(readout.textRect.getX() + cut, 0, 1, 40);
    readout.SetText("WWW");
    EXPECT_EQ(TextPixels(mark), 0) << "a name that fits has no mark";
    readout.SetText("WWWWWW");
    EXPECT_GT(TextPixels(mark), 4) << "the mark at the cut";
}

TEST_F(PaintedReadout, DisabledTextAndAlpha)
{
    readout.SetText("WWW");
    // An empty disabled text does not blank the readout: "WWW" goes on being shown.
    readout.disabledText = "";
    parent.setEnabled(false);
    EXPECT_GT(TextPixels(readout.getLocalBounds()), 0) << "without use-alpha a disabled text stays opaque";
    // The alpha applies only with this switch on, so 0 hides the text here and no longer matters
    // once it is off again.
    readout.useAlpha = true;
    readout.disabledAlpha = 0.0f;
    EXPECT_EQ(TextPixels(readout.getLocalBounds()), 0);
    readout.useAlpha = false;
    readout.disabledText = "WWWWWWW";
    // Three letters end before x 120, so text found there must belong to the seven of the disabled
    // text.
    EXPECT_GT(TextPixels({ 120, 0, 80, 40 }), 0) << "the longer disabled text is shown instead";
}

TEST_F(PaintedReadout, PlaceholderOnlyWhileEmpty)
{
    readout.placeholderText = "WWW";
    // Red, against lime for the value, lets the two texts be counted apart in one image.
    readout.placeholderColour = juce::Colours::red;
    const auto placeholderPixels = [this] {
        return PixelsLike(Snapshot(), readout.getLocalBounds(), juce::Colours::red);
    };
    EXPECT_GT(placeholderPixels(), 0);
    readout.SetText("W");
    EXPECT_EQ(placeholderPixels(), 0);
    EXPECT_GT(TextPixels(readout.getLocalBounds()), 0);
}
