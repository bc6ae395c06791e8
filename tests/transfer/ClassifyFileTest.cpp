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
        { "129 presets of 3400 words", sendblocks::Presets(129, 16, 3400), always(pkDevice::FT_ALL_PRESET_BANKS) },
        { "model 17 preset", sendblocks::Presets(1, 17),
          [](const Connected& c) {
              return Expected { pkDevice::FT_OTHER_MODEL, "The selected file is for the Osprey and is not valid "
                                                          "for the "
                                                              + RevisionOf(c) + "." };
          } },
        { "1024 cabs", sendblocks::Dumps(0x7A, 1024), always(pkDevice::FT_CAB_BANK) },
        { "1 cab of model 17", sendblocks::Dumps(0x7A, 1, 17), always(pkDevice::FT_CAB) },
        { "1025 cabs", sendblocks::Dumps(0x7A, 1025),
          [](const Connected& c) {
              return Expected { pkDevice::FT_REFUSED,
                                "The " + RevisionOf(c) + " does not support Cab bank files with more than 1024 IRs." };
          } },
        { "1 Lumen IR", sendblocks::Dumps(0x5A, 1),
          [](const Connected& c) {
              if (c.major >= 17)
                  return Expected { pkDevice::FT_CAB, {} };
              return Expected {
                  pkDevice::FT_REFUSED,
                  "The " + RevisionOf(c)
                      + " does not support Lumen(tm) IR files. Please install firmware 17.00 or greater."
              };
          } },
        { "2 Lumen IRs", sendblocks::Dumps(0x5A, 2),
          [](const Connected& c) {
              if (c.major >= 17 && c.markII)
                  return Expected { pkDevice::FT_CAB_BANK, {} };
              return Expected { pkDevice::FT_REFUSED,
                                "The " + RevisionOf(c) + " does not support Lumen(tm) Bank files." };
          } },
        { "64 Lumen IRs", sendblocks::Dumps(0x5A, 64),
          [](const Connected& c) {
              if (c.major >= 17 && c.markII)
                  return Expected { pkDevice::FT_CAB_BANK, {} };
              return Expected { pkDevice::FT_REFUSED,
                                "The " + RevisionOf(c) + " does not support Lumen(tm) Bank files." };
          } },
        { "65 Lumen IRs", sendblocks::Dumps(0x5A, 65),
          [](const Connected& c) {
              return Expected { pkDevice::FT_REFUSED,
                                "The " + RevisionOf(c)
                                    + " does not support Lumen(tm) IR bank files with more than 64 IRs." };
          } },
        { "mixed cabs", sendblocks::Join({ sendblocks::Dumps(0x7A, 2), sendblocks::Dumps(0x5A, 2) }),
          always(pkDevice::FT_REFUSED) },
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
        { "system with presets", sendblocks::Join({ sendblocks::Presets(2), sendblocks::Dumps(0x51, 1) }),
          always(pkDevice::FT_SYSTEM) },
        { "firmware", sendblocks::Firmware(0x7D, 2), always(pkDevice::FT_FIRMWARE) },
        { "update", sendblocks::Firmware(0x6D, 2), always(pkDevice::FT_FIRMWARE_6D) },
        { "foot controller", Messages(0x04, 3), always(pkDevice::FT_FOOT_CONTROLLER_FIRMWARE) },
        { "1 NAM model", sendblocks::Dumps(0x54, 1),
          [](const Connected& c) {
              if (c.major >= 33)
                  return Expected { pkDevice::FT_NAM_MODEL, {} };
              return Expected { pkDevice::FT_REFUSED, "The connected " + RevisionOf(c)
                                                          + " version does not support NAM files. Please install "
                                                            "firmware 33.00 or greater." };
          } },
        { "129 NAM models", sendblocks::Dumps(0x54, 129),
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
    device.ClassifyFile(sendblocks::Join({ sendblocks::Dumps(0x7A, 1), sendblocks::Dumps(0x5A, 1) }), text);
    EXPECT_EQ(text, "The seleted Cab Bank file contains both standard and Lumen IRs. This file can not be imported.");
    EXPECT_EQ(device.CountOf(0x7A), 1);
    EXPECT_EQ(device.CountOf(0x5A), 1);
    EXPECT_EQ(device.CountOf(0x30), -1);
}

// A file cut short, inside a message or between two, would leave a slot half-written: each is refused with one
// text, whatever its kind, on every unit.
TEST(ClassifyFile, FilesCutShortAreRefused)
{
    const auto cut = [](const juce::MemoryBlock& block, size_t dropped) {
        return juce::MemoryBlock(block.getData(), block.getSize() - dropped);
    };
    // Without its last message: the file ends where a message boundary falls.
    const auto withoutLast = [](const juce::MemoryBlock& block) {
        const auto* bytes = static_cast<const juce::uint8*>(block.getData());
        size_t last = block.getSize() - 1;
        while (last > 0 && bytes[last] != 0xF0)
            --last;
        return juce::MemoryBlock(block.getData(), last);
    };
    const auto bank = sendblocks::Presets(128);
    struct Case
    {
        const char* name;
        juce::MemoryBlock block;
    };
    const Case cases[] = {
        { "bank cut inside its last message", cut(bank, 3) },
        { "bank without its last footer", withoutLast(bank) },
        { "preset without its footer", withoutLast(sendblocks::Presets(1)) },
        { "cab bank cut inside a message", cut(sendblocks::Cabs(3, false), 40) },
        { "Lumen IR without its footer", withoutLast(sendblocks::Cabs(1, true)) },
        { "NAM model without its footer", withoutLast(sendblocks::NamModels(1)) },
        { "NAM bank cut inside a message", cut(sendblocks::NamModels(3), 1) },
        { "firmware without its closing message", withoutLast(sendblocks::Firmware(0x7D, 4)) },
        { "system without its footer", withoutLast(sendblocks::Dumps(0x51, 1)) },
        { "foot-controller firmware cut inside a message", cut(sendblocks::Messages(0x04, 3), 1) },
    };
    KestrelDevice device;
    for (const bool markII : { false, true })
    {
        sendblocks::Connect(device, 33, markII);
        for (const auto& c : cases)
        {
            SCOPED_TRACE(testing::Message() << c.name << (markII ? " on a Mark II" : " on a Mark I"));
            juce::String text;
            EXPECT_EQ(device.ClassifyFile(c.block, text), pkDevice::FT_REFUSED);
            EXPECT_EQ(text, "The selected file is incomplete and can not be sent. It may have been cut short "
                            "while it was saved or copied.");
        }
        // A line end some tools add after the last message leaves the file whole.
        auto withLineEnd = bank;
        withLineEnd.append("\r\n", 2);
        juce::String text;
        EXPECT_EQ(device.ClassifyFile(withLineEnd, text), pkDevice::FT_PRESET_BANK) << text;
    }
}
