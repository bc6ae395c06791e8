/*
 * Turns short XML layout snippets into page objects and compares their fields with hand-worked
 * values. Most tests go through the fixture, which loads a document into its manager and reads
 * back the layout of block type 10, "Amp"; the others hand one element to a fresh manager.
 * Parameter names become numeric ids on the way, so the expected numbers depend on the name
 * tables: DISTORT_TYPE is 0, DISTORT_DRIVE 1, DISTORT_BASS 2, DISTORT_MID 3. gtest builds a new
 * fixture for each test, so nothing loaded in one is seen by the next.
 */
#include "LayoutTestSupport.h"
#include "effects/layouts/LayoutSelection.h"

using LayoutPages = LayoutFixture;

namespace
{
std::vector<int> PageNumbers(const effects::EffectVariant& variant)
{
    // Comparing a whole vector checks the number of pages and their order together with the
    // numbers. Each page pointer is dereferenced, so the variant must hold no null page.
    std::vector<int> numbers;
    for (const auto& page : variant.pages)
        numbers.push_back(page->pageNumber);
    return numbers;
}
}

TEST_F(LayoutPages, PageNumbersDefaultToOrdinal)
{
    // The first two pages state number 0 and keep it, although the second stands at position 1.
    // The third states none and takes its zero-based position, 2. Its lower-case tag is still read
    // as a page.
    LoadBlockDocument(Document(BlockWithPages("Amp", "<Page pageNum=\"0\" layout=\"LAYOUT_MIXER0\"/>"
                                                     "<Page pageNum=\"0\" layout=\"LAYOUT_MIXER0\" name=\"second\"/>"
                                                     "<page layout=\"LAYOUT_MIXER0\"/>")));
    const auto& variant = *manager.FindEffectLayout(10)->variants.front();
    EXPECT_EQ(PageNumbers(variant), (std::vector<int> { 0, 0, 2 }));
    // Pages that share a number are not merged: the second one is still there, in document order,
    // under its own name.
    EXPECT_EQ(variant.pages[1]->name, "second");
}

TEST_F(LayoutPages, HeaderValues)
{
    struct Case
    {
        const char* value;
        juce::Array<std::uint16_t> expected;
    };
    // A repeated value is kept once and the space before it is ignored, so "3, 3,7" gives 3 and 7.
    // Values are held in 16 bits: 70001 - 65536 = 4465. An item that is no number counts as 0 and
    // does not end the list, so "x,2" gives 0 and 2.
    const Case cases[] = {
        { "0,5", { 0, 5 } }, { "3, 3,7", { 3, 7 } }, { "", {} }, { "70001", { 4465 } }, { "x,2", { 0, 2 } }
    };
    for (const auto& c : cases)
    {
        effects::KvEffectLayoutManager fresh;
        const auto root =
            juce::parseXML("<Page parameterName=\"DISTORT_TYPE\" value=\"" + juce::String(c.value) + "\"/>");
        const auto page = fresh.ParsePage(10, root.get(), 0);
        // The lines below dereference the page, so this must be an ASSERT, which leaves the test
        // at once, at the cost of the remaining cases.
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->controllingParameterId, 0);
        EXPECT_EQ(page->values, c.expected) << c.value;
    }
    effects::KvEffectLayoutManager fresh;
    // A missing element yields no object at all, not a default one, so callers have to test the
    // result.
    EXPECT_EQ(fresh.ParsePage(10, nullptr, 0), nullptr);
    EXPECT_EQ(fresh.ParseControlTable(10, nullptr), nullptr);
}

