/*
 * Checks the layout files built into the program by loading them as a whole and looking at the
 * resulting variants, pages and controls. The fixture loads them before each test, and two of the
 * tests hold the result against the emulator's effect catalogue, which catches a block without
 * pages or a control bound to a parameter the catalogue lacks. The last test damages a copy of the
 * archive and loads it into a manager of its own, so the fixture's manager can serve as the
 * reference.
 */
#include "LayoutTestSupport.h"
#include "effects/layouts/LayoutSelection.h"
#include "emulator/EffectCatalogue.h"

class CompiledInLayouts : public LayoutFixture
{
protected:
    // The effects:: prefix is needed: inside this class the bare name means the fixture itself,
    // not the function that returns the archive.
    void SetUp() override { Load(effects::CompiledInLayouts()); }

    // Every control a layout holds, wherever it stands.
    static std::vector<const effects::EditorControl*> AllControls(const effects::EffectLayout& layout)
    {
        // These pointers are borrowed from the layout, which owns the controls, so the result must
        // not outlive it.
        std::vector<const effects::EditorControl*> controls;
        const auto add = [&controls](const effects::EditorControlList& list) {
            for (const auto& control : list)
                controls.push_back(control.get());
        };
        // Controls stand directly on a variant, in three lists on each page and in the page's
        // tables. A new place for controls must be added here too, or the parameter check passes
        // over it silently.
        for (const auto& variant : layout.variants)
        {
            add(variant->controls);
            for (const auto& page : variant->pages)
            {
                add(page->controls);
                add(page->parameterControls);
                add(page->mixerControls);
                for (const auto& table : page->tables)
                    add(table->controls);
            }
        }
        return controls;
    }
};

TEST_F(CompiledInLayouts, AllFilesLoadWithoutWarning)
{
    const auto& archive = effects::CompiledInLayouts();
    for (const auto* name : effects::kLayoutFileNames)
    {
        ASSERT_EQ(archive.count(name), 1u) << name;
        const auto document = juce::parseXML(archive.at(name));
        ASSERT_NE(document, nullptr) << name;
        EXPECT_EQ(effects::CheckLayoutHeader(*document), "") << name;
    }
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(CompiledInLayouts, EveryCatalogueBlockTypeHasPages)
{
    const auto& catalogue = emulator::EffectCatalogue::BuiltIn();
    // With an empty catalogue the loop would skip each block type and the test would pass without
    // checking anything.
    ASSERT_GT(catalogue.BlockCount(), 0) << catalogue.BuiltInError();
    for (int blockType = 1; blockType <= 60; ++blockType)
    {
        if (catalogue.FindBlockType(blockType) == nullptr)
            continue;
        const auto* variant = effects::ChooseVariant(manager.FindEffectLayout(blockType), { 30, 0 }, 0);
        ASSERT_NE(variant, nullptr) << blockType;
        EXPECT_FALSE(variant->pages.empty()) << blockType;
        for (const auto& page : variant->pages)
            EXPECT_NE(page->layout, 0) << blockType;
    }
}

TEST_F(CompiledInLayouts, EveryControlIsACatalogueParameter)
{
    const auto& catalogue = emulator::EffectCatalogue::BuiltIn();
    int checked = 0;
    for (int blockType = 1; blockType <= 60; ++blockType)
    {
        const auto* layout = manager.FindEffectLayout(blockType);
        if (layout == nullptr)
            continue;
        // This is null for a type that has a layout but no catalogue entry; the test then fails at
        // the first control that binds one of the block's own parameters.
        const auto* block = catalogue.FindBlockType(blockType);
        for (const auto* control : AllControls(*layout))
        {
            // Kind 0 is what FindControlKind returns for an unknown name, so a misspelt control
            // type fails here.
            EXPECT_NE(control->kind, 0);
            // Ids from 65280 are the editor's own actions (the Cabinet's cab pickers), not device parameters.
            if (!control->hasParameterId || control->parameterId >= 65280)
                continue;
            // A control of another block (the tuner's Global settings, the leveling panel's amps) binds that
            // block's parameter.
            const int ownerType = control->hasEffectId ? manager.EffectIdToBlockType(control->effectId) : blockType;
            const auto* owner = control->hasEffectId ? catalogue.FindBlockType(ownerType) : block;
            ASSERT_NE(owner, nullptr) << "no catalogue block " << ownerType;
            EXPECT_NE(owner->Find(control->parameterId), nullptr)
                << "block type " << ownerType << " control " << control->name << " id " << control->parameterId;
            ++checked;
        }
    }
    // This floor keeps the test from passing when the skips above leave next to nothing to check.
    EXPECT_GT(checked, 400);
}

TEST_F(CompiledInLayouts, AmpVariantFollowsFirmware)
{
    // Lower bounds are inclusive and upper bounds exclusive. The minor version is a plain number,
    // so 24.05 is { 24, 5 }: 24.04 still gets the second variant and 24.05 the third.
    const std::pair<effects::FirmwareVersion, const char*> cases[] = {
        { { 18, 0 }, "Amp" },
        { { 23, 99 }, "Amp" },
        { { 24, 0 }, "Amp GTE 24 and LT 24.05" },
        { { 24, 4 }, "Amp GTE 24 and LT 24.05" },
        { { 24, 5 }, "Amp GTE 24.05 and LT 28.09" },
        { { 28, 8 }, "Amp GTE 24.05 and LT 28.09" },
        { { 28, 9 }, "Amp GTE 28.09" },
        { { 32, 0 }, "Amp GTE 28.09" },
    };
    const auto* amp = manager.FindEffectLayout(10);
    ASSERT_NE(amp, nullptr);
    ASSERT_EQ(amp->variants.size(), 4u);
    for (const auto& [firmware, name] : cases)
    {
        const auto* variant = effects::ChooseVariant(amp, firmware, 3);
        ASSERT_NE(variant, nullptr);
        EXPECT_EQ(variant->name, name) << firmware.major << "." << firmware.minor;
    }
}

TEST_F(CompiledInLayouts, BrokenFileLeavesTheOthersUsable)
{
    effects::KvEffectLayoutManager other;
    auto archive = effects::CompiledInLayouts();
    // The first entry is sound XML with a refused device model; the second breaks off inside a tag
    // and can't be parsed.
    archive["__amp_layout_v24p00.xml"] = "<CONFIG name=\"Corvane\" version=\"1\"><Device model=\"17\"/></CONFIG>";
    archive["__amp_layout_v24p05.xml"] = "<CONFIG name=\"Corvane\" version=\"1\"><EffectLayouts><EditorContr";
    app::ScriptedUiPrompts otherPrompts;
    effects::LoadEffectLayouts(other, archive, otherPrompts);
    // Two files are broken but one prompt appears, because an entry that doesn't parse is skipped
    // without a warning.
    ASSERT_EQ(otherPrompts.shown.size(), 1u);
    EXPECT_EQ(otherPrompts.shown[0].message, "There was an error while trying to load the effect layouts: "
                                             "__amp_layout_v24p00.xml: Invalid firmware model.");
    const auto* amp = other.FindEffectLayout(10);
    ASSERT_NE(amp, nullptr);
    // Four amp variants less the two damaged files.
    ASSERT_EQ(amp->variants.size(), 2u);
    EXPECT_EQ(effects::ChooseVariant(amp, { 29, 0 }, 0)->name, "Amp GTE 28.09");
    // The amp keeps its layout through the remaining variants, so the number of layouts matches
    // the undamaged load.
    EXPECT_EQ(other.Layouts().size(), manager.Layouts().size());
}
