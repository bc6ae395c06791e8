#pragma once
#include <juce_core/juce_core.h>
#include <string>
#include <utility>
#include <vector>

// A zip archive of stored members whose names are raw bytes, as any writer may put them: juce::ZipFile::Builder
// takes names as text, so it cannot write the names a damaged or foreign archive holds. Every CRC is left 0,
// as the zip reader does not check it.
inline juce::MemoryBlock RawZip(const std::vector<std::pair<std::string, std::string>>& members)
{
    juce::MemoryOutputStream out;
    const auto le16 = [&out](size_t value) { out.writeShort(static_cast<short>(value & 0xFFFF)); };
    const auto le32 = [&out](size_t value) { out.writeInt(static_cast<int>(value & 0xFFFFFFFFu)); };
    std::vector<size_t> offsets;
    for (const auto& [name, content] : members)
    {
        offsets.push_back(static_cast<size_t>(out.getPosition()));
        le32(0x04034b50);
        le16(20), le16(0), le16(0), le16(0), le16(0x5821);
        le32(0);
        le32(content.size()), le32(content.size()), le16(name.size()), le16(0);
        out.write(name.data(), name.size());
        out.write(content.data(), content.size());
    }
    const auto directory = static_cast<size_t>(out.getPosition());
    for (size_t i = 0; i < members.size(); ++i)
    {
        const auto& [name, content] = members[i];
        le32(0x02014b50);
        le16(20), le16(20), le16(0), le16(0), le16(0), le16(0x5821), le32(0);
        le32(content.size()), le32(content.size()), le16(name.size()), le16(0), le16(0), le16(0), le16(0), le32(0);
        le32(offsets[i]);
        out.write(name.data(), name.size());
    }
    const auto directorySize = static_cast<size_t>(out.getPosition()) - directory;
    le32(0x06054b50);
    le16(0), le16(0), le16(members.size()), le16(members.size()), le32(directorySize), le32(directory), le16(0);
    return out.getMemoryBlock();
}
