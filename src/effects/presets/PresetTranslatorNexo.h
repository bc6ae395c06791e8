#pragma once
#include "effects/presets/BlockTables.h"
#include "effects/presets/PresetBody.h"
#include "effects/presets/PresetGridRebuild.h"
#include "effects/presets/PresetTranslator.h"
#include <memory>

namespace effects::presets
{
// Image geometry of a device model of this generation.
struct NexoModelInfo
{
    size_t imageBytes = 0;
    size_t bodyCapacity = 0;
    size_t gridEntries = 0;
    int fixedParamWords = 0;
};

// The geometry of models 16, 17, 18, 20 and 21; std::nullopt for any other model.
std::optional<NexoModelInfo> NexoModel(int model);

// Adds the models of this generation (16, 17, 18, 20, 21) to PresetTranslator: checks and decodes a
// source image, lays its grid out for the target, drops what the target cannot hold, translates every
// block's parameters, codes the new body and seals the image. Each conversion is logged to
// "preset_translator.log" in the log folder.
class PresetTranslatorNexo : public PresetTranslator
{
public:
    // An empty log folder keeps no log. `tables` must outlive the translator.
    explicit PresetTranslatorNexo(const juce::String& logFolder,
                                  const BlockTableSet& tables = BlockTableSet::BuiltIn());
    ~PresetTranslatorNexo() override;

    bool TranslateToModel(int target) override;
    bool CreateEmpty(int model) override;
    // Appends one entry per grid cell of a checked source image (models 16-18), or the NAM player's four
    // slots (models 20 and 21); false for other models.
    bool CollectBlockRefs(std::vector<GridEntry>& refs) override;

    // Converts the source image of model `source` into the result image of model `target` (16, 17, 18).
    bool Translate(int source, int target);

private:
    struct Conversion;

    bool SourceIsSound(int model) const;
    bool DecodeSourceBody(int model, std::vector<uint8_t>& body) const;
    GridRebuildRules GridRules(const Conversion& conversion) const;
    bool TranslateRecords(Conversion& conversion);
    bool EncodeAndSeal(const Conversion& conversion);
    void Log(const juce::String& line);
    void LogRemoval(uint16_t effectId, RemovalReason reason);

    juce::String m_logFolder;
    const BlockTableSet& m_tables;
    std::unique_ptr<juce::FileLogger> m_log;
};
}
