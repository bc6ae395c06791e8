#include "comm/engine/SysExTransaction.h"
#include "comm/wire/CommandMessage.h"
#include "transfer/KestrelDevice.h"
#include "transfer/SkipList.h"
#include "transfer/TimedFlag.h"
#include "transfer/TransferTexts.h"
#include <gtest/gtest.h>

using namespace transfer;

// A query flag set at 1000 ms stays set through its 3000 ms time-out and clears itself just after.
TEST(TimedFlag, ClearsItselfOnlyAfterItsTimeout)
{
    struct Case
    {
        juce::uint32 elapsed;
        bool set;
    };
    for (const auto& c : { Case { 0, true }, Case { 2999, true }, Case { 3000, true }, Case { 3001, false } })
    {
        TimedFlag flag(3000);
        flag.Set(1000);
        EXPECT_EQ(flag.IsSet(1000 + c.elapsed), c.set) << c.elapsed;
    }
    // Unsigned time: a start just before the counter wraps still times out 3 s later.
    TimedFlag wrapping(3000);
    wrapping.Set(0xFFFFFF00u);
    EXPECT_TRUE(wrapping.IsSet(0x100u));
    EXPECT_FALSE(wrapping.IsSet(0xFFFFFF00u + 3001u));
    EXPECT_FALSE(wrapping.IsSet(0xFFFFFF00u)) << "a cleared flag stays clear";
}

TEST(TransferTexts, FormatVersionAndErrorStatus)
{
    EXPECT_EQ(FormatVersion(33, 2, 0), "33.2");
    EXPECT_EQ(FormatVersion(1, 5, 12), "1.5.12");
    EXPECT_EQ(FormatVersion(1, 15, 3), "1.15.3");
    struct Case
    {
        int code;
        const char* text;
    };
    for (const auto& c : { Case { 0, "Success" }, Case { 1, "Bad checksum" }, Case { 14, "Function failed" },
                           Case { 29, "IR Capture busy" },
                           Case { 30, "This firmware is not compatible with your unit. It was not installed." },
                           Case { 31, "Unkown error 31" }, Case { -1, "Unkown error -1" } })
        EXPECT_EQ(ErrorStatusText(c.code), c.text) << c.code;
}

TEST(SkipList, ParsesEntriesOfRealModelsAndSkipsBrokenOnes)
{
    struct Case
    {
        const char* text;
        std::vector<SkipEntry> entries;
    };
    const Case cases[] = {
        { "", {} },
        { "[16,33,2];", { { 16, 33, 2 } } },
        { "[16,33,2];[17,5,0];", { { 16, 33, 2 }, { 17, 5, 0 } } },
        { " [16, 33, 2] ;", { { 16, 33, 2 } } },
        { "[16,33,2]", { { 16, 33, 2 } } }, // the last entry needs no ";"
        { "[0,25,0];", {} },
        { "[16,25];", {} },
        { "[16,33];[16,x,1];;", { { 16, 0, 1 } } }, // a part without digits reads as 0
        { "[272,25,3x];", { { 16, 25, 3 } } }, // the model is a byte; trailing text is not read
        { "[256,25,0];", {} }, // a model byte of 0
        { "16,1,2;[16,33,2;", { { 16, 1, 2 }, { 16, 33, 2 } } },
        { "[16,33,2];junk;[18,1,1];", { { 16, 33, 2 }, { 18, 1, 1 } } },
        { "[16,25,0];[16,25,0];", { { 16, 25, 0 }, { 16, 25, 0 } } },
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseSkipList(c.text), c.entries) << c.text;
    const std::vector<SkipEntry> entries { { 16, 33, 2 }, { 17, 5, 0 } };
    EXPECT_EQ(FormatSkipList(entries), "[16,33,2];[17,5,0];");
    EXPECT_EQ(ParseSkipList(FormatSkipList(entries)), entries);
}

