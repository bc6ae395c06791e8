#include "PresetFileFixture.h"
#include "effects/presets/PresetTranslator.h"
#include "effects/presets/PresetTranslatorNexo.h"
#include <cstring>

namespace editortest
{
bool WritePresetFile(const juce::File& file, const char* name)
{
    constexpr uint8_t kModel = 16;
    const auto info = effects::presets::NexoModel(kModel);
    if (!info.has_value())
        return false;
    // A stored preset's marker, then its name at byte 8.
    juce::MemoryBlock image(info->imageBytes, true);
    auto* bytes = static_cast<uint8_t*>(image.getData());
    bytes[2] = 0x55;
    bytes[3] = 0xAA;
    std::strncpy(reinterpret_cast<char*>(bytes + 8), name, 31);
    effects::presets::PresetTranslator writer;
    writer.SetResultImage(image, kModel);
    juce::MemoryBlock dump;
    return writer.WriteSysEx(dump) && file.replaceWithData(dump.getData(), dump.getSize());
}
}