TEST_F(LayoutPages, UnregisteredLayoutGivesEmptyPage)
{
    // LAYOUT_NONE is not among the registered names. The page is still created and keeps its name,
    // but its other attributes and both controls, the direct one and the one in a row, are passed
    // over.
    LoadBlockDocument(Document(BlockWithPages(
        "Amp", "<Page name=\"X\" layout=\"LAYOUT_NONE\" show_block_library=\"no\" version_lt=\"20\" graphIndex=\"3\">"
               "<EditorControl type=\"knob\" parameterName=\"DISTORT_DRIVE\"/>"
               "<Parameters><Row><EditorControl type=\"knob\" parameterName=\"DISTORT_BASS\"/></Row></Parameters>"
               "</Page>")));
    const auto& page = FirstPage(10);
    EXPECT_EQ(page.name, "X");
    EXPECT_EQ(page.layout, 0);
    EXPECT_TRUE(page.controls.empty());
    EXPECT_TRUE(page.parameterControls.empty());
    // The element says "no", so true here is the default and shows that the attribute was not
    // applied. The zeros for flags and graphIndex below show the same for version_lt="20" and
    // graphIndex="3".
    EXPECT_TRUE(page.showBlockLibrary);
    EXPECT_EQ(page.flags, 0);
    EXPECT_EQ(page.graphIndex, 0);
}

TEST_F(LayoutPages, RowsOfSectionsAndMixer)
{
    // Row tags count in any case. DISTORT_MID stands in Parameters outside a row, and the first
    // DISTORT_MASTER in a row outside Parameters; neither reaches the page's lists.
    LoadBlockDocument(Document(BlockWithPages(
        "Amp", "<Page layout=\"LAYOUT_MIXER2\" graphIndex=\"300\" show_block_library=\" Yes\">"
               "<Parameters><Row><EditorControl type=\"knob\" parameterName=\"DISTORT_TYPE\"/></Row>"
               "<ROW><EditorControl type=\"knob\" parameterName=\"DISTORT_DRIVE\"/>"
               "<EditorControl type=\"knob\" parameterName=\"DISTORT_BASS\"/></ROW>"
               "<EditorControl type=\"knob\" parameterName=\"DISTORT_MID\"/></Parameters>"
               "<Parameters><row><EditorControl type=\"knob\" parameterName=\"DISTORT_TREBLE\"/></row></Parameters>"
               "<Row><EditorControl type=\"knob\" parameterName=\"DISTORT_MASTER\"/></Row>"
               "<Mixer><Row><EditorControl type=\"knob\" parameterName=\"DISTORT_MASTER\"/></Row></Mixer>"
               "<Mixer><Row><EditorControl type=\"knob\" parameterName=\"DISTORT_MID\"/></Row></Mixer>"
               "</Page>")));
    const auto& page = FirstPage(10);
    EXPECT_EQ(page.layout, 3);
    // The index is held in 8 bits: 300 - 256 = 44.
    EXPECT_EQ(page.graphIndex, 44);
    // The flag text is " Yes": neither the leading space nor the capital stops it from counting as
    // true.
    EXPECT_TRUE(page.showBlockLibrary);
    EXPECT_TRUE(page.controls.empty());
    ASSERT_EQ(page.parameterControls.size(), 4u);
    // Row numbers restart in each Parameters section. The first section gives row 0 with
    // DISTORT_TYPE, then row 1 with DISTORT_DRIVE and DISTORT_BASS in columns 0 and 1; the second
    // begins again at row 0 with DISTORT_TREBLE, id 4.
    const int rows[] = { 0, 1, 1, 0 };
    const int columns[] = { 0, 0, 1, 0 };
    const int ids[] = { 0, 1, 2, 4 };
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(page.parameterControls[i]->row, rows[i]) << i;
        EXPECT_EQ(page.parameterControls[i]->column, columns[i]) << i;
        EXPECT_EQ(page.parameterControls[i]->parameterId, ids[i]) << i;
    }
    // Only the first Mixer of a page counts: id 5 is its DISTORT_MASTER, and the DISTORT_MID of
    // the second Mixer is left out.
    ASSERT_EQ(page.mixerControls.size(), 1u);
    EXPECT_EQ(page.mixerControls[0]->parameterId, 5);
}

