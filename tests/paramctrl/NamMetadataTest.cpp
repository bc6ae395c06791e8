/*
 * Checks two views of a NAM model's metadata, NamMetadataText and NamMetadataInfo, by their text,
 * their layout and the pixels they draw. A test builds a metadata record, hands it to the view,
 * then reads the text back or takes a snapshot and searches it for coloured columns. The label and
 * value colours are strong primaries, so one pixel's colour tells which kind of text was drawn
 * there. An input level of NaN stands for "not calibrated" throughout, while 0 is a real level.
 */
#include "paramctrl/nam/NamMetadataInfo.h"
#include "paramctrl/nam/NamMetadataText.h"
#include "skin/SkinManager.h"
#include <gtest/gtest.h>
#include <cstring>
#include <limits>

using namespace paramctrl;

namespace
{
// Fills a record whose fixed fields are the same for each caller, so that a test varies just the
// name, the gear type and the input level. Pass NaN as the level to get an uncalibrated model.
LUM_NAM::NAM_METADATA SampleMetadata(const char* name, const char* gearType, float inputLevel)
{
    LUM_NAM::NAM_METADATA metadata;
    // Clears the whole record first, so that no text field or number that is not set below holds
    // leftover stack bytes.
    std::memset(&metadata, 0, sizeof(metadata));
    LUM_NAM::SetNamText(metadata.name, name);
    LUM_NAM::SetNamText(metadata.modeledBy, "Ann");
    LUM_NAM::SetNamText(metadata.gearMake, "Make");
    LUM_NAM::SetNamText(metadata.gearModel, "Model");
    LUM_NAM::SetNamText(metadata.gearType, gearType);
    LUM_NAM::SetNamText(metadata.toneType, "clean");
    LUM_NAM::SetNamText(metadata.trainer, "T");
    metadata.inputLevelDbu = inputLevel;
    return metadata;
}

// Builds the skin record for either form: 400 x 300 for the labelled list, 400 x 40 for the
// one-line note. The red labels and green values on black are what IsRed and IsGreen look for.
NamTextKindProps TextRecord(bool noteOnly)
{
    NamTextKindProps record;
    record.bounds = { 0, 0, 400, noteOnly ? 40 : 300 };
    record.clrBackground = juce::Colours::black;
    record.clrTextLabel = juce::Colour(0xFFFF0000);
    record.clrTextValue = juce::Colour(0xFF00FF00);
    record.font = juce::Font(18.0f);
    record.noteOnly = noteOnly;
    record.textJustify = juce::Justification::centredTop;
    return record;
}

// Scale 1.0 makes one image pixel equal one component unit, so component bounds can be used
// directly as search areas in the image.
juce::Image Snapshot(juce::Component& c)
{
    return c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f);
}

// The horizontal extent of the pixels that a test picks; empty when none.
juce::Range<int> ColumnsWhere(const juce::Image& image, juce::Rectangle<int> area,
                              const std::function<bool(juce::Colour)>& pick)
{
    // Starts with an impossible pair, low at the maximum and high at -1; a high that is still -1
    // after the scan means that no pixel matched.
    int low = std::numeric_limits<int>::max(), high = -1;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            if (pick(image.getPixelAt(x, y)))
            {
                low = juce::jmin(low, x);
                high = juce::jmax(high, x);
            }
    // The end of a juce::Range is exclusive, hence the + 1: matches at columns 10 and 14 give the
    // range 10 to 15.
    return high < 0 ? juce::Range<int>() : juce::Range<int>(low, high + 1);
}

// Counts nearly full-strength pixels and ignores soft glyph edges: a red pixel half blended into
// black has a red part near 128, below the limit of 150.
bool IsRed(juce::Colour c)
{
    return c.getRed() > 150 && c.getGreen() < 60 && c.getBlue() < 60;
}
bool IsGreen(juce::Colour c)
{
    return c.getGreen() > 150 && c.getRed() < 60 && c.getBlue() < 60;
}
// No colour that these tests put in a record is cyan, so a match is text the view coloured by
// itself, such as the gear caption.
bool IsCyan(juce::Colour c)
{
    return c.getBlue() > 150 && c.getGreen() > 100 && c.getRed() < 60;
}
}

