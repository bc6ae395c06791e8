/*
 * Checks what is decided about, and changed in, layouts from a file before a device takes them.
 * The functions work on plain records and headers, so no file or device is needed. Block
 * translation and text clean-up change the list in place, while the other checks leave it alone
 * and answer with a flag, a message or a result. The headers are written in the order version,
 * model, firmware major, firmware minor.
 */
#include "footctrl/files/LayoutImport.h"
#include <gtest/gtest.h>

using namespace footctrl;

namespace
{
// Builds a list of one valid layout in which only the first switch's tap is filled, with category
// 4. value1 goes into parameters[0], the number the translation is expected to change.
device::FcLayoutList OneBlockFunction(int function, int value1, bool valid = true)
{
    device::FcLayoutRecord record;
    record.valid = true;
    record.switches[0].tap.valid = valid;
    record.switches[0].tap.values = { 4u, static_cast<juce::uint32>(function), 0u };
    record.switches[0].tap.parameters[0] = value1;
    return { record };
}
}

// Value 1 of a block function moves to the position of the same block in the connected device's list.
TEST(LayoutImport, BlockIndexesTranslate)
{
    const LayoutFileHeader kestrel33 { 2, 16, 33, 0 };
    struct Case
    {
        LayoutFileHeader file;
        int function, value1, expected;
    };
    // The value is a position in the block list of the file's model and firmware. It is resolved
    // to an effect, whose position in the connected device's list is the result: 19 under firmware
    // 19 is effect 122, which sits at 21 under firmware 33. Where the position holds no block,
    // function 0 ends at 10 and function 1 at -1.
    const Case cases[] = {
        { { 2, 17, 5, 0 }, 0, 6, 10 }, // model 17: entry 6 is no block, so the first empty entry
        { { 2, 17, 5, 0 }, 0, 40, -1 }, // 191 has no "Bypass" entry on the Kestrel
        { { 2, 16, 19, 0 }, 1, 19, 21 }, // effect 122
        { { 2, 16, 19, 0 }, 1, 60, 62 }, // effect 192
        { { 2, 16, 19, 0 }, 1, -5, -1 }, // outside the list: no block
        { { 2, 16, 19, 0 }, 1, 500, -1 }, { { 2, 0, 19, 0 }, 0, 3, 10 }, // an unknown model: no block
        { { 2, 18, 7, 1 }, 2, 0, 0 },
    };
    for (const auto& c : cases)
    {
        auto layouts = OneBlockFunction(c.function, c.value1);
        // Every case differs from the connected device in model or firmware. The last one expects
        // 0 to stay 0, so this check shows that it was still up for translation.
        ASSERT_TRUE(NeedsBlockTranslation(c.file, kestrel33));
        TranslateBlocks(layouts, c.file, kestrel33);
        EXPECT_EQ(layouts.getReference(0).switches[0].tap.parameters[0], c.expected)
            << c.file.deviceId << " fw " << c.file.major << " function " << c.function << " value " << c.value1;
    }
    // With a valid function, the same header and value give 21 in the table above.
    auto invalid = OneBlockFunction(1, 19, false);
    TranslateBlocks(invalid, { 2, 16, 19, 0 }, kestrel33);
    EXPECT_EQ(invalid.getReference(0).switches[0].tap.parameters[0], 19) << "an invalid function is left alone";
    // 33 | 64 is 97, and bit 6 is left out of the comparison, so both majors count as 33. A
    // differing minor number alone, as in the next check, does call for translation.
    EXPECT_FALSE(NeedsBlockTranslation({ 2, 16, 33 | 64, 0 }, kestrel33)) << "a beta of the same firmware";
    EXPECT_TRUE(NeedsBlockTranslation({ 2, 16, 33, 1 }, kestrel33));
}

// The question before an import: another model by name, a newer firmware of the same model, or none.
TEST(LayoutImport, CompatibilityQuestions)
{
    // The major number decides first and the minor only settles a tie: 29.0 is newer than 28.5,
    // while 27.9 is older and raises no question. An empty string means there is nothing to ask.
    const LayoutFileHeader device { 2, 16, 28, 5 };
    // The firmware is equal here, so the model alone brings up the question.
    EXPECT_EQ(CompatibilityQuestion({ 2, 17, 28, 5 }, device),
              "The selected layout is from the Osprey and may not be compatible. Continue ? ");
    const auto newer = "The selected layout was saved from a newer firmware and may not be compatible. Continue?";
    EXPECT_EQ(CompatibilityQuestion({ 2, 16, 29, 0 }, device), newer);
    EXPECT_EQ(CompatibilityQuestion({ 2, 16, 28, 6 }, device), newer);
    // 28 | 64 is 92, yet it is not taken as newer, because bit 6 does not count.
    EXPECT_EQ(CompatibilityQuestion({ 2, 16, 28 | 64, 5 }, device), "");
    EXPECT_EQ(CompatibilityQuestion({ 2, 16, 27, 9 }, device), "");
}

