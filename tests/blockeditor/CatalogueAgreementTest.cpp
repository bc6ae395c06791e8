#include "comm/wire/BlockTypeIds.h"
#include "effects/EffectTypes.h"
#include "effects/ParamNameTables.h"
#include "effects/layouts/ControlKinds.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "emulator/EffectCatalogue.h"
#include "emulator/EqualizerBands.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <map>

namespace catalogueagreement
{
// Ids from here up are the editor's own pseudo parameters; the device has no such parameter.
constexpr std::uint32_t kFirstPseudoId = 65280;

// The controls shown under a name of their own rather than their parameter's label.
const std::map<juce::String, juce::String> kShownNames = {
    // the IR Player's slot: the IR's name label and the button that picks it, in the words the Cabinet's slots use
    { "IRPLAYER_NAME1", "IR 1" },
    { "IRPLAYER_PICKER1", "Pick IR 1" },
    { "IRPLAYER_NAME2", "IR 2" },
    { "IRPLAYER_PICKER2", "Pick IR 2" },
};

// The table's name of each device parameter id: the first entry with that id (later entries with the same
// id are an older firmware's names for it).
std::map<int, juce::String> TableNamesById(int blockType)
{
    std::map<int, juce::String> names;
    if (const auto* entry = effects::ParamNameTableForBlockType(blockType))
        for (; entry->paramId != effects::kParamNameTableEnd; ++entry)
            if (entry->paramId < kFirstPseudoId)
                names.emplace(static_cast<int>(entry->paramId), entry->name);
    return names;
}

// The label a graphic EQ band's gain shows on a variant that the block's type chooses: the centre that the emulated
// Kestrel draws the band at in the types the variant serves, which must agree. Empty for every other control and
// for a variant of no type, which shows the catalogue's label (the bands of the first type).
juce::String BandLabelOnVariant(const emulator::EffectCatalogue& catalogue, int blockType,
                                const juce::Array<int>& servedTypes, const emulator::CatalogueParam& param)
{
    if (blockType != kestrel::kBlockTypeGraphicEq || !param.name.startsWith("GEQ_GAIN") || servedTypes.isEmpty())
        return {};
    const auto* info = effects::FindBlockTypeInfo(blockType);
    const auto* block = catalogue.FindBlockType(blockType);
    const auto* typeParam = info != nullptr && block != nullptr ? block->Find(info->typeParam) : nullptr;
    if (typeParam == nullptr)
        return "(no type list)";
    const auto band = static_cast<size_t>(param.name.fromFirstOccurrenceOf("GEQ_GAIN", false, false).getIntValue() - 1);
    juce::String label;
    for (const int type : servedTypes)
    {
        const auto centres = emulator::GraphicEqBandCentres(typeParam->values[type]);
        const auto shown = band < centres.size() ? emulator::BandCentreLabel(centres[band]) : "(no such band)";
        if (label.isNotEmpty() && shown != label)
            return "(types disagree)";
        label = shown;
    }
    return label;
}

class CatalogueAgreement : public ::testing::Test
{
protected:
    void SetUp() override { effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts); }

    const emulator::CatalogueParam* Param(int blockType, int paramId) const
    {
        const auto* block = catalogue.FindBlockType(blockType);
        return block == nullptr ? nullptr : block->Find(paramId);
    }

    const emulator::EffectCatalogue& catalogue = emulator::EffectCatalogue::BuiltIn();
    app::ScriptedUiPrompts prompts;
    effects::KvEffectLayoutManager layouts;
};
}

using catalogueagreement::CatalogueAgreement;

// Every block type: each id the name table gives is in the catalogue under the table's name.
TEST_F(CatalogueAgreement, EveryBlockTypeNumbersAndNamesItsParametersAsTheTablesDo)
{
    int checked = 0;
    for (int blockType = 1; blockType <= 60; ++blockType)
    {
        const auto names = catalogueagreement::TableNamesById(blockType);
        if (names.empty())
            continue;
        const auto* block = catalogue.FindBlockType(blockType);
        ASSERT_NE(block, nullptr) << blockType;
        for (const auto& [id, name] : names)
        {
            const auto* param = block->Find(id);
            ASSERT_NE(param, nullptr) << block->name << " " << name;
            EXPECT_EQ(param->name, name) << block->name << " id " << id;
            EXPECT_EQ(layouts.ParamNameToId(blockType, param->name), id) << block->name << ": " << param->name;
            ++checked;
        }
        // A parameter the table does not name (a device setting the editor reaches only by id) uses no
        // table name.
        for (const auto& [id, param] : block->params)
            if (names.count(id) == 0)
            {
                EXPECT_EQ(layouts.ParamNameToId(blockType, param.name), -1) << block->name << ": " << param.name;
            }
    }
    EXPECT_GT(checked, 2000);
}