// Runs a table of gear types through one view. Case and separators in the raw word do not matter:
// "AMP" reads as "amp", and both "amp_cab" and "amp-pedal-cab" are known. An unknown word such as
// "preamp_stage" is tidied to "Preamp stage" and gets no caption.
TEST(NamMetadataText, FullFormLines)
{
    const float notSet = std::numeric_limits<float>::quiet_NaN();
    const struct
    {
        LUM_NAM::NAM_METADATA metadata;
        const char* firstLine;
        const char* calibrated;
        const char* caption;
        const char* gearType;
    } rows[] = {
        { SampleMetadata("", "amp", notSet), "Slot 7 Name", "No", "Amp Head - Requires Cabinet IR", "Amp Head" },
        { SampleMetadata("Plexi", "AMP", 0.0f), "Plexi", "Yes", "Amp Head - Requires Cabinet IR", "Amp Head" },
        { SampleMetadata("Plexi", "amp_cab", 0.0f), "Plexi", "Yes", "Amp+Cab - No IR Required", "Amp+Cab" },
        { SampleMetadata("Plexi", "amp-pedal-cab", 12.0f), "Plexi", "Yes", "Full Rig - No IR Required", "Full-Rig" },
        { SampleMetadata("Plexi", "preamp_stage", notSet), "Plexi", "No", "", "Preamp stage" },
    };
    // The same view serves all rows, so SetMetadata must replace the earlier text and not add to
    // it. The fallback name shows just in the first row, whose name is empty.
    NamMetadataText text(TextRecord(false));
    text.fallbackName = "Slot 7 Name";
    // These checks make the two columns tile the box: labels start at 0, values start where the
    // labels end, and values end at 400.
    EXPECT_EQ(text.GetLabels().getX(), 0);
    EXPECT_EQ(text.GetValues().getX(), text.GetLabels().getRight()) << "the values beside the labels";
    EXPECT_EQ(text.GetValues().getRight(), 400);
    EXPECT_EQ(text.GetLabels().getJustificationType().getFlags(), juce::Justification::topRight);
    for (const auto& row : rows)
    {
        text.SetMetadata(row.metadata);
        EXPECT_EQ(text.GetLabels().getText(),
                  "Name:\nAuthor:\nGear Make:\nGear Model:\nGear Type:\nTone Type:\nTrainer:\nCalibrated:\nNote:\n");
        juce::StringArray lines;
        lines.addLines(text.GetValues().getText());
        ASSERT_GE(lines.size(), 8);
        EXPECT_EQ(lines[0], row.firstLine);
        EXPECT_EQ(lines[1], "Ann");
        EXPECT_EQ(lines[4], row.gearType) << "the gear type in the player's words, never the file's raw word";
        EXPECT_EQ(lines[7], row.calibrated);
        EXPECT_EQ(lines[8], row.caption);
    }
}

// Each label on one line beside its value, and the nine rows inside the box the skin gives: a label that
// wrapped ("Author" over ":") put every row after it out of step, and the last row ran past the box.
TEST(NamMetadataText, RowsStayInStepInsideTheBox)
{
    const struct
    {
        int height;
        float fontSize;
    } boxes[] = { { 200, 12.0f }, { 300, 12.0f }, { 300, 18.0f } };
    for (const auto [height, fontSize] : boxes)
    {
        SCOPED_TRACE(juce::String(height) + " high, font " + juce::String(fontSize));
        auto record = TextRecord(false);
        record.bounds = { 0, 0, 400, height };
        record.font = juce::Font(fontSize);
        NamMetadataText text(record);
        text.SetMetadata(SampleMetadata("Plexi Crunch A2", "amp", 0.0f));
        const auto& labels = text.GetLabels();
        const auto& values = text.GetValues();
        EXPECT_LE(labels.getTextWidth(), labels.getWidth()) << "no label wraps";
        // A wrapped label would add a row on the left alone, so a difference in text height shows
        // the two columns out of step.
        EXPECT_EQ(labels.getTextHeight(), values.getTextHeight()) << "as many rows of labels as of values";
        EXPECT_LE(labels.getTextHeight(), height) << "the last row is not cut";
    }
}

