/*
 * Checks that copying a bundle record duplicates the cab and NAM entries it holds, and that
 * clearing one brings back the defaults. The source is edited and emptied after the copy, so an
 * entry or data block still shared between the two would show up in the copy.
 */
#include "BundleTestSupport.h"
#include <gtest/gtest.h>

namespace
{
TEST(BundleRecords, CopyIsDeepAndLeavesTheSourceAlone)
{
    auto source = bundletest::SampleBundle();
    source.importPreset = true;
    source.cabs.add(nullptr); // a hole in a list is skipped, not copied

    bundle::BUNDLE_DATA copy;
    copy.cabs.add(new bundle::BUNDLE_CAB_DATA()); // whatever the target held goes
    copy = source;

    // The source lists four entries, three cabs and the hole. A count of 3 shows that the hole was
    // skipped and that the entry the target held before is gone.
    ASSERT_EQ(copy.cabs.size(), 3);
    ASSERT_EQ(copy.nams.size(), 1);
    EXPECT_EQ(copy.name, source.name);
    EXPECT_EQ(copy.data, source.data);
    EXPECT_TRUE(copy.importPreset);
    EXPECT_TRUE(copy.cabs[1]->shared);
    EXPECT_EQ(copy.cabs[1]->data, source.cabs[1]->data);

    // Comparing by index works because the hole was added last; one further forward would shift
    // the copied entries against the source.
    for (int i = 0; i < copy.cabs.size(); ++i)
        EXPECT_NE(copy.cabs[i], source.cabs[i]);
    EXPECT_NE(copy.nams[0], source.nams[0]);

    // These edits have to come before Clear, which removes the entries they go through.
    source.cabs[0]->name = "changed";
    source.nams[0]->data.fillWith(0);
    source.Clear();
    EXPECT_EQ(copy.cabs[0]->name, "My <Cab>");
    EXPECT_EQ(copy.nams[0]->data, bundletest::Filled(5000, 0x33));

    // Copy construction is checked separately from the assignment above.
    const bundle::BUNDLE_DATA constructed(copy);
    EXPECT_EQ(constructed.cabs.size(), 3);
    EXPECT_NE(constructed.cabs[0], copy.cabs[0]);
}

TEST(BundleRecords, ClearRestoresTheDefaults)
{
    auto bundle = bundletest::SampleBundle();
    // The sample already has version 2 and importPreset off, so both are moved away from their
    // defaults first. Otherwise the checks would pass even if Clear did not touch them.
    bundle.version = 1;
    bundle.importPreset = true;
    bundle.Clear();
    EXPECT_EQ(bundle.version, 2);
    EXPECT_EQ(bundle.deviceId, 0);
    EXPECT_EQ(bundle.location, 0);
    EXPECT_TRUE(bundle.name.isEmpty());
    EXPECT_TRUE(bundle.file.isEmpty());
    EXPECT_TRUE(bundle.data.isEmpty());
    EXPECT_FALSE(bundle.importPreset);
    EXPECT_TRUE(bundle.cabs.isEmpty());
    EXPECT_TRUE(bundle.nams.isEmpty());

    // Copying a bundle without a preset dump leaves the target without one.
    auto target = bundletest::SampleBundle();
    target = bundle;
    EXPECT_TRUE(target.data.isEmpty());
    EXPECT_TRUE(target.cabs.isEmpty());
}
}
