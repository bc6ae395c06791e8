#pragma once
#include "blockeditor/EffectEditorContent.h"
#include "controls/LUMLabelComponent.h"
#include "controls/ParamChangeCode.h"
#include "effects/EffectTypes.h"
#include "effects/layouts/EffectLayoutManager.h"
#include "emulator/BlockChangeCounters.h"
#include "emulator/DeviceState.h"
#include "emulator/EffectCatalogue.h"
#include <algorithm>
#include <functional>
#include <vector>

namespace testsupport
{
// Every block type that has pages in the block editor.
inline const std::vector<int>& BlockTypesWithPages()
{
    static const std::vector<int> types = {
        1,  2,  3,  4,  5,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28,
        29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 46, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60,
    };
    return types;
}

// The modifier's and the IR capture's pages lay out their dialogs, the tuner's its panel: not the page field.
inline bool LaysOutADialog(int blockType)
{
    return blockType == 3 || blockType == 4 || blockType == 5;
}

// What the walk works with: the block editor as the program shows it, the emulated Kestrel behind it and a way to
// let the program run until a state holds.
struct PageWalkLinks
{
    blockeditor::EffectEditorContent* editor = nullptr;
    const effects::EffectLayoutManager* layouts = nullptr;
    effects::FirmwareVersion firmware;
    // Runs a change or a read on the emulated Kestrel's state, under its lock.
    std::function<void(const std::function<void(emulator::DeviceState&)>&)> withState;
    // Puts a block the preset lacks into its grid; when empty, the walk writes it into the emulated Kestrel's
    // current preset.
    std::function<void(juce::uint16 effectId)> place;
    // Opens the block in the editor as the player does (a click in the grid, or the editor's own selection).
    std::function<void(juce::uint16 effectId)> select;
    // Lets the program poll and repaint until done() holds; false when it never does (bounded in real time).
    std::function<bool(const std::function<bool()>&)> refreshUntil;
};

// One opened page: the block's layout, the variant its type chose and the page its tab shows.
struct WalkedPage
{
    const effects::EffectLayout* layout = nullptr;
    const effects::EffectVariant* variant = nullptr;
    const effects::EffectPage* page = nullptr;
    juce::uint16 effectId = 0;
    int type = 0;

    juce::String Name() const { return layout->name + " / " + variant->name + " / " + page->name; }
};

// Opens every page of every block type, each variant by a type that chooses it and each page by its tab, with a
// value of the parameter that chooses the page.
class PageWalk
{
public:
    explicit PageWalk(PageWalkLinks links) : m_links(std::move(links)) {}

    // Calls visit with each page shown, and fault with each page whose tab did not bring it. Returns the number of
    // pages opened.
    int Walk(const std::vector<int>& blockTypes, const std::function<void(const WalkedPage&)>& visit,
             const std::function<void(const WalkedPage&, const juce::String&)>& fault)
    {
        int opened = 0;
        for (const int blockType : blockTypes)
        {
            const auto* layout = m_links.layouts->FindEffectLayout(blockType);
            if (layout == nullptr)
            {
                fault({}, "no layout for block type " + juce::String(blockType));
                continue;
            }
            const auto effectId = PlaceAndSelect(blockType);
            for (const auto& variant : layout->variants)
            {
                const int type = TypeChoosing(*layout, *variant);
                if (type < 0)
                    continue; // a variant no type of the block chooses: a dialog's, or one every type claims from
                for (const auto& page : variant->pages)
                {
                    const WalkedPage walked { layout, variant.get(), page.get(), effectId, type };
                    if (!page->AppliesTo(m_links.firmware))
                        continue; // another firmware's page
                    const auto problem = OpenPage(walked);
                    if (problem.isNotEmpty())
                    {
                        fault(walked, problem);
                        continue;
                    }
                    ++opened;
                    visit(walked);
                }
            }
        }
        return opened;
    }

    // Selects the first block of the type, putting it in an empty cell of the preset's grid when the preset has
    // none.
    juce::uint16 PlaceAndSelect(int blockType)
    {
        const auto effectId = static_cast<juce::uint16>(effects::FirstEffectIdOfBlockType(blockType));
        bool present = false;
        m_links.withState(
            [&](emulator::DeviceState& state) { present = emulator::FindLiveBlock(state, effectId) != nullptr; });
        if (!present && m_links.place)
            m_links.place(effectId);
        m_links.withState([&](emulator::DeviceState& state) {
            if (emulator::FindLiveBlock(state, effectId) != nullptr)
                return;
            for (auto& cell : state.working.grid)
                if (cell.effectId == 0)
                {
                    cell.effectId = effectId;
                    state.working.blocks[effectId] = emulator::BlockState {};
                    return;
                }
        });
        m_links.select(effectId);
        return effectId;
    }

