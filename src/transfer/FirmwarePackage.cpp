/*
 * Takes a firmware file out of a downloaded zip package and judges whether it may be sent.
 * ReadPackageMember extracts one member under a size cap, CheckFirmwareImage walks the extracted
 * bytes message by message, and NeedsCabBankConsent looks only at the first message and the
 * device's records. The functions share no state; failures come back as text for the user.
 */
#include "transfer/FirmwarePackage.h"
#include "app/GuardedZip.h"
#include "comm/wire/SysExFunction.h"

namespace transfer
{
namespace
{
constexpr juce::uint8 kMakerHeader[] = { 0xF0, 0x00, 0x6E, 0x2B };
constexpr size_t kMessageOverhead = 8; // header, model, function, checksum, F7

// The function code of the whole message at bytes[0, size), or -1 when it is not one with a correct checksum.
int MessageFunction(const juce::uint8* bytes, size_t size, juce::uint8 model)
{
    // The length test comes first because the header comparison and the fixed indexes below read
    // up to eight bytes.
    if (size < kMessageOverhead || std::memcmp(bytes, kMakerHeader, sizeof(kMakerHeader)) != 0 || bytes[4] != model)
        return -1;
    juce::uint8 sum = 0;
    // The sum runs from F0 up to the byte before the checksum and is cut to seven bits. In an
    // 8-byte message it covers bytes 0 to 5 and is compared with byte 6.
    for (size_t i = 0; i + 2 < size; ++i)
        sum ^= bytes[i];
    if ((sum & 0x7F) != bytes[size - 2])
        return -1;
    return bytes[5];
}
}

juce::String CheckFirmwareImage(const juce::MemoryBlock& block, juce::uint8 model, juce::int64 maxBytes)
{
    const auto size = block.getSize();
    if (size == 0)
        return "The firmware file is empty.";
    if ((juce::int64) size > maxBytes)
        return "The firmware file is too large.";
    const auto* bytes = static_cast<const juce::uint8*>(block.getData());
    int first = -1, last = -1, messages = 0;
    for (size_t start = 0; start < size;)
    {
        size_t end = start + 1;
        // Bytes below 0x80 are message content, so the first byte at or above it must be the
        // closing F7. The byte at start itself is judged by MessageFunction, which wants F0 there.
        while (end < size && bytes[end] < 0x80)
            ++end;
        if (end == size || bytes[end] != 0xF7)
            return "The firmware file is cut short or damaged.";
        const int function = MessageFunction(bytes + start, end + 1 - start, model);
        if (function < 0)
            return "The firmware file is damaged or meant for another device.";
        // Codes are judged relative to the opening one: after 0x7D come data messages 0x7E and one
        // closing 0x7F, and nothing may follow the closing message. An unsuitable opening code is
        // caught after the loop.
        if (messages == 0)
            first = function;
        else if (last == first + 2 || (function != first + 1 && function != first + 2))
            return "The firmware file does not hold one firmware update.";
        last = function;
        ++messages;
        start = end + 1;
    }
    // A lone opening message fails here too, since last then equals first.
    if ((first != 0x7D && first != 0x6D) || last != first + 2)
        return "The firmware file does not hold one firmware update.";
    return {};
}

bool ReadPackageMember(const juce::MemoryBlock& zip, const juce::String& name, juce::int64 maxBytes,
                       juce::MemoryBlock& out, juce::String& error)
{
    out.reset();
    const auto archive = app::OpenZip(std::make_unique<juce::MemoryInputStream>(zip, false));
    if (archive == nullptr)
    {
        error = "The firmware package is damaged: a file name inside it is not readable text.";
        return false;
    }
    const int index = name.isEmpty() ? -1 : archive->getIndexOfFileName(name);
    if (index < 0)
    {
        error = "The firmware package has no file " + name.quoted() + ".";
        return false;
    }
    const auto tooLarge = "The file " + name.quoted() + " of the firmware package is too large.";
    if (archive->getEntry(index)->uncompressedSize > maxBytes)
    {
        error = tooLarge;
        return false;
    }
    std::unique_ptr<juce::InputStream> stream(archive->createStreamForEntry(index));
    if (stream == nullptr)
    {
        error = "The file " + name.quoted() + " of the firmware package cannot be read.";
        return false;
    }
    // The entry's stated size is the package's word: the read stops one byte past the cap whatever it says.
    juce::int64 copied = 0;
    {
        // The inner scope matters: the stream trims out to the bytes really written when it is
        // destroyed, which must happen before the block is used.
        juce::MemoryOutputStream sink(out, false);
        copied = sink.writeFromInputStream(*stream, maxBytes + 1);
    }
    if (copied > maxBytes)
    {
        out.reset();
        error = tooLarge;
        return false;
    }
    return true;
}

juce::String SuggestedFirmwareName(const juce::String& url)
{
    // The query is cut off first, so a slash inside it cannot be taken for a path separator.
    // Escapes are decoded last: "a/My%20File.syx?x=1" gives "My File.syx", and a slash that was
    // escaped is then removed as illegal.
    return juce::File::createLegalFileName(juce::URL::removeEscapeChars(
        url.upToFirstOccurrenceOf("?", false, false).fromLastOccurrenceOf("/", false, false)));
}

bool NeedsCabBankConsent(const juce::MemoryBlock& block, const comm::FirmwareVersionInfo& version,
                         const comm::DeviceInfoRecord& info, juce::uint32 offerMajor)
{
    const auto* bytes = static_cast<const juce::uint8*>(block.getData());
    // The size test guards the reads of the header and of byte 5, so an empty block simply counts
    // as no firmware message.
    const bool firmwareMessage = block.getSize() > 5 && std::memcmp(bytes, kMakerHeader, sizeof(kMakerHeader)) == 0
                                 && bytes[5] == comm::FN_FIRMWARE_HEADER;
    const bool markII =
        version.model == comm::MODEL_KESTREL && info.MemorySize() == comm::DeviceInfoRecord::kLargeMemorySize;
    // Bit 0x40 of the major version is ignored in the comparison: a major of 96 counts as 32 and
    // is below 33.
    return firmwareMessage && (version.major & ~0x40u) < 33 && offerMajor >= 33 && !markII;
}
}
