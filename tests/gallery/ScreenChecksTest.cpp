#include "support/Display.h"
#include "support/QuietXErrors.h"
#include "support/ControlChecks.h"
#include "support/CurveChecks.h"
#include "support/FindingList.h"
#include "support/MarkChecks.h"
#include "support/MenuChecks.h"
#include "support/ScreenChecks.h"
#include <gtest/gtest.h>
#include <cmath>
#include <map>

namespace galleryscreenchecks
{
bool HasFault(const std::vector<testsupport::ScreenFault>& faults, const juce::String& kind)
{
    return std::any_of(faults.begin(), faults.end(), [&](const auto& fault) { return fault.kind == kind; });
}

// A dialog drawn over the content: its title and close control on one strip.
struct Dialog : juce::Component
{
    Dialog()
    {
        setName("Dialog");
        setBounds(0, 0, 400, 300);
        title.setBounds(10, 10, 200, 24);
        close.setBounds(366, 10, 24, 24);
        close.setTooltip("Close");
        addAndMakeVisible(title);
        addAndMakeVisible(close);
    }

    juce::Label title { "title", "Manage Presets" };
    juce::TextButton close { juce::String::fromUTF8("\xc3\x97") };
};
}

// The window checks find what is planted: a dialog without its title or close control, a label narrower than its
// text (unless it may squeeze the text into its box), and a window on the desktop without the skin's title bar.
TEST(ScreenChecks, FindWhatIsPlantedInWindows)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    testsupport::InstallQuietXErrorHandler();
    galleryscreenchecks::Dialog dialog;
    EXPECT_TRUE(testsupport::FrameFaults(dialog, false).empty());
    dialog.title.setVisible(false);
    EXPECT_TRUE(galleryscreenchecks::HasFault(testsupport::FrameFaults(dialog, false), "no title"));
    dialog.close.setVisible(false);
    EXPECT_TRUE(galleryscreenchecks::HasFault(testsupport::FrameFaults(dialog, false), "no close control"));

    dialog.title.setVisible(true);
    dialog.addToDesktop(0);
    dialog.setVisible(true);
    std::vector<testsupport::ScreenFault> faults;
    testsupport::AddClippedLabels(dialog, faults);
    EXPECT_TRUE(faults.empty());
    dialog.title.setBounds(10, 10, 40, 24);
    testsupport::AddClippedLabels(dialog, faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].Text().startsWith("clipped label: \"Manage Presets\"")) << faults[0].Text();
    // A text the label may squeeze into its box shows whole; the same box cuts it when the label may not.
    const auto textWidth = dialog.title.getFont().getStringWidthFloat("Manage Presets");
    dialog.title.setBounds(10, 10, juce::roundToInt(textWidth * 0.85f) + dialog.title.getBorderSize().getLeftAndRight(),
                           24);
    dialog.title.setMinimumHorizontalScale(0.7f);
    faults.clear();
    testsupport::AddClippedLabels(dialog, faults);
    EXPECT_TRUE(faults.empty()) << faults.front().Text();
    dialog.title.setMinimumHorizontalScale(1.0f);
    testsupport::AddClippedLabels(dialog, faults);
    EXPECT_EQ(faults.size(), 1u);
    dialog.removeFromDesktop();

    juce::DocumentWindow window("Plain", juce::Colours::black, juce::DocumentWindow::allButtons);
    window.setUsingNativeTitleBar(true);
    EXPECT_TRUE(galleryscreenchecks::HasFault(testsupport::FrameFaults(window, true), "no title bar"));
    window.setUsingNativeTitleBar(false);
    EXPECT_TRUE(testsupport::FrameFaults(window, true).empty());
}

