#include "footctrl/files/LayoutExport.h"
#include <gtest/gtest.h>

using namespace footctrl;

namespace
{
// Nine layouts as a copy leaves them: the named ones read, the others not.
device::FcLayoutList CopiedLayouts(std::initializer_list<int> unread, const juce::String& firstName = {})
{
    device::FcLayoutList layouts;
    for (int i = 0; i < fcparam::kLayoutCount; ++i)
    {
        device::FcLayoutRecord record;
        record.valid = std::find(unread.begin(), unread.end(), i) == unread.end();
        record.name = i == 0 ? firstName : juce::String();
        layouts.add(record);
    }
    return layouts;
}
}

// Only the layouts the export wants count: one layout is named by its own number, all nine by theirs.
TEST(LayoutExport, UnreadLayoutsAreNamedByNumber)
{
    const struct
    {
        int pending;
        device::FcLayoutList layouts;
        const char* expected;
    } cases[] = {
        { 4, CopiedLayouts({}), "" },
        { 4, CopiedLayouts({ 0 }), "Layout 5 could not be read from the device, so no file was written." },
        { 4, {}, "Layout 5 could not be read from the device, so no file was written." },
        { kExportEveryLayout, CopiedLayouts({}), "" },
        { kExportEveryLayout, CopiedLayouts({ 2, 5 }),
          "Layouts 3, 6 could not be read from the device, so no file was written." },
        { kExportEveryLayout, device::FcLayoutList { CopiedLayouts({})[0] },
          "Layouts 2, 3, 4, 5, 6, 7, 8, 9 could not be read from the device, so no file was written." },
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnreadLayoutsMessage(c.pending, c.layouts), c.expected) << c.pending;
}

// The proposed name (months count from 0): the layout's own, "layout" without one, the time for all of them; always a legal file name.
TEST(LayoutExport, FileNameFollowsTheExportedLayouts)
{
    const auto now = juce::Time(2026, 1, 3, 4, 5, 6);
    const struct
    {
        int pending;
        juce::String name;
        const char* expected;
    } cases[] = {
        { 0, "  Gig Night ", "Gig Night.fclayout" },
        { 3, "", "layout.fclayout" },
        { 3, "   ", "layout.fclayout" },
        { 7, "A/B: *Live*", "AB Live.fclayout" },
        { kExportEveryLayout, "Gig", "all-layouts 2026-02-03 040506.fclayout" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportFileName(c.pending, CopiedLayouts({}, c.name), now), c.expected) << c.name;
}