// A display label is how the editor tells parameters apart: two parameters of a block never share one.
TEST_F(CatalogueAgreement, LabelsAreUniqueWithinABlock)
{
    for (int blockType = 1; blockType <= 60; ++blockType)
        if (const auto* block = catalogue.FindBlockType(blockType))
        {
            std::map<juce::String, int> seen;
            for (const auto& [id, param] : block->params)
            {
                const auto [where, added] = seen.emplace(param.label, id);
                EXPECT_TRUE(added) << block->name << ": \"" << param.label << "\" at " << where->second << " and "
                                   << id;
            }
        }
}

// Parameters of one family mean the same kind of thing in every block.
TEST_F(CatalogueAgreement, NameFamiliesHaveTheirKindUnitAndLabel)
{
    struct Family
    {
        const char* nameEnd;
        emulator::ParamKind kind;
        const char* unit; // null: not checked
        const char* labelEnd;
    };
    const Family families[] = {
        { "BYPASSMODE", emulator::ParamKind::List, nullptr, "Bypass Mode" },
        { "_BYPASS", emulator::ParamKind::Switch, nullptr, "Bypass" },
        { "SCENEIGNORE", emulator::ParamKind::Switch, nullptr, "Scene Ignore" },
        { "_LEVEL", emulator::ParamKind::Knob, "dB", "Level" },
        { "_MIX", emulator::ParamKind::Knob, "%", "Mix" },
        { "_PAN", emulator::ParamKind::Knob, "%", "Pan" },
        { "_FREQ", emulator::ParamKind::Knob, "Hz", "Frequency" },
        { "_THRESH", emulator::ParamKind::Knob, "dB", "Threshold" },
        { "_TYPE", emulator::ParamKind::List, nullptr, "Type" },
    };
    std::map<juce::String, int> members;
    for (int blockType = 1; blockType <= 60; ++blockType)
        if (const auto* block = catalogue.FindBlockType(blockType))
            for (const auto& [id, param] : block->params)
                for (const auto& family : families)
                    // The NAM player's type is its model slot, whose names come from the model list.
                    if (param.name.endsWith(family.nameEnd) && param.name != "NAMPLAYER_TYPE")
                    {
                        ++members[family.nameEnd];
                        EXPECT_EQ(param.kind, family.kind) << param.name;
                        if (family.unit != nullptr)
                        {
                            EXPECT_EQ(param.unit, family.unit) << param.name;
                        }
                        EXPECT_TRUE(param.label.endsWith(family.labelEnd)) << param.name << ": " << param.label;
                        if (family.kind == emulator::ParamKind::Knob)
                        {
                            EXPECT_LT(param.minimum, param.maximum) << param.name;
                        }
                    }
    for (const auto& family : families)
        EXPECT_GE(members[family.nameEnd], 3) << family.nameEnd;
}