// An editor label laid out on two lines is whole when each line fits its box, and cut when its second line ends in
// an ellipsis or when its box is so low that the lines are drawn below a readable font.
TEST(ScreenChecks, ALabelOnTwoLinesIsJudgedAsItIsLaidOut)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    testsupport::InstallQuietXErrorHandler();
    juce::Component panel;
    panel.setBounds(0, 0, 300, 100);
    LUMLabelComponent value;
    value.setFont(juce::Font(12.0f));
    value.setMinimumHorizontalScale(0.8f);
    value.setBorderSize(juce::BorderSize<int>(0));
    value.maxLines = 2;
    value.setText("Dynamics Processor", juce::dontSendNotification);
    panel.addAndMakeVisible(value);
    panel.addToDesktop(0);
    panel.setVisible(true);
    const auto faultsWith = [&](int width, int height, const juce::String& text) {
        value.setText(text, juce::dontSendNotification);
        value.setBounds(0, 0, width, height);
        std::vector<testsupport::ScreenFault> faults;
        testsupport::AddClippedLabels(panel, faults);
        return faults.size();
    };
    const int lineWidth = juce::roundToInt(juce::Font(11.0f).getStringWidthFloat("Processor") * 0.9f) + 2;
    EXPECT_EQ(faultsWith(lineWidth, 22, "Dynamics Processor"), 0u) << "one word a line at 11 px";
    EXPECT_EQ(faultsWith(lineWidth, 22, "Dynamics Processor Deluxe Edition"), 1u) << "the second line is cut";
    EXPECT_EQ(faultsWith(lineWidth, 14, "Dynamics Processor"), 1u) << "two lines of 7 px are drawn at 8 px";
    const int wordWidth = juce::roundToInt(juce::Font(12.0f).getStringWidthFloat("Processor")) + 2;
    EXPECT_EQ(faultsWith(wordWidth, 28, "Dynamics\nProcessor"), 0u) << "the text's own line break is no cut";
    EXPECT_EQ(faultsWith(wordWidth, 20, "Dynamics\nProcessor"), 1u) << "its own second line leaves the box";
    panel.removeFromDesktop();
}

namespace galleryscreenchecks
{
struct Painted : juce::Component
{
    explicit Painted(juce::Colour fill) : colour(fill) {}
    void paint(juce::Graphics& g) override { g.fillAll(colour); }
    juce::Colour colour;
};

// A dark window with a page panel inside it, the panel's two knobs side by side.
struct Window : Painted
{
    Window() : Painted(juce::Colours::black)
    {
        setName("Window");
        setBounds(0, 0, 400, 300);
        page.setName("Page");
        page.setBounds(100, 50, 200, 150);
        first.setName("Drive");
        first.setBounds(10, 10, 50, 50);
        second.setName("Level");
        second.setBounds(70, 10, 50, 50);
        addAndMakeVisible(page);
        page.addAndMakeVisible(first);
        page.addAndMakeVisible(second);
    }

    size_t Count(const juce::String& kind)
    {
        const auto conflicts = testsupport::PartConflicts(*this);
        return static_cast<size_t>(std::count_if(conflicts.begin(), conflicts.end(),
                                                 [&](const auto& conflict) { return conflict.kind == kind; }));
    }

    Painted page { juce::Colour(0xff202020) };
    Painted first { juce::Colour(0xff303030) }, second { juce::Colour(0xff303030) };
};
}

// Every part a player sees is compared with its siblings and with what holds it, where the window shows it: parts
// side by side or held whole by a background are fine; a part laid over part of its neighbour, or running past the
// panel that holds it, is found, with its box in the window's coordinates.
TEST(ScreenChecks, PartsOfAScreenInConflictAreFoundWhereTheWindowShowsThem)
{
    galleryscreenchecks::Window window;
    EXPECT_EQ(window.Count("overlap") + window.Count("outside"), 0u);

    window.second.setTopLeftPosition(40, 10);
    ASSERT_EQ(window.Count("overlap"), 1u);
    const auto conflict = testsupport::PartConflicts(window).front();
    EXPECT_EQ(conflict.box, juce::Rectangle<int>(140, 60, 20, 50)) << conflict.box.toString();
    EXPECT_EQ(testsupport::Named(*conflict.first), "\"Drive\" in \"Page\"");

    window.second.setTopLeftPosition(170, 10);
    EXPECT_EQ(window.Count("overlap"), 0u);
    EXPECT_EQ(window.Count("outside"), 1u) << "the knob runs past the page's right edge";
    window.page.setBounds(100, 50, 400, 150);
    EXPECT_EQ(window.Count("outside"), 1u) << "the page runs past the window";
}

