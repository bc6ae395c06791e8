/*
 * Turns colour sets into a byte image and back. Writing builds each set block in its own stream,
 * because the block's length goes into the file ahead of its bytes, and closes first the block and
 * then the file with a checksum. Reading goes the other way: ParseImage checks the whole image and
 * cuts out the blocks, ParseSetBlock checks and reads each one, and names go in through
 * ColorSet::Add, so the rule of one group per name holds for loaded data too.
 */
#include "app/ColorAssignments.h"

namespace app
{
namespace
{
// XORs the bytes and clears the top bit, so the result is 0 to 127: 0x81 and 0x03 give 0x82, kept
// as 0x02. No bytes give 0.
juce::uint8 Checksum(const juce::uint8* bytes, size_t count)
{
    juce::uint8 sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum ^= bytes[i];
    return static_cast<juce::uint8>(sum & 0x7F);
}

void AppendU16(juce::MemoryOutputStream& out, juce::uint16 value)
{
    out.writeShort(static_cast<short>(value));
}

void AppendU32(juce::MemoryOutputStream& out, juce::uint32 value)
{
    out.writeInt(static_cast<int>(value));
}

// Covers everything in the stream so far, so it has to be the last write to a block or file.
void AppendChecksum(juce::MemoryOutputStream& out)
{
    out.writeByte(static_cast<char>(Checksum(static_cast<const juce::uint8*>(out.getData()), out.getDataSize())));
}

// Reads little-endian fields from a byte range and refuses to step past its end.
class BoundedReader
{
public:
    BoundedReader(const juce::uint8* data, size_t size) : m_data(data), m_size(size) {}

    bool ReadU16(juce::uint16& value)
    {
        if (Remaining() < 2)
            return false;
        value = juce::ByteOrder::littleEndianShort(m_data + m_pos);
        m_pos += 2;
        return true;
    }

    bool ReadU32(juce::uint32& value)
    {
        if (Remaining() < 4)
            return false;
        value = juce::ByteOrder::littleEndianInt(m_data + m_pos);
        m_pos += 4;
        return true;
    }

    bool Take(juce::uint32 count, const juce::uint8*& bytes)
    {
        // Compares with what is left instead of adding count to m_pos, so a huge count from the
        // file can't wrap round. As m_pos never passes m_size, Remaining() can't underflow.
        if (Remaining() < count)
            return false;
        // Points into the image without copying, so it is good only while the image's bytes live.
        bytes = m_data + m_pos;
        m_pos += count;
        return true;
    }

