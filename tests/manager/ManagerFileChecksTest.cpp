/*
 * Feeds hand-built file contents to the manager's import checks and compares each verdict with an
 * expected one. The helpers build the SysEx blocks that the shared fixtures do not offer: banks by
 * joining dumps, and a bare message with a chosen function byte. A table then runs one check per
 * combination of tab, path, content and drop size, and the later tests cover IR file kinds and the
 * order of dropped paths. No device or window is involved, so the tests share no state.
 */
#include "../filebrowser/ScanFixtures.h"
#include "manager/ManagerFileChecks.h"
#include <gtest/gtest.h>

using manager::FixedRefusal;

namespace filechecks
{
juce::MemoryBlock Joined(std::initializer_list<juce::MemoryBlock> parts)
{
    // Appending keeps the order of the parts and adds nothing between them, so two dumps become
    // one file with two messages back to back. An empty list gives an empty block.
    juce::MemoryBlock out;
    for (const auto& part : parts)
        out.append(part.getData(), part.getSize());
    return out;
}

// A message of the maker's SysEx: F0 00 6E 2B, model, function, then the end byte.
juce::MemoryBlock Message(juce::uint8 model, juce::uint8 function)
{
    // Both arguments must stay below 0x80, since a SysEx data byte has its top bit clear: model 16
    // goes in as 0x10.
    const juce::uint8 bytes[] = { 0xF0, 0x00, 0x6E, 0x2B, model, function, 0x00, 0xF7 };
    return juce::MemoryBlock(bytes, sizeof(bytes));
}
}

// Each kind of file on each tab, alone and among several: accepted, or refused with the message that names why.
TEST(ManagerFileChecks, EachFileClassIsAcceptedOrRefusedPerTab)
{
    using namespace filechecks;
    const auto preset16 = scantest::PresetDump(16, "Clean");
    const auto preset17 = scantest::PresetDump(17, "Lead");
    const auto preset3 = scantest::PresetDump(3, "Old");
    const auto presetBank = Joined({ preset16, scantest::PresetDump(16, "B2") });
    const auto standardCab = scantest::CabDump(16, "Std", false);
    const auto lumenCab = scantest::CabDump(16, "Lumen", true);
    const auto foreignCab = scantest::CabDump(5, "Old Cab", false);
    // Either cab would pass alone on tab 1, so the refusal of this block comes from its holding
    // two.
    const auto cabBank = Joined({ standardCab, scantest::CabDump(16, "Two", false) });
    const auto nam = scantest::NamSyx("Solo", 0);
    const auto namBank = Joined({ nam, scantest::NamSyx("Two", 1) });
    // The length is given as 9, so the string's terminating zero is not part of the data.
    const auto text = juce::MemoryBlock("not sysex", 9);

    struct Case
    {
        const char* what;
        // 0 is presets, 1 standard cabs, 2 Lumen cabs, 3 NAM models.
        int tab;
        const char* path;
        // Rows may bind this to a temporary such as Message(16, 0x61): brace initialization of an
        // aggregate extends its life to that of the array. Giving Case a constructor would end
        // that and leave the reference dangling.
        const juce::MemoryBlock& data;
        // Can change the message for the same file: preset3 on tab 0 gives 31 alone and 35 among
        // several.
        bool several;
        bool accepted;
        // A refused row sets either this or fixed, not both; an accepted row leaves 0 and None.
        int message;
        FixedRefusal fixed;
    };
    const auto none = FixedRefusal::None;
    const Case cases[] = {
        { "preset", 0, "a.syx", preset16, false, true, 0, none },
        { "presets together", 0, "a.syx", preset16, true, true, 0, none },
        { "model 17 preset on 16", 0, "a.syx", preset17, false, true, 0, none },
        { "model 3 preset", 0, "a.syx", preset3, false, false, 31, none },
        { "model 3 preset among several", 0, "a.syx", preset3, true, false, 35, none },
        { "preset bank", 0, "a.syx", presetBank, false, false, 33, none },
        { "preset on a cab tab", 1, "a.syx", preset16, false, false, 28, none },
        { "preset on the NAM tab", 3, "a.syx", preset16, false, false, 28, none },
        { "cab on the presets tab", 0, "a.syx", standardCab, false, false, 27, none },
        { "standard cab", 1, "a.syx", standardCab, false, true, 0, none },
        { "Lumen cab", 2, "a.syx", lumenCab, true, true, 0, none },
        { "Lumen cab on the standard tab", 1, "a.syx", lumenCab, false, false, 0, FixedRefusal::LumenOnStandardTab },
        { "standard cab on the Lumen tab", 2, "a.syx", standardCab, false, false, 0, FixedRefusal::StandardOnLumenTab },
        { "resolution refused among several", 2, "a.syx", standardCab, true, false, 34, none },
        { "cab of an incompatible model", 1, "a.syx", foreignCab, false, false, 67, none },
        { "cab bank", 1, "a.syx", cabBank, false, false, 67, none },
        { "NAM model", 3, "a.syx", nam, false, true, 0, none },
        { "NAM bank", 3, "a.syx", namBank, false, false, 33, none },
        { "NAM model on the presets tab", 0, "a.syx", nam, false, false, 29, none },
        { "NAM model on a cab tab", 1, "a.syx", nam, false, false, 29, none },
        { "WAV on the presets tab", 0, "room.wav", text, false, false, 67, none },
        { "WAV on the NAM tab among several", 3, "room.wav", text, true, false, 36, none },
        { "bundle file, any case", 2, "x.LumBundle", preset16, false, false, 0, FixedRefusal::BundleFile },
        { "system bank", 0, "a.syx", Message(16, 0x61), false, false, 26, none },
        { "system bank among several", 1, "a.syx", Message(16, 0x61), true, false, 26, none },
    };
    for (const auto& c : cases)
    {
        // The final 16 is the device's model, against which the model in each dump is judged.
        const auto check = manager::CheckFileForTab(c.tab, c.path, c.data, c.several, 16);
        EXPECT_EQ(check.accepted, c.accepted) << c.what;
        EXPECT_EQ(check.messageId, c.message) << c.what;
        EXPECT_EQ(check.fixed, c.fixed) << c.what;
    }
    EXPECT_EQ(manager::CheckFileForTab(0, "a.syx", preset3, false, 16).fileModel, 3) << "message 31 names the model";
}

// ".ir" files by their resolution word or dump header; a file too short for the word is no IR file.
TEST(ManagerFileChecks, IrFilesAreTakenByResolutionAndShortOnesRefused)
{
    EXPECT_EQ(manager::IrFileKind(scantest::IrFile("Std IR", false)), 4u);
    EXPECT_EQ(manager::IrFileKind(scantest::IrFile("Lumen IR", true)), 5u);
    EXPECT_EQ(manager::IrFileKind(scantest::CabDump(16, "Lumen", true)), 5u);
    // Only the first 67 bytes are kept, so a Lumen file that would give 5 when whole must give 0.
    const auto full = scantest::IrFile("Short", true);
    EXPECT_EQ(manager::IrFileKind(juce::MemoryBlock(full.getData(), 67)), 0u);
}

TEST(ManagerFileChecks, DroppedPathsAreSortedNaturallyWithoutCase)
{
    // Plain character order would put b10 before b2, because '1' sorts before '2'; natural order
    // compares 10 with 2.
    juce::StringArray paths { "/d/b10.wav", "/d/b2.wav", "/d/B1.wav" };
    manager::SortDroppedPaths(paths);
    EXPECT_EQ(paths, juce::StringArray({ "/d/B1.wav", "/d/b2.wav", "/d/b10.wav" }));
}
