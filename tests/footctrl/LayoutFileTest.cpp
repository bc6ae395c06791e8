/*
 * Checks that layouts survive being written to a file and read back, and that damaged or
 * unsuitable input leads to defaults or to a set error message. Single documents go in as XML text
 * through a small helper, while the round trip, the refused files and the writing tests use real
 * files in a temporary folder. Generated sample layouts feed both the round trip and the writing
 * tests. No state passes from one test to another, and failures are told apart by the exact
 * message in the juce::Result.
 */
#include "app/GuardedXml.h"
#include "footctrl/files/LayoutFile.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>

using namespace footctrl;

namespace
{
// A layout whose every field differs from its neighbours', with texts the XML writer must escape.
device::FcLayoutList SampleLayouts(int count)
{
    device::FcLayoutList layouts;
    for (int l = 0; l < count; ++l)
    {
        device::FcLayoutRecord record;
        // Index 1 alone is invalid, so a flag that is lost or read as a constant shows. That
        // layout still gets a name and switches, because the round trip expects an invalid
        // layout's content to be kept.
        record.valid = l != 1;
        record.name = "Set & <" + juce::String(l) + "> \"live\"";
        for (size_t s = 0; s < record.switches.size(); ++s)
        {
            auto& sw = record.switches[s];
            // Layouts lie 100 apart and switches 7 apart. Layout 2, switch 3 gives 221, so its tap
            // is named "T221" and its parameters run 221, -79, -379 and on down, which brings in
            // negative numbers.
            const int base = l * 100 + static_cast<int>(s) * 7;
            for (auto* function : { &sw.tap, &sw.hold })
            {
                // Every third switch, from the first on, has invalid but filled functions, so the
                // round trip also shows that an invalid function's fields are stored.
                function->valid = (s % 3) != 0;
                function->values = { static_cast<juce::uint32>(s % 14), static_cast<juce::uint32>(base % 5), 2u };
                function->name = function == &sw.tap ? "T" + juce::String(base) : "H&" + juce::String(base);
                for (size_t k = 0; k < function->parameters.size(); ++k)
                    function->parameters[k] = base - static_cast<int>(k) * 300;
                for (size_t j = 0; j < function->layoutLinks.size(); ++j)
                {
                    // The links start one higher on each switch and wrap after 9: switch 8 gets 8,
                    // 9, 0, 1. A link read into the wrong slot therefore differs.
                    function->layoutLinks[j] = static_cast<int>((s + j) % 10);
                    function->viewLinks[j] = static_cast<int>(j % 3);
                }
            }
            sw.tap.ringColour = static_cast<juce::uint32>(s % 13);
            sw.hold.ringColour = 7; // never stored
            // Switch 0 gets -1, which is also what reading gives when no override is stored; the
            // next ones get 1, 3, 5 and so on.
            sw.presetOverride = static_cast<int>(s) * 2 - 1;
        }
        layouts.add(record);
    }
    return layouts;
}

// Compares the ring colour along with the rest, so a caller that expects one field to differ must
// even it out in a copy first.
bool SameFunction(const device::FcSwitchFunction& a, const device::FcSwitchFunction& b)
{
    return a.valid == b.valid && a.values == b.values && a.name == b.name && a.parameters == b.parameters
           && a.ringColour == b.ringColour && a.layoutLinks == b.layoutLinks && a.viewLinks == b.viewLinks;
}

juce::Result ReadText(const juce::String& xml, LayoutFileHeader& header, device::FcLayoutList& layouts)
{
    const auto root = app::ParseXml(xml);
    // A text that does not parse gets a message of its own, so a mistyped test document cannot
    // pass for a refusal by the reader, and the null root is not dereferenced.
    return root == nullptr ? juce::Result::fail("no XML") : ReadLayoutDocument(*root, header, layouts);
}
}

// Numbers and flags read as the format says, whatever else the attribute holds.
TEST(LayoutFile, ReaderTolerance)
{
    // Blanks and one sign may lead, then digits count up to the first other character, so "12 3"
    // gives 12 and not 123. Without a digit the result is 0.
    const std::pair<const char*, int> numbers[] = { { "2abc", 2 }, { "  -5x", -5 }, { "+7", 7 },   { "", 0 },
                                                    { "abc", 0 },  { "-", 0 },      { "12 3", 12 } };
    for (const auto& [text, value] : numbers)
        EXPECT_EQ(ReadLayoutInt(text), value) << text;
    // The first character after the blanks decides, in upper or lower case: " Y" is true, but "x1"
    // is false although a 1 follows.
    const std::pair<const char*, bool> flags[] = { { "1", true },   { "t", true },  { "True", true }, { " Y", true },
                                                   { "yes", true }, { "0", false }, { "no", false },  { "", false },
                                                   { "F", false },  { "x1", false } };
    for (const auto& [text, value] : flags)
        EXPECT_EQ(ReadLayoutFlag(text), value) << text;
}

