/*
 * Uploads preset images to the emulator and checks what its working preset holds afterwards, then
 * has the editor's own reader load an image the emulator code built. A PresetContent becomes
 * 16-bit words in BuildPresetImage, BuildPresetDump splits these into messages, and the device
 * answers them one by one. Word 1 of the image carries the stored-preset marker and word 2 its
 * checksum, so tests that edit words must decide whether to compute the checksum again.
 */
#include "EmulatorTestSupport.h"
#include "effects/presets/PresetTranslatorNexo.h"
#include "emulator/DumpWriter.h"
#include "emulator/PresetImage.h"

using namespace emulator;

namespace
{
// Effect ids serve both as the content of grid cells and as keys into the preset's blocks.
constexpr int kAmp = 58;
constexpr int kDelay = 70;
constexpr int kReverb = 66;
// Dumps sent to this target change state.working, which is where the tests look for the result.
constexpr int kEditBuffer = 127;

// A preset unlike the emulator's working one: another name, grid, blocks, channels, bypass and values.
PresetContent UploadedPreset()
{
    PresetContent preset;
    preset.name = "Upload Lead";
    preset.sceneNames[0] = "Verse";
    preset.sceneNames[7] = "Outro";
    preset.grid[1] = { kAmp, 0x01 };
    preset.grid[13] = { kDelay, 0x02 };
    auto& amp = preset.blocks[kAmp];
    amp.channel[3] = 2;
    amp.bypass[1] = 1;
    // The second index is the parameter number, and only parameters set here get an entry:
    // parameter 0 of the amp stays absent, which the first test relies on.
    amp.values[0][1] = 0.25f;
    amp.values[2][5] = 0.75f;
    preset.blocks[kDelay].values[0][0] = 1.0f;
    return preset;
}

class PresetImages : public ::testing::Test
{
protected:
    PresetImages()
    {
        // Each test gets a fresh fixture, so it starts from this state. It is chosen to clash with
        // UploadedPreset: the reverb sits in cell 0, which the upload leaves empty, and block 1
        // holds a setting that has to survive.
        device.WithState([](DeviceState& state) {
            state.working.name = "Before";
            state.working.grid = {};
            state.working.grid[0].effectId = kReverb;
            state.working.blocks[kReverb] = BlockState {};
            state.working.blocks[1].values[0][5] = 0.5f;
        });
    }

    // Sends the dump message by message and returns one result for each, in order, so the last
    // entry is the answer to the footer.
    std::vector<uint8_t> Upload(const std::vector<uint16_t>& words)
    {
        std::vector<uint8_t> results;
        for (const auto& message : BuildPresetDump(16, kEditBuffer, 0, words))
            results.push_back(device.Respond(message)[0][7]);
        return results;
    }

    KestrelEmulator device;
};
}

TEST_F(PresetImages, UploadOfAWholeImageAppliesGridBlocksAndNames)
{
    const auto sent = UploadedPreset();
    for (const auto result : Upload(BuildPresetImage(sent)))
        EXPECT_EQ(result, 0);

    device.WithState([&](DeviceState& state) {
        const auto& preset = state.working;
        EXPECT_EQ(preset.name, "Upload Lead");
        EXPECT_EQ(preset.sceneNames[0], "Verse");
        EXPECT_EQ(preset.sceneNames[7], "Outro");
        for (size_t cell = 0; cell < preset.grid.size(); ++cell)
        {
            EXPECT_EQ(preset.grid[cell].effectId, sent.grid[cell].effectId) << cell;
            EXPECT_EQ(preset.grid[cell].inputMask, sent.grid[cell].inputMask) << cell;
        }
        EXPECT_EQ(preset.blocks.count(kReverb), 0u) << "the block the old grid held is gone";
        EXPECT_EQ(preset.blocks.count(1), 1u) << "the global settings are not part of a preset";
        const auto& amp = preset.blocks.at(kAmp);
        EXPECT_EQ(amp.channel, sent.blocks.at(kAmp).channel);
        EXPECT_EQ(amp.bypass, sent.blocks.at(kAmp).bypass);
        // Image words have 16 bits, so fractions are compared within 1/65534. At that scale 0.25
        // is 16383.5, which falls between two whole numbers.
        EXPECT_NEAR(amp.values[0].at(1), 0.25f, 1.0f / 65534);
        EXPECT_NEAR(amp.values[2].at(5), 0.75f, 1.0f / 65534);
        EXPECT_EQ(amp.values[0].count(0), 0u) << "a value never set keeps the catalogue default";
        EXPECT_FLOAT_EQ(preset.blocks.at(kDelay).values[0].at(0), 1.0f);
    });
    // Reads the amp's parameter 1 through the protocol as well, so the applied value must also
    // reach the command replies, not just the stored state.
    EXPECT_NEAR(emutest::AsFloat(emutest::Ask(device, 26, kAmp, 1).arg3), 0.25f, 1.0f / 65534);
}