// A box shorter than the nine lines shows them from the model's name down: the gear caption added last must not
// leave the text scrolled to its end.
TEST(NamMetadataText, AShortBoxShowsTheTextFromItsFirstLine)
{
    auto record = TextRecord(false);
    record.bounds = { 0, 0, 400, 60 };
    NamMetadataText text(record);
    text.SetMetadata(SampleMetadata("Plexi", "amp", 0.0f));
    const auto image = Snapshot(text);
    const auto values = text.GetValues().getBounds().withTrimmedRight(12); // the text, not its scroll bar
    // The first 24 pixels must hold green text, which fails if the view has scrolled down to the
    // caption.
    EXPECT_FALSE(ColumnsWhere(image, values.withHeight(24), IsGreen).isEmpty()) << "the name on the first line";
    EXPECT_TRUE(ColumnsWhere(image, values, IsCyan).isEmpty()) << "the gear caption, the last line, is out of sight";
}

TEST(NamMetadataText, EntryWithoutRecordShowsTheFallbackOnly)
{
    LUM_NAM::NAM_METADATA empty;
    std::memset(&empty, 0, sizeof(empty));
    // The cleared record has a level of 0, which would read as calibrated; NaN is needed to get
    // "No".
    empty.inputLevelDbu = std::numeric_limits<float>::quiet_NaN();
    NamMetadataText text(TextRecord(false));
    text.fallbackName = "TEMP";
    text.SetMetadata(empty);
    // The name, six empty lines for author to trainer, then "No" on the eighth line and an empty
    // caption after it.
    EXPECT_EQ(text.GetValues().getText(), "TEMP\n\n\n\n\n\n\nNo\n");
}

// Covers the one-line form, where the labels are hidden and the values take the whole box. The
// caption here uses the value colour, not the cyan of the full form.
TEST(NamMetadataText, NoteFormColoursAndEmptyCaption)
{
    NamMetadataText note(TextRecord(true));
    EXPECT_FALSE(note.GetLabels().isVisible());
    EXPECT_EQ(note.GetValues().getBounds(), note.getLocalBounds());

    // Gear without a caption leaves the text wholly empty; a lone "Note: " must not remain.
    note.SetMetadata(SampleMetadata("X", "preamp", 0.0f));
    EXPECT_TRUE(note.GetValues().getText().isEmpty());

    note.SetMetadata(SampleMetadata("X", "pedal", 0.0f));
    EXPECT_EQ(note.GetValues().getText(), "Note: Pedal");
    const auto image = Snapshot(note);
    const auto red = ColumnsWhere(image, image.getBounds(), IsRed);
    const auto green = ColumnsWhere(image, image.getBounds(), IsGreen);
    ASSERT_FALSE(red.isEmpty()) << "\"Note: \" in the label colour";
    ASSERT_FALSE(green.isEmpty()) << "the caption in the value colour";
    // The label must end where the caption begins. The + 2 leaves room for one shared column: with
    // green from 200, red may end at 201.
    EXPECT_LT(red.getEnd(), green.getStart() + 2);
    EXPECT_GT(red.getStart(), 100) << "centred";
}