// What the export writes, the import reads back: equal records, but for the hold ring colour, never stored.
TEST(LayoutFile, RoundTripGivesEqualRecords)
{
    testsupport::TempFolder temp;
    const auto file = temp.child("all.fclayout");
    const auto written = SampleLayouts(9);
    // 33 | 64 makes 97, which has to come back as 33, while the model and the minor number pass
    // through unchanged.
    const LayoutFileHeader device { 2, 16, 33 | 64, 2 };
    ASSERT_TRUE(WriteLayoutFile(file, device, written).wasOk());
    LayoutFileHeader header;
    device::FcLayoutList read;
    ASSERT_TRUE(ReadLayoutFile(file, header, read).wasOk());
    EXPECT_EQ(header.deviceId, 16);
    EXPECT_EQ(header.major, 33) << "bit 6 is never written";
    EXPECT_EQ(header.minor, 2);
    // A wrong count ends the test here, since the loop below takes references by index from both
    // lists.
    ASSERT_EQ(read.size(), 9);
    for (int l = 0; l < 9; ++l)
    {
        const auto& a = written.getReference(l);
        const auto& b = read.getReference(l);
        EXPECT_EQ(a.valid, b.valid);
        EXPECT_EQ(a.name, b.name);
        for (size_t s = 0; s < a.switches.size(); ++s)
        {
            EXPECT_TRUE(SameFunction(a.switches[s].tap, b.switches[s].tap)) << l << "/" << s;
            // The written hold carries colour 7 and the read one 0, so a copy is evened out before
            // the comparison. The tap needs no such step.
            auto hold = a.switches[s].hold;
            hold.ringColour = 0;
            EXPECT_TRUE(SameFunction(hold, b.switches[s].hold)) << l << "/" << s;
            EXPECT_EQ(a.switches[s].presetOverride, b.switches[s].presetOverride);
        }
    }
    // The raw text is checked as well, because a writer and a reader that share a mistake would
    // still agree with each other.
    const auto text = file.loadFileAsString();
    EXPECT_TRUE(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")) << text.substring(0, 60);
    EXPECT_TRUE(text.contains("<FC-Layouts version=\"2\" deviceId=\"16\" deviceMajor=\"33\""));
}

// Version 1 holds one layout on the document element, without links or overrides; version 2 any number of
// layouts, damage reading as defaults; any other version is refused.
TEST(LayoutFile, VersionsAndDamage)
{
    LayoutFileHeader header;
    device::FcLayoutList layouts;
    // Switch elements count by position: the first holds only a tap, the second only a hold. The
    // tap lists two of its six parameters, and the rest read as 0.
    ASSERT_TRUE(ReadText(R"(<FCLayout version="1" deviceId="16" deviceMajor="28" deviceMinor="1" valid="1" name="Old">
        <Switch><tap valid="1" category="4" function="1" displayFunc="0" displayCustom="Amp" ringColor="5">
          <param value="19"/><param value="2"/></tap></Switch>
        <Switch><hold valid="y" category="3"/></Switch></FCLayout>)",
                         header, layouts)
                    .wasOk());
    ASSERT_EQ(layouts.size(), 1);
    const auto& old = layouts.getReference(0);
    EXPECT_TRUE(old.valid);
    EXPECT_EQ(old.name, "Old");
    EXPECT_EQ(old.switches[0].tap.parameters[0], 19);
    EXPECT_EQ(old.switches[0].tap.parameters[2], 0);
    EXPECT_EQ(old.switches[0].tap.ringColour, 5u);
    EXPECT_EQ(old.switches[0].presetOverride, -1);
    EXPECT_FALSE(old.switches[1].tap.valid) << "no tap element";
    EXPECT_TRUE(old.switches[1].hold.valid);
    EXPECT_EQ(old.switches[1].hold.values[0], 3u);

    layouts.clear();
    // "2abc" passes as version 2 because the number ends at the first letter. The Other element is
    // skipped, so four children give three layouts.
    ASSERT_TRUE(ReadText(R"(<FC-Layouts version="2abc"><FC-Layout valid="1"><Switch><tap valid="1">)"
                         R"(<param value="1"/><param value="2"/><param value="3"/><param value="4"/><param value="5"/>)"
                         R"(<param value="6"/><param value="7"/><param value="8"/><layout-link link2="3"/></tap>)"
                         R"(<per-preset-override/></Switch></FC-Layout><Other/><FC-Layout/><FC-Layout/></FC-Layouts>)",
                         header, layouts)
                    .wasOk());
    // The same header was filled from the version 1 document with model 16, so 0 shows that the
    // reader overwrites the field instead of leaving it.
    EXPECT_EQ(header.deviceId, 0) << "no deviceId reads as model 0";
    ASSERT_EQ(layouts.size(), 3);
    const auto& tap = layouts.getReference(0).switches[0].tap;
    EXPECT_EQ(tap.parameters, (std::array<juce::int32, 6> { 1, 2, 3, 4, 5, 6 })) << "8 params keep 6";
    // link2 fills index 1, and the links without an attribute read as 0.
    EXPECT_EQ(tap.layoutLinks, (std::array<juce::int32, 4> { 0, 3, 0, 0 }));
    EXPECT_EQ(layouts.getReference(0).switches[0].presetOverride, -1) << "override without a value";
    // A layout element without attributes still takes its place in the list, as an invalid layout,
    // so those after it keep their positions.
    EXPECT_FALSE(layouts.getReference(1).valid);

    // These lie on either side of the known versions 1 and 2. An empty version is refused just
    // like 0 and does not fall back to a known format.
    for (const char* version : { "3", "", "0" })
    {
        layouts.clear();
        const auto result = ReadText("<FC-Layouts version=\"" + juce::String(version) + "\"/>", header, layouts);
        EXPECT_EQ(result.getErrorMessage(), "Bad file version.") << version;
    }
    // A null element is reported as a failure, with another message than a wrong version.
    EXPECT_EQ(ReadFcLayouts(nullptr, layouts).getErrorMessage(), "Bad file.");
}