TEST_F(LayoutPages, ShowBlockLibraryFlag)
{
    // An empty attribute counts as true, and one letter is enough, in either case.
    const std::pair<const char*, bool> cases[] = { { "", true },    { "y", true },  { "T", true },     { "1", true },
                                                   { "no", false }, { "0", false }, { "false", false } };
    for (const auto& [text, expected] : cases)
    {
        effects::KvEffectLayoutManager fresh;
        // Needed for the false cases: a page whose layout name is unknown keeps the default of
        // true whatever the attribute says.
        fresh.RegisterLayoutName("LAYOUT_MIXER0", 1);
        const auto root =
            juce::parseXML("<Page layout=\"LAYOUT_MIXER0\" show_block_library=\"" + juce::String(text) + "\"/>");
        EXPECT_EQ(fresh.ParsePage(10, root.get(), 0)->showBlockLibrary, expected) << text;
    }
}

TEST_F(LayoutPages, ControlTablePlacesControls)
{
    // The three controls cover the ways to get a place in a table: from the table alone, from an
    // exact position of their own, and from the table plus an offset.
    LoadBlockDocument(Document(BlockWithPages(
        "Amp",
        "<Page layout=\"LAYOUT_MIXER0\"><Parameters>"
        "<Table position=\"100,50\" vSpacing=\"30\" parameterName=\"DISTORT_TYPE\" value=\"1, 2\">"
        "<EditorControl name=\"P\" type=\"knob\" parameterName=\"DISTORT_DRIVE\"/>"
        "<EditorControl name=\"Q\" type=\"knob\" parameterName=\"DISTORT_BASS\" positionExact=\"10,10\"/>"
        "<EditorControl name=\"R\" type=\"knob\" parameterName=\"DISTORT_MID\" offsetY=\"5\"/>"
        "</Table></Parameters>"
        "<Mixer><Table effectName=\"ID_COMP2\"><EditorControl type=\"knob\" parameterName=\"COMP_RATIO\"/></Table>"
        "</Mixer></Page>")));
    const auto& page = FirstPage(10);
    ASSERT_EQ(page.tables.size(), 2u);
    const auto& table = *page.tables[0];
    EXPECT_EQ(table.controllingParameterId, 0);
    EXPECT_EQ(table.values, (juce::Array<std::uint16_t> { 1, 2 }));
    ASSERT_EQ(table.controls.size(), 3u);
    struct Expected
    {
        int row, column, x, y;
    };
    // P starts at the table's position, 100,50. Q has its own position, so it gets -1 for row and
    // column and uses up no row. R is therefore in row 1, and its y is 50 + 1 * 30 + 5 = 85.
    const Expected expected[] = { { 0, 0, 100, 50 }, { -1, -1, 10, 10 }, { 1, 0, 100, 85 } };
    for (size_t i = 0; i < 3; ++i)
    {
        const auto& control = *table.controls[i];
        // Places worked out from the table are flagged as exact too, so this flag does not tell
        // them from positions written in the XML.
        EXPECT_TRUE(control.hasExactPosition) << i;
        EXPECT_EQ(control.row, expected[i].row) << i;
        EXPECT_EQ(control.column, expected[i].column) << i;
        EXPECT_EQ(control.exactX, expected[i].x) << i;
        EXPECT_EQ(control.exactY, expected[i].y) << i;
    }
    // Tables inside the Mixer go into the same list, after those of Parameters. This one names
    // another effect, and COMP_RATIO is looked up for that effect, not for the page's amp block.
    EXPECT_EQ(page.tables[1]->effectId, 47);
    ASSERT_EQ(page.tables[1]->controls.size(), 1u);
    EXPECT_EQ(page.tables[1]->controls[0]->parameterId, 1);
}