// An image that names itself a stored preset must pass its checks: a damaged one is refused with "Bad image
// checksum" and changes nothing, neither the preset nor its name nor the kept dump.
TEST_F(PresetImages, DamagedImagesAreRefusedAndChangeNothing)
{
    const auto good = BuildPresetImage(UploadedPreset());
    const auto resealed = [](std::vector<uint16_t> words) {
        // The checksum has to be set after the last edit, since a later change to the body would
        // leave it stale.
        words[2] = PresetImageChecksum(words);
        return words;
    };
    struct Case
    {
        const char* what;
        std::vector<uint16_t> words;
    } cases[] = {
        { "checksum off by one",
          [&] {
              auto w = good;
              // The body stays intact here; only the stored checksum is wrong.
              ++w[2];
              return w;
          }() },
        { "a body byte changed after sealing",
          [&] {
              auto w = good;
              w[40] ^= 0x10;
              return w;
          }() },
        { "a short image", std::vector<uint16_t>(good.begin(), good.begin() + 3000) },
        { "a coded body that does not decode",
          [&] {
              auto w = good;
              w[36] = 60000;
              // The end is exclusive, so words 38 to 59 are overwritten, 22 in all.
              std::fill(w.begin() + 38, w.begin() + 60, 0xFFFF);
              // With a matching checksum the refusal has to come from decoding the body; without
              // it this case would only repeat the one before last.
              return resealed(w);
          }() },
    };
    // All cases share one device, so a refused image that left a trace would also upset the cases
    // after it.
    for (const auto& c : cases)
    {
        const auto results = Upload(c.words);
        // Writing i + 1 < size() leaves out the footer's result and avoids the wraparound that
        // size() - 1 gives on an empty list.
        for (size_t i = 0; i + 1 < results.size(); ++i)
            EXPECT_EQ(results[i], 0) << c.what << ": header and data are taken as they come";
        EXPECT_EQ(results.back(), ack::kBadImageChecksum) << c.what << ": the footer's answer refuses the image";
        device.WithState([&](DeviceState& state) {
            EXPECT_EQ(state.working.name, "Before") << c.what;
            EXPECT_EQ(state.working.grid[0].effectId, kReverb) << c.what;
            // The upload would put the delay in cell 13, so a 0 here shows that not even part of
            // the grid was taken.
            EXPECT_EQ(state.working.grid[13].effectId, 0) << c.what;
            EXPECT_FALSE(state.working.uploadedDump.has_value()) << c.what;
        });
    }
}

// A raw dump without the stored-preset marker is kept as it came, unnamed, and changes no grid.
TEST_F(PresetImages, UnmarkedDumpsAreKeptButNotApplied)
{
    auto words = BuildPresetImage(UploadedPreset());
    words[1] = 0;
    // The checksum is made to match again, so the cleared marker is the only thing that sets this
    // image apart from a valid one.
    words[2] = PresetImageChecksum(words);
    for (const auto result : Upload(words))
        EXPECT_EQ(result, 0);
    device.WithState([&](DeviceState& state) {
        EXPECT_EQ(state.working.name, "");
        EXPECT_EQ(state.working.grid[0].effectId, kReverb);
        ASSERT_TRUE(state.working.uploadedDump.has_value());
        // Building the dump again with the same arguments gives the exact bytes sent, so the kept
        // copy must match frame for frame.
        EXPECT_EQ(*state.working.uploadedDump, JoinFrames(BuildPresetDump(16, kEditBuffer, 0, words)));
    });
}

// The editor's own preset reader finds the emulator's grid where the device keeps it.
TEST_F(PresetImages, TheEditorsReaderFindsTheGridOfADownloadedImage)
{
    const auto sent = UploadedPreset();
    const auto bytes = JoinFrames(BuildPresetDump(16, 0, 0, BuildPresetImage(sent)));
    effects::presets::PresetTranslatorNexo translator({});
    ASSERT_TRUE(translator.LoadSysEx(juce::MemoryBlock(bytes.data(), bytes.size()), 16));
    std::vector<effects::presets::GridEntry> refs;
    ASSERT_TRUE(translator.CollectBlockRefs(refs));
    ASSERT_EQ(refs.size(), sent.grid.size());
    // Both sides number the cells alike, so the comparison also catches a grid read in the wrong
    // order, such as the amp turning up anywhere but cell 1.
    for (size_t cell = 0; cell < refs.size(); ++cell)
        EXPECT_EQ(refs[cell], (effects::presets::GridEntry { sent.grid[cell].effectId, sent.grid[cell].inputMask }))
            << cell;
    EXPECT_TRUE(translator.TranslateToModel(18)) << "its block list reads to the end";
}
