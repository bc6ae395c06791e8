/*
 * Runs the Tone Match export and checks which cab name ends up in the target slot. Command 80
 * hands over a name, parameters 18 and 19 of block 170 choose the bank and slot, and command 81
 * does the export. The name has to be sent before the export, and the target slot is read before
 * and after it to tell a write from a refusal.
 */
#include "EmulatorTestSupport.h"

using namespace emulator;
using namespace emutest;

namespace
{
constexpr int kToneMatch = 170;

// Builds the 32-byte field that command 80 expects, with the name at the front and spaces behind
// it: "Nowhere" is followed by 25 spaces. The name must not be longer than 32 bytes, as the copy
// does not cut it.
std::vector<uint8_t> PaddedName(const std::string& name)
{
    std::vector<uint8_t> field(32, ' ');
    std::copy(name.begin(), name.end(), field.begin());
    return field;
}

juce::String CabNameAt(KestrelEmulator& device, int bank, int slot)
{
    // Bank and slot are merged into one cab number of 1024 slots per bank, so bank 2, slot 17 is
    // asked for as 2065.
    return PayloadText(Ask(device, 75, 0, 0, static_cast<uint32_t>(bank * 1024 + slot)));
}
}

TEST(ToneMatchCommands, TheExportWritesTheNamedCabWhereTheBlockPointsOrIsRefused)
{
    struct Case
    {
        const char* what;
        bool blockInPreset;
        std::vector<uint8_t> name; // sent with command 80 first when not empty
        bool nameAccepted;
        float bank, slot; // as shown: list index and slot index
        bool exported;
        const char* cabName;
    };
    // A two-byte name is refused, but the export after it still works and falls back to "Tone
    // Match", just as when no name was sent. Without the block, even an accepted name leads to no
    // export.
    const Case cases[] = {
        { "a named export", true, PaddedName("Matched Plexi"), true, 2, 17, true, "Matched Plexi" },
        { "an unnamed export", true, {}, true, 1, 0, true, "Tone Match" },
        { "a name of the wrong size", true, { 'A', 'B' }, false, 0, 3, true, "Tone Match" },
        { "no Tone Match block", false, PaddedName("Nowhere"), true, 0, 5, false, "" },
    };
    for (const auto& c : cases)
    {
        // Each row gets its own device, so a name accepted in one row cannot be picked up by the
        // export of the next.
        KestrelEmulator device;
        if (c.blockInPreset)
        {
            device.WithState([](DeviceState& state) {
                state.working.grid[3].effectId = kToneMatch;
                state.working.blocks[kToneMatch] = BlockState {};
            });
        }
        if (!c.name.empty())
        {
            EXPECT_EQ(Ask(device, 80, 0, 0, 0, c.name).status == 0, c.nameAccepted) << c.what;
        }
        if (c.blockInPreset)
        {
            // Both indices are sent as float bits, like other parameter values. They can only be
            // set when the block is in the preset, hence the condition.
            ASSERT_EQ(Ask(device, 9, kToneMatch, 18, Bits(c.bank)).status, 0u) << c.what;
            ASSERT_EQ(Ask(device, 9, kToneMatch, 19, Bits(c.slot)).status, 0u) << c.what;
        }
        const auto before = CabNameAt(device, static_cast<int>(c.bank), static_cast<int>(c.slot));
        EXPECT_EQ(Ask(device, 81).status == 0, c.exported) << c.what;
        const auto after = CabNameAt(device, static_cast<int>(c.bank), static_cast<int>(c.slot));
        // After a refused export the slot must still show the name it had before, whatever that
        // was.
        EXPECT_EQ(after, c.exported ? juce::String(c.cabName) : before) << c.what;
    }
}
