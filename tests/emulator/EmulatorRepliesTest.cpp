/*
 * Feeds request bytes straight into the emulator, without engine or ports, and checks the frames
 * it returns, both as raw bytes and through the editor's own parsers. Commands go through Ask,
 * which yields the decoded reply with its status, arguments and payload; dump requests and uploads
 * use Respond and come back as lists of frames. A zero status or result byte means accepted.
 * Requests inside one test build on each other, because selections, edits and faults stay in the
 * device: a cell is selected before a block is inserted, and an upload goes header, data, footer.
 */
#include "EmulatorTestSupport.h"
#include "comm/wire/DumpMessageParsers.h"
#include "emulator/BlockTypes.h"
#include "emulator/ParamValues.h"
#include "emulator/PresetImage.h"
#include "ir/CabImage.h"
#include <cmath>
#include <cstring>
#include <set>
#include <string>
#include "nam/NamSysEx.h"

using namespace emulator;
using namespace emutest;

namespace
{
// Googletest builds a new fixture object for each test, so every test starts with a newly
// constructed device and may change it freely.
class EmulatorReplies : public ::testing::Test
{
protected:
    KestrelEmulator device;
};
}

TEST_F(EmulatorReplies, ProbeAndAcknowledgementGoldens)
{
    const auto probe = device.Respond(Frame(0x00, {}, 0x7F));
    ASSERT_EQ(probe.size(), 1u);
    // The byte before F7 is the checksum: the XOR of all bytes from F0 on, cut to seven bits. Here
    // that gives 0xC1, sent as 0x41.
    EXPECT_EQ(probe[0], (Bytes { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x64, 0x00, 0x00, 0x41, 0xF7 }));

    const auto header = BuildPresetDump(16, 127, 127, std::vector<uint16_t>(10, 1)).front();
    const auto ack = device.Respond(header);
    ASSERT_EQ(ack.size(), 1u);
    // An acknowledgement is function 0x64 with the acknowledged function and a result. Against the
    // probe reply only 0x00 became 0x77, so the checksum turns from 0x41 into 0x41 ^ 0x77 = 0x36.
    EXPECT_EQ(ack[0], (Bytes { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x64, 0x77, 0x00, 0x36, 0xF7 }));
}

TEST_F(EmulatorReplies, FirmwareAndDeviceInformation)
{
    device.SetFirmware(20, 5, true);
    auto replies = device.Respond(Frame(0x08));
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].size(), 47u);
    comm::FirmwareVersionInfo firmware;
    ASSERT_TRUE(comm::ParseFirmwareVersionReply(ToMessage(replies[0]), firmware));
    // The beta mark travels as bit 0x40 of the major number and the parser leaves it in: 20 | 0x40
    // = 84. Code comparing versions has to mask it first.
    EXPECT_EQ(firmware.major, 20u | 0x40u);
    EXPECT_EQ(firmware.minor, 5u);
    EXPECT_TRUE(firmware.IsBeta());
    EXPECT_TRUE(firmware.text.startsWith("Kestrel firmware"));

    // Switches the same device over while it runs; the reply keeps its 18 bytes and only the
    // memory size it reports changes.
    for (const bool markII : { false, true })
    {
        device.SetMarkII(markII);
        replies = device.Respond(Frame(0x47));
        ASSERT_EQ(replies.size(), 1u);
        EXPECT_EQ(replies[0].size(), 18u);
        comm::DeviceInfoRecord info;
        comm::StatusReply status;
        ASSERT_TRUE(comm::ParseStatusOrInfoReply(ToMessage(replies[0]), info, status));
        EXPECT_EQ(info.MemorySize(), markII ? 1024 : 512);
    }
}

TEST_F(EmulatorReplies, DeviceNameAndDefinitionsFlag)
{
    device.SetDeviceName("Stage Rig");
    auto reply = Ask(device, 26, 1, 1334);
    EXPECT_EQ(reply.status, 0u);
    EXPECT_EQ(PayloadText(reply), "Stage Rig");

    device.SetDefinitionsChanged(true);
    // Values travel as the bit pattern of a float in arg3, so they are read through AsFloat; as an
    // integer 1.0 would be 0x3F800000.
    EXPECT_EQ(AsFloat(Ask(device, 26, 1, 14654).arg3), 1.0f);
    EXPECT_EQ(Ask(device, 9, 1, 14654, Bits(0.0f)).status, 0u);
    EXPECT_EQ(AsFloat(Ask(device, 26, 1, 14654).arg3), 0.0f);
}

TEST_F(EmulatorReplies, UnknownCommandsAndFunctionsAreAnswered)
{
    const auto unknown = Ask(device, 999, 1, 2, 3);
    EXPECT_EQ(unknown.commandId, 999u);
    EXPECT_NE(unknown.status, 0u);

    const auto replies = device.Respond(Frame(0x2E, { 1, 2 }));
    ASSERT_EQ(replies.size(), 1u);
    // An unknown function is acknowledged with result 0, just like an accepted message, whereas an
    // unknown command gets a nonzero status.
    EXPECT_EQ(replies[0], Frame(0x64, { 0x2E, 0x00 }));
}

TEST_F(EmulatorReplies, SilentForOtherModelsAndForeignBytes)
{
    // Three reasons for silence: another model's number, another manufacturer's id, and a message
    // that is no SysEx at all. No refusal is sent, since these messages are not meant for this
    // device.
    EXPECT_TRUE(device.Respond(Frame(0x08, {}, 3)).empty());
    EXPECT_TRUE(device.Respond(Bytes { 0xF0, 0x41, 0x10, 0x42, 0x12, 0xF7 }).empty());
    EXPECT_TRUE(device.Respond(Bytes { 0x90, 0x40, 0x7F }).empty());
}

TEST_F(EmulatorReplies, ParameterSetEchoesValueAndText)
{
    // Amp 58 is in every factory preset; parameter 21 is its level from -80 to 20 dB.
    const auto set = Ask(device, 82, 58, 21, Bits(0.9f));
    EXPECT_EQ(set.status, 0u);
    EXPECT_EQ(set.commandId, 82u);
    EXPECT_EQ(set.arg1, 58u);
    EXPECT_EQ(set.arg2, 21u);
    EXPECT_FLOAT_EQ(AsFloat(set.arg3), 0.9f);
    // The fraction is spread over the range: -80 + 0.9 * 100 = 10 dB.
    EXPECT_EQ(PayloadText(set), "10.0 dB");

    const auto read = Ask(device, 26, 58, 21);
    EXPECT_FLOAT_EQ(AsFloat(read.arg3), 0.9f);
    EXPECT_EQ(PayloadText(read), "10.0 dB");
    // Command 27 answers with the shown value as a whole number, where command 26 gives the
    // fraction as a float.
    EXPECT_EQ(Ask(device, 27, 58, 21).arg3, 10u);

    // For a list the fraction picks an entry, and 1.0 is the last one.
    const auto list = Ask(device, 82, 58, 0, Bits(1.0f));
    EXPECT_EQ(PayloadText(list), "Summit Lead B");
    EXPECT_NE(Ask(device, 82, 58, 9999, Bits(0.5f)).status, 0u);
    EXPECT_NE(Ask(device, 82, 150, 0, Bits(0.5f)).status, 0u) << "ring modulator is not in the preset";
}

