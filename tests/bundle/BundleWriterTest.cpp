#include "BundleTestSupport.h"
#include "bundle/BundleReader.h"
#include "bundle/BundleWriter.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

namespace
{
juce::StringArray MemberNames(const juce::MemoryBlock& archive)
{
    juce::MemoryInputStream in(archive, false);
    juce::ZipFile zip(in);
    juce::StringArray names;
    for (int i = 0; i < zip.getNumEntries(); ++i)
        names.add(zip.getEntry(i)->filename);
    return names;
}

TEST(BundleWriter, WritesOneMemberPerDistinctItemAndReadsBack)
{
    auto sample = bundletest::SampleBundle();
    const auto archive = bundle::BuildBundleArchive(sample);
    EXPECT_EQ(sample.version, 2);
    EXPECT_EQ(MemberNames(archive),
              juce::StringArray(".bundle", "Crunch & Lead.syx", "cabs/My Cab.syx", "nam/Plexi.syx"));

    bundle::BUNDLE_DATA read;
    ASSERT_EQ(bundle::ReadBundleArchive(archive.getData(), archive.getSize(), read), "");
    EXPECT_EQ(read.data, sample.data);
    ASSERT_EQ(read.cabs.size(), 2); // the factory cab without data is left out
    EXPECT_EQ(read.cabs[0]->data, sample.cabs[0]->data);
    EXPECT_EQ(read.cabs[1]->data, sample.cabs[0]->data); // the shared entry reads the same member
    ASSERT_EQ(read.nams.size(), 1);
    EXPECT_EQ(read.nams[0]->data, sample.nams[0]->data);
}

TEST(BundleWriter, VersionFollowsTheNamEntries)
{
    auto sample = bundletest::SampleBundle();
    sample.nams.clear();
    const auto archive = bundle::BuildBundleArchive(sample);
    bundle::BUNDLE_DATA read;
    ASSERT_EQ(bundle::ReadBundleArchive(archive.getData(), archive.getSize(), read), "");
    EXPECT_EQ(read.version, 1);

    // An empty preset still gets its member, which a reader refuses.
    sample.data.reset();
    const auto empty = bundle::BuildBundleArchive(sample);
    EXPECT_EQ(bundle::ReadBundleArchive(empty.getData(), empty.getSize(), read),
              "Unable to read preset file - file contained zero bytes");
}

TEST(BundleWriter, SharedFlagsAndMemberNamesAreSettled)
{
    auto sample = bundletest::SampleBundle();
    sample.cabs.remove(0); // the first user of the IR unticked: the shared copy now owns the member
    auto* other = sample.cabs.add(new bundle::BUNDLE_CAB_DATA(*sample.cabs[0]));
    other->data = bundletest::Filled(2000, 0x44); // same member name, other bytes
    auto* climbing = sample.cabs.add(new bundle::BUNDLE_CAB_DATA(*sample.cabs[0]));
    climbing->name = "Up";
    climbing->file = "../Up.syx";
    climbing->data = bundletest::Filled(10, 0x55);

    const auto archive = bundle::BuildBundleArchive(sample);
    EXPECT_FALSE(sample.cabs[0]->shared);
    EXPECT_EQ(sample.cabs[0]->file, "cabs/My Cab.syx");
    EXPECT_FALSE(sample.cabs[2]->shared);
    EXPECT_TRUE(sample.cabs[2]->file.startsWith("cabs/My Cab-"));
    EXPECT_EQ(sample.cabs[3]->file, "cabs/Up.syx");

    bundle::BUNDLE_DATA read;
    ASSERT_EQ(bundle::ReadBundleArchive(archive.getData(), archive.getSize(), read), "");
    ASSERT_EQ(read.cabs.size(), 3);
    EXPECT_EQ(read.cabs[0]->data, bundletest::Filled(2000, 0x22));
    EXPECT_EQ(read.cabs[1]->data, bundletest::Filled(2000, 0x44));
    EXPECT_EQ(read.cabs[2]->data, bundletest::Filled(10, 0x55));
}

TEST(BundleWriter, ExtensionIsAppendedUnlessPresent)
{
    const struct
    {
        const char* chosen;
        const char* written;
    } cases[] = {
        { "/tmp/a/Lead", "/tmp/a/Lead.lumBundle" },
        { "/tmp/a/Lead.LUMBUNDLE", "/tmp/a/Lead.LUMBUNDLE" },
        { "/tmp/a/Lead.zip", "/tmp/a/Lead.zip.lumBundle" },
        { "/tmp/a/Lead.txt", "/tmp/a/Lead.txt.lumBundle" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(bundle::BundleFileFor(juce::File(c.chosen)).getFullPathName(), c.written) << c.chosen;
}

TEST(BundleWriter, FileIsCreatedReplacedOrLeftWhole)
{
    const testsupport::TempFolder folder;
    auto sample = bundletest::SampleBundle();

    // A folder that does not exist yet is created.
    const auto target = folder.child("new/Lead.lumBundle");
    ASSERT_EQ(bundle::WriteBundleFile(sample, folder.child("new/Lead")), "");
    bundle::BUNDLE_DATA read;
    ASSERT_EQ(bundle::ReadBundleFile(target, read), "");
    EXPECT_EQ(read.name, sample.name);

    // Writing again replaces the file.
    sample.name = "Second";
    ASSERT_EQ(bundle::WriteBundleFile(sample, target), "");
    ASSERT_EQ(bundle::ReadBundleFile(target, read), "");
    EXPECT_EQ(read.name, "Second");

    // A failed write (a folder stands where the file should go) reports and leaves no file behind.
    ASSERT_TRUE(folder.child("taken.lumBundle").createDirectory());
    EXPECT_NE(bundle::WriteBundleFile(sample, folder.child("taken")), "");
    EXPECT_TRUE(folder.child("taken.lumBundle").isDirectory());
    EXPECT_EQ(folder.get().getNumberOfChildFiles(juce::File::findFilesAndDirectories), 2); // no temporary left

    // A model the reader would refuse is not written at all: the old file stays.
    sample.nams[0]->data = bundletest::Filled(512 * 1024 + 1, 0x33);
    EXPECT_EQ(bundle::WriteBundleFile(sample, target),
              "Unable to export the preset bundle.\n\"Plexi\" is too large for a bundle.");
    ASSERT_EQ(bundle::ReadBundleFile(target, read), "");
    EXPECT_EQ(read.name, "Second");
}
}
