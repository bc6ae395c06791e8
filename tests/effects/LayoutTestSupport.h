#pragma once
#include "app/UiPrompts.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutStartup.h"

#include <gtest/gtest.h>

// A manager with the start-up name tables and whatever layout files a test hands it.
class LayoutFixture : public ::testing::Test
{
protected:
    // Wraps layout elements in a document that passes the header check.
    static juce::String Document(const juce::String& effectLayouts, const juce::String& rest = {})
    {
        return "<CONFIG name=\"Corvane\" version=\"1\"><EffectLayouts>" + effectLayouts + "</EffectLayouts>" + rest
               + "</CONFIG>";
    }

    // One block type's single variant holding the given pages.
    static juce::String BlockWithPages(const juce::String& block, const juce::String& pages)
    {
        return "<EditorControls name=\"" + block + "\"><EffectVariants><EffectVariant name=\"Test\">" + pages
               + "</EffectVariant></EffectVariants></EditorControls>";
    }

    void Load(const effects::LayoutArchive& archive) { effects::LoadEffectLayouts(manager, archive, prompts); }

    // Loads one document as "__block_layout.xml".
    void LoadBlockDocument(const juce::String& document) { Load({ { "__block_layout.xml", document } }); }

    // The first page of the first variant of a block type.
    const effects::EffectPage& FirstPage(int blockType)
    {
        const auto* layout = manager.FindEffectLayout(blockType);
        static const effects::EffectPage empty;
        if (layout == nullptr || layout->variants.empty() || layout->variants.front()->pages.empty())
        {
            ADD_FAILURE() << "no page for block type " << blockType;
            return empty;
        }
        return *layout->variants.front()->pages.front();
    }

    effects::KvEffectLayoutManager manager;
    app::ScriptedUiPrompts prompts;
};