// A part placed by a transform (as a skin picture set to its box is) is judged where it shows, not at its
// untransformed bounds: moved away from its neighbour it meets nothing, whatever bounds it keeps under the move.
TEST(ScreenChecks, APartPlacedByATransformIsJudgedWhereItShows)
{
    galleryscreenchecks::Window window;
    window.second.setBounds(55, 10, 10, 10);
    ASSERT_EQ(window.Count("overlap"), 1u) << "untransformed, the small part lies on the first knob's edge";
    window.second.setTransform(juce::AffineTransform::translation(70.0f, 0.0f));
    EXPECT_EQ(window.Count("overlap"), 0u) << "shown at 125, 10 of the page, it meets no knob";
    window.second.setTransform(juce::AffineTransform::translation(140.0f, 0.0f));
    EXPECT_EQ(window.Count("outside"), 1u) << "shown at 195, 10, it runs past the page's right edge";
}

// Texts are judged cut both ways and in every component that draws one: a label lower than its font, a text
// editor's line wider than its box, a slider's name shrunk into its narrow box; a drop-down of any kind without
// text is blank.
TEST(ScreenChecks, CutTextsAndBlankDropDownsAreFoundInAnyComponent)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    testsupport::InstallQuietXErrorHandler();
    galleryscreenchecks::Window window;
    juce::Label label { "caption", "Time" };
    label.setFont(juce::Font(15.0f));
    label.setBounds(10, 70, 80, 24);
    juce::TextEditor field { "name" };
    field.setText("Plexi", juce::dontSendNotification);
    field.setBounds(10, 100, 120, 24);
    juce::ComboBox library { "library" };
    library.addItem("Clean", 1);
    library.setSelectedId(1, juce::dontSendNotification);
    library.setBounds(10, 128, 120, 20);
    // A narrow slider as the sequencer's steps are laid out, its name box one line of the skin's label font.
    LUMSliderComponent step;
    step.SetParamName("Sequencer Step 12");
    step.caption = "12";
    step.labelFont = juce::Font(12.0f);
    step.labelRect = { 0, 0, 36, 14 };
    step.setBounds(200, 10, 36, 120);
    for (juce::Component* part : { static_cast<juce::Component*>(&label), static_cast<juce::Component*>(&field),
                                   static_cast<juce::Component*>(&library), static_cast<juce::Component*>(&step) })
        window.page.addAndMakeVisible(part);
    window.addToDesktop(0);
    window.setVisible(true);
    const auto kinds = [&] {
        std::vector<testsupport::ScreenFault> faults;
        testsupport::AddClippedLabels(window, faults);
        for (const auto& blank : testsupport::BlankDropDowns(window))
            faults.push_back(blank);
        juce::StringArray found;
        for (const auto& fault : faults)
            found.add(fault.kind);
        return found.joinIntoString(", ");
    };
    EXPECT_EQ(kinds(), "");
    label.setBounds(10, 70, 80, 9);
    EXPECT_EQ(kinds(), "clipped label") << "the label is lower than its font";
    label.setBounds(10, 70, 80, 24);
    field.setText("Plexi 100W High Gain Jumped", juce::dontSendNotification);
    field.setBounds(10, 100, 60, 24);
    EXPECT_EQ(kinds(), "clipped text");
    field.setText("Plexi", juce::dontSendNotification);
    library.setSelectedId(0, juce::dontSendNotification);
    EXPECT_EQ(kinds(), "blank drop-down");
    library.setSelectedId(1, juce::dontSendNotification);
    step.caption.clear();
    EXPECT_EQ(kinds(), "clipped name") << "the slider's name is fitted into its box in a font too small to read";
    window.removeFromDesktop();
}

