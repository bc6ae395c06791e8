#pragma once
#include "effects/presets/GridEntry.h"
#include "effects/presets/PresetDumpMessages.h"
#include "effects/presets/PresetError.h"
#include <juce_core/juce_core.h>
#include <vector>

namespace effects::presets
{
// One preset of one device model as an image (its 16-bit words, little-endian), read from and written to
// preset dump messages, and converted between the formats of the older device models.
// Not locked: one operation must finish before the next starts on the same instance.
class PresetTranslator
{
public:
    PresetTranslator() = default;
    virtual ~PresetTranslator() = default;
    PresetTranslator(const PresetTranslator&) = delete;
    PresetTranslator& operator=(const PresetTranslator&) = delete;

    // Reads the dump of `model` in `input` into the source image. True when at least one data word was
    // read and no check failed; the words read before a failure stay in the source image.
    bool LoadSysEx(const juce::MemoryBlock& input, uint8_t model);

    // The preset's name from the source image, trimmed; "EMPTY" when there is none.
    void ReadPresetName(juce::String& name) const;

    // Converts the source image into the result image for `target`.
    virtual bool TranslateToModel(int target);

    // Replaces the source image with an empty preset of `model`.
    virtual bool CreateEmpty(int model);

    // Appends the grid cells of the source image; this class knows no grid and returns false.
    virtual bool CollectBlockRefs(std::vector<GridEntry>& refs);

    // Appends the result image as header, data messages and footer framed for the result model.
    // Writes nothing for an empty result; false when the header cannot be built.
    bool WriteSysEx(juce::MemoryBlock& out);

    // Expands a model-3 source into the 8192-byte form of model 6 (false) or 7 (true).
    bool ConvertToModel6or7(bool toModel7);

    // For a writer that places an image of its own before WriteSysEx.
    void SetResultImage(const juce::MemoryBlock& image, uint8_t model);
    void SetDumpLocation(uint16_t field0, uint16_t field1);

    const juce::MemoryBlock& GetSourceImage() const { return m_sourceImage; }
    uint8_t GetSourceModel() const { return m_sourceModel; }
    const juce::MemoryBlock& GetResultImage() const { return m_resultImage; }
    uint8_t GetResultModel() const { return m_resultModel; }
    uint16_t GetDumpLocation0() const { return m_location0; }
    uint16_t GetDumpLocation1() const { return m_location1; }
    uint32_t GetDataMessageCount() const { return m_dataMessageCount; }
    PresetError GetLastError() const { return m_lastError; }

protected:
    bool Fail(PresetError error);

    juce::MemoryBlock m_sourceImage;
    uint8_t m_sourceModel = 0;
    juce::MemoryBlock m_resultImage;
    uint8_t m_resultModel = 0;
    PresetError m_lastError;

private:
    bool ReadMessage(const ByteSpan& message, uint8_t model, bool& sawHeader, bool& sawFooter);

    uint32_t m_expectedWordCount = 0;
    uint16_t m_location0 = 0;
    uint16_t m_location1 = 0;
    uint32_t m_dataMessageCount = 0;
};
}