namespace
{
comm::FirmwareVersionInfo Version(juce::uint8 model, juce::uint32 major)
{
    comm::FirmwareVersionInfo version;
    version.model = model;
    version.major = major;
    return version;
}

comm::DeviceInfoRecord Info(bool markII)
{
    comm::DeviceInfoRecord info;
    info.values[4] = markII ? 1024 : 512;
    return info;
}
}

// The firmware and the memory size decide what the Kestrel may be sent.
TEST(KestrelDevice, FeatureGatesFollowFirmwareAndEdition)
{
    struct Case
    {
        juce::uint8 model;
        juce::uint32 major;
        bool markII;
        bool lumenIr, lumenBank, pivotCab, nam, secondCabBank;
        int namSlots;
    };
    const Case cases[] = {
        { 16, 16, false, false, false, false, false, true, 0 },
        { 16, 17, false, true, false, false, false, true, 0 },
        { 16, 17, true, true, true, false, false, true, 0 },
        { 16, 22, false, true, false, true, false, true, 0 },
        { 16, 33, false, true, false, true, true, false, 128 },
        { 16, 33, true, true, true, true, true, true, 256 },
        { 16, 0x40 + 33, false, true, false, true, true, false, 128 }, // a beta of 33
        { 17, 33, true, false, false, false, false, true, 0 }, // another model's reply gates nothing
    };
    for (const auto& c : cases)
    {
        KestrelDevice device;
        device.SetDeviceInfo(16, Version(c.model, c.major), Info(c.markII));
        device.SetDeviceInfo(16, Version(c.model, c.major), Info(c.markII));
        SCOPED_TRACE(testing::Message() << "model " << int(c.model) << " major " << c.major << " mk II " << c.markII);
        EXPECT_EQ(device.IsMarkII(), c.model == 16 && c.markII);
        EXPECT_EQ(device.IsLumenIrSupported(), c.lumenIr);
        EXPECT_EQ(device.IsLumenBankSupported(), c.lumenBank);
        EXPECT_EQ(device.IsPivotCabSupported(), c.pivotCab);
        EXPECT_EQ(device.IsNamSupported(), c.nam);
        EXPECT_EQ(device.HasSecondCabBank(), c.secondCabBank);
        EXPECT_EQ(device.GetNamBankSize(), c.namSlots);
        EXPECT_EQ(device.GetCabBankNames().size(), c.secondCabBank ? 2 : 1) << "set twice, listed once";
        EXPECT_EQ(device.GetCabBankShortNames().size(), c.secondCabBank ? 2 : 1);
    }
}

TEST(KestrelDevice, FactsModelsAndLists)
{
    KestrelDevice device;
    EXPECT_TRUE(device.NeedsInputPort() && device.NeedsOutputPort() && device.SupportsVersionQuery()
                && device.SupportsDeviceInfoQuery() && device.HasFirmwareOffers());
    EXPECT_FALSE(device.HasEngineOverride());
    EXPECT_EQ(device.GetRebootWaitMs(), 0);
    EXPECT_TRUE(device.IsModelSupported(16));
    EXPECT_FALSE(device.IsModelSupported(254));
    EXPECT_FALSE(device.IsModelSupported(17));
    ASSERT_EQ(device.GetModels().size(), 1);
    EXPECT_EQ(device.GetModels()[0].name, "Kestrel");
    EXPECT_EQ(device.GetPresetBankNames(false).size(), 4);
    EXPECT_EQ(device.GetPresetBankNames(false)[0], "Bank A (Presets 000 - 127)");
    EXPECT_EQ(device.GetPresetBankNames(true)[7], "Bank H (Presets 896 - 1023)");
    EXPECT_EQ(device.GetCountedCodes().size(), 10);
}