TEST(NamMetadataText, ReadsPresentKeysAfterAReset)
{
    juce::XmlElement widget("Widget");
    widget.setAttribute("bounds", "0,0,324,30");
    widget.setAttribute("noteOnly", "true");
    widget.setAttribute("textJustify", "centredTop");
    widget.setAttribute("clrTextLabel", "ff888888");
    widget.setAttribute("fontSize", "15");
    widget.setAttribute("clrBackground", "");
    skin::SkinManager emptySkin;
    NamTextKindProps record;
    // Preset to a colour that the widget does not give, so the check below can tell a reset from a
    // value left alone.
    record.clrBackground = juce::Colours::red;
    NamMetadataText::ReadSkin(&emptySkin, &widget, record);
    EXPECT_EQ(record.bounds, juce::Rectangle<int>(0, 0, 324, 30));
    EXPECT_TRUE(record.noteOnly);
    EXPECT_EQ(record.textJustify, juce::Justification::centredTop);
    EXPECT_EQ(record.clrTextLabel, juce::Colour(0xFF888888));
    EXPECT_EQ(record.clrBackground, juce::Colour()) << "reset first; an empty attribute keeps the default";
    EXPECT_FLOAT_EQ(record.font.getHeight(), 15.0f);

    // A null element is allowed and still resets the record, so the values read from the first
    // widget are gone.
    NamMetadataText::ReadSkin(&emptySkin, nullptr, record);
    EXPECT_FALSE(record.noteOnly);
    EXPECT_EQ(record.textJustify, juce::Justification::topLeft);
}

TEST(NamMetadataInfo, ColumnWidths)
{
    NamMetadataInfoProps props;
    props.bounds = { 0, 0, 900, 200 };
    NamMetadataInfo info(props);
    // A label takes 110 pixels. Column 1 ends where column 2 starts, at 440, which leaves 440 -
    // 134 = 306 for its values; column 2 has the rest, 900 - 440 - 122 = 338.
    EXPECT_EQ(info.ValueWidth(1), 440 - (110 + 24));
    EXPECT_EQ(info.ValueWidth(2), 900 - 440 - (110 + 12));
    // With the second column at 100 the sum is 100 - 134 = -34, and the width is held at 0 so that
    // it never turns negative.
    props.column2Offset = 100;
    NamMetadataInfo cramped(props);
    EXPECT_EQ(cramped.ValueWidth(1), 0);
    // Both flags start as true, so the check passes only if the view itself reports false for
    // each: clicks go through to what lies beneath it.
    bool self = true, children = true;
    info.getInterceptsMouseClicks(self, children);
    EXPECT_FALSE(self || children);
    EXPECT_FALSE(info.getWantsKeyboardFocus());
}

TEST(NamMetadataInfo, RowsNoteColourAndEllipsis)
{
    NamMetadataInfoProps props;
    props.bounds = { 0, 0, 900, 120 };
    props.textColour = juce::Colour(0xFF00FF00);
    props.labelColour = juce::Colour(0xFFFF0000);
    props.font = juce::Font(16.0f);
    NamMetadataInfo info(props);
    info.column1Labels = { "Name:", "Gear Make:", "Gear Model:" };
    // One value fewer than there are labels: the shorter list sets the number of rows. The 80 wide
    // letters are far too long for their column.
    info.column1Values = { "Plexi", juce::String::repeatedString("W", 80) };
    info.column2Labels = { "Author:", "Note:" };
    info.column2Values = { "Ann", "Pedal" };
    const auto image = Snapshot(info);

    const auto row = [](int k) { return juce::Rectangle<int>(0, k * 24, 900, 24); };
    EXPECT_TRUE(ColumnsWhere(image, row(2), IsRed).isEmpty()) << "three labels and two values draw two rows";
    // The second column's values start at 440 + 110 + 12 = 562 and have 338 pixels up to the right
    // edge. Row 1 holds the value beside "Note:", which must ignore textColour.
    const auto valueArea = row(1).withX(440 + 110 + 12).withWidth(900 - 440 - 110 - 12);
    EXPECT_FALSE(ColumnsWhere(image, valueArea, IsCyan).isEmpty()) << "the Note: value";
    EXPECT_TRUE(ColumnsWhere(image, valueArea, IsGreen).isEmpty());
    // The search stops at 440, and the bound is tighter: the text starts at 122 and is 306 wide,
    // so it must end by 428.
    const auto longValue = ColumnsWhere(image, row(1).withWidth(440), IsGreen);
    EXPECT_LE(longValue.getEnd(), 110 + 12 + 440 - (110 + 24)) << "cut to its width";

    info.Clear();
    EXPECT_TRUE(info.column1Labels.isEmpty() && info.column2Values.isEmpty());
}