// A light patch as small as a check box's bead shows on the dark skin; a few light pixels do not.
TEST(ScreenChecks, LightPatchesDownToACheckBoxBeadAreFound)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    galleryscreenchecks::Window window;
    galleryscreenchecks::Painted bead { juce::Colours::white };
    bead.setName("bead");
    window.page.addAndMakeVisible(bead);
    bead.setBounds(130, 100, 6, 6);
    EXPECT_TRUE(testsupport::LightPatches(window).empty());
    bead.setBounds(130, 100, 9, 9);
    const auto faults = testsupport::LightPatches(window);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].box, juce::Rectangle<int>(230, 150, 9, 9));
}

// A control whose kind or shown value does not fit its parameter's definition, or what its label says it is.
TEST(ScreenChecks, AControlKindThatDoesNotFitItsParameterIsFound)
{
    emulator::CatalogueParam list, toggle, count, time, frequency, level, plain;
    list.kind = emulator::ParamKind::List;
    list.values = { "Soft", "Hard", "Fuzz" };
    toggle.kind = emulator::ParamKind::Switch;
    count.kind = emulator::ParamKind::Number;
    time.unit = "ms";
    time.decimals = 1;
    frequency.unit = "Hz";
    level.decimals = 2;
    plain.decimals = 2;
    struct Case
    {
        ParamWidgetKind kind;
        const char* label;
        const char* shown;
        const emulator::CatalogueParam* param;
        bool fits;
    } cases[] = {
        { ParamWidgetKind::DropDown, "Drive Mode", "Hard", &list, true },
        { ParamWidgetKind::Knob, "Drive", "5.00", &list, false },
        { ParamWidgetKind::Slider, "Boost", "On", &toggle, false },
        { ParamWidgetKind::Toggle, "Boost", "On", &toggle, true },
        { ParamWidgetKind::Knob, "Voices", "4", &count, true },
        { ParamWidgetKind::Knob, "Voices", "5.00", &count, false },
        { ParamWidgetKind::Knob, "Delay", "350.0 ms", &time, true },
        { ParamWidgetKind::Knob, "Delay", "1.2 s", &time, true },
        { ParamWidgetKind::Knob, "Delay", "350.0", &time, false },
        { ParamWidgetKind::Knob, "Delay", "350.00 ms", &time, false },
        { ParamWidgetKind::Knob, "Low Cut", "1.5 kHz", &frequency, true },
        { ParamWidgetKind::Knob, "Depth", "5.00", &level, true },
        // The label tells what the definition does not.
        { ParamWidgetKind::Knob, "Clip Type 2", "5.00", &plain, false },
        { ParamWidgetKind::Knob, "Number of Taps", "5.00", &plain, false },
        { ParamWidgetKind::Readout, "Name 2", "5.00", &plain, false },
        { ParamWidgetKind::Knob, "Attenuation", "5.00", &plain, false },
        { ParamWidgetKind::Knob, "Attenuation", "-6.00 dB", &plain, true },
    };
    for (const auto& c : cases)
        EXPECT_EQ(testsupport::KindMismatch(c.kind, c.label, c.shown, *c.param).isEmpty(), c.fits)
            << c.label << " " << c.shown << ": " << testsupport::KindMismatch(c.kind, c.label, c.shown, *c.param);
}

