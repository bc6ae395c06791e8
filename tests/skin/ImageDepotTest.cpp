/*
 * Fills a KvImageDepot from a grid section and checks the block records and cursors that result.
 * The section comes from the editor skin in the first test and from inline XML in the other two,
 * where single rules can be tried apart from the real pictures. LoadFromGridSkin has to run before
 * FindBlockImages, whose results are compared with the records in m_blockImages.
 */
#include "SkinTestArchive.h"
#include "skin/KvImageDepot.h"
#include "skin/SkinArchive.h"
#include <gtest/gtest.h>

using namespace skin;

TEST(ImageDepot, EditorSkinGivesEveryBlockItsPictures)
{
    SkinManager skin;
    ASSERT_TRUE(LoadEditorSkin(skin).wasOk());
    const auto* grid = skin.FindSection("GridUnitSkin");
    ASSERT_NE(grid, nullptr);

    KvImageDepot depot;
    depot.LoadFromGridSkin(&skin, *grid);
    ASSERT_EQ(depot.m_blockImages.size(), 54);
    for (const auto* record : depot.m_blockImages)
    {
        EXPECT_FALSE(record->effectIds.isEmpty()) << record->typeName;
        EXPECT_TRUE(record->bgNormal.isValid()) << record->typeName;
        EXPECT_TRUE(record->iconMenu.isValid()) << record->typeName;
        EXPECT_NE(record->svgNormal, nullptr) << record->typeName;
        EXPECT_NE(record->svgBypassed, nullptr) << record->typeName;
    }
    EXPECT_NE(depot.m_cursorMove, nullptr);
    EXPECT_NE(depot.m_cursorSwap, nullptr);
    EXPECT_NE(depot.m_cursorCopy, nullptr);
    EXPECT_NE(depot.m_cursorNotAllowed, nullptr);

    // The ids probe the edges of the ranges: 58 and 59 both lead to Amp while 60 leads nowhere,
    // and shunt runs from 1024 to 1087, which is 64 ids, with 1088 just past it. A null typeName
    // means that no record may be found.
    const struct
    {
        juce::uint16 effectId;
        const char* typeName;
    } lookups[] = { { 58, "Amp" },     { 59, "Amp" },     { 60, nullptr },      { 1024, "shunt" },    { 1050, "shunt" },
                    { 1087, "shunt" }, { 1088, nullptr }, { 170, "ToneMatch" }, { 2, "Controllers" }, { 0, nullptr } };
    for (const auto& lookup : lookups)
    {
        const auto* found = depot.FindBlockImages(lookup.effectId);
        const juce::String foundName = found != nullptr ? found->typeName : juce::String("(none)");
        EXPECT_EQ(foundName, lookup.typeName != nullptr ? lookup.typeName : "(none)") << lookup.effectId;
    }
    const auto* shunt = depot.FindBlockImages(1024);
    ASSERT_NE(shunt, nullptr);
    EXPECT_FALSE(shunt->bgBypassed.isValid());
    EXPECT_EQ(shunt->effectIds.size(), 64);
}

TEST(ImageDepot, NamesAreExactAndFirstRecordWins)
{
    // Four elements give three records. The BlockProperty is passed over, and "amp" gets a record
    // without ids because names match by case, so id 58 finds nothing.
    auto grid = juce::parseXML("<GridUnitSkin><BlockIcons><BlockProperty name=\"Amp\"/><BlockIcon name=\"amp\"/>"
                               "<BlockIcon name=\"Cab\"/><BlockIcon name=\"Cab\"/></BlockIcons></GridUnitSkin>");
    ASSERT_NE(grid, nullptr);
    KvImageDepot depot;
    // A null skin manager is accepted: the records and their ids come from the XML alone.
    depot.LoadFromGridSkin(nullptr, *grid);
    ASSERT_EQ(depot.m_blockImages.size(), 3);
    EXPECT_TRUE(depot.m_blockImages[0]->effectIds.isEmpty());
    EXPECT_EQ(depot.FindBlockImages(58), nullptr);
    // Both Cab records carry the same ids, so the search has to stop at the earlier one, index 1.
    EXPECT_EQ(depot.FindBlockImages(62), depot.m_blockImages[1]);
    EXPECT_EQ(depot.m_blockImages[2]->effectIds, depot.m_blockImages[1]->effectIds);
}

TEST(ImageDepot, MissingCursorImageUsesThePlaceholder)
{
    skintest::ArchiveBuilder archive;
    archive.Add("__components.xml", skintest::ValidSkinXml())
        .Add("missing_image_release.png", skintest::PngBytes(7, 7, juce::Colours::orange));
    const auto zip = archive.Build();
    SkinManager skin;
    ASSERT_TRUE(LoadSkinFromArchive(skin, zip.getData(), zip.getSize()).wasOk());

    // The archive has no none.png, so Move can get a cursor only through the placeholder picture.
    // The unknown name Other must not fill the copy cursor.
    auto grid =
        juce::parseXML("<GridUnitSkin><MouseCursors><Cursor name=\"Move\" image=\"none.png\" hotSpotX=\"3\" "
                       "hotSpotY=\"3\"/><Cursor name=\"Other\" image=\"none.png\"/></MouseCursors></GridUnitSkin>");
    KvImageDepot depot;
    depot.LoadFromGridSkin(&skin, *grid);
    EXPECT_NE(depot.m_cursorMove, nullptr);
    EXPECT_EQ(depot.m_cursorCopy, nullptr);
}
