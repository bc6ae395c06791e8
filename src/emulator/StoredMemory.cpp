/*
 * Turns the lasting parts of a DeviceState into one flat run of bytes and back, and moves those
 * bytes to and from a file. The format has no field tags, so each Write function and its Read
 * partner must handle the same fields in the same order. MemoryWriter puts a count or length
 * before variable data, and MemoryReader checks it against what is left. Decoding fills a copy and
 * replaces the caller's state only when the whole input has passed.
 */
#include "emulator/StoredMemory.h"
#include "app/StringHelpers.h"
#include "app/Utf8Text.h"
#include <cstring>

namespace emulator
{
namespace
{
constexpr char kMemoryMagic[] = "CORVANE-EMULATED-KESTREL-MEMORY";
// Raise this whenever the layout changes: decoding accepts this one number, and older bytes would
// otherwise be read as the wrong fields.
constexpr uint32_t kMemoryVersion = 1;
// No list of the device's is longer; a count above it is damage, not data.
constexpr uint32_t kMemoryCountLimit = 1u << 20;

class MemoryWriter
{
public:
    // JUCE's writeInt puts the low byte first, which is the order MemoryReader::U32 puts together
    // again.
    void U32(uint32_t value) { m_out.writeInt(static_cast<int>(value)); }
    void I32(int value) { m_out.writeInt(value); }
    void F32(float value) { m_out.writeFloat(value); }
    void Raw(const Bytes& bytes)
    {
        U32(static_cast<uint32_t>(bytes.size()));
        m_out.write(bytes.data(), bytes.size());
    }
    void Text(const juce::String& text)
    {
        const auto utf8 = text.toStdString();
        U32(static_cast<uint32_t>(utf8.size()));
        m_out.write(utf8.data(), utf8.size());
    }
    // sizeof takes in the terminating zero, and the reader compares the same number of bytes.
    void Magic() { m_out.write(kMemoryMagic, sizeof(kMemoryMagic)); }
    juce::MemoryBlock Take() { return m_out.getMemoryBlock(); }

private:
    juce::MemoryOutputStream m_out;
};

// Reads the memory file's fields; every read checks the bytes that remain, and the first failure sticks.
class MemoryReader
{
public:
    MemoryReader(const void* data, size_t size) : m_data(static_cast<const uint8_t*>(data)), m_size(size) {}

    bool Ok() const { return m_ok; }
    bool AtEnd() const { return m_position == m_size; }

