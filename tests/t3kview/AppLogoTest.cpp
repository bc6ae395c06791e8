/*
 * Checks how the logo is picked out of a skin document and how the search bar paints it. The first
 * test feeds small documents that name plain coloured squares, so the colour at the drawable's
 * centre tells which widget was chosen. The second loads the editor's own skin, hands the logo to
 * a bar and compares pixels from before and after. Both go through LoadAppLogo, whose drawable and
 * size travel together.
 */
#include "t3kview/AppLogo.h"
#include "t3kview/SearchBar.h"
#include "paramctrl/TestSkin.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>

namespace t3kview
{
namespace
{
const char* const kGreenSquare = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                                 "<rect width=\"10\" height=\"10\" fill=\"#00FF00\"/></svg>";
const char* const kRedSquare = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                               "<rect width=\"10\" height=\"10\" fill=\"#FF0000\"/></svg>";

// The colour at the centre of the drawable drawn into 10 x 10, or transparent without one.
juce::uint32 CentreOf(const juce::Drawable* drawable)
{
    // The squares are opaque, so 0 cannot be mistaken for one of their colours.
    if (drawable == nullptr)
        return 0;
    // Cleared to transparent at the start, so a drawable that paints nothing also reads as 0.
    juce::Image image(juce::Image::ARGB, 10, 10, true);
    juce::Graphics g(image);
    drawable->drawWithin(g, { 0.0f, 0.0f, 10.0f, 10.0f }, juce::RectanglePlacement::stretchToFit, 1.0f);
    return image.getPixelAt(5, 5).getARGB();
}
}

// The logo is the first "labelLogo" widget naming a drawable, wherever it is nested; its bounds give the size
// only as four comma-separated numbers.
TEST(AppLogo, TheFirstLogoWidgetWithADrawableGivesTheLogoAndItsSize)
{
    // Drawable and size are judged apart: bad bounds keep the drawable with size 0 x 0, and a
    // missing file keeps the size without a drawable. Where one logo widget lies inside another,
    // the outer names no drawable, so its 99 x 99 is passed over; the inner bounds " 1, 2, +64
    // ,-8px" read as 64 x -8, as blanks, a plus sign and trailing letters do no harm.
    const struct
    {
        const char* what;
        const char* body;
        juce::uint32 colour; // at the drawable's centre; 0 for none
        juce::Point<int> size;
    } cases[] = {
        { "nested two levels deep",
          "<A><B><Widget name=\"labelLogo\" backgroundSvg=\"green.svg\" "
          "bounds=\"10,20,120,40\"/></B></A>",
          0xFF00FF00,
          { 120, 40 } },
        { "the first in document order wins",
          "<A><Widget name=\"labelLogo\" backgroundSvg=\"red.svg\" bounds=\"0,0,30,31\"/></A>"
          "<Widget name=\"labelLogo\" backgroundSvg=\"green.svg\" bounds=\"0,0,50,51\"/>",
          0xFFFF0000,
          { 30, 31 } },
        { "a logo widget without a drawable is searched into",
          "<Widget name=\"labelLogo\" bounds=\"0,0,99,99\"><Widget name=\"labelLogo\" backgroundSvg=\"green.svg\" "
          "bounds=\" 1, 2, +64 ,-8px\"/></Widget>",
          0xFF00FF00,
          { 64, -8 } },
        { "other widgets and tags are passed by",
          "<Widget name=\"btnLogo\" backgroundSvg=\"red.svg\" bounds=\"0,0,9,9\"/>"
          "<Item name=\"labelLogo\" backgroundSvg=\"red.svg\" bounds=\"0,0,9,9\"/>"
          "<S><Widget name=\"labelLogo\" backgroundSvg=\"green.svg\" bounds=\"0,0,12,13\"/></S>",
          0xFF00FF00,
          { 12, 13 } },
        { "three numbers",
          "<Widget name=\"labelLogo\" backgroundSvg=\"green.svg\" bounds=\"10,20,120\"/>",
          0xFF00FF00,
          { 0, 0 } },
        { "five numbers",
          "<Widget name=\"labelLogo\" backgroundSvg=\"green.svg\" bounds=\"1,2,3,4,5\"/>",
          0xFF00FF00,
          { 0, 0 } },
        { "blanks between the numbers",
          "<Widget name=\"labelLogo\" backgroundSvg=\"green.svg\" bounds=\"1 2 3 4\"/>",
          0xFF00FF00,
          { 0, 0 } },
        { "no bounds", "<Widget name=\"labelLogo\" backgroundSvg=\"green.svg\"/>", 0xFF00FF00, { 0, 0 } },
        { "a drawable the skin lacks",
          "<Widget name=\"labelLogo\" backgroundSvg=\"missing.svg\" bounds=\"0,0,20,21\"/>",
          0,
          { 20, 21 } },
        { "no logo widget", "<Widget name=\"labelLogo\" bounds=\"0,0,20,21\"/>", 0, { 0, 0 } },
    };
    for (const auto& row : cases)
    {
        SCOPED_TRACE(row.what);
        // A new manager for each row, so no document or drawable carries over from the row before.
        skin::SkinManager skin;
        paramctrltest::LoadSkinXml(skin, row.body);
        // Both squares are there in each row, so a wrong choice shows as the other colour and not
        // as a missing drawable.
        paramctrltest::LoadEntries(skin, { { "green.svg", kGreenSquare }, { "red.svg", kRedSquare } });

        const auto logo = LoadAppLogo(&skin);
        EXPECT_EQ(CentreOf(logo.drawable.get()), row.colour);
        EXPECT_EQ(logo.size, row.size);
    }

    // Without a skin the result is an empty logo, not a failure.
    const auto none = LoadAppLogo(nullptr);
    EXPECT_EQ(none.drawable, nullptr);
    EXPECT_EQ(none.size, juce::Point<int>());
    skin::SkinManager empty;
    EXPECT_EQ(LoadAppLogo(&empty).drawable, nullptr) << "no skin document";
}

// The editor's own skin gives the bar its logo, drawn at the left end of the header line, vertically centred.
TEST(AppLogo, TheBarDrawsTheEditorSkinsLogo)
{
    skin::SkinManager skin;
    ASSERT_TRUE(skin::LoadEditorSkin(skin).wasOk());
    auto logo = LoadAppLogo(&skin);
    ASSERT_NE(logo.drawable, nullptr);
    ASSERT_EQ(logo.size, juce::Point<int>(28, 28));

    app::ManualClock clock;
    app::ScriptedUiPrompts prompts;
    SearchBar bar(clock, prompts);
    // Taken before SetLogo and cut to the logo's box, so its pixel (14, 12) is the bar's pixel
    // (34, 30).
    const auto before = bar.createComponentSnapshot({ 20, 18, 28, 28 }, true, 1.0f);
    bar.SetLogo(std::move(logo));
    const auto after = bar.createComponentSnapshot(bar.getLocalBounds(), true, 1.0f);
    // The logo's arrow, in its blue, fills the middle of the box (20, 18, 28, 28).
    EXPECT_EQ(after.getPixelAt(20 + 14, 18 + 12).getARGB(), 0xFF4FB3FFu);
    EXPECT_NE(after.getPixelAt(20 + 14, 18 + 12), before.getPixelAt(14, 12));
    EXPECT_NE(after.getPixelAt(19, 18 + 12).getARGB(), 0xFF4FB3FFu) << "nothing left of the box";
}
}