// The transfer-mode switch carries 1.0 or 0.0 as its value; the display-offset query is command 27 (1, 72).
TEST(KestrelDevice, DeviceMessages)
{
    KestrelDevice device;
    juce::MidiMessage on, off, query;
    device.BuildTransferModeMessage(true, on);
    device.BuildTransferModeMessage(false, off);
    device.BuildInfoQuery({}, query);
    comm::CommandRecord record;
    ASSERT_TRUE(comm::DecodeCommandMessage(on, record));
    EXPECT_EQ(record.commandId, 9u);
    EXPECT_EQ(record.arg1, 1u);
    EXPECT_EQ(record.arg2, 114u);
    EXPECT_EQ(record.arg3, 0x3F800000u);
    ASSERT_TRUE(comm::DecodeCommandMessage(off, record));
    EXPECT_EQ(record.arg3, 0u);
    ASSERT_TRUE(comm::DecodeCommandMessage(query, record));
    EXPECT_EQ(record.commandId, 27u);
    EXPECT_EQ(record.arg1, 1u);
    EXPECT_EQ(record.arg2, 72u);
    EXPECT_TRUE(IsRealSysEx(query));

    // The base class has neither message: the window sends nothing for F0 F7.
    struct PlainDevice : pkDevice
    {
    } plain;
    juce::MidiMessage none;
    plain.BuildInfoQuery({}, none);
    EXPECT_FALSE(IsRealSysEx(none));
}

// The display offset comes from a command-27 reply to (1, 72) with status 0; any other reply changes nothing.
TEST(KestrelDevice, DisplayOffsetReply)
{
    const auto replyTo = [](juce::uint32 arg2, juce::uint32 value, juce::uint32 status) {
        KestrelDevice device;
        juce::MidiMessage request, reply;
        device.BuildInfoQuery({}, request);
        comm::CommandRecord record;
        record.commandId = 27;
        record.arg1 = 1;
        record.arg2 = arg2;
        record.arg3 = value;
        record.status = status;
        comm::SysExCodec codec;
        comm::EncodeCommandMessage(codec, reply, record);
        comm::SysExTransaction transaction(3000);
        transaction.request = request;
        transaction.AddReply(reply, 0);
        device.ProcessReply(&transaction);
        device.ProcessReply(nullptr);
        return device.GetDeviceValue();
    };
    EXPECT_EQ(replyTo(72, 1, 0), 1);
    EXPECT_EQ(replyTo(71, 1, 0), 0);
    EXPECT_EQ(replyTo(72, 1, 5), 0);
}

// The texts after a send, by kind: heading, body with the file name, and the action the player must take.
TEST(pkDevice, CompletionAndCancelTexts)
{
    KestrelDevice device;
    device.SetDeviceInfo(16, Version(16, 33), Info(false));
    device.SetSendName("Clean.syx");
    juce::String text;

    device.SetSendKind(pkDevice::FT_PRESET);
    ASSERT_TRUE(device.GetTransferCompleteText(text));
    EXPECT_EQ(text, "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}\nClean.syx\n\n"
                    "[[action]]Save the preset on your Kestrel if you want to keep it.");
    device.SetSendKind(pkDevice::FT_PRESET_BANK);
    ASSERT_TRUE(device.GetTransferCompleteText(text));
    EXPECT_FALSE(text.contains("[[action]]"));
    ASSERT_TRUE(device.GetTransferCancelledText(text));
    EXPECT_EQ(text, "[[heading]]TRANSFER CANCELLED\n\n[[action]]Some presets on your Kestrel have already been "
                    "overwritten.");

    text = "untouched";
    device.SetSendKind(pkDevice::FT_FIRMWARE);
    EXPECT_FALSE(device.GetTransferCompleteText(text));
    EXPECT_EQ(text, "untouched");
    device.GetFirmwareCompleteText(text);
    EXPECT_TRUE(text.endsWith("follow the on-screen instructions."));
    device.SetSendKind(pkDevice::FT_RESERVED_15);
    device.GetFirmwareCompleteText(text);
    EXPECT_TRUE(text.contains(juce::String::fromUTF8("Programming\xe2\x80\xa6"))) << "the Kestrel's own choice";

    device.SetSendName({});
    device.SetSendKind(pkDevice::FT_CAB);
    ASSERT_TRUE(device.GetTransferCompleteText(text));
    EXPECT_EQ(text, "[[heading]]TRANSFER COMPLETE\n\n{{The file was sent successfully}}");
    device.SetSendKind(20);
    EXPECT_FALSE(device.GetTransferCancelledText(text));
}