    // After a failure this gives 0, so callers may read on and test Ok() later. The bytes 01 02 00
    // 00 give 1 + 2 * 256 = 513.
    uint32_t U32()
    {
        uint8_t bytes[4] = {};
        if (!Take(bytes, sizeof(bytes)))
            return 0;
        return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8
               | static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
    }
    int I32() { return static_cast<int>(U32()); }
    float F32()
    {
        const auto bits = U32();
        // Copies the bit pattern; a cast from the integer would convert its numeric value instead.
        float value = 0.0f;
        std::memcpy(&value, &bits, sizeof(value));
        return value;
    }
    // A count of entries each at least minimumBytes long: more than the bytes left can hold is damage.
    uint32_t Count(size_t minimumBytes)
    {
        // The bytes left are measured after the count itself has been read. With 40 left and
        // entries of at least 8, a count of 5 passes and 6 fails. Callers can therefore size
        // buffers by the result without a damaged count causing a huge allocation.
        const auto count = U32();
        if (count > kMemoryCountLimit || static_cast<size_t>(count) * minimumBytes > m_size - m_position)
            m_ok = false;
        return m_ok ? count : 0;
    }
    Bytes Raw()
    {
        Bytes bytes(Count(1));
        if (!bytes.empty())
            Take(bytes.data(), bytes.size());
        return bytes;
    }
    juce::String Text()
    {
        const auto bytes = Raw();
        return app::TextFromUtf8(bytes.data(), bytes.size());
    }
    bool Magic()
    {
        char magic[sizeof(kMemoryMagic)] = {};
        return Take(magic, sizeof(magic)) && std::memcmp(magic, kMemoryMagic, sizeof(magic)) == 0;
    }

private:
    bool Take(void* out, size_t count)
    {
        // m_position never exceeds m_size, so the subtraction cannot wrap, whereas adding count to
        // the position could. On failure nothing is copied and the position stays put.
        if (!m_ok || count > m_size - m_position)
        {
            m_ok = false;
            return false;
        }
        std::memcpy(out, m_data + m_position, count);
        m_position += count;
        return true;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_position = 0;
    bool m_ok = true;
};

// The channel and bypass words carry no count, because the reader takes as many as its own
// BlockState holds. Changing the size of those arrays changes the format.
void WriteBlock(MemoryWriter& out, const BlockState& block)
{
    for (const auto channel : block.channel)
        out.U32(channel);
    for (const auto bypass : block.bypass)
        out.U32(bypass);
    for (const auto& values : block.values)
    {
        out.U32(static_cast<uint32_t>(values.size()));
        for (const auto& [id, value] : values)
        {
            out.I32(id);
            out.F32(value);
        }
    }
    out.U32(block.changeCounter);
}

BlockState ReadBlock(MemoryReader& in)
{
    BlockState block;
    for (auto& channel : block.channel)
        channel = in.U32();
    for (auto& bypass : block.bypass)
        bypass = in.U32();
    for (auto& values : block.values)
    {
        // An entry is a four-byte id and a four-byte value.
        const auto count = in.Count(8);
        for (uint32_t i = 0; i < count && in.Ok(); ++i)
        {
            // The id needs its own statement: in a single assignment C++17 evaluates the right
            // side first, and the value would be read before the id. The other keyed lists are
            // read the same way.
            const int id = in.I32();
            values[id] = in.F32();
        }
    }
    block.changeCounter = in.U32();
    return block;
}

void WriteBlocks(MemoryWriter& out, const std::map<int, BlockState>& blocks)
{
    out.U32(static_cast<uint32_t>(blocks.size()));
    for (const auto& [effectId, block] : blocks)
    {
        out.I32(effectId);
        WriteBlock(out, block);
    }
}

std::map<int, BlockState> ReadBlocks(MemoryReader& in)
{
    std::map<int, BlockState> blocks;
    // The least a block can take: its effect id, the channel and bypass words, one value count per
    // channel and the change counter, with no values at all.
    const auto count = in.Count(4 + 4 * (2 * kSceneCount + kMaxChannels + 1));
    for (uint32_t i = 0; i < count && in.Ok(); ++i)
    {
        const int effectId = in.I32();
        blocks[effectId] = ReadBlock(in);
    }
    return blocks;
}

void WriteDumps(MemoryWriter& out, const std::map<int, Bytes>& dumps)
{
    out.U32(static_cast<uint32_t>(dumps.size()));
    for (const auto& [key, bytes] : dumps)
    {
        out.I32(key);
        out.Raw(bytes);
    }
}

std::map<int, Bytes> ReadDumps(MemoryReader& in)
{
    std::map<int, Bytes> dumps;
    // Even an empty dump takes eight bytes, its key and its length.
    const auto count = in.Count(8);
    for (uint32_t i = 0; i < count && in.Ok(); ++i)
    {
        const int key = in.I32();
        dumps[key] = in.Raw();
    }
    return dumps;
}

void WritePreset(MemoryWriter& out, const PresetContent& preset)
{
    out.Text(preset.name);
    for (const auto& scene : preset.sceneNames)
        out.Text(scene);
    for (const auto& cell : preset.grid)
    {
        out.U32(cell.effectId);
        out.U32(cell.inputMask);
    }
    WriteBlocks(out, preset.blocks);
    out.U32(static_cast<uint32_t>(preset.modifiers.size()));
    for (const auto& [target, modifier] : preset.modifiers)
    {
        out.I32(target.first);
        out.I32(target.second);
        out.I32(modifier);
    }
    out.U32(static_cast<uint32_t>(preset.globalLinks.size()));
    for (const auto& [effectId, global] : preset.globalLinks)
    {
        out.I32(effectId);
        out.I32(global);
    }
    // The flag keeps an uploaded dump of zero bytes distinct from no uploaded dump.
    out.U32(preset.uploadedDump ? 1 : 0);
    if (preset.uploadedDump)
        out.Raw(*preset.uploadedDump);
}

PresetContent ReadPreset(MemoryReader& in)
{
    PresetContent preset;
    preset.name = in.Text();
    for (auto& scene : preset.sceneNames)
        scene = in.Text();
    for (auto& cell : preset.grid)
    {
        cell.effectId = static_cast<uint16_t>(in.U32());
        cell.inputMask = static_cast<uint16_t>(in.U32());
    }
    preset.blocks = ReadBlocks(in);
    // Two key halves and the modifier, four bytes each.
    const auto modifiers = in.Count(12);
    for (uint32_t i = 0; i < modifiers && in.Ok(); ++i)
    {
        const int effectId = in.I32();
        const int paramId = in.I32();
        preset.modifiers[{ effectId, paramId }] = in.I32();
    }
    const auto links = in.Count(8);
    for (uint32_t i = 0; i < links && in.Ok(); ++i)
    {
        const int effectId = in.I32();
        preset.globalLinks[effectId] = in.I32();
    }
    if (in.U32() != 0)
        preset.uploadedDump = in.Raw();
    return preset;
}

// Gives the preset in its stored form, so that two presets can be compared on exactly the fields
// the file would keep. A field added to WritePreset joins the comparison by itself.
Bytes PresetBytes(const PresetContent& preset)
{
    MemoryWriter out;
    WritePreset(out, preset);
    const auto block = out.Take();
    const auto* bytes = static_cast<const uint8_t*>(block.getData());
    return Bytes(bytes, bytes + block.getSize());
}
}

juce::MemoryBlock EncodeStoredMemory(const DeviceState& state)
{
    MemoryWriter out;
    out.Magic();
    out.U32(kMemoryVersion);
    // The number of slots lets decoding turn down a file from a device with a different preset
    // count.
    out.U32(static_cast<uint32_t>(state.presets.size()));
    // The numbers are gathered first because their count has to stand before the entries. If only
    // slots 3 and 7 differ from the factory, the file holds the count 2 and those two presets.
    std::vector<int> changed;
    for (size_t i = 0; i < state.presets.size(); ++i)
        if (PresetBytes(state.presets[i]) != PresetBytes(FactoryPreset(static_cast<int>(i))))
            changed.push_back(static_cast<int>(i));
    out.U32(static_cast<uint32_t>(changed.size()));
    for (const auto number : changed)
    {
        out.I32(number);
        WritePreset(out, state.presets[static_cast<size_t>(number)]);
    }
    out.I32(state.currentPreset);
    WriteBlocks(out, state.deviceBlocks);
    out.U32(static_cast<uint32_t>(state.cabNames.size()));
    for (const auto& [cab, name] : state.cabNames)
    {
        out.I32(cab);
        out.Text(name);
    }
    WriteDumps(out, state.cabDumps);
    WriteDumps(out, state.fullResIrDumps);
    WriteDumps(out, state.namDumps);
    WriteDumps(out, state.namRecords);
    out.U32(state.systemDump ? 1 : 0);
    if (state.systemDump)
        out.Raw(*state.systemDump);
    return out.Take();
}

juce::Result DecodeStoredMemory(const void* data, size_t size, DeviceState& state)
{
    MemoryReader in(data, size);
    if (!in.Magic())
        return juce::Result::fail("it is not a memory file of the emulated Kestrel");
    if (in.U32() != kMemoryVersion)
        return juce::Result::fail("it was written by another version of Corvane");
    if (in.U32() != static_cast<uint32_t>(state.presets.size()))
        return juce::Result::fail("it belongs to an emulated Kestrel with another number of presets");

    // Slots the file does not list keep what state already holds, so state must come in with its
    // factory presets for the result to match what was saved. Every early return below drops this
    // copy and leaves state alone.
    DeviceState read = state;
    const auto presets = in.Count(4);
    for (uint32_t i = 0; i < presets && in.Ok(); ++i)
    {
        const int number = in.I32();
        auto preset = ReadPreset(in);
        // Checked before the number is used as an index. A read that ran out of bytes gives number
        // 0, which may pass here, but the Ok() test further down then rejects the whole copy.
        if (number < 0 || static_cast<size_t>(number) >= read.presets.size())
            return juce::Result::fail("it names a preset slot the emulated Kestrel does not have");
        read.presets[static_cast<size_t>(number)] = std::move(preset);
    }
    const int current = in.I32();
    read.deviceBlocks = ReadBlocks(in);
    // The file's list is complete, so names already in state must not survive beside it.
    read.cabNames.clear();
    const auto names = in.Count(8);
    for (uint32_t i = 0; i < names && in.Ok(); ++i)
    {
        const int cab = in.I32();
        read.cabNames[cab] = in.Text();
    }
    read.cabDumps = ReadDumps(in);
    read.fullResIrDumps = ReadDumps(in);
    read.namDumps = ReadDumps(in);
    read.namRecords = ReadDumps(in);
    read.systemDump.reset();
    if (in.U32() != 0)
        read.systemDump = in.Raw();
    // Bytes left over fail as well as bytes lacking, since either means the fields were not read
    // where they were written.
    if (!in.Ok() || !in.AtEnd())
        return juce::Result::fail("it is damaged or incomplete");
    // Tested after the damage check, so that a cut-off file is reported as damaged and not as
    // naming a wrong slot.
    if (current < 0 || static_cast<size_t>(current) >= read.presets.size())
        return juce::Result::fail("it names a preset slot the emulated Kestrel does not have");
    read.currentPreset = current;
    read.currentScene = 0;
    // The working copy is not in the file; it starts again from the stored preset, in the first
    // scene and without edits.
    read.working = read.presets[static_cast<size_t>(current)];
    read.edited = false;
    state = std::move(read);
    return juce::Result::ok();
}

juce::File StoredMemoryFile(const juce::File& folder, int number)
{
    return folder.getChildFile("kestrel-virtual-" + juce::String(number) + ".memory");
}

juce::Result SaveStoredMemory(const DeviceState& state, const juce::File& file)
{
    juce::String error;
    // The outcome is told through error alone: if it stays empty, the write counts as done.
    app::WriteMemoryBlockToFile(error, file.getFullPathName(), EncodeStoredMemory(state));
    return error.isEmpty() ? juce::Result::ok() : juce::Result::fail(error);
}

juce::Result LoadStoredMemory(const juce::File& file, DeviceState& state)
{
    if (!file.exists())
        return juce::Result::ok();
    juce::MemoryBlock bytes;
    // A folder at this path passes exists() above and is turned away here.
    if (!file.existsAsFile() || !file.loadFileAsData(bytes))
        return juce::Result::fail("it could not be read");
    return DecodeStoredMemory(bytes.getData(), bytes.getSize(), state);
}
}