TEST_F(EmulatorReplies, ChannelsKeepTheirOwnValues)
{
    Ask(device, 82, 58, 1, Bits(0.2f));
    EXPECT_EQ(Ask(device, 22, 58, 0, 2).status, 0u);
    EXPECT_EQ(Ask(device, 23, 58).arg3, 2u);
    // The value 0.2 was written while channel A was current, so it must not show here; going back
    // to channel 0 below has to bring it out again.
    EXPECT_FLOAT_EQ(AsFloat(Ask(device, 26, 58, 1).arg3), 0.5f) << "channel C starts at the default";
    Ask(device, 22, 58, 0, 0);
    EXPECT_FLOAT_EQ(AsFloat(Ask(device, 26, 58, 1).arg3), 0.2f);
    // Channels are numbered 0 to 3, so 4 is the first one refused.
    EXPECT_NE(Ask(device, 22, 58, 0, 4).status, 0u);
}

TEST_F(EmulatorReplies, DefinitionsAndValueStrings)
{
    const auto block = Ask(device, 1, 46);
    ASSERT_EQ(block.payloadLength, 80u);
    uint32_t paramCount = 0;
    // The parameter count sits at byte 28 of the 80-byte block reply. Copying the four bytes
    // avoids reading a number through a pointer that may not be aligned for it.
    std::memcpy(&paramCount, block.payload.data() + 28, 4);
    EXPECT_EQ(paramCount, 37u);

    const auto definition = Ask(device, 28, 46, 12);
    ASSERT_EQ(definition.payloadLength, 32u);
    uint32_t typeWord = 0;
    float maximum = 0;
    std::memcpy(&typeWord, definition.payload.data() + 4, 4);
    std::memcpy(&maximum, definition.payload.data() + 12, 4);
    // Bits 4 to 7 of the type word hold the kind of parameter, and 1 stands for a list.
    EXPECT_EQ((typeWord >> 4) & 0xF, 1u);
    // The maximum is the last valid index, so 5 means six choices, 0 to 5, and asking for the text
    // of choice 6 is refused below.
    EXPECT_EQ(maximum, 5.0f);
    EXPECT_EQ(definition.payload[29], 0xFF) << "a negative value word marks value texts";

    EXPECT_EQ(PayloadText(Ask(device, 31, 46, 12, 1)), "Optical Comp");
    EXPECT_NE(Ask(device, 31, 46, 12, 6).status, 0u);
    EXPECT_NE(Ask(device, 28, 46, 37).status, 0u) << "no parameter at the count";

    // A cab number lists 1024 values but names none: the editor takes the names from the cab name lists, so
    // reading the definitions costs no value-string request per cab.
    const auto cabNumber = Ask(device, 28, 62, 4);
    ASSERT_EQ(cabNumber.payloadLength, 32u);
    std::memcpy(&typeWord, cabNumber.payload.data() + 4, 4);
    std::memcpy(&maximum, cabNumber.payload.data() + 12, 4);
    EXPECT_EQ((typeWord >> 4) & 0xF, 1u);
    EXPECT_EQ(maximum, 1023.0f);
    EXPECT_EQ(cabNumber.payload[29], 0x00) << "no value texts";
    EXPECT_NE(Ask(device, 31, 62, 4, 0).status, 0u);
}

// The block state carries the block's information: its instance among the type's ids, a flag byte at 32 and
// its short name at 64; a shunt has none.
TEST_F(EmulatorReplies, BlockStateCarriesTheBlocksInformation)
{
    const struct
    {
        uint32_t effectId;
        uint32_t instance;
        const char* shortName;
    } cases[] = { { 46, 0, "CMP" }, { 59, 1, "AMP" }, { 37, 0, "IN1" }, { 42, 0, "OUT1" } };
    for (const auto& c : cases)
    {
        const auto state = Ask(device, 1, c.effectId);
        ASSERT_EQ(state.payloadLength, 80u) << c.effectId;
        uint32_t instance = 0;
        std::memcpy(&instance, state.payload.data() + 4, 4);
        // The instance counts from 0 among the ids of one type: amp 58 is instance 0 and amp 59
        // instance 1.
        EXPECT_EQ(instance, c.instance) << c.effectId;
        EXPECT_EQ(state.payload[32], 1u) << c.effectId;
        // The comparison reads up to a zero byte, so the name must be terminated within the 16
        // bytes left between offset 64 and the end at 80.
        EXPECT_STREQ(reinterpret_cast<const char*>(state.payload.data() + 64), c.shortName) << c.effectId;
    }
    const auto shunt = Ask(device, 1, 1024);
    ASSERT_EQ(shunt.payloadLength, 80u);
    EXPECT_EQ(shunt.payload[32], 0u);
}

// Bit 0 of a definition's value word: the continuous parameters of the grid blocks take modifiers, choices and
// the Global, Controllers and Modifier blocks' parameters do not.
TEST_F(EmulatorReplies, DefinitionsMarkTheParametersThatTakeModifiers)
{
    struct Case
    {
        uint32_t effectId, paramId;
        // The two flags are independent: a list is not bound to have texts, as the NAM model slot
        // shows with neither flag set.
        bool takesModifier, hasTexts;
    };
    const Case cases[] = {
        { 46, 0, true, false }, // Compressor 1 Threshold, a knob
        { 46, 11, true, false }, // its Mix
        { 46, 12, false, true }, // its Type, a list
        { 46, 6, false, true }, // its Auto, a switch
        { 206, 0, false, false }, // NAM Player 1 Model Slot, a list named from the NAM model list
        { 1, 1, false, false }, // Global Reverb Mix, a knob outside the grid
        { 2, 1, false, false }, // Controllers LFO 1 Rate
        { 3, 1, false, false }, // Modifier 1 Min
    };
    for (const auto& c : cases)
    {
        const auto reply = Ask(device, 28, c.effectId, c.paramId);
        ASSERT_EQ(reply.status, 0u) << c.effectId << "/" << c.paramId;
        ASSERT_EQ(reply.payloadLength, 32u);
        // The word at 24 is nonzero when the parameter has value texts; the word at 28 carries the
        // modifier mark in its lowest bit, so only that bit may be tested.
        uint32_t signWord = 0, valueWord = 0;
        std::memcpy(&signWord, reply.payload.data() + 24, 4);
        std::memcpy(&valueWord, reply.payload.data() + 28, 4);
        EXPECT_EQ((valueWord & 1) != 0, c.takesModifier) << c.effectId << "/" << c.paramId;
        EXPECT_EQ(signWord != 0, c.hasTexts) << c.effectId << "/" << c.paramId;
    }
}

