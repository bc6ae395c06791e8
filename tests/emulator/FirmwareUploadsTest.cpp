#include "EmulatorTestSupport.h"

using emulator::Bytes;
using emulator::KestrelEmulator;

// Firmware, update and PivotCab messages are each acknowledged as they come and counted; the foot-controller
// lead-in gets no answer while its firmware messages do; a refusing device refuses them all.
TEST(FirmwareUploads, AcknowledgedPerMessage)
{
    KestrelEmulator device;
    const auto status = [](uint8_t function, uint8_t result) { return emulator::StatusFrame(16, function, result); };
    for (const uint8_t first : { uint8_t { 0x7D }, uint8_t { 0x6D }, uint8_t { 0x5D } })
    {
        SCOPED_TRACE(static_cast<int>(first));
        for (const uint8_t function : { first, uint8_t(first + 1), uint8_t(first + 1), uint8_t(first + 2) })
        {
            const auto replies = device.Respond(emutest::Frame(function, { 1, 2, 3 }));
            ASSERT_EQ(replies.size(), 1u);
            EXPECT_EQ(replies[0], status(function, 0));
        }
        const auto record = device.GetFirmwareUploads();
        EXPECT_EQ(record.firstFunction, first);
        EXPECT_EQ(record.messages, 4);
    }
    EXPECT_EQ(device.GetFirmwareUploads().finished, 3);

    EXPECT_TRUE(device.Respond(emutest::Frame(0x04, { 0x04, 0x04, 0x00, 0x00 })).empty());
    EXPECT_EQ(device.Respond(emutest::Frame(0x04, { 0x01, 0x02 })), std::vector<Bytes> { status(0x04, 0) });
    EXPECT_EQ(device.GetFirmwareUploads().footControllerLeadIns, 1);
    EXPECT_EQ(device.GetFirmwareUploads().footControllerMessages, 1);

    device.Faults().refuseAcknowledgements = true;
    EXPECT_EQ(device.Respond(emutest::Frame(0x7E, { 1 })), std::vector<Bytes> { status(0x7E, 3) });
}

// An upload out of turn is refused and not programmed: data or a closing message before the opening one, a
// closing message without data, a message of another upload class in the middle.
TEST(FirmwareUploads, RefusesAnUploadOutOfTurn)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> functions;
        uint8_t refusal; // the status of the last message
    };
    const Case cases[] = {
        { "data first", { 0x7E }, emulator::FirmwareUploads::kIllegalMessage },
        { "closing first", { 0x7F }, emulator::FirmwareUploads::kIllegalMessage },
        { "no data", { 0x7D, 0x7F }, emulator::FirmwareUploads::kImageSizeIncorrect },
        { "other class", { 0x7D, 0x6E }, emulator::FirmwareUploads::kIllegalMessage },
        { "after closing", { 0x7D, 0x7E, 0x7F, 0x7E }, emulator::FirmwareUploads::kIllegalMessage },
    };
    for (const auto& c : cases)
    {
        KestrelEmulator device;
        std::vector<Bytes> replies;
        for (const auto function : c.functions)
            replies = device.Respond(emutest::Frame(function, { 1 }));
        ASSERT_EQ(replies.size(), 1u) << c.name;
        EXPECT_EQ(replies[0], emulator::StatusFrame(16, c.functions.back(), c.refusal)) << c.name;
        EXPECT_EQ(device.GetFirmwareUploads().refused, 1) << c.name;
        EXPECT_EQ(device.GetFirmwareUploads().finished, c.name == std::string("after closing") ? 1 : 0) << c.name;
    }
}

// A firmware image damaged on the way (a message whose checksum fails) is refused with "Bad checksum" and never
// programmed: the upload ends there, so its closing message is out of turn, and a whole image sent again is
// taken.
TEST(FirmwareUploads, RefusesADamagedImage)
{
    KestrelEmulator device;
    const auto status = [](uint8_t function, uint8_t result) { return emulator::StatusFrame(16, function, result); };
    EXPECT_EQ(device.Respond(emutest::Frame(0x7D, { 1, 2 })), std::vector<Bytes> { status(0x7D, 0) });
    auto damaged = emutest::Frame(0x7E, { 5, 6, 7 });
    damaged[7] ^= 0x01;
    EXPECT_EQ(device.Respond(damaged), std::vector<Bytes> { status(0x7E, emulator::FirmwareUploads::kBadChecksum) });
    EXPECT_EQ(device.Respond(emutest::Frame(0x7E, { 8 })),
              std::vector<Bytes> { status(0x7E, emulator::FirmwareUploads::kIllegalMessage) });
    EXPECT_EQ(device.Respond(emutest::Frame(0x7F, { 0 })),
              std::vector<Bytes> { status(0x7F, emulator::FirmwareUploads::kIllegalMessage) });
    EXPECT_EQ(device.GetFirmwareUploads().finished, 0) << "nothing was programmed";

    for (const uint8_t function : { uint8_t { 0x7D }, uint8_t { 0x7E }, uint8_t { 0x7F } })
        EXPECT_EQ(device.Respond(emutest::Frame(function, { 5, 6, 7 })), std::vector<Bytes> { status(function, 0) });
    EXPECT_EQ(device.GetFirmwareUploads().finished, 1);
}
