#pragma once
#include <atomic>
#include <cstdint>

namespace emulator
{
// Misbehaviour a test can switch on at any time, from any thread.
struct EmulatorFaults
{
    std::atomic<bool> dropReplies { false }; // answer nothing
    std::atomic<int> replyDelayMs { 0 }; // hold every reply this long
    std::atomic<bool> holdReplies { false }; // hold every reply until this is cleared
    std::atomic<bool> badChecksum { false }; // corrupt the checksum of every reply
    std::atomic<bool> wrongCommandId { false }; // command replies carry another command id
    std::atomic<uint32_t> forcedStatus { 0 }; // non-zero: every command reply carries this status
    std::atomic<int> refusedCommand { -1 }; // >= 0: this command id is refused and not carried out
    std::atomic<bool> refuseAcknowledgements { false }; // uploads are acknowledged with a non-zero result
    std::atomic<bool> shortDumps { false }; // dumps lose their last data message
    std::atomic<int> uploadMessagesBeforeRefusal { -1 }; // >= 0: after that many upload messages, refuse the rest
    std::atomic<int> dropOneAfter { -1 }; // >= 0: answer this many more messages, then drop one
    std::atomic<int> closingAckDelayMs { 0 }; // hold the acknowledgement of an upload's closing message this long
    std::atomic<bool> badCaptureChecksum { false }; // capture data ends with a checksum one bit off
    std::atomic<bool> captureBusyForever { false }; // the capture status never returns to idle

    // True for the one message whose reply dropOneAfter asks to drop.
    bool TakeDropTurn()
    {
        int left = dropOneAfter.load();
        while (left >= 0 && !dropOneAfter.compare_exchange_weak(left, left - 1))
        {
        }
        return left == 0;
    }

    // True once uploadMessagesBeforeRefusal has counted down to 0; each earlier upload message counts one.
    bool TakeUploadRefusal()
    {
        int left = uploadMessagesBeforeRefusal.load();
        while (left > 0 && !uploadMessagesBeforeRefusal.compare_exchange_weak(left, left - 1))
        {
        }
        return left == 0;
    }

    void Clear()
    {
        dropReplies = false;
        replyDelayMs = 0;
        badChecksum = false;
        wrongCommandId = false;
        forcedStatus = 0;
        refusedCommand = -1;
        refuseAcknowledgements = false;
        shortDumps = false;
        uploadMessagesBeforeRefusal = -1;
        dropOneAfter = -1;
        closingAckDelayMs = 0;
        badCaptureChecksum = false;
        captureBusyForever = false;
    }
};
}