TEST_F(EmulatorReplies, PresetsScenesAndNames)
{
    EXPECT_EQ(PayloadText(Ask(device, 42, 0, 0, 1)), "Amber Crunch");
    // Preset 1 has to be loaded before the scene is chosen and named, because commands 36 and 43
    // act on the working preset.
    EXPECT_EQ(Ask(device, 39, 0, 0, 1).status, 0u);
    EXPECT_EQ(Ask(device, 36, 0, 1, 3).status, 0u);
    // Fills the whole 32-byte name field, leaving no room for a terminator.
    EXPECT_EQ(Ask(device, 43, 0, 3, 0, std::vector<uint8_t>(32, 'A')).status, 0u);

    const auto state = Ask(device, 46);
    ASSERT_EQ(state.payloadLength, 640u);
    uint32_t preset = 0;
    uint32_t scene = 0;
    std::memcpy(&preset, state.payload.data(), 4);
    std::memcpy(&scene, state.payload.data() + 8, 4);
    EXPECT_EQ(preset, 1u);
    EXPECT_EQ(scene, 3u);
    // The rename of the scene set this flag; loading a preset and naming a scene are separate
    // steps, and the state reply reports the change at byte 4.
    EXPECT_EQ(state.payload[4], 1) << "edited";
    // Scene names start at byte 48 and take 32 bytes each, so scene 3 begins at 48 + 96 = 144.
    EXPECT_EQ(state.payload[48 + 3 * 32], 'A');

    const auto nameField = std::vector<uint8_t>({ 'N', 'e', 'w', ' ', 'T', 'o', 'n', 'e' });
    // Command 40 renames only the working preset; the name reaches slot 200 when command 38 stores
    // it there.
    Ask(device, 40, 0, 0, 0, nameField);
    EXPECT_EQ(Ask(device, 38, 0, 0, 200).status, 0u);
    EXPECT_EQ(PayloadText(Ask(device, 42, 0, 0, 200)), "New Tone");
    EXPECT_NE(Ask(device, 39, 0, 0, 512).status, 0u);
    // The plain unit holds presets 0 to 511, which is why 512 was refused; the larger model holds
    // 1024, so 1023 becomes its last valid number.
    device.SetMarkII(true);
    EXPECT_EQ(Ask(device, 39, 0, 0, 1023).status, 0u);
}

TEST_F(EmulatorReplies, GridEditsFollowTheInsertRules)
{
    // Cell 9 (row 3, column 1) is empty in factory presets.
    EXPECT_EQ(Ask(device, 48, 0, 0, 9).status, 0u);
    // Command 56 takes a block type and returns the id an insert should use next, or -1 when no
    // more fit. The reply field is unsigned, hence the cast to a signed number further down.
    const auto available = Ask(device, 56, 0, 0, 10);
    EXPECT_EQ(available.arg3, 59u) << "the second amp is free";
    // The block goes into the cell selected last, here cell 9.
    EXPECT_EQ(Ask(device, 50, 59).status, 0u);
    EXPECT_EQ(static_cast<int32_t>(Ask(device, 56, 0, 0, 10).arg3), -1) << "two amps are the most";
    EXPECT_EQ(static_cast<int32_t>(Ask(device, 56, 0, 0, 60).arg3), -1) << "no NAM beside two amps";
    EXPECT_NE(Ask(device, 50, 60).status, 0u) << "amp 60 is beyond the instance limit";

    // Command 132 gives a change counter for the block: nonzero while it is in the preset, higher
    // after an edit, and 0 once it is gone. Only the order of the values matters, so the test asks
    // for greater and not for an exact step.
    const auto inserted = Ask(device, 132, 59).arg3;
    EXPECT_NE(inserted, 0u);
    Ask(device, 18, 59, 0, 1);
    EXPECT_GT(Ask(device, 132, 59).arg3, inserted) << "the bypass moved the counter";
    EXPECT_EQ(Ask(device, 20, 59).arg3, 1u);

    // A move goes one step in a direction: right from cell 9 to cell 15; then a row swap takes it to row 4.
    EXPECT_EQ(Ask(device, 54, 0, 0, 1).status, 0u);
    EXPECT_NE(Ask(device, 54, 0, 0, 8).status, 0u) << "no such direction";
    EXPECT_EQ(Ask(device, 54, 0, 0, 7).status, 0u);
    // Cells run down the columns, six to a column: cell = column * 6 + row. Right from 9 is
    // therefore 15, and the swap to row 4 leaves the block at 2 * 6 + 4 = 16. Command 51 deletes
    // from the selected cell, so each try selects first.
    Ask(device, 48, 0, 0, 15);
    EXPECT_NE(Ask(device, 51).status, 0u) << "cell 15 is empty after the row swap";
    Ask(device, 48, 0, 0, 16);
    EXPECT_EQ(Ask(device, 51).status, 0u);
    EXPECT_EQ(Ask(device, 132, 59).arg3, 0u) << "deleted";
}

TEST_F(EmulatorReplies, CurveRevisionFollowsTheBlock)
{
    const auto before = Ask(device, 34, 58, 0).arg3;
    Ask(device, 82, 58, 2, Bits(0.7f));
    // One parameter write must move the revision by exactly one, which lets a client fetch the
    // curve again only when the number differs.
    EXPECT_EQ(Ask(device, 34, 58, 0).arg3, before + 1);
    EXPECT_EQ(Ask(device, 35, 58, 0).payloadLength, 512u);
    EXPECT_NE(Ask(device, 34, 58, 4).status, 0u);
}

namespace
{
// Command 35 returns the curve as packed 4-byte floats, so 512 bytes are 128 points. A reply
// without payload gives an empty vector, and callers therefore check the size before they index
// the result.
std::vector<float> CurveOf(KestrelEmulator& device, uint32_t effectId)
{
    const auto reply = Ask(device, 35, effectId, 0);
    std::vector<float> points(reply.payloadLength / 4);
    std::memcpy(points.data(), reply.payload.data(), points.size() * 4);
    return points;
}
}

