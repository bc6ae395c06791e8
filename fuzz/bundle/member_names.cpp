// Bundles whose members have names of arbitrary bytes. The input is split at its first zero byte: the part
// before names the preset's member in the map (through the text door, as a map's text always is), the part after
// is the raw name the archive stores for that member. Whatever the reader makes of it, it reads the member the
// map names or says why not, and every text it gives is valid UTF-8.
#include "app/Utf8Text.h"
#include "bundle/BundleMap.h"
#include "bundle/BundleMemberNames.h"
#include "bundle/BundleReader.h"
#include "support/RawZip.h"
#include <cstdlib>
#include <cstring>

namespace
{
bool IsValidText(const juce::String& text)
{
    const auto* utf8 = text.toRawUTF8();
    return app::PassesTextDoorUnchanged(utf8, std::strlen(utf8));
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto* split = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t mapPart = split != nullptr ? static_cast<size_t>(split - data) : size;
    const auto* raw = split != nullptr ? split + 1 : data;
    const size_t rawSize = split != nullptr ? size - mapPart - 1 : size;

    bundle::BUNDLE_DATA written;
    written.version = 2;
    written.file = app::TextFromUtf8(data, mapPart);
    const std::string preset = "\xF0\x00\x6E\x2B\x10\x77\x00\xF7";
    const auto map = bundle::BundleMapText(written).toStdString();
    const auto archive = RawZip(
        { { bundle::kMapMemberName, map }, { std::string(reinterpret_cast<const char*>(raw), rawSize), preset } });

    bundle::BUNDLE_DATA read;
    const auto error = bundle::ReadBundleArchive(archive.getData(), archive.getSize(), read);
    if (!IsValidText(error))
        std::abort();
    if (error.isNotEmpty())
        return 0;
    if (!bundle::IsSafeMemberName(read.file) || read.data != juce::MemoryBlock(preset.data(), preset.size())
        || !IsValidText(read.file))
        std::abort();
    return 0;
}