TEST_F(LayoutPages, ImagesAndFields)
{
    // Numbers in a placement may be separated by commas, spaces or semicolons.
    LoadBlockDocument(Document(BlockWithPages(
        "Amp", "<Page layout=\"LAYOUT_MIXER0\">"
               "<Image image=\"amp.png\" placement=\"10,20,100.5,40\" controllingParamName=\"DISTORT_TYPE\""
               " controllingParamValue=\"1,,2\" controllingParamStrValue=\"a,,b \"/>"
               "<Image placement=\"1 2\" controllingParamName=\"NOPE\" controllingParamValue=\"4\"/>"
               "<Field placement=\"5;6;7;8\" strokeColor=\"x0ff8040\" strokeWidth=\"1.5\" radius=\"3\""
               " controllingParamName=\"DISTORT_DRIVE\"/>"
               "</Page>")));
    const auto& page = FirstPage(10);
    ASSERT_EQ(page.images.size(), 2u);
    EXPECT_EQ(page.images[0]->image, "amp.png");
    EXPECT_EQ(page.images[0]->placement, (effects::PageRect<float> { 10.0f, 20.0f, 100.5f, 40.0f }));
    EXPECT_TRUE(page.images[0]->hasControllingParameter);
    // Unlike a page's own value list, a blank item here keeps its place as 0. The text list keeps
    // its blank item as well, so both lists stay at three entries, and the space after "b" is not
    // trimmed.
    EXPECT_EQ(page.images[0]->controllingValues, (juce::Array<std::uint16_t> { 1, 0, 2 }));
    EXPECT_EQ(page.images[0]->controllingTextValues, juce::StringArray({ "a", "", "b " }));
    // Numbers missing from a placement are 0, so "1 2" gives a position with no size.
    EXPECT_EQ(page.images[1]->placement, (effects::PageRect<float> { 1.0f, 2.0f, 0.0f, 0.0f }));
    EXPECT_FALSE(page.images[1]->hasControllingParameter);
    // NOPE is not a known parameter, so the image has no controlling parameter and its value 4 is
    // dropped with it.
    EXPECT_TRUE(page.images[1]->controllingValues.isEmpty());
    ASSERT_EQ(page.fields.size(), 1u);
    // The leading "x" does not stop the hex digits from being read, and no opaque alpha is added:
    // the top byte stays 0.
    EXPECT_EQ(page.fields[0]->strokeColour, 0x0ff8040u);
    EXPECT_FLOAT_EQ(page.fields[0]->strokeWidth, 1.5f);
    EXPECT_FLOAT_EQ(page.fields[0]->radius, 3.0f);
    EXPECT_EQ(page.fields[0]->controllingParameterId, 1);
}

TEST_F(LayoutPages, EqualiserTypeChoosesPageOfSlot)
{
    // Three pages share slot 4 and differ in the DISTORT_TYPE value they ask for; the fourth page,
    // in slot 1, has no condition at all.
    LoadBlockDocument(Document(BlockWithPages("Amp", "<Page name=\"EQ\" pageNum=\"4\" parameterName=\"DISTORT_TYPE\" "
                                                     "value=\"0\" layout=\"LAYOUT_MIXER0\" version_gtet=\"13,00\"/>"
                                                     "<Page name=\"EQ\" pageNum=\"4\" parameterName=\"DISTORT_TYPE\" "
                                                     "value=\"1\" layout=\"LAYOUT_GEQ_MIXER1\" version_gtet=\"13,00\"/>"
                                                     "<Page name=\"EQ\" pageNum=\"4\" parameterName=\"DISTORT_TYPE\" "
                                                     "value=\"2\" layout=\"LAYOUT_MIXER0\" version_gtet=\"13,00\"/>"
                                                     "<Page pageNum=\"1\" layout=\"LAYOUT_MIXER0\"/>")));
    const auto& variant = *manager.FindEffectLayout(10)->variants.front();
    // Answers every parameter id with the same number, so a test can set the current value without
    // a device.
    const auto valueIs = [](int value) { return [value](std::uint16_t) { return value; }; };
    EXPECT_EQ(effects::ChoosePage(variant, 4, { 13, 0 }, valueIs(1)), variant.pages[1].get());
    EXPECT_EQ(effects::ChoosePage(variant, 4, { 13, 0 }, valueIs(2)), variant.pages[2].get());
    // The value fits the second page, but 12.9 lies below its lower bound of 13.0; both conditions
    // have to hold.
    EXPECT_EQ(effects::ChoosePage(variant, 4, { 12, 9 }, valueIs(1)), nullptr);
    // No page of the slot lists 3. The result is then null, with no fallback to the slot's first
    // page.
    EXPECT_EQ(effects::ChoosePage(variant, 4, { 13, 0 }, valueIs(3)), nullptr);
    EXPECT_EQ(effects::ChoosePage(variant, 1, { 1, 0 }, valueIs(9)), variant.pages[3].get());
    // A nameless page gets a title from the number passed in, plus one, so 1 gives "Page 2".
    EXPECT_EQ(effects::PageTitle(*variant.pages[3], 1), "Page 2");
    EXPECT_EQ(effects::PageTitle(*variant.pages[0], 0), "EQ");
}