// The Parametric EQ's curve is its response: flat with every band at 0 dB, a bell where a band is raised.
TEST_F(EmulatorReplies, ParametricEqCurveIsItsBandsResponse)
{
    // The id is looked up by type, so the test does not depend on how the catalogue numbers its
    // blocks.
    const auto peq = static_cast<uint32_t>(FirstEffectOfType(9));
    constexpr uint32_t kGain3 = 12, kFreq3 = 2;
    // The equaliser is inserted at cell 13 (column 2, row 1), which has to be selected first.
    ASSERT_EQ(Ask(device, 48, 0, 0, 13).status, 0u);
    ASSERT_EQ(Ask(device, 50, peq).status, 0u);
    const auto flat = CurveOf(device, peq);
    ASSERT_EQ(flat.size(), 128u);
    for (const float point : flat)
        EXPECT_FLOAT_EQ(point, 0.0f);

    Ask(device, 82, peq, kGain3, Bits(1.0f)); // +20 dB
    // Command 82 takes a fraction of the range, so the 1000 Hz is converted through the
    // parameter's own catalogue entry. A plain division by the maximum would go wrong for a range
    // that is not linear.
    Ask(device, 82, peq, kFreq3,
        Bits(NormalizedFromDisplay(*EffectCatalogue::BuiltIn().FindParam(static_cast<int>(peq), kFreq3), 1000.0f)));
    const auto raised = CurveOf(device, peq);
    ASSERT_EQ(raised.size(), 128u);
    const auto peak = std::max_element(raised.begin(), raised.end());
    // One unit of the curve is 24 dB, so a raise of 20 dB peaks at 20 / 24 = 0.833.
    EXPECT_NEAR(*peak, 20.0f / 24.0f, 0.02f);
    // The 128 points are spaced evenly in octaves from 20 Hz to 20 kHz. 1000 Hz falls at point
    // 71.9, so the peak is expected at point 72, about 1004 Hz.
    const double peakFrequency = 20.0 * std::pow(1000.0, static_cast<double>(peak - raised.begin()) / 127.0);
    // Neighbouring points lie 0.078 octave apart, so the tolerance of 0.1 accepts points 71 to 73
    // and nothing further away.
    EXPECT_NEAR(std::log2(peakFrequency / 1000.0), 0.0, 0.1) << peakFrequency;
    EXPECT_LT(raised.front(), 0.05f);
    EXPECT_LT(raised.back(), 0.05f);
}

// A block with tone controls draws the response they shape: the reverb's high cut lowers the top of its curve, and
// turning it moves the curve, where every other graph used to show the same decorative wave.
TEST_F(EmulatorReplies, ToneControlsShapeABlocksCurve)
{
    const auto reverb = static_cast<uint32_t>(FirstEffectOfType(12));
    constexpr uint32_t kHighCut = 2;
    const auto& param = *EffectCatalogue::BuiltIn().FindParam(static_cast<int>(reverb), kHighCut);
    Ask(device, 82, reverb, kHighCut, Bits(NormalizedFromDisplay(param, 2000.0f)));
    const auto dark = CurveOf(device, reverb);
    ASSERT_EQ(dark.size(), 128u);
    // 20 kHz is 3.3 octaves above 2 kHz, which at 12 dB per octave is a drop of about 40 dB. With
    // the cut at 16 kHz only a third of an octave remains.
    EXPECT_LT(dark.back(), -0.5f) << "12 dB per octave above 2 kHz reaches far down by 20 kHz";
    Ask(device, 82, reverb, kHighCut, Bits(NormalizedFromDisplay(param, 16000.0f)));
    const auto bright = CurveOf(device, reverb);
    ASSERT_EQ(bright.size(), 128u);
    EXPECT_GT(bright.back(), dark.back() + 0.3f) << "opening the high cut lifts the top of the curve";
}

// A modifier's curve is its mapping from source to target range, bottom (-1) to top (1): the default a straight
// rise, Start and End holding it flat outside them, Min and Max narrowing it, a negative Scale with a full Offset
// turning it over.
TEST_F(EmulatorReplies, ModifierCurveIsItsMapping)
{
    struct Case
    {
        const char* what;
        std::vector<std::pair<uint32_t, float>> displayValues; // parameter id, value as shown
        float first, middle, last; // points 0, 64 and 127
    };
    constexpr uint32_t kMin = 1, kMax = 2, kStart = 3, kEnd = 5, kScale = 13, kOffset = 14;
    // The expected middles follow from point 64 lying at 64 / 127 = 0.504 of the source. With Min
    // 20 and Max 60 the target there is 0.2 + 0.4 * 0.504 = 0.402, and 2 * 0.402 - 1 gives -0.197.
    // With Start 25 and End 75 it is (0.504 - 0.25) / 0.5 = 0.508, hence 0.016.
    const Case cases[] = {
        { "defaults", {}, -1.0f, 0.008f, 1.0f },
        { "start and end", { { kStart, 25.0f }, { kEnd, 75.0f } }, -1.0f, 0.016f, 1.0f },
        { "min and max", { { kMin, 20.0f }, { kMax, 60.0f } }, -0.6f, -0.197f, 0.2f },
        { "turned over", { { kScale, -100.0f }, { kOffset, 100.0f } }, 1.0f, -0.008f, -1.0f },
    };
    uint32_t target = 1;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Moves on to another amp parameter for each case. Asking twice for the same one returns
        // the modifier that already exists, still holding the settings of the case before.
        const auto modifier = Ask(device, 58, 58, target++).arg3; // a new modifier at its defaults
        ASSERT_NE(modifier, 0u);
        for (const auto& [param, shown] : c.displayValues)
        {
            // The id returned for the modifier is an effect id like any other, so its parameters
            // can be looked up and set with the usual commands.
            const auto* definition =
                EffectCatalogue::BuiltIn().FindParam(static_cast<int>(modifier), static_cast<int>(param));
            ASSERT_NE(definition, nullptr);
            ASSERT_EQ(Ask(device, 82, modifier, param, Bits(NormalizedFromDisplay(*definition, shown))).status, 0u);
        }
        const auto points = CurveOf(device, modifier);
        ASSERT_EQ(points.size(), 128u);
        EXPECT_NEAR(points.front(), c.first, 0.01f);
        EXPECT_NEAR(points[64], c.middle, 0.01f);
        EXPECT_NEAR(points.back(), c.last, 0.01f);
        // Equal neighbours count as rising, which lets the flat ends of the Start and End case
        // pass. The turned-over curve must in return fall at every single point.
        for (size_t i = 1; i < points.size(); ++i)
            EXPECT_EQ(points[i] >= points[i - 1], c.last >= c.first) << "the curve runs one way, at point " << i;
    }
}

TEST_F(EmulatorReplies, ModifiersAreCreatedOnce)
{
    // Command 57 only looks a modifier up and answers 0 when there is none; command 58 creates one
    // if needed. Ids are handed out from 3 upwards, and the repeated request below must not use up
    // another.
    EXPECT_EQ(Ask(device, 57, 58, 1).arg3, 0u);
    const auto created = Ask(device, 58, 58, 1);
    EXPECT_EQ(created.arg3, 3u);
    EXPECT_EQ(Ask(device, 58, 58, 1).arg3, 3u);
    EXPECT_EQ(Ask(device, 57, 58, 1).arg3, 3u);
    EXPECT_EQ(Ask(device, 58, 58, 2).arg3, 4u);
}