TEST_F(CatalogueAgreement, ParametersMeanWhatTheirNamesSay)
{
    struct Case
    {
        int blockType, paramId;
        const char* name;
        const char* label;
        emulator::ParamKind kind;
        const char* unit;
    };
    const Case cases[] = {
        { 1, 1, "GLOBAL_REVERBMIX", "Reverb Mix", emulator::ParamKind::Knob, "%" },
        { 1, 3, "GLOBAL_CABINETBYP", "Cabinet Bypass", emulator::ParamKind::Switch, "" },
        { 1, 5, "GLOBAL_TUNINGREF", "Tuning Reference", emulator::ParamKind::Knob, "Hz" },
        { 1, 7, "GLOBAL_DELAYSPILL", "Delay Spillover", emulator::ParamKind::List, "" },
        { 1, 44, "GLOBAL_IN1_TRIM", "Input 1 Trim", emulator::ParamKind::Knob, "dB" },
        { 1, 70, "GLOBAL_NO_REDUNDANT_PC", "No Redundant PC", emulator::ParamKind::Switch, "" },
        { 1, 72, "GLOBAL_DISPLAY_OFFSET", "Display Offset", emulator::ParamKind::List, "" },
        { 1, 93, "GLOBAL_SCENE_REVERT", "Scene Revert", emulator::ParamKind::Switch, "" },
        { 2, 0, "CONTROLLERS_LFO1TYPE", "LFO 1 Type", emulator::ParamKind::List, "" },
        { 2, 1, "CONTROLLERS_LFO1FREQ", "LFO 1 Rate", emulator::ParamKind::Knob, "Hz" },
        { 2, 4, "CONTROLLERS_LFO1PHASE", "LFO 1 Phase", emulator::ParamKind::Knob, "deg" },
        { 2, 32, "CONTROLLERS_TEMPO", "Tempo", emulator::ParamKind::Knob, "BPM" },
        { 2, 37, "CONTROLLERS_SEQRUN", "Sequencer Run", emulator::ParamKind::Switch, "" },
        { 2, 38, "CONTROLLERS_SEQ1", "Sequencer Step 1", emulator::ParamKind::Knob, "" },
        { 2, 175, "CONTROLLERS_SEQ_STEP", "Sequencer Step", emulator::ParamKind::Switch, "" },
        { 3, 6, "MOD_SLOPE", "Slope", emulator::ParamKind::Knob, "" },
        { 7, 0, "COMP_THRESH", "Threshold", emulator::ParamKind::Knob, "dB" },
        { 9, 5, "PEQ_Q1", "Q 1", emulator::ParamKind::Knob, "" },
        { 9, 10, "PEQ_GAIN1", "Gain 1", emulator::ParamKind::Knob, "dB" },
        { 10, 1, "DISTORT_DRIVE", "Drive", emulator::ParamKind::Knob, "" },
        { 10, 20, "DISTORT_PRESENCE", "Presence", emulator::ParamKind::Knob, "" },
        { 10, 21, "DISTORT_LEVEL", "Level", emulator::ParamKind::Knob, "dB" },
        { 11, 89, "CABINET_PIVOTCAB_MIC1", "Microphone 1", emulator::ParamKind::List, "" },
        { 24, 24, "FILTER_EVFTYPE", "Envelope Filter Type", emulator::ParamKind::List, "" },
        { 24, 22, "FILTER_APORDER", "All-Pass Order", emulator::ParamKind::List, "" },
        { 25, 32, "FUZZ_PDTYPE", "Positive Diode Type", emulator::ParamKind::List, "" },
        { 25, 41, "FUZZ_TONESWITCH", "Tone Switch", emulator::ParamKind::Switch, "" },
        { 59, 4, "DYNDIST_CLIPYPE", "Clip Type", emulator::ParamKind::List, "" },
        { 42, 5, "INPUT_LEVEL", "Level", emulator::ParamKind::Knob, "dB" },
        { 48, 18, "OUTPUT_SCENE1", "Scene 1 Level", emulator::ParamKind::Knob, "dB" },
        { 50, 8, "LOOPER_RECORD", "Record", emulator::ParamKind::Toggle, "" },
    };
    for (const auto& c : cases)
    {
        const auto* param = Param(c.blockType, c.paramId);
        ASSERT_NE(param, nullptr) << c.name;
        EXPECT_EQ(param->name, c.name);
        EXPECT_EQ(param->label, c.label) << c.name;
        EXPECT_EQ(param->kind, c.kind) << c.name;
        EXPECT_EQ(param->unit, c.unit) << c.name;
    }
}

