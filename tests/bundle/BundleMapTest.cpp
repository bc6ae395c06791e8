/*
 * Checks the XML text of the bundle map in both directions against one literal: the sample bundle
 * must produce exactly that text, and reading the text must give the fields back. Further cases
 * pass small handwritten maps, or no document at all, to the reader to pin down its handling of
 * case, untidy numbers and repeated elements. A change to the format or to the sample bundle has
 * to be carried into the literal as well.
 */
#include "BundleTestSupport.h"
#include "app/GuardedXml.h"
#include "bundle/BundleMap.h"
#include <gtest/gtest.h>

namespace
{
// The sample's map: CR LF line ends, two-space indentation, an attribute that starts past column 60 on a new line, texts escaped, only
// entries with data listed (the shared copy included).
const char* const kSampleMap =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
    "\r\n"
    "<Bundle-Map version=\"2\">\r\n"
    "  <Device deviceId=\"16\" deviceMajor=\"17\" deviceMinor=\"2\"/>\r\n"
    "  <Preset Location=\"12\" Name=\"Crunch &amp; &quot;Lead&quot;\" File=\"Crunch &amp; Lead.syx\"/>\r\n"
    "  <CabData CabID=\"62\" Channel=\"0\" SlotIndex=\"0\" Bank=\"2\" Number=\"5\" Name=\"My &lt;Cab&gt;\"\r\n"
    "           File=\"cabs/My Cab.syx\"/>\r\n"
    "  <CabData CabID=\"62\" Channel=\"1\" SlotIndex=\"0\" Bank=\"2\" Number=\"5\" Name=\"My &lt;Cab&gt;\"\r\n"
    "           File=\"cabs/My Cab.syx\"/>\r\n"
    "  <NamData NamID=\"206\" Channel=\"0\" Slot=\"3\" Name=\"Plexi\" File=\"nam/Plexi.syx\"/>\r\n"
    "</Bundle-Map>\r\n";

TEST(BundleMap, GoldenText)
{
    EXPECT_EQ(bundle::BundleMapText(bundletest::SampleBundle()), kSampleMap);
}

// Reads into a new record, so a field the map does not set shows its default in the result.
bundle::BUNDLE_DATA FromMap(const char* text)
{
    bundle::BUNDLE_DATA read;
    bundle::ReadBundleMap(app::ParseXml(juce::String(text)).get(), read);
    return read;
}

TEST(BundleMap, ReadsBackWhatItWrites)
{
    const auto read = FromMap(kSampleMap);
    EXPECT_EQ(read.version, 2);
    EXPECT_EQ(read.deviceId, 16);
    EXPECT_EQ(read.deviceMajor, 17);
    EXPECT_EQ(read.deviceMinor, 2);
    EXPECT_EQ(read.location, 12);
    EXPECT_EQ(read.name, "Crunch & \"Lead\"");
    EXPECT_EQ(read.file, "Crunch & Lead.syx");
    // The sample bundle holds three cabs, but the factory cab has no data and is not in the map,
    // so two come back.
    ASSERT_EQ(read.cabs.size(), 2);
    EXPECT_EQ(read.cabs[1]->channel, 1);
    EXPECT_EQ(read.cabs[1]->name, "My <Cab>");
    EXPECT_FALSE(read.cabs[1]->shared); // cab entries are never marked on reading
    ASSERT_EQ(read.nams.size(), 1);
    EXPECT_EQ(read.nams[0]->slot, 3);
}

TEST(BundleMap, ElementNamesIgnoreCaseAttributeNamesDoNot)
{
    // The root name is not checked here, and numbers are read leniently: " 2" gives 2 and "-3x"
    // gives -3. The lower-case "bank" is not recognised, so the bank stays 0 although the text
    // says 2.
    const auto read = FromMap("<Other version=\" 2\"><DEVICE deviceId=\"16\"/><preset location=\"5\" Name=\"P\"/>"
                              "<cabdata CabID=\"-3x\" bank=\"2\"/><Device deviceId=\"8\"/>"
                              "<NAMDATA Slot=\"1\" File=\"nam/a.syx\"/><NamData Slot=\"2\" File=\"nam/a.syx\"/>"
                              "<NamData Slot=\"3\" File=\"nam/A.syx\"/></Other>");
    EXPECT_EQ(read.version, 2);
    EXPECT_EQ(read.deviceId, 16); // the first "Device" only
    EXPECT_EQ(read.location, 0); // "location" is not "Location"
    EXPECT_EQ(read.name, "P");
    ASSERT_EQ(read.cabs.size(), 1);
    EXPECT_EQ(read.cabs[0]->cabId, -3);
    EXPECT_EQ(read.cabs[0]->bank, 0);
    ASSERT_EQ(read.nams.size(), 3);
    // The first entry to name a file stays unshared, and a later one with the same name is marked
    // as shared. Here slot 2 repeats the file of slot 1, while slot 3 differs in one capital
    // letter.
    EXPECT_FALSE(read.nams[0]->shared);
    EXPECT_TRUE(read.nams[1]->shared);
    EXPECT_FALSE(read.nams[2]->shared); // member names compare exactly
}

TEST(BundleMap, AnUnparsedMapChangesNothing)
{
    bundle::BUNDLE_DATA read;
    bundle::ReadBundleMap(nullptr, read);
    // Version 2 and an empty file name are the defaults of a new record, so these checks show that
    // the null document left it alone.
    EXPECT_EQ(read.version, 2);
    EXPECT_TRUE(read.file.isEmpty());
}
}