TEST_F(EmulatorReplies, CabAndNamNames)
{
    const auto factory = Ask(device, 75, 0, 0, 3);
    EXPECT_EQ(factory.arg3, 1u);
    EXPECT_EQ(PayloadText(factory), "4x10 Bass Ported 1");
    // A cab number is bank * 1024 + slot, so 2 * 1024 + 5 is slot 5 of the first user bank. An
    // empty slot is no error: arg3 simply says 0 where a filled one says 1.
    EXPECT_EQ(Ask(device, 75, 0, 0, 2 * 1024 + 5).arg3, 0u) << "user slots start empty";
    EXPECT_NE(Ask(device, 75, 0, 0, 5 * 1024 + 16).status, 0u) << "the scratchpad has 16 slots";

    const auto nam = Ask(device, 136, 0, 0, 1);
    ASSERT_EQ(nam.payloadLength, 272u);
    EXPECT_EQ(PayloadText(nam), "Linen Clean A2");
    // Changes the firmware of the running device, so the slot that has just answered must now be
    // refused.
    device.SetFirmware(32, 0);
    EXPECT_NE(Ask(device, 136, 0, 0, 1).status, 0u) << "no NAM slots before firmware 33";
}

TEST_F(EmulatorReplies, PresetDumpIsAWholeStoredImage)
{
    const auto request = Frame(0x03, { 0, 2, 0 });
    const auto replies = device.Respond(request);
    ASSERT_EQ(replies.size(), 18u) << "16384 words: header, 16 data messages, footer";
    // A full data message holds 1024 words of three bytes each, 3072 bytes, and 10 bytes around
    // them.
    EXPECT_EQ(replies[1].size(), 3082u);
    comm::PresetDumpImage image;
    ASSERT_TRUE(comm::ParsePresetDump(AsCompletedDump(request, replies), image));
    EXPECT_EQ(image.header[1], 2u);
    std::vector<uint16_t> words(image.data.getSize() / 2);
    std::memcpy(words.data(), image.data.getData(), image.data.getSize());
    EXPECT_EQ(words[1], 0xAA55);
    // The checksum is computed over the image with the stored checksum still in word 2, so the
    // function must reach the same result whatever it was given there when the image was made.
    EXPECT_EQ(words[2], PresetImageChecksum(words));
    EXPECT_EQ(PresetNameFromImage(words), "Molten Lead");
}

// The first user bank holds four named cabs between empty slots; each dumps as a standard cab image carrying its
// name, so a cab copied from there (an audition into the scratchpad) keeps it.
TEST_F(EmulatorReplies, UserCabsAnswerTheirNamesAndDumpsThatCarryThem)
{
    const struct
    {
        int slot;
        const char* name; // empty: an empty slot
    } slots[] = {
        { 11, "" }, { 12, "Mellow Room" }, { 13, "Ceramic Close Mic" }, { 14, "Alnico Blend" }, { 15, "Ribbon Far" },
        { 16, "" },
    };
    for (const auto& s : slots)
    {
        // For slot 12 this gives 2 * 1024 + 12 = 2060.
        const int cabNumber = 2 * 1024 + s.slot;
        const auto reply = Ask(device, 75, 0, 0, static_cast<uint32_t>(cabNumber));
        EXPECT_EQ(PayloadText(reply), s.name) << s.slot;
        EXPECT_EQ(reply.arg3, *s.name != 0 ? 1u : 0u) << s.slot;
        // Empty slots have only their empty name and arg3 to check; there is no stored name to
        // compare in a dump.
        if (*s.name == 0)
            continue;
        // SysEx data bytes have seven bits, so the number is sent low part first: 2060 becomes 12
        // and 16, as 16 * 128 + 12 = 2060.
        const auto request =
            Frame(0x19, { static_cast<uint8_t>(cabNumber & 0x7F), static_cast<uint8_t>(cabNumber >> 7) });
        comm::CabDumpImage image;
        ASSERT_TRUE(comm::ParseCabDump(AsCompletedDump(request, device.Respond(request)), image)) << s.slot;
        EXPECT_EQ(image.cabNumber, static_cast<uint32_t>(cabNumber));
        ASSERT_EQ(image.data.getSize(), ir::kStandardImageWords * 4) << s.slot;
        juce::String stored;
        ASSERT_TRUE(ir::GetCabIrName(static_cast<const uint32_t*>(image.data.getData()), stored)) << s.slot;
        // The name is trimmed because the image may pad its name field.
        EXPECT_EQ(stored.trim(), s.name);
        EXPECT_EQ(static_cast<const uint8_t*>(image.data.getData())[ir::kCabMarkerByte], ir::MARKER_STANDARD);
    }
}

TEST_F(EmulatorReplies, OtherDumpsParseWithTheEditorsCollectors)
{
    const auto cabRequest = Frame(0x19, { 3, 0 });
    const auto cab = device.Respond(cabRequest);
    comm::CabDumpImage cabImage;
    EXPECT_TRUE(comm::ParseCabDump(AsCompletedDump(cabRequest, cab), cabImage));
    EXPECT_EQ(cab.size(), 10u);

    const auto irRequest = Frame(0x1A, { 6, 1, 0 });
    const auto ir = device.Respond(irRequest);
    comm::LumenIrDumpImage irImage;
    EXPECT_TRUE(comm::ParseLumenIrDump(AsCompletedDump(irRequest, ir), irImage));

    const auto blockRequest = Frame(0x1F, { 58, 0 });
    const auto block = device.Respond(blockRequest);
    comm::BlockDumpImage blockImage;
    EXPECT_TRUE(comm::ParseBlockDump(AsCompletedDump(blockRequest, block), blockImage));
    EXPECT_EQ(blockImage.blockId, 58);

    for (const auto& request : { Frame(0x1C, { 0, 0, 0 }), Frame(0x43) })
    {
        const auto dump = device.Respond(request);
        ASSERT_GE(dump.size(), 2u);
        for (const auto& message : dump)
            EXPECT_NE(message[5], 0x64) << "no acknowledgement inside a dump";
    }
}