    size_t Remaining() const { return m_size - m_pos; }

private:
    const juce::uint8* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

juce::String NameFromBytes(const juce::uint8* bytes, size_t count)
{
    // A zero byte ends the name early; the bytes after it are dropped.
    const auto length = static_cast<size_t>(std::find(bytes, bytes + count, 0) - bytes);
    const auto* text = reinterpret_cast<const char*>(bytes);
    if (juce::CharPointer_UTF8::isValidString(text, static_cast<int>(length)))
        return juce::String::fromUTF8(text, static_cast<int>(length));
    // Bytes that aren't valid UTF-8 are taken as one character each, so a lone 0xE9 becomes U+00E9
    // and the name is kept.
    juce::String latin1;
    for (size_t i = 0; i < length; ++i)
        latin1 += juce::String::charToString(static_cast<juce::juce_wchar>(bytes[i]));
    return latin1;
}

bool ParseSetBlock(const juce::uint8* block, juce::uint32 length, ColorSet& set)
{
    if (length == 0)
        return false;
    // A lone byte is the checksum of nothing, so it must be 0; the set then has id 0 and no
    // groups.
    if (length == 1)
        return block[0] == 0;
    if (Checksum(block, length - 1) != block[length - 1])
        return false;

    BoundedReader reader(block, length - 1);
    juce::uint32 groupCount = 0;
    if (!reader.ReadU32(set.id) || !reader.ReadU32(groupCount))
        return false;

    // The counts need no check beforehand: each round reads at least four bytes, so a count too
    // large for the block fails once the bytes run out.
    for (juce::uint32 g = 0; g < groupCount; ++g)
    {
        juce::uint32 groupId = 0, nameCount = 0;
        if (!reader.ReadU32(groupId) || !reader.ReadU32(nameCount))
            return false;
        for (juce::uint32 n = 0; n < nameCount; ++n)
        {
            juce::uint32 nameLength = 0;
            const juce::uint8* nameBytes = nullptr;
            if (!reader.ReadU32(nameLength) || !reader.Take(nameLength, nameBytes))
                return false;
            // A name listed twice in the block ends up in the later group.
            set.Add(groupId, NameFromBytes(nameBytes, nameLength));
        }
    }
    return true;
}

bool ParseImage(const juce::uint8* bytes, size_t size, ColorAssignments& tree)
{
    if (size == 0)
        return true;
    if (Checksum(bytes, size - 1) != bytes[size - 1])
        return false;
    if (size == 1)
        return true;

    BoundedReader reader(bytes, size - 1);
    juce::uint32 setCount = 0;
    if (!reader.ReadU16(tree.format) || !reader.ReadU32(setCount))
        return false;

    // The count is signed in the file; below 1 means no sets.
    if (static_cast<juce::int32>(setCount) < 1)
        return true;

    for (juce::uint32 s = 0; s < setCount; ++s)
    {
        // The length includes the block's own checksum byte.
        juce::uint32 length = 0;
        const juce::uint8* block = nullptr;
        if (!reader.ReadU32(length) || !reader.Take(length, block))
            return false;
        ColorSet set;
        if (!ParseSetBlock(block, length, set))
            return false;
        tree.sets.push_back(std::move(set));
    }
    return true;
}
}

void ColorSet::Add(juce::uint32 groupId, const juce::String& name)
{
    if (name.isEmpty())
        return;
    // Removing the name everywhere first is what keeps it in one group. A group emptied this way
    // stays in the list and is still written out.
    for (auto& group : groups)
        group.names.removeString(name);
    if (groupId == 0)
        return;

    auto group = std::find_if(groups.begin(), groups.end(), [groupId](const auto& g) { return g.id == groupId; });
    if (group == groups.end())
        group = groups.insert(groups.end(), ColorGroup { groupId, {} });
    group->names.add(name);
}

juce::uint32 ColorSet::GroupOf(const juce::String& name) const
{
    for (const auto& group : groups)
        if (group.names.contains(name))
            return group.id;
    return 0;
}

juce::MemoryBlock SerializeColorAssignments(const ColorAssignments& tree)
{
    juce::MemoryOutputStream file;
    AppendU16(file, tree.format);
    AppendU32(file, static_cast<juce::uint32>(tree.sets.size()));
    for (const auto& set : tree.sets)
    {
        // A set with one group holding "ab" takes 8 + 8 + 4 + 2 + 1 = 23 bytes here; as the only
        // set it makes a file of 6 + 4 + 23 + 1 = 34.
        juce::MemoryOutputStream block;
        AppendU32(block, set.id);
        AppendU32(block, static_cast<juce::uint32>(set.groups.size()));
        for (const auto& group : set.groups)
        {
            AppendU32(block, group.id);
            AppendU32(block, static_cast<juce::uint32>(group.names.size()));
            for (const auto& name : group.names)
            {
                const auto utf8 = name.toRawUTF8();
                const auto length = std::strlen(utf8);
                AppendU32(block, static_cast<juce::uint32>(length));
                block.write(utf8, length);
            }
        }
        AppendChecksum(block);
        AppendU32(file, static_cast<juce::uint32>(block.getDataSize()));
        file.write(block.getData(), block.getDataSize());
    }
    AppendChecksum(file);
    return file.getMemoryBlock();
}

bool ParseColorAssignments(const void* data, size_t size, ColorAssignments& tree)
{
    ColorAssignments parsed;
    // An image too short to hold a format, empty or a checksum alone, thus keeps the caller's
    // value.
    parsed.format = tree.format;
    if (data == nullptr && size > 0)
        return false;
    const bool ok = ParseImage(static_cast<const juce::uint8*>(data), size, parsed);
    // Parsing into a separate object means a failure halfway never leaves some of the new sets in
    // tree; its format then stays as it was.
    if (ok)
        tree = std::move(parsed);
    else
        tree.sets.clear();
    return ok;
}
}
