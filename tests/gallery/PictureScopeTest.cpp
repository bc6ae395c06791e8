#include "gallery/GalleryRun.h"
#include "gallery/PictureFindings.h"
#include <gtest/gtest.h>

// A run of part of the gallery tells its pictures by their ways: a block page, and a menu opened on it, belong to
// the block; what opens over the editor from the header or a command (a picker, a modifier, an edit then Revert)
// belongs to the windows, whose run would otherwise drop or keep the wrong lines of the list.
TEST(PictureScope, ABlockPageIsToldFromTheWindowsByItsWay)
{
    struct Case
    {
        const char* way;
        const char* block;
    };
    const Case cases[] = {
        { "Grid: click the Amp block > type Plexi > tab Tone", "Amp" },
        { "Grid: click the Global block > type Global > tab Main > click \"Delay Spillover\"", "Global" },
        { "Grid: click the Multi Delay block > type Quad Tap > tab Tap 1", "Multi Delay" },
        { "Grid: click the Amp block > click \"Type\"", "" },
        { "Grid: click the Amp block > turn \"Drive\" up, then Preset > Revert Preset (ctrl + shift + F12)", "" },
        { "Grid: right-click the Amp block > Channel", "" },
        { "Tools > Manage Presets (ctrl + M) [main window]", "" },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(gallery::BlockOfPageWay(c.way), juce::String(c.block)) << c.way;
        EXPECT_EQ(gallery::GalleryRun::InTheWindows(c.way), juce::String(c.block).isEmpty()) << c.way;
    }
}
