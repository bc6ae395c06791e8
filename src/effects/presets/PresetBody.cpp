#include "effects/presets/PresetBody.h"

namespace effects::presets
{
namespace
{
class BodyReader
{
public:
    BodyReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}

    bool AtEnd() const { return m_pos + 2 > m_size; }

    bool Word(uint16_t& word)
    {
        if (m_pos + 2 > m_size)
            return false;
        word = static_cast<uint16_t>(m_data[m_pos] | (m_data[m_pos + 1] << 8));
        m_pos += 2;
        return true;
    }

    bool Bytes(uint8_t* out, size_t count)
    {
        if (count > m_size - m_pos)
            return false;
        std::copy(m_data + m_pos, m_data + m_pos + count, out);
        m_pos += count;
        return true;
    }

    size_t WordsLeft() const { return (m_size - m_pos) / 2; }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

class BodyWriter
{
public:
    BodyWriter(std::vector<uint8_t>& out, size_t capacity) : m_out(out), m_capacity(capacity) { m_out.clear(); }

    bool Word(uint16_t word)
    {
        return Byte(static_cast<uint8_t>(word & 0xFF)) && Byte(static_cast<uint8_t>(word >> 8));
    }

    bool Byte(uint8_t byte)
    {
        if (m_out.size() >= m_capacity)
            return false;
        m_out.push_back(byte);
        return true;
    }

private:
    std::vector<uint8_t>& m_out;
    size_t m_capacity;
};

bool ReadRecord(BodyReader& reader, uint16_t effectId, PresetBlockRecord& record)
{
    record.effectId = effectId;
    for (auto& word : record.header)
        if (!reader.Word(word))
            return false;
    if (!reader.Word(record.paramCount) || !reader.Word(record.channelCount))
        return false;
    const size_t words = static_cast<size_t>(record.paramCount) * record.channelCount;
    if (words > reader.WordsLeft())
        return false;
    record.params.resize(words);
    for (auto& word : record.params)
        reader.Word(word);
    return true;
}
}

size_t PresetBodyFixedBytes(size_t gridEntries)
{
    return 4 + kBodyBlockBytes + 4 * gridEntries;
}

bool ParsePresetBody(const uint8_t* data, size_t size, size_t gridEntries, PresetBody& body)
{
    BodyReader reader(data, size);
    uint16_t low = 0, high = 0;
    if (!reader.Word(low) || !reader.Word(high) || !reader.Bytes(body.block.data(), body.block.size()))
        return false;
    body.value = static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16);

    body.grid.assign(gridEntries, GridEntry {});
    for (auto& entry : body.grid)
        if (!reader.Word(entry.effectId) || !reader.Word(entry.cellWord))
            return false;

    body.records.clear();
    uint16_t effectId = 0;
    while (!reader.AtEnd() && reader.Word(effectId) && effectId != 0)
    {
        body.records.emplace_back();
        if (!ReadRecord(reader, effectId, body.records.back()))
            return false;
    }
    return true;
}

bool WritePresetBody(const PresetBody& body, std::vector<uint8_t>& out, size_t capacity)
{
    BodyWriter writer(out, capacity);
    bool ok =
        writer.Word(static_cast<uint16_t>(body.value & 0xFFFF)) && writer.Word(static_cast<uint16_t>(body.value >> 16));
    for (uint8_t byte : body.block)
        ok = ok && writer.Byte(byte);
    for (const auto& entry : body.grid)
        ok = ok && writer.Word(entry.effectId) && writer.Word(entry.cellWord);
    for (const auto& record : body.records)
    {
        ok = ok && writer.Word(record.effectId);
        for (uint16_t word : record.header)
            ok = ok && writer.Word(word);
        ok = ok && writer.Word(record.paramCount) && writer.Word(record.channelCount);
        for (uint16_t word : record.params)
            ok = ok && writer.Word(word);
    }
    return ok && writer.Word(0);
}
}