TEST_F(EmulatorReplies, UploadsAreAcknowledgedStoredAndDumpedBackIdentically)
{
    const auto NamUpload = [](int slot) {
        auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
        LUM_NAM::ResetNamModel(*model);
        LUM_NAM::SetNamText(model->metadata.name, "Uploaded");
        juce::MemoryBlock block;
        LUM_NAM::PackNamModelBlock(*model, LUM_NAM::kNamSlotBank, slot, 16, block);
        const auto* bytes = static_cast<const uint8_t*>(block.getData());
        // The packing call writes the whole upload into one block, while the device takes and
        // acknowledges one message at a time, so the block is cut back into frames.
        return SplitFrames(Bytes(bytes, bytes + block.getSize()));
    };
    std::vector<uint16_t> words(3000);
    for (size_t i = 0; i < words.size(); ++i)
        words[i] = static_cast<uint16_t>(i * 7919);
    // Pairs an upload with the request that reads the same place back. For the cab, { 7, 16 } is
    // 16 * 128 + 7 = 2055, the slot 2 * 1024 + 7 of the upload.
    const struct
    {
        Frames upload;
        Bytes request;
    } cases[] = {
        { BuildPresetDump(16, 1, 10, words), Frame(0x03, { 1, 10, 0 }) },
        { BuildCabDump(16, 2 * 1024 + 7, std::vector<uint32_t>(700, 0x12345678)), Frame(0x19, { 7, 16 }) },
        { BuildFullResIrDump(16, 6, 3, std::vector<uint32_t>(300, 0xCAFEF00D)), Frame(0x1A, { 6, 3, 0 }) },
        { NamUpload(5), Frame(0x1C, { 0, 5, 0 }) },
        { BuildByteDump(16, 0x51, {}, Bytes(1500, 0x11)), Frame(0x43) },
    };
    for (const auto& c : cases)
    {
        for (const auto& message : c.upload)
        {
            const auto ack = device.Respond(message);
            ASSERT_EQ(ack.size(), 1u);
            // The acknowledgement names the function of the message it answers, taken from byte 5,
            // so header, data and footer are each confirmed by their own number.
            EXPECT_EQ(ack[0], Frame(0x64, { message[5], 0 }));
        }
        EXPECT_EQ(JoinFrames(device.Respond(c.request)), JoinFrames(c.upload));
    }
}

// A slot holds one cab: an upload in either form replaces what the slot held, seeded or uploaded, in both dumps.
TEST_F(EmulatorReplies, CabUploadReplacesTheSlotInBothForms)
{
    const std::vector<uint32_t> fullRes(300, 0xCAFEF00D), standard(700, 0x12345678);
    // Both requests address one slot: 16 * 128 + 12 = 2060 is bank 2, slot 12. It starts with a
    // seeded cab, so the first upload already has something to replace.
    const auto standardRequest = Frame(0x19, { 12, 16 });
    const auto fullResRequest = Frame(0x1A, { 2, 12, 0 });
    // A failed assertion in this lambda leaves only the lambda; the test records the failure and
    // carries on with the comparisons.
    const auto Upload = [this](const Frames& upload) {
        for (const auto& message : upload)
            ASSERT_EQ(device.Respond(message)[0], Frame(0x64, { message[5], 0 }));
    };
    Upload(BuildFullResIrDump(16, 2, 12, fullRes));
    EXPECT_EQ(JoinFrames(device.Respond(standardRequest)), JoinFrames(BuildCabDump(16, 2 * 1024 + 12, fullRes)));
    Upload(BuildCabDump(16, 2 * 1024 + 12, standard));
    EXPECT_EQ(JoinFrames(device.Respond(standardRequest)), JoinFrames(BuildCabDump(16, 2 * 1024 + 12, standard)));
    // The standard upload came last, so the full-resolution form must no longer return the words
    // sent before it.
    EXPECT_NE(JoinFrames(device.Respond(fullResRequest)), JoinFrames(BuildFullResIrDump(16, 2, 12, fullRes)));
}

TEST_F(EmulatorReplies, BlockUploadChangesTheBlock)
{
    const auto request = Frame(0x1F, { 46, 0 });
    auto dump = device.Respond(request);
    std::vector<uint32_t> values;
    // The 3 is the number of seven-bit bytes per value: two would carry 14 bits, too few for a
    // 16-bit word.
    ASSERT_TRUE(ReadDataValues(dump[1], 3, values));
    std::vector<uint16_t> changed(values.begin(), values.end());
    // 65535 is the top of the 16-bit scale, so parameter 0 must read back as 1.0.
    changed[0] = 65535;
    for (const auto& message : BuildBlockDump(16, 46, changed))
        EXPECT_EQ(device.Respond(message)[0], Frame(0x64, { message[5], 0 }));
    EXPECT_FLOAT_EQ(AsFloat(Ask(device, 26, 46, 0).arg3), 1.0f);
    EXPECT_EQ(JoinFrames(device.Respond(request)), JoinFrames(BuildBlockDump(16, 46, changed)));
}

TEST_F(EmulatorReplies, BrokenUploadsAreRefused)
{
    auto preset = BuildPresetDump(16, 0, 5, std::vector<uint16_t>(100, 3));
    // Puts a footer with the checksum value 1 in place of the right one; the data itself stays
    // intact, so the refusal can come only from the comparison.
    preset.back() = BuildFrame(16, 0x79, { 1, 0, 0 });
    EXPECT_EQ(device.Respond(preset[1])[0], Frame(0x64, { 0x78, 1 })) << "data before a header";
    // Sends everything but the last message, so that the answer to the footer can be checked by
    // itself.
    for (size_t i = 0; i + 1 < preset.size(); ++i)
        device.Respond(preset[i]);
    EXPECT_EQ(device.Respond(preset.back())[0], Frame(0x64, { 0x79, 2 })) << "checksum does not match";
    EXPECT_EQ(PayloadText(Ask(device, 42, 0, 0, 5)), "Funk Quack") << "the old preset stays";

    // One word more than the 16384 of a preset image. The footer built here is correct, so it is
    // the size that leads to the refusal.
    const auto oversized = BuildPresetDump(16, 0, 5, std::vector<uint16_t>(16385, 1));
    for (size_t i = 0; i + 1 < oversized.size(); ++i)
        device.Respond(oversized[i]);
    EXPECT_EQ(device.Respond(oversized.back())[0], Frame(0x64, { 0x79, 2 })) << "larger than a preset image";

    auto corrupted = Command(39, 0, 0, 1);
    // The second byte from the end is the checksum, and flipping one bit spoils it. The answer is
    // then an acknowledgement with result 2 for function 0x01, not a command reply, and the
    // command is not carried out.
    corrupted[corrupted.size() - 2] ^= 1;
    const auto replies = device.Respond(corrupted);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0], Frame(0x64, { 0x01, 2 }));
}

