#include "SendBlocks.h"
#include <gtest/gtest.h>

using transfer::KestrelDevice;
using transfer::pkDevice;

namespace
{
struct Connected
{
    bool markII;
    int major;
};

// What a block is on each connected Kestrel: the kind and, for a refusal, its text.
struct Expected
{
    int kind;
    juce::String text;
};

juce::String RevisionOf(const Connected& c)
{
    return c.markII ? "Kestrel Mark II" : "Kestrel Mark I";
}
}

// Every generated block on Mark I and Mark II at firmware 16, 17, 22, 32 and 33.
TEST(ClassifyFile, KindsAndRefusalsOnEveryFirmware)
{
    using sendblocks::Messages;
    const auto fiveBytes = [] {
        juce::MemoryBlock block(Messages(0x77, 1).getData(), 5);
        return block;
    }();
    const juce::uint8 foreign[] = { 0xF0, 0x00, 0x7F, 0x2B, 0x10, 0x77, 0x00, 0xF7 };
    struct Case
    {
        const char* name;
        juce::MemoryBlock block;
        std::function<Expected(const Connected&)> expect;
    };
    const auto always = [](int kind) { return [kind](const Connected&) { return Expected { kind, {} }; }; };
    const Case cases[] = {
        { "5 bytes", fiveBytes, always(pkDevice::FT_NONE) },
        { "foreign header", juce::MemoryBlock(foreign, sizeof(foreign)), always(pkDevice::FT_NONE) },
        { "no known code", Messages(0x30, 2), always(pkDevice::FT_NONE) },
        { "no known code, model 17", Messages(0x30, 2, 17),
          [](const Connected& c) {
              return Expected { pkDevice::FT_OTHER_MODEL, "The selected file is for the Osprey and is not valid "
                                                          "for the "
                                                              + RevisionOf(c) + "." };
          } },
        { "1 preset", sendblocks::Presets(1), always(pkDevice::FT_PRESET) },
        { "128 presets", sendblocks::Presets(128), always(pkDevice::FT_PRESET_BANK) },
        { "129 presets", sendblocks::Presets(129), always(pkDevice::FT_ALL_PRESET_BANKS) },
        { "model 17 preset", sendblocks::Presets(1, 17),
          [](const Connected& c) {
              return Expected { pkDevice::FT_OTHER_MODEL, "The selected file is for the Osprey and is not valid "
                                                          "for the "
                                                              + RevisionOf(c) + "." };
          } },
        { "1024 cabs", Messages(0x7A, 1024), always(pkDevice::FT_CAB_BANK) },
        { "1 cab of model 17", Messages(0x7A, 1, 17), always(pkDevice::FT_CAB) },
        { "1025 cabs", Messages(0x7A, 1025),
          [](const Connected& c) {
              return Expected { pkDevice::FT_REFUSED,
                                "The " + RevisionOf(c) + " does not support Cab bank files with more than 1024 IRs." };
          } },
        { "1 Lumen IR", Messages(0x5A, 1),
          [](const Connected& c) {
              if (c.major >= 17)
                  return Expected { pkDevice::FT_CAB, {} };
              return Expected {
                  pkDevice::FT_REFUSED,
                  "The " + RevisionOf(c)
                      + " does not support Lumen(tm) IR files. Please install firmware 17.00 or greater."
              };
          } },
        { "2 Lumen IRs", Messages(0x5A, 2),
          [](const Connected& c) {
              if (c.major >= 17 && c.markII)
                  return Expected { pkDevice::FT_CAB_BANK, {} };
              return Expected { pkDevice::FT_REFUSED,
                                "The " + RevisionOf(c) + " does not support Lumen(tm) Bank files." };
          } },
        { "64 Lumen IRs", Messages(0x5A, 64),
          [](const Connected& c) {
              if (c.major >= 17 && c.markII)
                  return Expected { pkDevice::FT_CAB_BANK, {} };
              return Expected { pkDevice::FT_REFUSED,
                                "The " + RevisionOf(c) + " does not support Lumen(tm) Bank files." };
          } },
        { "65 Lumen IRs", Messages(0x5A, 65),
          [](const Connected& c) {
              return Expected { pkDevice::FT_REFUSED,
                                "The " + RevisionOf(c)
                                    + " does not support Lumen(tm) IR bank files with more than 64 IRs." };
          } },
        { "mixed cabs", sendblocks::Join({ Messages(0x7A, 2), Messages(0x5A, 2) }), always(pkDevice::FT_REFUSED) },
        { "0x46 with presets", sendblocks::Join({ sendblocks::Presets(2), Messages(0x46, 1) }),
          [](const Connected&) {
              return Expected { pkDevice::FT_REFUSED, "The selected file is not supported by Pakrun. Please use "
                                                      "Corvane to transfer this file." };
          } },
        { "PivotCab", sendblocks::Firmware(0x5D, 2),
          [](const Connected& c) {
              if (c.major >= 22)
                  return Expected { pkDevice::FT_PIVOTCAB, {} };
              return Expected { pkDevice::FT_REFUSED, "The connected " + RevisionOf(c)
                                                          + " version does not support PivotCab(tm) files. Please "
                                                            "install firmware 22.00 or greater." };
          } },
        { "system with presets", sendblocks::Join({ sendblocks::Presets(2), Messages(0x51, 1) }),
          always(pkDevice::FT_SYSTEM) },
        { "firmware", sendblocks::Firmware(0x7D, 2), always(pkDevice::FT_FIRMWARE) },
        { "update", sendblocks::Firmware(0x6D, 2), always(pkDevice::FT_FIRMWARE_6D) },
        { "foot controller", Messages(0x04, 3), always(pkDevice::FT_FOOT_CONTROLLER_FIRMWARE) },
        { "1 NAM model", Messages(0x54, 1),
          [](const Connected& c) {
              if (c.major >= 33)
                  return Expected { pkDevice::FT_NAM_MODEL, {} };
              return Expected { pkDevice::FT_REFUSED, "The connected " + RevisionOf(c)
                                                          + " version does not support NAM files. Please install "
                                                            "firmware 33.00 or greater." };
          } },
        { "129 NAM models", Messages(0x54, 129),
          [](const Connected& c) {
              if (c.major < 33)
                  return Expected { pkDevice::FT_REFUSED,
                                    "The connected " + RevisionOf(c)
                                        + " version does not support NAM files. Please install firmware 33.00 or "
                                          "greater." };
              if (c.markII)
                  return Expected { pkDevice::FT_NAM_BANK, {} };
              return Expected { pkDevice::FT_REFUSED,
                                "The " + RevisionOf(c)
                                    + " does not support NAM bank files with more than 128 models." };
          } },
    };
    KestrelDevice device;
    for (const bool markII : { false, true })
        for (const int major : { 16, 17, 22, 32, 33 })
        {
            const Connected connected { markII, major };
            sendblocks::Connect(device, major, markII);
            for (const auto& c : cases)
            {
                SCOPED_TRACE(testing::Message() << c.name << " on " << RevisionOf(connected) << " " << major);
                const auto expected = c.expect(connected);
                juce::String text = "left over";
                EXPECT_EQ(device.ClassifyFile(c.block, text), expected.kind);
                EXPECT_EQ(device.GetSendKind(), expected.kind);
                if (expected.kind == pkDevice::FT_REFUSED && expected.text.isEmpty())
                    EXPECT_TRUE(text.isNotEmpty());
                else
                    EXPECT_EQ(text, expected.text);
            }
        }
}

// The cab refusal keeps the spelling players know from the device's own tools.
TEST(ClassifyFile, MixedCabBankTextAsWritten)
{
    KestrelDevice device;
    sendblocks::Connect(device, 33, true);
    juce::String text;
    device.ClassifyFile(sendblocks::Join({ sendblocks::Messages(0x7A, 1), sendblocks::Messages(0x5A, 1) }), text);
    EXPECT_EQ(text, "The seleted Cab Bank file contains both standard and Lumen IRs. This file can not be imported.");
    EXPECT_EQ(device.CountOf(0x7A), 1);
    EXPECT_EQ(device.CountOf(0x5A), 1);
    EXPECT_EQ(device.CountOf(0x30), -1);
}
