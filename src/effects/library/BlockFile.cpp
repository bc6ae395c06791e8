/*
 * Writes and reads the binary image of a library block. An image is a 16-bit version, a head, two
 * texts, the dumps, the modifiers and, in version 5, a list of extra values, closed by one
 * checksum byte over all before it. Writing picks the version from the device model, while reading
 * accepts versions 1 to 5 and branches on the number. Reading tests the checksum, then the
 * version, then walks the body with a cursor, holding list counts against the bytes left before it
 * allocates.
 */
#include "effects/library/BlockFile.h"
#include "comm/wire/SysExFrame.h"
#include "app/PlainFile.h"
#include <cstring>

namespace effects
{
namespace
{
constexpr size_t kVersion1ModifierSize = 68;
constexpr size_t kUuidSize = 16;
constexpr juce::int64 kMaxBlockFileSize = 64 * 1024 * 1024;

bool IsVersion1Model(juce::uint16 model)
{
    switch (model)
    {
        case 3:
        case 5:
        case 6:
        case 7:
        case 8:
        case 10: return true;
        default: return false;
    }
}

// Collects the image in order, low byte first: U16(0x1234) appends 34 12. The shifts spell out the
// byte order, so the file does not depend on the machine's own.
class ImageWriter
{
public:
    void U8(juce::uint8 v) { out.append(&v, 1); }
    void U16(juce::uint16 v)
    {
        const juce::uint8 b[] = { (juce::uint8) v, (juce::uint8)(v >> 8) };
        out.append(b, sizeof(b));
    }
    void U32(juce::uint32 v)
    {
        const juce::uint8 b[] = { (juce::uint8) v, (juce::uint8)(v >> 8), (juce::uint8)(v >> 16),
                                  (juce::uint8)(v >> 24) };
        out.append(b, sizeof(b));
    }
    void Bytes(const void* p, size_t n)
    {
        if (n > 0)
            out.append(p, n);
    }
    void Data(const juce::MemoryBlock& block)
    {
        U32((juce::uint32) block.getSize());
        Bytes(block.getData(), block.getSize());
    }
    // The length counts UTF-8 bytes, not characters, and the closing zero is not stored.
    void Text(const juce::String& text)
    {
        const auto utf8 = text.toRawUTF8();
        const auto n = std::strlen(utf8);
        U32((juce::uint32) n);
        Bytes(utf8, n);
    }
    // Call once, after the last field: the checksum covers the bytes so far, and a second call
    // would append another.
    juce::MemoryBlock Finish()
    {
        U8(comm::SysExChecksum(static_cast<const juce::uint8*>(out.getData()), out.getSize()));
        return out;
    }

private:
    juce::MemoryBlock out;
};

// Walks the body from offset 2; a fixed field is read only when it ends before the checksum byte.
class BodyReader
{
public:
    // Needs a size of at least 3, which ParseBlockFile ensures; with less, limit would lie before
    // the cursor and Remaining would wrap round to a huge number.
    BodyReader(const juce::uint8* data, size_t size) : bytes(data), limit(size - 1) {}

    size_t Position() const { return cursor; }
    bool AtChecksum() const { return cursor == limit; }
    size_t Remaining() const { return limit - cursor; }
    bool Fits(size_t n) const { return n <= Remaining(); }