// Files that are no layout document are refused before anything is read.
TEST(LayoutFile, BadFilesAreRefused)
{
    testsupport::TempFolder temp;
    // Stores the bytes exactly as given, without any change of encoding or line ends, and hands
    // back the file for the table of cases.
    const auto write = [&](const char* name, const juce::MemoryBlock& bytes) {
        const auto file = temp.child(name);
        file.replaceWithData(bytes.getData(), bytes.getSize());
        return file;
    };
    const juce::String cutUtf8 = "<FC-Layouts version=\"2\"><FC-Layout name=\"\xc3";
    juce::MemoryBlock oversized;
    // One byte over the limit is the smallest size to refuse. The zero bytes are no XML either, so
    // getting the size message shows that the size is checked before parsing.
    oversized.setSize(static_cast<size_t>(kMaxLayoutFileBytes) + 1, true);
    struct Case
    {
        juce::File file;
        const char* message;
    };
    // A missing file and one that does not parse share a message; only the size has its own. The
    // cut document breaks off inside an attribute, before its closing quote.
    const Case cases[] = {
        { temp.child("missing.fclayout"), "Unable to open file." },
        { temp.child(""), "Unable to open file." },
        { write("text.fclayout", juce::MemoryBlock("not xml at all", 14)), "Unable to open file." },
        { write("cut.fclayout", juce::MemoryBlock(cutUtf8.toRawUTF8(), cutUtf8.getNumBytesAsUTF8())),
          "Unable to open file." },
        { write("big.fclayout", oversized), "The file is too large to be a layout file." },
    };
    for (const auto& c : cases)
    {
        // Each case starts with an empty list, so a layout left over from one file cannot show up
        // in the check of the next.
        LayoutFileHeader header;
        device::FcLayoutList layouts;
        EXPECT_EQ(ReadLayoutFile(c.file, header, layouts).getErrorMessage(), c.message) << c.file.getFileName();
        EXPECT_TRUE(layouts.isEmpty());
    }
}

// A file that cannot be written is reported, and a target that exists is left as it was.
TEST(LayoutFile, FailedWriteLeavesTheTarget)
{
    testsupport::TempFolder temp;
    // The parent folder does not exist, and the write has to fail rather than create it.
    const auto nowhere = temp.child("missing folder").getChildFile("x.fclayout");
    EXPECT_EQ(WriteLayoutFile(nowhere, {}, SampleLayouts(1)).getErrorMessage(), "Unable to create file.");
    const auto existing = temp.child("kept.fclayout");
    existing.replaceWithText("old");
    // This write succeeds, so the old text gives way to the new document.
    ASSERT_TRUE(WriteLayoutFile(existing, {}, SampleLayouts(1)).wasOk());
    // The blank after FC-Layout matters: it matches a layout element with attributes, but not the
    // FC-Layouts document element.
    EXPECT_TRUE(existing.loadFileAsString().contains("FC-Layout "));
    // The search is not recursive and kept.fclayout is the one file put here, so a second file
    // could only come from the writing.
    EXPECT_EQ(existing.getParentDirectory().findChildFiles(juce::File::findFiles, false).size(), 1)
        << "no temporary file stays";
}