// Our layouts label every control by the catalogue's label of the parameter it binds, in every block type.
TEST_F(CatalogueAgreement, LayoutControlsAreLabelledByTheirParameter)
{
    int blocks = 0;
    for (const auto& layout : layouts.Layouts())
    {
        if (catalogueagreement::TableNamesById(layout->blockType).empty())
            continue;
        int checked = 0;
        for (const auto& variant : layout->variants)
            for (const auto& page : variant->pages)
                for (const auto* list : { &page->controls, &page->parameterControls, &page->mixerControls })
                    for (const auto& control : *list)
                    {
                        if (control->parameterId == effects::kNoParameter
                            || std::uint32_t { control->parameterId } >= catalogueagreement::kFirstPseudoId)
                            continue;
                        // A control of another block (the leveling panel's amps and outputs) binds that block's
                        // parameter.
                        const int blockType =
                            control->hasEffectId ? layouts.EffectIdToBlockType(control->effectId) : layout->blockType;
                        const auto* param = Param(blockType, control->parameterId);
                        ASSERT_NE(param, nullptr) << layout->name << ": " << control->name;
                        if (control->kind == effects::ControlKind::kLabelModifier)
                        {
                            // A section heading names its section's first parameter and shows its own text.
                            EXPECT_EQ(control->name, control->name.toUpperCase()) << param->name;
                        }
                        else if (control->kind == effects::ControlKind::kPivotCabControl)
                        {
                            // A microphone marker names its slot's microphone, the number its position's.
                            EXPECT_EQ(control->name, "Mic " + juce::String(param->label.getTrailingIntValue()))
                                << param->name;
                        }
                        else if (blockType == kestrel::kBlockTypeSceneMidi && control->parameterId < 256)
                        {
                            // A Scene MIDI row names its field's first parameter and the command, 1 to 8.
                            EXPECT_EQ(control->parameterId % 64, 0) << control->name;
                            EXPECT_TRUE(control->name.getIntValue() >= 1 && control->name.getIntValue() <= 8)
                                << param->name << ": " << control->name;
                        }
                        else if (blockType == kestrel::kBlockTypeControllers && control->parameterId >= 72
                                 && control->parameterId <= 103)
                        {
                            // A scene controller's knob names its scene, 1 to 8; its row names the controller.
                            EXPECT_EQ(control->name, "Scene " + juce::String((control->parameterId - 72) % 8 + 1))
                                << param->name;
                        }
                        else if (param->name.startsWith("PRESET_FC_SCENE") && param->name.endsWith("_MODE"))
                        {
                            // A per-preset switch's mode names its scene, 1 to 8; its row names the switch.
                            EXPECT_EQ(control->name,
                                      "Scene "
                                          + param->name.fromFirstOccurrenceOf("PRESET_FC_SCENE", false, false)
                                                .upToFirstOccurrenceOf("_", false, false))
                                << param->name;
                        }
                        else if (const auto band = catalogueagreement::BandLabelOnVariant(catalogue, blockType,
                                                                                          variant->values, *param);
                                 band.isNotEmpty())
                        {
                            // A graphic EQ type's own variant names its bands by their centres in that type.
                            EXPECT_EQ(control->name, band)
                                << layout->name << " / " << variant->name << ": " << param->name;
                        }
                        else if (param->name.startsWith("OUTPUT_SCENE"))
                        {
                            // An output's scene level names its scene, 1 to 8, on the page of its scene levels.
                            EXPECT_EQ(control->name, "Scene " + juce::String(param->name.getTrailingIntValue()))
                                << param->name;
                        }
                        else if (const auto pageWords = page->name.upToLastOccurrenceOf(" ", false, false) + " ";
                                 pageWords.length() > 1 && param->label.startsWith(pageWords)
                                 && control->name == param->label.substring(pageWords.length()))
                        {
                            // A control may leave out the words its page's name begins with: "31 Hz" on the
                            // "Output 1 EQ" page.
                        }
                        else if (const auto shown = catalogueagreement::kShownNames.find(param->name);
                                 shown != catalogueagreement::kShownNames.end())
                        {
                            EXPECT_EQ(control->name, shown->second) << param->name;
                        }
                        else
                        {
                            EXPECT_EQ(control->name, param->label) << layout->name << ": " << param->name;
                        }
                        // A toggle shows off and on: its parameter has those two values.
                        if (control->kind == effects::ControlKind::kToggle)
                        {
                            EXPECT_TRUE(param->kind == emulator::ParamKind::Switch
                                        || param->kind == emulator::ParamKind::Toggle)
                                << layout->name << ": " << param->name;
                        }
                        ++checked;
                    }
        EXPECT_GT(checked, 0) << layout->name;
        ++blocks;
    }
    EXPECT_GT(blocks, 40);
    EXPECT_TRUE(prompts.shown.empty());
}

// Every parameter the tables name carries a label of whole words: each word a number, an abbreviation with a
// number (CS1) or a word of the known list, and no word cut in two ("Number Step S" for "Number of Steps").
TEST_F(CatalogueAgreement, EveryTableParameterIsLabelledInWholeWords)
{
    juce::StringArray known;
    for (const auto& line : juce::StringArray::fromLines(
             testsupport::sourceRoot().getChildFile("tests/blockeditor/label_words.txt").loadFileAsString()))
        if (!line.startsWith("#"))
            known.addTokens(line, " ", "");
    known.removeEmptyStrings();
    ASSERT_GT(known.size(), 300);
    const auto isKnown = [&known](const juce::String& word) { return known.contains(word); };
    int checked = 0;
    for (int blockType = 1; blockType <= 60; ++blockType)
        for (const auto& [id, name] : catalogueagreement::TableNamesById(blockType))
        {
            const auto* param = Param(blockType, id);
            ASSERT_NE(param, nullptr) << name;
            const auto words = juce::StringArray::fromTokens(param->label, " ", "");
            for (int i = 0; i < words.size(); ++i)
            {
                const auto& word = words[i];
                EXPECT_TRUE(word.containsAnyOf("0123456789") || isKnown(word))
                    << name << ": \"" << param->label << "\" has \"" << word << "\"";
                if (i > 0 && word.length() == 1)
                {
                    EXPECT_FALSE(known.contains(words[i - 1] + word, true))
                        << name << ": \"" << param->label << "\" cuts \"" << words[i - 1] + word << "\"";
                }
            }
            ++checked;
        }
    EXPECT_GT(checked, 2000);
}