// "Import All Layouts..." wants two layouts or more, "Import Layout..." exactly one.
TEST(LayoutImport, ModeCheck)
{
    const juce::String onlyOne =
        "The selected layout file contains only 1 layout.\nPlease use \"Import Layout...\" to import this file.";
    const juce::String allLayouts = "The selected layout file is an 'All Layouts' file.\nPlease use \"Import All "
                                    "Layouts...\" to import this file.";
    // The border lies between 1 and 2: one layout passes only the single import, two only the
    // import of all. A file with no layouts is refused in both modes, and an empty message lets
    // the import go on.
    const struct
    {
        int count;
        bool all;
        juce::String message;
    } cases[] = { { 0, true, onlyOne },     { 1, true, onlyOne }, { 2, true, "" },          { 10, true, "" },
                  { 0, false, allLayouts }, { 1, false, "" },     { 2, false, allLayouts }, { 10, false, allLayouts } };
    for (const auto& c : cases)
        EXPECT_EQ(ModeCheckMessage(c.count, c.all), c.message) << c.count << (c.all ? " all" : " one");
}

// A value the device cannot take refuses the file, naming the layout and the switch; what is not sent is not
// checked.
TEST(LayoutImport, OutOfRangeValuesAreRefused)
{
    using Edit = std::function<void(device::FcSwitchRecord&)>;
    // Each edit goes one step past a limit, such as 14 where 13 is the highest, or 32768 just
    // above the signed 16-bit range. The messages count from 1, so layoutLinks[2] is link 3 and
    // parameters[5] is value 6.
    const struct
    {
        Edit edit;
        const char* fault;
    } cases[] = {
        { [](auto& s) { s.tap.values[0] = 14; }, "the tap category 14 is outside 0 to 13" },
        { [](auto& s) { s.hold.values[0] = static_cast<juce::uint32>(-1); }, "the hold category -1" },
        { [](auto& s) { s.tap.ringColour = 13; }, "the tap ring colour 13 is outside 0 to 12" },
        { [](auto& s) { s.presetOverride = 24; }, "the per-preset override 24 is outside -1 to 23" },
        { [](auto& s) { s.presetOverride = -2; }, "the per-preset override -2" },
        { [](auto& s) { s.tap.layoutLinks[2] = 10; }, "the tap link 3 10 is outside 0 to 9" },
        { [](auto& s) { s.hold.viewLinks[0] = 3; }, "the hold view 1 3 is outside 0 to 2" },
        { [](auto& s) { s.tap.parameters[5] = 32768; }, "the tap value 6 32768" },
        { [](auto& s) { s.hold.parameters[0] = -32769; }, "the hold value 1 -32769" },
    };
    for (const auto& c : cases)
    {
        device::FcLayoutList layouts;
        // A default layout goes in first, so the faulty one has index 1 and the message must call
        // it layout 2.
        layouts.add({});
        device::FcLayoutRecord record;
        record.valid = true;
        record.name = "Gig";
        // Both functions must be valid before the edit, since the check passes over invalid ones
        // and the fault would go unseen.
        record.switches[4].tap.valid = record.switches[4].hold.valid = true;
        c.edit(record.switches[4]);
        layouts.add(record);
        const auto result = CheckLayoutRanges(layouts);
        EXPECT_TRUE(result.getErrorMessage().startsWith("Layout 2 (\"Gig\"), switch 5: " + juce::String(c.fault)))
            << result.getErrorMessage();
        // The same faulty list is checked again with only this flag changed, so the flag alone
        // makes it pass.
        layouts.getReference(1).valid = false;
        EXPECT_TRUE(CheckLayoutRanges(layouts).wasOk()) << "an invalid layout is not sent";
    }
    // The tap's valid flag is left at its default, so the category 99 set below must not matter
    // even though the layout itself is valid.
    device::FcLayoutRecord unsent;
    unsent.valid = true;
    unsent.switches[0].tap.values[0] = 99;
    EXPECT_TRUE(CheckLayoutRanges({ unsent }).wasOk()) << "an invalid function is not sent";
}

// Names and labels go to the device as printable ASCII.
TEST(LayoutImport, TextsBecomePrintable)
{
    device::FcLayoutRecord record;
    // The accented letter takes two bytes in UTF-8 but becomes a single question mark, and the tab
    // becomes the second one. Replacement thus goes by character, not by byte.
    record.name = juce::CharPointer_UTF8("Caf\xc3\xa9\tLive");
    // The arrow is three bytes long and also ends up as one question mark. A hold label is used so
    // that switch texts are covered besides the layout name.
    record.switches[3].hold.name = juce::CharPointer_UTF8("\xe2\x86\x92 Lead");
    device::FcLayoutList layouts { record };
    MakeTextsPrintable(layouts);
    EXPECT_EQ(layouts.getReference(0).name, "Caf??Live");
    EXPECT_EQ(layouts.getReference(0).switches[3].hold.name, "? Lead");
}