TEST_F(EmulatorReplies, FaultSwitches)
{
    auto& faults = device.Faults();
    faults.dropReplies = true;
    EXPECT_TRUE(device.Respond(Frame(0x08)).empty());
    // The switches stay on until cleared, and a leftover one would disturb the next case.
    faults.Clear();

    faults.badChecksum = true;
    const auto bad = device.Respond(Frame(0x08));
    EXPECT_FALSE(comm::HasValidChecksum(bad[0].data(), bad[0].size()));
    faults.Clear();

    faults.wrongCommandId = true;
    // The id comes back one too high, 47 for 46, so a client that matches replies by id must pass
    // over it.
    EXPECT_EQ(Ask(device, 46).commandId, 47u);
    faults.Clear();

    faults.forcedStatus = 5;
    EXPECT_EQ(Ask(device, 46).status, 5u);
    faults.Clear();

    faults.refuseAcknowledgements = true;
    const auto header = BuildPresetDump(16, 0, 0, { 1, 2 }).front();
    EXPECT_EQ(device.Respond(header)[0], Frame(0x64, { 0x77, 3 }));
    faults.Clear();

    faults.shortDumps = true;
    // An undisturbed preset dump has 18 messages, so exactly one is held back.
    EXPECT_EQ(device.Respond(Frame(0x03, { 0, 0, 0 })).size(), 17u);
}

TEST_F(EmulatorReplies, CommandNineTakesShownValues)
{
    // Command 9 takes the value as the user sees it, 120 BPM, where command 82 would want its
    // fraction of the range.
    const auto tempo = Ask(device, 9, 2, 32, Bits(120.0f));
    EXPECT_EQ(tempo.status, 0u);
    EXPECT_EQ(PayloadText(tempo), "120 BPM");
    EXPECT_EQ(Ask(device, 27, 2, 32).arg3, 120u);
}

TEST_F(EmulatorReplies, FootControllerSettingsBeyondTheCatalogue)
{
    // Layout 1, switch 2 tap function: value 1 at n = 14; name characters from 2241 + 132 + 22.
    EXPECT_EQ(Ask(device, 9, 199, 14, Bits(7.0f)).status, 0u);
    EXPECT_EQ(Ask(device, 27, 199, 14).arg3, 7u);
    // A negative value must survive the trip: command 27 returns it in an unsigned field, so it is
    // cast back before comparing.
    EXPECT_EQ(Ask(device, 9, 200, 974, Bits(-1.0f)).status, 0u);
    EXPECT_EQ(static_cast<int32_t>(Ask(device, 27, 200, 974).arg3), -1);

    const int first = 2241 + 132 + 22;
    const char name[] = "Solo";
    // A name is stored one character per parameter, each sent as a float holding the character
    // code. The loop leaves out the terminator, so what follows the fourth character must already
    // end the text.
    for (int c = 0; c < 4; ++c)
        Ask(device, 9, 199, static_cast<uint32_t>(first + c), Bits(static_cast<float>(name[c])));
    EXPECT_EQ(PayloadText(Ask(device, 26, 199, static_cast<uint32_t>(first))), "Solo");
    // Writing 0 into the second character cuts the text there, which shows that the name is put
    // together afresh from the single parameters when it is read.
    EXPECT_EQ(Ask(device, 15, 199, static_cast<uint32_t>(first + 1), Bits(0.0f)).status, 0u);
    EXPECT_EQ(PayloadText(Ask(device, 26, 199, static_cast<uint32_t>(first))), "S");
    EXPECT_NE(Ask(device, 26, 199, 6517).status, 0u) << "beyond the block's parameter count";
}

TEST_F(EmulatorReplies, EndlessUploadIsCutOff)
{
    // 1024 words fill exactly one data message, so the dump is header, data and footer at indexes
    // 0, 1 and 2, and the data message can be repeated at will.
    const auto dump = BuildPresetDump(16, 0, 1, std::vector<uint16_t>(1024, 9));
    device.Respond(dump[0]);
    uint8_t lastResult = 0;
    // 3000 repeats of 3082 bytes come to about 9.2 million bytes, enough to pass the limit; the
    // loop ends at the first result that is not 0, which stands in byte 7.
    for (int i = 0; i < 3000 && lastResult == 0; ++i)
        lastResult = device.Respond(dump[1])[0][7];
    EXPECT_EQ(lastResult, 2) << "refused once the upload passes 8 MB";
    // Passing the limit throws the upload away, so the footer is refused with 1, the code for a
    // message without a header, and not with 2.
    EXPECT_EQ(device.Respond(dump[2])[0][7], 1) << "nothing left to finish";
}

// A meter reads what it measures now: polled again and again it moves, always within its range.
TEST_F(EmulatorReplies, MetersMoveWithinTheirRange)
{
    const auto compressor = static_cast<uint32_t>(FirstEffectOfType(7));
    constexpr uint32_t kGainMonitor = 25, kThreshold = 0;
    // Command 20 refuses a block that is not in the preset, so its status tells whether the insert
    // is needed.
    if (Ask(device, 20, compressor).status != 0) // not in the preset yet
    {
        ASSERT_EQ(Ask(device, 48, 0, 0, 13).status, 0u);
        ASSERT_EQ(Ask(device, 50, compressor).status, 0u);
    }
    std::set<float> readings;
    for (int poll = 0; poll < 20; ++poll)
    {
        const auto reply = Ask(device, 25, compressor, kGainMonitor);
        ASSERT_EQ(reply.status, 0u);
        const float level = BitsToFloat(reply.arg3);
        EXPECT_GE(level, 0.0f);
        EXPECT_LE(level, 1.0f);
        readings.insert(level);
    }
    // The set keeps only distinct readings. A moving meter may return to an earlier level, so more
    // than 10 different ones among 20 polls are enough.
    EXPECT_GT(readings.size(), 10u);
    EXPECT_EQ(BitsToFloat(Ask(device, 25, compressor, kThreshold).arg3),
              BitsToFloat(Ask(device, 25, compressor, kThreshold).arg3))
        << "a setting stays where it is";
}

// The preset summary is 640 bytes: the preset's number, its default scene and its eight scene names.
TEST_F(EmulatorReplies, PresetSummaryCarriesNumberAndSceneNames)
{
    // Writes the scene name directly into the stored preset 7, without loading it, so the summary
    // must come from the stored presets and not from the working one.
    device.WithState([](DeviceState& state) { state.presets[7].sceneNames[2] = "Solo"; });
    const auto summary = Ask(device, 104, 0, 0, 7);
    ASSERT_EQ(summary.status, 0u);
    ASSERT_EQ(summary.payloadLength, 640u);
    // Starts at -1, a number no preset has, so a reply that left it unfilled could not pass.
    int32_t number = -1;
    std::memcpy(&number, summary.payload.data(), 4);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(summary.payload.data() + 48 + 2 * 32), 4), "Solo");
    EXPECT_NE(Ask(device, 104, 0, 0, 100000).status, 0u) << "no such preset";
}

