/*
 * Follows one upload at a time as a small state machine held in m_record, and answers with status
 * frames. Receive takes the messages whose frame is intact and RefuseDamaged the others; both
 * change the record under the lock, and Get copies it under the same lock. Foot-controller
 * messages are only counted and leave an open upload as it is.
 */
#include "emulator/FirmwareUploads.h"
#include "emulator/KestrelEmulator.h"

namespace emulator
{
namespace
{
constexpr uint8_t kFirmwareFirst = 0x7D;
constexpr uint8_t kUpdateFirst = 0x6D;
constexpr uint8_t kPivotCabFirst = 0x5D;
constexpr uint8_t kFootController = 0x04;

uint8_t FirstOfFamily(uint8_t function)
{
    // Each family spans three consecutive codes, so 0x7E gives 0x7D and 0x6F gives 0x6D; 0 means
    // no family.
    for (uint8_t first : { kFirmwareFirst, kUpdateFirst, kPivotCabFirst })
        if (function >= first && function <= first + 2)
            return first;
    return 0;
}

bool IsFootControllerLeadIn(const Bytes& message)
{
    const uint8_t leadIn[] = { 0x04, 0x04, 0x00, 0x00 };
    // The size is compared first, so that std::equal never reads past the end of a shorter
    // message.
    return message.size() == kFrameOverhead + sizeof(leadIn)
           && std::equal(std::begin(leadIn), std::end(leadIn), message.begin() + 6);
}
}

bool FirmwareUploads::IsUploadMessage(uint8_t function)
{
    return function == kFootController || FirstOfFamily(function) != 0;
}

bool FirmwareUploads::IsClosingMessage(uint8_t function)
{
    const auto first = FirstOfFamily(function);
    return first != 0 && function == first + 2;
}

std::vector<Bytes> FirmwareUploads::Receive(const Bytes& message, uint8_t model)
{
    // The function code is byte 5, so the message must hold at least six bytes.
    const uint8_t function = message[5];
    const juce::ScopedLock lock(m_lock);
    if (function == kFootController)
    {
        if (IsFootControllerLeadIn(message))
        {
            ++m_record.footControllerLeadIns;
            return {};
        }
        ++m_record.footControllerMessages;
        return { StatusFrame(model, function, 0) };
    }
    const auto first = FirstOfFamily(function);
    // A refusal also closes the upload, so later data messages are refused too until an opening
    // message arrives.
    const auto refuse = [&](uint8_t code) {
        ++m_record.refused;
        m_record.open = false;
        return std::vector<Bytes> { StatusFrame(model, function, code) };
    };
    // An opening message starts afresh even when another upload is still open. It counts as a
    // message but not as data: 0x7D, 0x7E, 0x7F leaves messages at 3 and dataMessages at 1.
    if (function == first)
    {
        m_record.firstFunction = first;
        m_record.messages = 0;
        m_record.dataMessages = 0;
        m_record.open = true;
    }
    else if (!m_record.open || first != m_record.firstFunction)
        return refuse(kIllegalMessage);
    else if (function == first + 1)
        ++m_record.dataMessages;
    else if (m_record.dataMessages == 0)
        return refuse(kImageSizeIncorrect);
    ++m_record.messages;
    if (function == first + 2)
    {
        ++m_record.finished;
        m_record.open = false;
    }
    return { StatusFrame(model, function, 0) };
}

Bytes FirmwareUploads::RefuseDamaged(const Bytes& message, uint8_t model)
{
    const uint8_t function = message[5];
    const juce::ScopedLock lock(m_lock);
    ++m_record.refused;
    // Foot-controller messages are not part of the tracked upload, so a damaged one does not end
    // it.
    if (function != kFootController)
        m_record.open = false;
    return StatusFrame(model, function, kBadChecksum);
}

FirmwareUploads::Record FirmwareUploads::Get() const
{
    const juce::ScopedLock lock(m_lock);
    return m_record;
}
}
