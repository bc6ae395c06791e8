// Feeds a preset translator with outside data: a .syx stream, a raw image (sealed so that its body is
// read), or a decoded body (coded and sealed), then translates it to the model the first byte picks.
#include "effects/presets/HuffmanCoding.h"
#include "effects/presets/ImageWords.h"
#include "effects/presets/PresetTranslatorNexo.h"
#include <cstddef>
#include <cstdint>

using namespace effects::presets;

namespace
{
// Source models, picked by the second input byte. SealedImage dereferences what NexoModel returns
// for them unchecked, so an entry must be a model it knows.
const int kModels[] = { 16, 17, 18, 20 };

// Partly other numbers than kModels, so a preset can be asked to move to a model that is not among
// the sources here.
const int kTargets[] = { 16, 17, 18, 21, 3, 6 };

void Exercise(PresetTranslatorNexo& translator, int target)
{
    juce::String name;
    translator.ReadPresetName(name);
    std::vector<GridEntry> refs;
    translator.CollectBlockRefs(refs);
    if (!translator.TranslateToModel(target))
        return;
    juce::MemoryBlock dump;
    translator.WriteSysEx(dump);
}

bool LoadImage(PresetTranslatorNexo& translator, const juce::MemoryBlock& image, int model)
{
    PresetTranslator writer;
    writer.SetResultImage(image, static_cast<uint8_t>(model));
    juce::MemoryBlock dump;
    return writer.WriteSysEx(dump) && translator.LoadSysEx(dump, static_cast<uint8_t>(model));
}

juce::MemoryBlock SealedImage(int model, const uint8_t* data, size_t size, bool dataIsBody)
{
    const auto info = *NexoModel(model);
    // Zero-filled, so input shorter than the image leaves zeros behind it.
    juce::MemoryBlock image(info.imageBytes, true);
    auto* bytes = static_cast<uint8_t*>(image.getData());
    if (dataIsBody)
    {
        // The decoded size goes into a 16-bit word below, so 70000 bytes are cut to 65535.
        size = std::min<size_t>(size, 0xFFFF);
        const auto coded = HuffmanEncode(data, size, bytes + 76, info.imageBytes - 76);
        WriteWord(image, 1, 0xAA55);
        WriteWord(image, 36, static_cast<uint16_t>(size));
        // Zero when the coder gave no length for the space after byte 76.
        WriteWord(image, 37, static_cast<uint16_t>(coded.value_or(0)));
    }
    else
    {
        std::memcpy(bytes, data, std::min(size, info.imageBytes));
    }
    // Comes last because the checksum is taken over the filled image and word 1; a change after
    // this would leave it stale.
    WriteWord(image, 2, PresetImageCrc(image, info.imageBytes, ReadWord(image, 1)));
    return image;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The remainder picks the mode and the quotient the target, so the two vary independently: 7
    // gives mode 1 and kTargets[2], which is 18.
    const int mode = data[0] % 3;
    const int target = kTargets[(data[0] / 3) % 6];
    const int model = kModels[data[1] % 4];
    data += 2;
    size -= 2;

    PresetTranslatorNexo translator({});
    if (mode == 0)
    {
        const juce::MemoryBlock input(data, size);
        // One translator takes all three loads, so a later one starts from whatever an earlier
        // translation left in it.
        for (uint8_t stream : { uint8_t(16), uint8_t(17), uint8_t(3) })
            if (translator.LoadSysEx(input, stream))
                Exercise(translator, target);
        return 0;
    }
    if (LoadImage(translator, SealedImage(model, data, size, mode == 2), model))
        Exercise(translator, target);
    return 0;
}