// A block's Level/Mix column is written once, beside its variants: every page without a "Mixer" of its own shows
// it, in every variant; a page's own, an empty one included, stands in for it.
TEST_F(LayoutPages, TheBlocksMixerColumnServesEveryPageWithoutItsOwn)
{
    const juce::String column = "<Mixer><Row><EditorControl type=\"knob\" parameterName=\"DISTORT_LEVEL\"/>"
                                "<EditorControl type=\"knob\" parameterName=\"DISTORT_PAN\"/></Row></Mixer>";
    const juce::String page = "<Page layout=\"LAYOUT_MIXER1\"/>";
    // The column stands before the variants, as a child of the block itself. The first variant
    // covers three cases in order: no Mixer, an empty one, and one with a control of its own.
    LoadBlockDocument(Document(
        "<EditorControls name=\"Amp\">" + column + "<EffectVariants><EffectVariant name=\"First\">" + page
        + "<Page layout=\"LAYOUT_MIXER1\"><Mixer/></Page>"
        + "<Page layout=\"LAYOUT_MIXER1\"><Mixer><Row><EditorControl type=\"knob\" parameterName=\"DISTORT_BASS\"/>"
          "</Row></Mixer></Page>"
        + "</EffectVariant><EffectVariant name=\"Second\" value=\"1\">" + page
        + "</EffectVariant></EffectVariants></EditorControls>"));
    const auto* layout = manager.FindEffectLayout(10);
    ASSERT_NE(layout, nullptr);
    ASSERT_EQ(layout->variants.size(), 2u);
    // Reads the ids in display order, so a swapped pair fails as well as a missing control.
    const auto idsOf = [](const effects::EffectPage& shown) {
        std::vector<int> ids;
        for (const auto& control : shown.mixerControls)
            ids.push_back(control->parameterId);
        return ids;
    };
    const auto& first = *layout->variants[0];
    ASSERT_EQ(first.pages.size(), 3u);
    const std::vector<int> levelAndPan { 21, 22 };
    EXPECT_EQ(idsOf(*first.pages[0]), levelAndPan);
    EXPECT_EQ(first.pages[0]->mixerControls[1]->column, 1) << "the column's members stand side by side";
    EXPECT_TRUE(first.pages[1]->mixerControls.empty()) << "an empty Mixer of its own: the page has no column";
    // The page's own column replaces the shared one and is not added to it, so only DISTORT_BASS
    // is left.
    EXPECT_EQ(idsOf(*first.pages[2]), std::vector<int> { 2 });
    ASSERT_EQ(layout->variants[1]->pages.size(), 1u);
    EXPECT_EQ(idsOf(*layout->variants[1]->pages[0]), levelAndPan) << "the other variant shows the same column";
}
