/*
 * Resets the model record and converts between JUCE strings and its fixed-size, zero-terminated
 * ASCII fields.
 */
#include "nam/NamModel.h"
#include <cstring>
#include <limits>

namespace LUM_NAM
{
void ResetNamModel(NAM_MODEL& model)
{
    std::memset(&model, 0, sizeof(model));
    // Zero is a real level or knob setting, so NaN marks a value as not given.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto& m = model.metadata;
    for (float* value :
         { &m.loudness, &m.gain, &m.inputLevelDbu, &m.outputLevelDbu, &model.drive1, &model.drive2, &model.bass,
           &model.mid, &model.treble, &model.depth, &model.presence, &model.master, &model.bright, &model.sens })
        *value = nan;
}

void SetNamText(char (&field)[kNamTextSize], const juce::String& text)
{
    std::memset(field, 0, sizeof(field));
    auto p = text.getCharPointer();
    // Stops one short of the field size, so the last byte stays zero; longer text is cut.
    for (size_t i = 0; i + 1 < kNamTextSize && !p.isEmpty(); ++i)
    {
        const auto c = p.getAndAdvance();
        // Each character outside ASCII becomes one '?', however many UTF-8 bytes it takes.
        field[i] = (c >= 1 && c <= 127) ? static_cast<char>(c) : '?';
    }
}

juce::String NamTextToString(const char* field)
{
    juce::String text;
    for (size_t i = 0; i < kNamTextSize && field[i] != 0; ++i)
        text += juce::String::charToString(static_cast<juce::juce_wchar>(static_cast<uint8_t>(field[i])));
    return text;
}

juce::String NamDisplayName(const NAM_METADATA& metadata)
{
    return NamTextToString(metadata.name).trim();
}
}