    template <typename T>
    void Read(T& field, size_t width)
    {
        // A field that does not fit keeps its previous value and the cursor stays put; the caller
        // is not told.
        if (!Fits(width))
            return;
        juce::uint32 v = 0;
        for (size_t i = 0; i < width; ++i)
            v |= (juce::uint32) bytes[cursor + i] << (8 * i);
        field = (T) v;
        cursor += width;
    }
    juce::uint32 Count()
    {
        juce::uint32 n = 0;
        Read(n, 4);
        return n;
    }
    void Skip(size_t n)
    {
        if (Fits(n))
            cursor += n;
    }
    void Raw(void* dest, size_t n)
    {
        if (!Fits(n))
            return;
        std::memcpy(dest, bytes + cursor, n);
        cursor += n;
    }
    void Text(juce::String& text)
    {
        const auto n = Count();
        if (!Fits(n))
            return;
        const auto* start = reinterpret_cast<const char*>(bytes + cursor);
        // Text ends at the first zero byte or at the stored length, whichever comes first, yet the
        // cursor moves on by the whole stored length so that the next field lines up.
        const auto* zero = static_cast<const char*>(std::memchr(start, 0, n));
        const auto length = zero != nullptr ? (size_t) (zero - start) : (size_t) n;
        // Bytes that are not valid UTF-8 give an empty string rather than a failed load.
        text = juce::CharPointer_UTF8::isValidString(start, (int) length) ? juce::String::fromUTF8(start, (int) length)
                                                                          : juce::String();
        cursor += n;
    }
    void Data(juce::MemoryBlock& block)
    {
        const auto n = Count();
        if (!Fits(n))
            return;
        block.replaceAll(bytes + cursor, n);
        cursor += n;
    }
    // True when count data blocks, each preceded by prefix bytes and its 32-bit length, fit before the checksum.
    bool DataBlocksFit(juce::uint32 count, size_t prefix) const
    {
        size_t at = cursor;
        for (juce::uint32 i = 0; i < count; ++i)
        {
            // The position stays at or below limit, so these subtractions cannot wrap, whereas
            // adding a large length to it first could pass the end.
            if (limit - at < prefix + 4)
                return false;
            at += prefix;
            const juce::uint32 n = (juce::uint32) bytes[at] | (juce::uint32) bytes[at + 1] << 8
                                   | (juce::uint32) bytes[at + 2] << 16 | (juce::uint32) bytes[at + 3] << 24;
            at += 4;
            if (limit - at < n)
                return false;
            at += n;
        }
        return true;
    }

private:
    const juce::uint8* bytes;
    size_t limit;
    size_t cursor = 2;
};

void ReadHead(BodyReader& in, BlockRecord& record, int version)
{
    in.Read(record.deviceVersion.deviceModel, 2);
    in.Read(record.deviceVersion.firmwareMajor, 1);
    in.Read(record.deviceVersion.firmwareMinor, 1);
    if (in.Fits(kUuidSize))
    {
        juce::uint8 raw[kUuidSize];
        in.Raw(raw, kUuidSize);
        record.uuid = juce::Uuid(raw);
    }
    in.Read(record.blockType, 4);
    // Versions 1 and 2 carry four bytes here that are skipped; later ones carry eight, the channel
    // flag and the channel.
    if (version <= 2)
    {
        in.Skip(4);
        return;
    }
    juce::uint32 flag = 0;
    in.Read(flag, 4);
    record.channelFlag = flag != 0;
    in.Read(record.channel, 4);
}

juce::int32 ReadDumpList(BodyReader& in, BlockRecord& record)
{
    const auto count = in.Count();
    // Checked before the list is allocated: a count of 4 billion would need at least 16 GB of
    // length words, so a false count fails here and not in assign.
    if (!in.DataBlocksFit(count, 0))
        return kBlockLoadInvalidFormat;
    record.blockDumps.assign(count, {});
    for (auto& dump : record.blockDumps)
        in.Data(dump);
    return kBlockLoadOk;
}

juce::int32 ReadModifierList(BodyReader& in, BlockRecord& record, bool withTag)
{
    const auto count = in.Count();
    if (!in.DataBlocksFit(count, withTag ? 4 : 2))
        return kBlockLoadInvalidFormat;
    record.modifiers.assign(count, {});
    for (auto& m : record.modifiers)
    {
        if (withTag)
            in.Read(m.tag, 2);
        in.Read(m.parameterId, 2);
        in.Data(m.dump);
    }
    return kBlockLoadOk;
}

juce::int32 ReadVersion1Modifiers(BodyReader& in, BlockRecord& record)
{
    const auto count = in.Count();
    // Widened to 64 bits, since a count of 0x40000000 times 68 would wrap to 0 in 32 bits and
    // pass.
    if ((juce::uint64) count * kVersion1ModifierSize > in.Remaining())
        return kBlockLoadInvalidFormat;
    record.modifiers.assign(count, {});
    for (auto& m : record.modifiers)
    {
        m.parameterId = BlockModifier::kUnknownParameter;
        m.dump.setSize(kVersion1ModifierSize);
        in.Raw(m.dump.getData(), kVersion1ModifierSize);
    }
    return kBlockLoadOk;
}

juce::int32 ReadBody(BodyReader& in, BlockRecord& record, int version)
{
    ReadHead(in, record, version);
    in.Text(record.name);
    in.Text(record.extraText);

    if (version == 1)
    {
        record.blockDumps.assign(1, {});
        in.Data(record.blockDumps.front());
        return ReadVersion1Modifiers(in, record);
    }

    // Versions 2 and 3 hold one dump without a count and modifiers without tags; 4 and 5 hold a
    // counted dump list and tagged modifiers.
    juce::int32 code = kBlockLoadOk;
    if (version <= 3)
    {
        record.blockDumps.assign(1, {});
        in.Data(record.blockDumps.front());
        code = ReadModifierList(in, record, false);
    }
    else
    {
        code = ReadDumpList(in, record);
        if (code == kBlockLoadOk)
            code = ReadModifierList(in, record, true);
    }

    if (code == kBlockLoadOk && version == 5)
    {
        const auto count = in.Count();
        if ((juce::uint64) count * 4 > in.Remaining())
            return kBlockLoadInvalidFormat;
        record.extraValues.assign(count, 0);
        for (auto& v : record.extraValues)
            in.Read(v, 4);
    }
    // Bytes left between the last field and the checksum mean the layout did not match the
    // version.
    if (code == kBlockLoadOk && !in.AtChecksum())
        return kBlockLoadInvalidFormat;
    return code;
}
}

juce::MemoryBlock SerializeBlockFile(const BlockRecord& record)
{
    const bool version1 = IsVersion1Model(record.deviceVersion.deviceModel);
    ImageWriter out;
    out.U16(version1 ? 1 : kBlockFileLatestVersion);
    out.U16(record.deviceVersion.deviceModel);
    out.U8(record.deviceVersion.firmwareMajor);
    out.U8(record.deviceVersion.firmwareMinor);
    out.Bytes(record.uuid.getRawData(), kUuidSize);
    out.U32(record.blockType);
    if (version1)
        out.U32(0);
    else
    {
        out.U32(record.channelFlag ? 1 : 0);
        out.U32(record.channel);
    }
    out.Text(record.name);
    out.Text(record.extraText);

    if (version1)
    {
        // Version 1 has room for one dump, so further ones are not written.
        out.Data(record.blockDumps.empty() ? juce::MemoryBlock() : record.blockDumps.front());
        out.U32((juce::uint32) record.modifiers.size());
        for (const auto& m : record.modifiers)
        {
            // Shorter dumps are padded with zeros and longer ones cut to 68 bytes, since version 1
            // stores no length per modifier.
            juce::uint8 padded[kVersion1ModifierSize] = {};
            if (!m.dump.isEmpty())
                std::memcpy(padded, m.dump.getData(), juce::jmin(m.dump.getSize(), kVersion1ModifierSize));
            out.Bytes(padded, kVersion1ModifierSize);
        }
        return out.Finish();
    }

    out.U32((juce::uint32) record.blockDumps.size());
    for (const auto& dump : record.blockDumps)
        out.Data(dump);
    out.U32((juce::uint32) record.modifiers.size());
    for (const auto& m : record.modifiers)
    {
        out.U16(m.tag);
        out.U16(m.parameterId);
        out.Data(m.dump);
    }
    out.U32((juce::uint32) record.extraValues.size());
    for (auto v : record.extraValues)
        out.U32(v);
    return out.Finish();
}

juce::int32 ParseBlockFile(const juce::uint8* data, size_t size, BlockRecord& record)
{
    if (data == nullptr || size == 0)
        return kBlockLoadInvalidFormat;
    // Comes before the version check, so a damaged file is reported as such even when its version
    // bytes are hit.
    if (comm::SysExChecksum(data, size - 1) != data[size - 1])
        return kBlockLoadBadChecksum;
    // One or two bytes cannot hold both a version and a checksum, and BodyReader relies on this
    // minimum.
    if (size < 3)
        return kBlockLoadIncompatibleVersion;
    const int version = data[0] | data[1] << 8;
    if (version == 0 || version > kBlockFileLatestVersion)
        return kBlockLoadIncompatibleVersion;

    BodyReader in(data, size);
    return ReadBody(in, record, version);
}

juce::int32 ReadBlockFile(const juce::String& path, BlockRecord& record)
{
    record.filePath = path;
    if (path.isEmpty() || !juce::File::isAbsolutePath(path))
        return kBlockLoadInvalidFormat;
    const juce::File file(path);
    // A missing file counts as invalid format; the cannot-open code is kept for files that exist.
    if (!file.existsAsFile())
        return kBlockLoadInvalidFormat;

    // Tested before the read, so an oversized file is not pulled into memory.
    if (file.getSize() > kMaxBlockFileSize)
        return kBlockLoadInvalidFormat;
    if (!app::IsPlainFile(file))
        return kBlockLoadCannotOpen;
    juce::FileInputStream stream(file);
    if (!stream.openedOk())
        return kBlockLoadCannotOpen;
    juce::MemoryBlock image;
    stream.readIntoMemoryBlock(image);
    return ParseBlockFile(static_cast<const juce::uint8*>(image.getData()), image.getSize(), record);
}
}