    // The number of values of a block's parameter in the emulated Kestrel's catalogue; 0 when it has none.
    static int ValueCount(int blockType, int paramId)
    {
        const auto* block = emulator::EffectCatalogue::BuiltIn().FindBlockType(blockType);
        const auto* param = block != nullptr ? block->Find(paramId) : nullptr;
        return param != nullptr ? static_cast<int>(param->values.size()) : 0;
    }

    // A value of the block's type selector for which the editor chooses the variant; -1 when none does (another
    // firmware's variant, one read by a dialog, or a general variant whose every type has its own).
    int TypeChoosing(const effects::EffectLayout& layout, const effects::EffectVariant& variant) const
    {
        std::vector<const effects::EffectVariant*> counted;
        for (const auto& candidate : layout.variants)
            if (candidate->AppliesTo(m_links.firmware))
                counted.push_back(candidate.get());
        if (std::find(counted.begin(), counted.end(), &variant) == counted.end())
            return -1;
        if (!variant.values.isEmpty())
            return variant.values[0];
        const auto general = std::find_if(counted.begin(), counted.end(),
                                          [](const auto* candidate) { return candidate->values.isEmpty(); });
        if (*general != &variant)
            return -1;
        const int selector = m_links.editor->GetTypeSelectorParamId();
        const int types = std::max(1, ValueCount(layout.blockType, selector));
        for (int type = 0; type < types; ++type)
            if (std::none_of(counted.begin(), counted.end(),
                             [&](const auto* candidate) { return candidate->values.contains(type); }))
                return type;
        return -1;
    }

    // Sets a parameter of a block in its channel A on the emulated Kestrel.
    void SetEmulatorValue(int effectId, int paramId, float value)
    {
        m_links.withState([&](emulator::DeviceState& state) {
            if (auto* block = emulator::FindLiveBlock(state, effectId))
            {
                block->values[0][paramId] = value;
                emulator::NoteBlockChanged(state, *block);
            }
        });
    }

    // Sets a list parameter of the edited block to the value at index on the emulated Kestrel.
    void SetEmulatorIndex(juce::uint16 effectId, int paramId, int index)
    {
        const int count = ValueCount(m_links.editor->GetBlockType(), paramId);
        SetEmulatorValue(effectId, paramId,
                         count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f);
    }

    // Opens the page of the variant under the type and a value of the page's controlling parameter, by a click
    // on its tab; what went wrong, empty when the page shows.
    juce::String OpenPage(const WalkedPage& walked)
    {
        auto& editor = *m_links.editor;
        // The main window lets go of a block without a grid cell when it moves on: it is opened again.
        if (editor.GetEffectId() != walked.effectId)
            m_links.select(walked.effectId);
        if (editor.GetTypeSelectorParamId() != 0xFFFF)
            SetEmulatorIndex(walked.effectId, editor.GetTypeSelectorParamId(), walked.type);
        const auto& page = *walked.page;
        if (page.controllingParameterId != effects::kNoParameter && !page.values.isEmpty())
            SetEmulatorIndex(walked.effectId, page.controllingParameterId, page.values[0]);
        if (!m_links.refreshUntil([&] {
                auto* tab = editor.GetPageTab(page.pageNumber);
                return editor.GetVariant() == walked.variant && tab != nullptr && tab->isVisible();
            }))
            return "the type did not bring the variant's tab; the editor shows block "
                   + juce::String(editor.GetEffectId()) + " channel " + juce::String(editor.GetChannel()) + " variant "
                   + (editor.GetVariant() != nullptr ? editor.GetVariant()->name : juce::String("none"));
        // A type or controlling value polled after the click rebuilds the tabs: the tab is clicked until it holds.
        if (!m_links.refreshUntil([&] {
                if (editor.GetPage() != &page)
                    editor.GetPageTab(page.pageNumber)->PostChangeOf(Activated, 0, true);
                return editor.GetPage() == &page;
            }))
            return "the tab shows " + (editor.GetPage() != nullptr ? editor.GetPage()->name : juce::String("no page"));
        return {};
    }

private:
    PageWalkLinks m_links;
};
}
