/*
 * Builds a preset image from a name alone, lays its 16-bit words out as bytes and has the
 * translator turn them into the SysEx dump that goes to disk.
 */
#include "PresetFileFixture.h"
#include "effects/presets/PresetTranslator.h"
#include "effects/presets/PresetTranslatorNexo.h"
#include "emulator/PresetImage.h"

namespace editortest
{
bool WritePresetFile(const juce::File& file, const char* name)
{
    constexpr uint8_t kModel = 16;
    const auto info = effects::presets::NexoModel(kModel);
    if (!info.has_value())
        return false;
    // A whole stored preset, as the device keeps one: marker, checksum, name and coded body.
    emulator::PresetContent preset;
    preset.name = name;
    const auto words = emulator::BuildPresetImage(preset);
    // Zero-filled, so bytes past the last word stay 0.
    juce::MemoryBlock image(info->imageBytes, true);
    auto* bytes = static_cast<uint8_t*>(image.getData());
    // Words beyond the model's image size are dropped.
    for (size_t i = 0; i < words.size() && 2 * i + 1 < image.getSize(); ++i)
    {
        // Low byte first: 0x1234 is stored as 34 12.
        bytes[2 * i] = static_cast<uint8_t>(words[i] & 0xFF);
        bytes[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
    }
    effects::presets::PresetTranslator writer;
    writer.SetResultImage(image, kModel);
    juce::MemoryBlock dump;
    // A failed conversion leaves an existing file untouched.
    return writer.WriteSysEx(dump) && file.replaceWithData(dump.getData(), dump.getSize());
}
}