// An amp's soft reset puts its current channel back to the defaults, and only with the confirmation value.
TEST_F(EmulatorReplies, AmpSoftResetNeedsItsConfirmation)
{
    constexpr uint32_t kAmp = 58, kDrive = 1, kConfirmation = 16301;
    Ask(device, 82, kAmp, kDrive, Bits(0.9f));
    const auto changed = BitsToFloat(Ask(device, 26, kAmp, kDrive).arg3);
    EXPECT_NE(Ask(device, 135, kAmp, 10001).status, 0u);
    EXPECT_NE(Ask(device, 135, 1, kConfirmation).status, 0u) << "not an amp";
    // Neither refused request may have touched the amp, so the value is compared before the
    // confirmed reset is sent.
    EXPECT_EQ(BitsToFloat(Ask(device, 26, kAmp, kDrive).arg3), changed);
    EXPECT_EQ(Ask(device, 135, kAmp, kConfirmation).status, 0u);
    // The drive was set to 0.9, away from its default of 0.5, since a reset would otherwise leave
    // nothing to see.
    EXPECT_NE(BitsToFloat(Ask(device, 26, kAmp, kDrive).arg3), changed);
}

// A block dump carries choices, switches and whole-number knobs from 0 (cab banks and numbers, NAM slots) as
// their numbers, any other knob as its fraction of the range; an upload reads them back the same way.
TEST_F(EmulatorReplies, BlockDumpsCarryWholeNumbersAsNumbers)
{
    // Places the cab block without the insert command. The grid cell and the settings entry are
    // both needed; indexing the map with 62 is what creates the entry.
    device.WithState([](DeviceState& state) {
        state.working.grid[0].effectId = 62;
        state.working.blocks[62];
    });
    ASSERT_EQ(Ask(device, 9, 62, 0, Bits(6.0f)).status, 0u); // bank 1: User 3
    ASSERT_EQ(Ask(device, 9, 62, 4, Bits(517.0f)).status, 0u); // cab number 1
    ASSERT_EQ(Ask(device, 9, 62, 24, Bits(1.0f)).status, 0u); // mute 1
    ASSERT_EQ(Ask(device, 9, 62, 8, Bits(-30.0f)).status, 0u); // level 1: half way from -80 to 20 dB

    const auto request = Frame(0x1F, { 62, 0 });
    const auto dump = device.Respond(request);
    std::vector<uint32_t> values;
    // Skips the first and last message, header and footer, and joins the values of the data
    // messages in between, however many there are.
    for (size_t i = 1; i + 1 < dump.size(); ++i)
    {
        std::vector<uint32_t> part;
        ASSERT_TRUE(ReadDataValues(dump[i], 3, part));
        values.insert(values.end(), part.begin(), part.end());
    }
    ASSERT_GT(values.size(), 24u);
    EXPECT_EQ(values[0], 6u);
    EXPECT_EQ(values[4], 517u);
    EXPECT_EQ(values[24], 1u);
    // The level is a true knob: (-30 + 80) / 100 = 0.5, and 0.5 * 65535 = 32767.5 rounds up to
    // 32768. The three values checked before it are carried as plain numbers instead.
    EXPECT_EQ(values[8], 32768u);

    std::vector<uint16_t> changed(values.begin(), values.end());
    changed[4] = 1023;
    for (const auto& message : BuildBlockDump(16, 62, changed))
        EXPECT_EQ(device.Respond(message)[0], Frame(0x64, { message[5], 0 }));
    // 1023 is the highest cab number, so its fraction is 1023 / 1023 = 1.0. Read as a 16-bit
    // fraction it would have come out near 0.016.
    EXPECT_FLOAT_EQ(AsFloat(Ask(device, 26, 62, 4).arg3), 1.0f);
    EXPECT_EQ(JoinFrames(device.Respond(request)), JoinFrames(BuildBlockDump(16, 62, changed)));
}

// The performance block's dump carries its slot records as they were sent (an effect id, a parameter id, caption
// characters), and uploading it puts them back: the library keeps a preset's performance controls this way.
TEST_F(EmulatorReplies, PerformanceBlockDumpCarriesTheSlotRecords)
{
    struct Field
    {
        uint32_t param;
        float value;
    };
    const Field fields[] = { { 0, 1.0f }, { 10, 58.0f }, { 20, 1234.0f }, { 30, 'G' }, { 31, 'a' }, { 349, 'z' } };
    for (const auto& field : fields)
        ASSERT_EQ(Ask(device, 9, 201, field.param, Bits(field.value)).status, 0u);

    // Block 201 does not fit into seven bits: 201 & 0x7F is 73 and 201 >> 7 is 1, and 1 * 128 + 73
    // = 201.
    const auto request = Frame(0x1F, { 201 & 0x7F, 201 >> 7 });
    const auto dump = device.Respond(request);
    std::vector<uint32_t> values;
    for (size_t i = 1; i + 1 < dump.size(); ++i)
    {
        std::vector<uint32_t> part;
        ASSERT_TRUE(ReadDataValues(dump[i], 3, part));
        values.insert(values.end(), part.begin(), part.end());
    }
    // Parameter 349 is the highest one checked, so at least 350 values are needed before indexing.
    ASSERT_GE(values.size(), 350u);
    for (const auto& field : fields)
        EXPECT_EQ(values[field.param], static_cast<uint32_t>(field.value)) << "parameter " << field.param;

    // Sets the fields to zero first, so that the values read afterwards can have come only from
    // the upload.
    for (const auto& field : fields)
        ASSERT_EQ(Ask(device, 9, 201, field.param, Bits(0.0f)).status, 0u);
    std::vector<uint16_t> saved(values.begin(), values.end());
    for (const auto& message : BuildBlockDump(16, 201, saved))
        EXPECT_EQ(device.Respond(message)[0], Frame(0x64, { message[5], 0 }));
    EXPECT_FLOAT_EQ(AsFloat(Ask(device, 26, 201, 20).arg3), 1234.0f);
    // Reading the first character's parameter returns the whole caption, here up to the zero that
    // follows the a.
    EXPECT_EQ(PayloadText(Ask(device, 26, 201, 30)), juce::String("Ga"));
}

// The block values request (86) is acknowledged for a catalogued block, the performance block 201 included,
// with either code the editor sends, and refused otherwise.
TEST_F(EmulatorReplies, BlockValuesRequestTakesTheEditorsCodes)
{
    const struct
    {
        uint32_t effectId, code;
        bool accepted;
    } cases[] = { { 201, 16301, true }, { 201, 10001, true },  { 58, 16301, true },
                  { 201, 0, false },    { 201, 16300, false }, { 9999, 16301, false } };
    // The code must match exactly: 16300 is refused although 16301 is accepted, and a valid code
    // does not help the uncatalogued effect 9999.
    for (const auto& c : cases)
        EXPECT_EQ(Ask(device, 86, c.effectId, c.code).status == 0u, c.accepted) << c.effectId << " " << c.code;
}