// A variant that the block's type chooses is named as one of the types it serves, in the words of the block's
// type list: the gallery's captions and the lookups of a variant by its type's name find it under that name.
TEST_F(CatalogueAgreement, TypeChosenVariantsAreNamedByATypeTheyServe)
{
    int named = 0;
    for (const auto& layout : layouts.Layouts())
    {
        const auto* info = effects::FindBlockTypeInfo(layout->blockType);
        if (info == nullptr)
            continue;
        const auto* typeParam = Param(layout->blockType, info->typeParam);
        for (const auto& variant : layout->variants)
        {
            if (variant->values.isEmpty() || typeParam == nullptr)
                continue;
            juce::StringArray served;
            for (const int value : variant->values)
                if (value >= 0 && value < typeParam->values.size())
                    served.add(typeParam->values[value]);
            EXPECT_TRUE(served.contains(variant->name)) << layout->name << ": variant \"" << variant->name
                                                        << "\" serves " << served.joinIntoString(", ").toStdString();
            ++named;
        }
    }
    EXPECT_GT(named, 60);
}

// A choice reads the same in every list of the catalogue: "Low Pass" in one block is not "Low-Pass" or "lowpass"
// in another, nor on the same page.
TEST_F(CatalogueAgreement, ValueTextsAreSpelledOneWay)
{
    std::map<juce::String, juce::String> spellings; // folded text (no case, spaces or hyphens) -> first spelling
    int values = 0;
    for (int blockType = 1; blockType <= 60; ++blockType)
        if (const auto* block = catalogue.FindBlockType(blockType))
            for (const auto& [id, param] : block->params)
                for (const auto& value : param.values)
                {
                    const auto folded = value.removeCharacters(" -").toLowerCase();
                    const auto [where, added] = spellings.emplace(folded, value);
                    EXPECT_TRUE(added || where->second == value)
                        << block->name << ": " << param.name << " spells \"" << value << "\", elsewhere \""
                        << where->second << "\"";
                    ++values;
                }
    EXPECT_GT(values, 1000);
}

// A band named by its frequency is named by the centre the emulated Kestrel draws it at: the graphic EQ's bands
// at its first type's centres (its other types' variants name their own, above), an output EQ's at the ten octave
// bands.
TEST_F(CatalogueAgreement, EqualizerBandsAreLabelledByTheCentresTheirCurvesDraw)
{
    const auto* typeParam =
        Param(kestrel::kBlockTypeGraphicEq, effects::FindBlockTypeInfo(kestrel::kBlockTypeGraphicEq)->typeParam);
    ASSERT_NE(typeParam, nullptr);
    const auto graphic = emulator::GraphicEqBandCentres(typeParam->values[0]);
    ASSERT_EQ(graphic.size(), 10u);
    const auto octaves = emulator::OctaveBandCentres();
    ASSERT_EQ(octaves.size(), 10u);
    EXPECT_EQ(emulator::BandCentreLabel(octaves[0]), "31 Hz");
    EXPECT_EQ(emulator::BandCentreLabel(octaves[1]), "63 Hz");
    EXPECT_EQ(emulator::BandCentreLabel(octaves[5]), "1 kHz");
    EXPECT_EQ(emulator::BandCentreLabel(2200.0), "2.2 kHz");
    EXPECT_EQ(emulator::BandCentreLabel(octaves[9]), "16 kHz");
    for (size_t band = 0; band < 10; ++band)
    {
        const auto* gain = Param(kestrel::kBlockTypeGraphicEq, static_cast<int>(band));
        ASSERT_NE(gain, nullptr);
        EXPECT_EQ(gain->name, "GEQ_GAIN" + juce::String(band + 1));
        EXPECT_EQ(gain->label, emulator::BandCentreLabel(graphic[band])) << gain->name;
        for (const int output : { 1, 2 })
        {
            const auto* outputBand = Param(kestrel::kBlockTypeGlobal, static_cast<int>(band) + 15 + 11 * (output - 1));
            ASSERT_NE(outputBand, nullptr);
            EXPECT_EQ(outputBand->name, "GLOBAL_OUT" + juce::String(output) + "EQ" + juce::String(band + 1));
            EXPECT_EQ(outputBand->label,
                      "Output " + juce::String(output) + " " + emulator::BandCentreLabel(octaves[band]))
                << outputBand->name;
        }
    }
}