// Names a player reads side by side: a placeholder, a name twice, a lone numbered name are found; a numbered
// series, on the page or around it in the block, plain names and a table's rows under headings of their own are
// not.
TEST(ScreenChecks, NamesAPlayerCannotReadOrTellApartAreFound)
{
    const auto faults = testsupport::UnreadableNames(
        { "Gain 1", "Gain 2", "Null", "Level", "Level", "Selector 1", "LFO 1 Rate", "Mix", "Rate 2" }, { "Rate 1" });
    std::map<juce::String, juce::String> expected { { "Null", "a placeholder for a name" },
                                                    { "Level", "the same name 2 times" },
                                                    { "Selector 1", "a lone numbered name" } };
    EXPECT_EQ(faults, expected);

    // A table: each row's heading tells apart the names its columns repeat; a name twice in one row, or in rows
    // without headings, is not told apart.
    struct Case
    {
        juce::StringArray names, rowHeads;
        bool readable;
    };
    const Case cases[] = {
        { { "Scene 1", "Scene 2", "Scene 1", "Scene 2" },
          { "Controller 1", "Controller 1", "Controller 2", "Controller 2" },
          true },
        { { "Scene 1", "Scene 2", "Scene 1", "Scene 2" },
          { "Controller 1", "Controller 1", "Controller 1", "Controller 1" },
          false },
        { { "Scene 1", "Scene 2", "Scene 1", "Scene 2" }, { "Controller 1", "Controller 1", "", "" }, false },
        { { "Time", "Time" }, {}, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(testsupport::UnreadableNames(c.names, {}, c.rowHeads).empty(), c.readable)
            << c.names.joinIntoString(", ") << " in rows " << c.rowHeads.joinIntoString(", ");
}

// The list of accepted findings: a line a field short or repeated is an error and nothing is taken; a finding the
// list lacks and a listed one gone from a picture the run tried are told; a refresh keeps reasons given. A whole
// run tries every picture: a listed picture it no longer takes is gone, and its lines leave the refreshed list; a
// run of part of the gallery keeps the lines of the pictures outside its part.
TEST(ScreenChecks, TheAcceptedListTellsNewAndMendedFindings)
{
    const auto bad = testsupport::FindingList::Parse("A | overlap: x covers y\n# note\nB | f | why\nB | f | again\n");
    EXPECT_EQ(bad.errors.size(), 2);
    EXPECT_TRUE(bad.accepted.empty());

    const auto list = testsupport::FindingList::Parse(
        "Page A | overlap: \"Drive\" covers \"Level\" | to mend\nPage A | light patch: \"bead\" | the skin's "
        "own check mark\nPage B | blank drop-down: \"Library\" | to mend\n");
    ASSERT_TRUE(list.errors.isEmpty()) << list.errors.joinIntoString("\n");
    testsupport::RunFindings run;
    run.Add("Page A", "light patch: \"bead\"");
    run.Add("Page A", "clipped label: \"Time\"");
    const juce::String pageA =
        "# heading\nPage A | clipped label: \"Time\" | to mend\nPage A | light patch: \"bead\" | "
        "the skin's own check mark\n";
    struct Case
    {
        const char* run;
        testsupport::PictureScope tried;
        std::vector<int> goneLines;
        juce::String refreshed;
    };
    const Case cases[] = {
        { "whole", testsupport::EveryPicture, { 1, 3 }, pageA },
        { "of page A alone",
          [](const juce::String& picture) { return picture == "Page A"; },
          { 1 },
          pageA + "Page B | blank drop-down: \"Library\" | to mend\n" },
    };
    for (const auto& c : cases)
    {
        const auto comparison = run.Against(list, c.tried);
        ASSERT_EQ(comparison.unlisted.size(), 1u) << c.run;
        EXPECT_EQ(comparison.unlisted[0].finding, "clipped label: \"Time\"") << c.run;
        std::vector<int> gone;
        for (const auto& entry : comparison.gone)
            gone.push_back(entry.line);
        EXPECT_EQ(gone, c.goneLines) << c.run;
        EXPECT_EQ(run.ListText(list, "# heading\n", c.tried), c.refreshed) << c.run;
    }
}

// A response drawn for a bank of gain bands that all read 0 dB is flat; a stand-in shape is told by its points, whatever block draws
// it.
TEST(ScreenChecks, ACurveThatDoesNotFollowThePageIsFound)
{
    std::vector<float> flat(64, 0.0f), wave;
    for (int i = 0; i < 64; ++i)
        wave.push_back(6.0f * std::sin(static_cast<float>(i) * 0.2f));
    EXPECT_TRUE(testsupport::CurveAgainstGains(flat, { "0.0 dB", "-0.0 dB", "0.0 dB" }).isEmpty());
    EXPECT_FALSE(testsupport::CurveAgainstGains(wave, { "0.0 dB", "0.0 dB", "0.0 dB" }).isEmpty());
    EXPECT_TRUE(testsupport::CurveAgainstGains(wave, { "0.0 dB", "4.5 dB", "0.0 dB" }).isEmpty()) << "a gain is set";
    EXPECT_TRUE(testsupport::CurveAgainstGains(wave, { "0.0 dB" }).isEmpty()) << "one gain among other values";
    auto shifted = wave;
    shifted[10] += 1.0f;
    EXPECT_EQ(testsupport::CurveShape(wave), testsupport::CurveShape(std::vector<float>(wave)));
    EXPECT_NE(testsupport::CurveShape(wave), testsupport::CurveShape(shifted));
}

// A label's box may reach under its neighbour; its text may not.
TEST(ScreenChecks, ALabelOverlapsItsNeighbourWhereItsTextIs)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    galleryscreenchecks::Window window;
    juce::Label caption { "caption", "Time" };
    caption.setJustificationType(juce::Justification::centred);
    caption.setFont(juce::Font(14.0f));
    caption.setBounds(10, 70, 120, 20);
    galleryscreenchecks::Painted reset { juce::Colour(0xff404040) };
    reset.setBounds(112, 72, 14, 14);
    window.page.addAndMakeVisible(caption);
    window.page.addAndMakeVisible(reset);
    EXPECT_EQ(window.Count("overlap"), 0u) << "the box reaches under the circle, the centred text does not";
    caption.setJustificationType(juce::Justification::centredRight);
    EXPECT_EQ(window.Count("overlap"), 1u) << "the text runs under the circle";
}

// A low cut shown at or above its high cut is found, whatever scale of the unit each shows; other low and high pairs
// (a shelf's Q) are no bounds.
TEST(ScreenChecks, BoundsThatMeetAreFound)
{
    const auto crossed = testsupport::CrossedBounds(
        { { "Low Cut", "1000 Hz" }, { "High Cut", "1.00 kHz" }, { "Low Q", "2.0" }, { "High Q", "0.7" } });
    ASSERT_EQ(crossed.size(), 1u);
    EXPECT_EQ(crossed.begin()->first, "Cut");
    EXPECT_TRUE(testsupport::CrossedBounds({ { "Low Cut", "80 Hz" }, { "High Cut", "8.0 kHz" } }).empty());
}

// A short form the skin does not name: a word cut with a period, a word without its vowels, or the start of a word
// the block spells out; short forms in capitals, units after a number and a word with its own ending are not.
TEST(ScreenChecks, AbbreviatedNamesAreFound)
{
    const juce::StringArray around { "Envelope Attack", "Tracking", "Output Level" };
    struct Case
    {
        const char* name;
        const char* word; // the word found, or "" for none
    } cases[] = {
        { "Env Attack", "Env" }, { "Freq.", "Freq." },  { "Scene Ctrl", "Ctrl" },
        { "LFO Rate", "" },      { "Out 1 EQ", "Out" }, { "Band 100 Hz", "" },
        { "Track Mode", "" },    { "Envelope", "" },    { "Mix", "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(testsupport::AbbreviationIn(c.name, around).first, juce::String(c.word)) << c.name;
    const auto found = testsupport::AbbreviatedNames({ "Env Attack", "Level" }, around);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.begin()->second, "\"Env\" is short for \"Envelope\", spelled out in the block");
}

// The rows of a list that all show one numbered name ("CC #0") show a fallback; rows numbered apart, and two rows
// alike, do not; a row's own value label counts with its row.
TEST(ScreenChecks, ANumberedNameRepeatedDownAListIsFound)
{
    galleryscreenchecks::Window window;
    juce::OwnedArray<juce::Label> rows;
    const auto show = [&](const juce::StringArray& texts) {
        rows.clear();
        for (int i = 0; i < texts.size(); ++i)
        {
            auto* row = rows.add(new juce::Label("row " + juce::String(i), texts[i]));
            row->setBounds(10, 70 + 20 * i, 80, 18);
            window.page.addAndMakeVisible(row);
        }
        return testsupport::RepeatedNumberedNames(window);
    };
    const auto repeated = show({ "CC #0", "CC #0", "CC #0", "CC #0" });
    ASSERT_EQ(repeated.size(), 1u);
    EXPECT_EQ(repeated[0].detail, "\"CC #0\" on 4 rows");
    EXPECT_EQ(repeated[0].box, juce::Rectangle<int>(110, 120, 80, 78));
    EXPECT_TRUE(show({ "CC #1", "CC #2", "CC #3", "CC #4" }).empty());
    EXPECT_TRUE(show({ "CC #0", "CC #0", "None", "None" }).empty());
    EXPECT_TRUE(show({ "0.0 dB", "0.0 dB", "0.0 dB" }).empty()) << "values alike are no names";
    // A table's headings: "Scene 1" over each row, "Scene 2" beside it.
    show({ "Scene 1", "Scene 1", "Scene 1" });
    juce::OwnedArray<juce::Label> across;
    for (int i = 0; i < 3; ++i)
    {
        auto* heading = across.add(new juce::Label("heading " + juce::String(i), "Scene 2"));
        heading->setBounds(100, 70 + 20 * i, 80, 18);
        window.page.addAndMakeVisible(heading);
    }
    EXPECT_TRUE(testsupport::RepeatedNumberedNames(window).empty()) << "a series across is no list";
}

// A modifier dot a control paints over the text of a label is found where the window shows it; the dot beside the
// text, or a dot the control does not paint, is not.
TEST(ScreenChecks, AModifierDotOverATextIsFound)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    galleryscreenchecks::Window window;
    paramctrl::KvRotaryKnob knob;
    knob.setName("Time");
    knob.setBounds(10, 70, 60, 60);
    knob.modifierStyle.bounds = { 52.0f, 52.0f, 6.0f, 6.0f };
    knob.modifierAssignable = 1;
    juce::Label value { "value", "350 ms" };
    value.setFont(juce::Font(12.0f));
    value.setJustificationType(juce::Justification::centredLeft);
    value.setBorderSize(juce::BorderSize<int>(0));
    window.page.addAndMakeVisible(knob);
    window.page.addAndMakeVisible(value);
    struct Case
    {
        int labelX;
        bool assignable;
        size_t found;
    } cases[] = { { 62, true, 1 }, { 72, true, 0 }, { 62, false, 0 } };
    for (const auto& c : cases)
    {
        value.setBounds(c.labelX, 120, 50, 14);
        knob.modifierAssignable = c.assignable ? 1 : 0;
        const auto faults = testsupport::DotsOverText(window);
        EXPECT_EQ(faults.size(), c.found) << "label at " << c.labelX;
        if (!faults.empty())
        {
            EXPECT_EQ(faults[0].box.getPosition(), juce::Point<int>(162, 172));
        }
    }
}

// A menu item's text is judged as the look lays it out in its row: whole in a row as wide as the menu makes it,
// cut in a narrower row, and run into its key when the key takes the room the text needs.
TEST(ScreenChecks, AMenuItemCutInItsRowIsFound)
{
    juce::LookAndFeel_V4 look;
    juce::PopupMenu::Item plain("Export Preset Bundle...");
    juce::PopupMenu::Item keyed("Export Preset Bundle...");
    keyed.shortcutKeyDescription = "ctrl + shift + X";
    const auto needed = look.getPopupMenuFont().getStringWidth(plain.text);
    struct Case
    {
        const juce::PopupMenu::Item* item;
        int width;
        const char* starts; // the reason's start, or "" when whole
    } cases[] = {
        { &plain, needed + 60, "" },
        { &plain, needed / 2, "\"Export Preset Bundle...\" cut in" },
        { &keyed, needed + 150, "" },
        { &keyed, needed + 40, "\"Export Preset Bundle...\" runs into its key" },
    };
    for (const auto& c : cases)
    {
        const auto why = testsupport::MenuItemCut(look, *c.item, { 0, 0, c.width, 24 });
        EXPECT_TRUE(juce::String(c.starts).isEmpty() ? why.isEmpty() : why.startsWith(c.starts))
            << c.width << " px: " << why;
    }
}
