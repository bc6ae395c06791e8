/*
 * Passes crafted archives to the bundle reader and compares the text it returns, which is empty on
 * success and a reason otherwise. Map wraps child elements into a full map text, ReaderCases pairs
 * member lists with the expected reason, and one loop zips and reads each row. That loop reads
 * into a filled sample bundle, so it also shows that a failure keeps the old name and a success
 * brings in the new file name. The other tests cover an unreadable member name, the image made for
 * an empty slot and paths that hold no bundle.
 */
#include "BundleTestSupport.h"
#include "bundle/BundleReader.h"
#include "support/TempFolder.h"
#include "support/ZipNameBytes.h"
#include <gtest/gtest.h>

namespace
{
using bundletest::Bytes;
using bundletest::Filled;
using bundletest::Member;

// The closing tag is derived from the opening one by taking the text between "<" and the first
// space: a root of <Anything version="1"> is closed by </Anything>. This lets a case change the
// root's name or version without spelling out the end tag.
juce::String Map(const juce::String& children, const juce::String& root = "<Bundle-Map version=\"2\">")
{
    const auto end =
        "</" + root.fromFirstOccurrenceOf("<", false, false).upToFirstOccurrenceOf(" ", false, false) + ">";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + root + children + end;
}

// The File attributes in these three elements must match the member names in ReaderCases, because
// the reader finds the data by that name. Changing only one side turns a row that should read into
// a "not found" failure.
const char* const kPreset = "<Preset Location=\"3\" Name=\"P\" File=\"P.syx\"/>";
const char* const kCab = "<CabData CabID=\"62\" Bank=\"2\" Number=\"9\" Name=\"Brit\" File=\"cabs/Brit.syx\"/>";
const char* const kNam = "<NamData NamID=\"206\" Slot=\"4\" Name=\"Plexi\" File=\"nam/Plexi.syx\"/>";

struct ReaderCase
{
    // Printed with a failed check, since all rows run in the same test and could not be told apart
    // otherwise.
    const char* label;
    std::vector<Member> members;
    const char* failure; // empty: the archive reads
};

// The size rows sit right at the limits. A preset of 65536 bytes reads and one of 65537 is
// refused; a cab is refused at 1048577 bytes and a NAM model at 524289. The oversized map has
// 1048576 spaces of padding, and its own text takes it past that figure.
std::vector<ReaderCase> ReaderCases()
{
    // The contents are one repeated byte, which is enough here: the expected results depend on
    // names, sizes and the map, not on valid dumps.
    const auto preset = Member { "P.syx", Filled(40, 0xF0) };
    const auto cab = Member { "cabs/Brit.syx", Filled(100, 0x01) };
    const auto nam = Member { "nam/Plexi.syx", Filled(100, 0x02) };
    // Versions 1 and 2 read, 0 and 3 do not. 65537 is 65536 + 1, so it wraps to 1 in 16 bits and
    // reads too. A map that is not XML gets no message of its own: it ends in "Preset file not
    // found", just like a File attribute in the wrong case. In the concatenations one operand must
    // be a juce::String, because two char pointers cannot be added.
    return {
        { "complete", { { ".bundle", Bytes(Map(kPreset + juce::String(kCab) + kNam)) }, preset, cab, nam }, "" },
        { "no map", { preset }, "Bundle map file not found" },
        { "map of other case", { { ".Bundle", Bytes(Map(kPreset)) }, preset }, "Bundle map file not found" },
        { "empty map",
          { { ".bundle", juce::MemoryBlock() }, preset },
          "Unable to read bundle map file - file contained zero bytes" },
        { "version 0",
          { { ".bundle", Bytes(Map(kPreset, "<Bundle-Map version=\"0\">")) }, preset },
          "Bundle map contains invalid version number" },
        { "version 3",
          { { ".bundle", Bytes(Map(kPreset, "<Bundle-Map version=\"3\">")) }, preset },
          "Bundle map contains invalid version number" },
        { "version 65537 wraps to 1",
          { { ".bundle", Bytes(Map(kPreset, "<Bundle-Map version=\"65537\">")) }, preset },
          "" },
        { "no version",
          { { ".bundle", Bytes(Map(kPreset, "<Bundle-Map>")) }, preset },
          "Bundle map contains invalid version number" },
        { "version 1 and other root name",
          { { ".bundle", Bytes(Map(kPreset, "<Anything version=\"1\">")) }, preset },
          "" },
        { "element case",
          { { ".bundle", Bytes(Map("<PRESET Location=\"3\" Name=\"P\" File=\"P.syx\"/>")) }, preset },
          "" },
        { "attribute case",
          { { ".bundle", Bytes(Map("<Preset Location=\"3\" Name=\"P\" file=\"P.syx\"/>")) }, preset },
          "Preset file not found" },
        { "map not XML", { { ".bundle", Bytes("<Bundle-Map version=\"2\"") }, preset }, "Preset file not found" },
        { "preset missing", { { ".bundle", Bytes(Map(kPreset)) } }, "Preset file not found" },
        { "preset empty",
          { { ".bundle", Bytes(Map(kPreset)) }, { "P.syx", juce::MemoryBlock() } },
          "Unable to read preset file - file contained zero bytes" },
        { "preset over its cap",
          { { ".bundle", Bytes(Map(kPreset)) }, { "P.syx", Filled(64 * 1024 + 1, 0xF0) } },
          "Preset file is too large: P.syx" },
        { "preset at its cap", { { ".bundle", Bytes(Map(kPreset)) }, { "P.syx", Filled(64 * 1024, 0xF0) } }, "" },
        { "empty slot without member",
          { { ".bundle",
              Bytes(Map(kPreset + juce::String("<CabData Name=\"&lt;EMPTY&gt;\" File=\"cabs/&lt;EMPTY&gt;.syx\"/>"))) },
            preset },
          "" },
        { "other cab missing",
          { { ".bundle", Bytes(Map(kPreset + juce::String(kCab))) }, preset },
          "Cab file not found: cabs/Brit.syx" },
        { "cab empty",
          { { ".bundle", Bytes(Map(kPreset + juce::String(kCab))) }, preset, { "cabs/Brit.syx", juce::MemoryBlock() } },
          "Unable to read cab file - file contained zero bytes: cabs/Brit.syx" },
        { "cab over its cap",
          { { ".bundle", Bytes(Map(kPreset + juce::String(kCab))) },
            preset,
            { "cabs/Brit.syx", Filled(1024 * 1024 + 1, 0) } },
          "Cab file is too large: cabs/Brit.syx" },
        { "NAM missing",
          { { ".bundle", Bytes(Map(kPreset + juce::String(kNam))) }, preset },
          "NAM file not found: nam/Plexi.syx" },
        { "NAM over its cap",
          { { ".bundle", Bytes(Map(kPreset + juce::String(kNam))) },
            preset,
            { "nam/Plexi.syx", Filled(512 * 1024 + 1, 0) } },
          "NAM file is too large: nam/Plexi.syx" },
        { "map over its cap",
          { { ".bundle", Bytes(Map(kPreset + juce::String::repeatedString(" ", 1024 * 1024))) }, preset },
          "Bundle map file is too large" },
        { "preset climbing out",
          { { ".bundle", Bytes(Map("<Preset File=\"../P.syx\"/>")) }, { "../P.syx", Filled(4, 1) } },
          "Invalid preset file name: ../P.syx" },
        { "cab climbing out",
          { { ".bundle", Bytes(Map(kPreset + juce::String("<CabData Name=\"x\" File=\"cabs/../../x.syx\"/>"))) },
            preset,
            { "cabs/../../x.syx", Filled(4, 1) } },
          "Invalid cab file name: cabs/../../x.syx" },
        { "NAM absolute",
          { { ".bundle", Bytes(Map(kPreset + juce::String("<NamData File=\"/nam/x.syx\"/>"))) },
            preset,
            { "/nam/x.syx", Filled(4, 1) } },
          "Invalid NAM file name: /nam/x.syx" },
    };
}

TEST(BundleReader, CraftedArchives)
{
    for (const auto& c : ReaderCases())
    {
        const auto archive = bundletest::Zip(c.members);
        // The sample's name and file differ from those in the rows, so a bundle changed by a
        // failed read, or left unchanged by a successful one, can be noticed.
        auto bundle = bundletest::SampleBundle();
        const auto failure = bundle::ReadBundleArchive(archive.getData(), archive.getSize(), bundle);
        EXPECT_EQ(failure, c.failure) << c.label;
        if (failure.isNotEmpty())
            EXPECT_EQ(bundle.name, bundletest::SampleBundle().name) << c.label << ": a failed read changed the bundle";
        else
            EXPECT_EQ(bundle.file, "P.syx") << c.label;
    }
}

// A member name that is not text (a Latin-1 byte written by another program) refuses the whole bundle with a
// reason, before the zip reader copies the name; the bundle read into is left as it was.
TEST(BundleReader, AMemberNameThatIsNotTextRefusesTheBundle)
{
    // Everything the map refers to is present and readable. The fourth member is not named in the
    // map, so the refusal can only come from its name.
    const auto written = bundletest::Zip({ { ".bundle", Bytes(Map(kPreset + juce::String(kCab))) },
                                           { "P.syx", Filled(40, 0xF0) },
                                           { "cabs/Brit.syx", Filled(100, 0x01) },
                                           { "cabs/Bxit.syx", Filled(100, 0x01) } });
    // Both spellings are nine bytes long, so the lengths and offsets stored in the archive still
    // fit after the swap. In UTF-8 the byte 0xEE must be followed by two continuation bytes, and
    // "it" supplies none, so the name is not valid text.
    const auto archive = testsupport::WithRawMemberName(written, "cabs/Bxit", "cabs/B\xEEit");
    auto bundle = bundletest::SampleBundle();
    EXPECT_EQ(bundle::ReadBundleArchive(archive.getData(), archive.getSize(), bundle),
              "The bundle file is damaged: a file name inside it is not readable text");
    EXPECT_EQ(bundle.name, bundletest::SampleBundle().name);
}

TEST(BundleReader, EmptySlotReadsAsBlankImage)
{
    // The name "EMPTY" without angle brackets marks an empty slot as well, so the absence of
    // "cabs/none.syx" is no failure.
    const auto archive = bundletest::Zip(
        { { ".bundle", Bytes(Map(kPreset + juce::String("<CabData Name=\"EMPTY\" File=\"cabs/none.syx\"/>"))) },
          { "P.syx", Filled(40, 0xF0) } });
    bundle::BUNDLE_DATA read;
    ASSERT_EQ(bundle::ReadBundleArchive(archive.getData(), archive.getSize(), read), "");
    ASSERT_EQ(read.cabs.size(), 1);
    const auto& image = read.cabs[0]->data;
    // Has to stop the test on a mismatch, because the checks below index up to byte 8191.
    ASSERT_EQ(image.getSize(), 8192u);
    const auto* bytes = static_cast<const juce::uint8*>(image.getData());
    // The text fills bytes 0 to 6 and a blank follows at 7. The 0xFF at byte 31 and at the last
    // byte show that the text padding does not run on through the image.
    EXPECT_EQ(juce::String(reinterpret_cast<const char*>(bytes), 7), "<EMPTY>");
    EXPECT_EQ(bytes[7], ' ');
    EXPECT_EQ(bytes[31], 0xFF);
    EXPECT_EQ(bytes[8191], 0xFF);
}

TEST(BundleReader, FilesThatAreNoBundles)
{
    const testsupport::TempFolder folder;
    bundle::BUNDLE_DATA read;
    EXPECT_EQ(bundle::ReadBundleFile(folder.child("missing.lumBundle"), read), "File does not exist");
    // A folder exists on disk but is not a file, so it gets the same answer as a missing path.
    EXPECT_EQ(bundle::ReadBundleFile(folder.get(), read), "File does not exist");
    ASSERT_TRUE(folder.child("text.lumBundle").replaceWithText("not a zip"));
    // Text that is no zip yields no entries, so the failure is reported as a missing map and not
    // as a bad archive.
    EXPECT_EQ(bundle::ReadBundleFile(folder.child("text.lumBundle"), read), "Bundle map file not found");
}
}
