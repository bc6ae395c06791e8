#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "emulator/EffectCatalogue.h"
#include <gtest/gtest.h>

namespace
{
class CatalogueAgreement : public ::testing::Test
{
protected:
    void SetUp() override { effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts); }

    const emulator::EffectCatalogue& catalogue = emulator::EffectCatalogue::BuiltIn();
    app::ScriptedUiPrompts prompts;
    effects::KvEffectLayoutManager layouts;
};
}

// The emulated Global and Controllers blocks number and name their parameters as the name tables do.
TEST_F(CatalogueAgreement, GlobalAndControllersParametersHaveTheTablesIdsAndNames)
{
    for (const int blockType : { 1, 2 })
    {
        const auto* block = catalogue.FindBlockType(blockType);
        ASSERT_NE(block, nullptr);
        for (const auto& [id, param] : block->params)
        {
            // Global 70 is the scene-revert setting the device model's scene jobs use.
            if (blockType == 1 && id == 70)
                continue;
            EXPECT_EQ(layouts.ParamNameToId(blockType, param.name), id) << blockType << ": " << param.name;
        }
    }
}

TEST_F(CatalogueAgreement, ParametersMeanWhatTheirNamesSay)
{
    struct Case
    {
        int effectId, paramId;
        const char* name;
        const char* label;
        emulator::ParamKind kind;
    };
    const Case cases[] = {
        { 1, 1, "GLOBAL_REVERBMIX", "Reverb Mix", emulator::ParamKind::Knob },
        { 1, 3, "GLOBAL_CABINETBYP", "Cabinet Bypass", emulator::ParamKind::Switch },
        { 1, 5, "GLOBAL_TUNINGREF", "Tuning Reference", emulator::ParamKind::Knob },
        { 1, 7, "GLOBAL_DELAYSPILL", "Delay Spillover", emulator::ParamKind::List },
        { 1, 72, "GLOBAL_DISPLAY_OFFSET", "Display Offset", emulator::ParamKind::List },
        { 2, 0, "CONTROLLERS_LFO1TYPE", "LFO 1 Type", emulator::ParamKind::List },
        { 2, 1, "CONTROLLERS_LFO1FREQ", "LFO 1 Rate", emulator::ParamKind::Knob },
        { 2, 4, "CONTROLLERS_LFO1PHASE", "LFO 1 Phase", emulator::ParamKind::Knob },
        { 2, 32, "CONTROLLERS_TEMPO", "Tempo", emulator::ParamKind::Knob },
        { 2, 38, "CONTROLLERS_SEQ1", "Sequencer Step 1", emulator::ParamKind::Knob },
    };
    for (const auto& c : cases)
    {
        const auto* param = catalogue.FindParam(c.effectId, c.paramId);
        ASSERT_NE(param, nullptr) << c.name;
        EXPECT_EQ(param->name, c.name);
        EXPECT_EQ(param->label, c.label);
        EXPECT_EQ(param->kind, c.kind) << c.name;
    }
    EXPECT_EQ(catalogue.FindParam(1, 1)->unit, "%") << "a mix offset, not an input trim";
    EXPECT_EQ(catalogue.FindParam(2, 4)->unit, "deg") << "a phase, not a rate";
}

// Our layouts label every control of these blocks by the catalogue's label of the parameter it binds.
TEST_F(CatalogueAgreement, LayoutControlsAreLabelledByTheirParameter)
{
    for (const int blockType : { 1, 2 })
    {
        const auto* layout = layouts.FindEffectLayout(blockType);
        ASSERT_NE(layout, nullptr);
        int checked = 0;
        for (const auto& variant : layout->variants)
            for (const auto& page : variant->pages)
                for (const auto* list : { &page->controls, &page->parameterControls, &page->mixerControls })
                    for (const auto& control : *list)
                    {
                        const auto* param = catalogue.FindParam(blockType, control->parameterId);
                        ASSERT_NE(param, nullptr) << control->name;
                        EXPECT_EQ(control->name, param->label) << param->name;
                        ++checked;
                    }
        EXPECT_GT(checked, 10) << blockType;
    }
    EXPECT_TRUE(prompts.shown.empty());
}
