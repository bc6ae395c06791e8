#include "setlists/songs/SongDialogSkin.h"
#include "skin/SkinManager.h"
#include <gtest/gtest.h>

namespace songdialogskin
{
// A skin description of the given sections.
std::unique_ptr<skin::SkinManager> SkinOf(const juce::String& sections)
{
    const auto text = R"(<SKIN skinEngineVersion="2.0" skin="resources.zip">)" + sections + "</SKIN>";
    const juce::MemoryBlock data(text.toRawUTF8(), text.getNumBytesAsUTF8());
    auto manager = std::make_unique<skin::SkinManager>();
    EXPECT_TRUE(manager->LoadSkin(&data).wasOk());
    return manager;
}
}

// Bounds are read as "x y w h" (commas too); a widget the section does not name, or names with bounds that do
// not read, stays empty; a widget named twice keeps its last bounds; rows follow the first by their step.
TEST(SongDialogSkin, ReadsWidgetBoundsAndRows)
{
    const auto manager = songdialogskin::SkinOf(R"(<songsetlistdlg rowHeight="30" sectionRowStep="60"
        contentBounds="1 2 300 400" panelColor="FF102030">
          <Widget name="btnClose" bounds="10 20 30 40"/>
          <Widget name="editSearch" bounds="5,6,70,8"/>
          <Widget name="tableSongs" bounds="1 2 3"/>
          <Widget name="btnTestSection" bounds="0 0 9 9"/>
          <Widget name="btnTestSection" bounds="711 131 27 26"/>
        </songsetlistdlg>)");
    const auto skin = setlists::ReadSongDialogSkin(manager.get());
    const struct
    {
        const char* name;
        juce::Rectangle<int> expected;
    } cases[] = {
        { "btnClose", { 10, 20, 30, 40 } },
        { "editSearch", { 5, 6, 70, 8 } },
        { "tableSongs", {} },
        { "progressBar", {} },
        { "btnTestSection", { 711, 131, 27, 26 } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(skin.Of(c.name), c.expected) << c.name;
    EXPECT_EQ(skin.OfRow("btnTestSection", 5, skin.sectionRowStep), juce::Rectangle<int>(711, 431, 27, 26));
    EXPECT_TRUE(skin.OfRow("progressBar", 3, skin.sectionRowStep).isEmpty());
    EXPECT_EQ(skin.rowHeight, 30);
    EXPECT_EQ(skin.content, juce::Rectangle<float>(1.0f, 2.0f, 300.0f, 400.0f));
    EXPECT_EQ(skin.panel, juce::Colour(0xFF102030));
    EXPECT_EQ(skin.overlay, juce::Colour(0x7F000000)) << "an absent colour keeps its default";
}

TEST(SongDialogSkin, WithoutTheSectionEveryWidgetIsEmpty)
{
    const auto manager = songdialogskin::SkinOf("<TunerDialog/>");
    for (const auto* skinManager :
         { static_cast<const skin::SkinManager*>(manager.get()), static_cast<const skin::SkinManager*>(nullptr) })
    {
        const auto skin = setlists::ReadSongDialogSkin(skinManager);
        EXPECT_TRUE(skin.bounds.empty());
        EXPECT_TRUE(skin.Of("btnClose").isEmpty());
        EXPECT_EQ(skin.rowHeight, 26);
    }
}
