#include "managerjobs/PresetBlockExport.h"
#include <gtest/gtest.h>

// The prefix names a library folder: whatever the device calls the preset, it stays one legal folder name.
TEST(PresetBlockPrefix, NamesOneLegalFolderPerPreset)
{
    const struct
    {
        int shown;
        const char* name;
        const char* prefix;
    } cases[] = {
        { 5, "  Lead  ", "0005_Lead" },
        { 6, "../x", "0006_..x" },
        { 1024, "A/B\\C:D", "1024_ABCD" },
        { 1, "", "0001_" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(managerjobs::PresetBlockPrefix(c.shown, c.name), c.prefix) << c.name;
}
