#pragma once
#include "emulator/DeviceFrame.h"
#include <juce_core/juce_core.h>

namespace emulator
{
// The device's side of the installer uploads: firmware (0x7D data, 0x7E, 0x7F closing), the firmware-class
// update (0x6D, 0x6E, 0x6F) and PivotCab data (0x5D, 0x5E, 0x5F), each message acknowledged as it comes, and
// the foot-controller firmware (0x04), whose lead-in 04 04 00 00 is answered with nothing. An upload must open
// before its data and close after at least one data message: a data or closing message out of turn is refused
// with "Illegal message" (16) and a closing one without data with "Image size incorrect" (18); a message that
// arrives damaged (its frame checksum fails) is refused with "Bad checksum" (1) and ends the upload, so that the
// image is never programmed with a hole in it; a refused upload is not programmed.
class FirmwareUploads
{
public:
    struct Record
    {
        uint8_t firstFunction = 0; // 0x7D, 0x6D or 0x5D of the last upload
        int messages = 0; // messages of the upload under way or last finished
        int finished = 0; // closing messages received
        int footControllerMessages = 0;
        int footControllerLeadIns = 0;
        int refused = 0; // messages refused out of turn
        bool open = false; // an upload is under way
        int dataMessages = 0; // data messages of the upload under way or last finished
    };

    static constexpr uint8_t kBadChecksum = 1;
    static constexpr uint8_t kIllegalMessage = 16;
    static constexpr uint8_t kImageSizeIncorrect = 18;

    static bool IsUploadMessage(uint8_t function);
    // The message that closes an upload (0x7F, 0x6F, 0x5F), which the device answers after programming.
    static bool IsClosingMessage(uint8_t function);

    // The replies to one upload message: its acknowledgement, or none for the foot-controller lead-in.
    std::vector<Bytes> Receive(const Bytes& message, uint8_t model);
    // The reply to an upload message whose frame does not check out.
    Bytes RefuseDamaged(const Bytes& message, uint8_t model);
    Record Get() const;

private:
    mutable juce::CriticalSection m_lock;
    Record m_record;
};
}
