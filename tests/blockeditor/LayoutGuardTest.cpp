#include "app/GuardedXml.h"
#include "effects/EffectTypes.h"
#include "effects/ParamNameTables.h"
#include "effects/layouts/ControlKinds.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "emulator/EffectCatalogue.h"
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <set>

namespace layoutguard
{
// Ids from here up are the editor's own pseudo parameters: the tables name them, the device has none.
constexpr std::uint32_t kFirstPseudoId = 65280;

bool TableHolds(int blockType, std::uint16_t paramId)
{
    if (const auto* entry = effects::ParamNameTableForBlockType(blockType))
        for (; entry->paramId != effects::kParamNameTableEnd; ++entry)
            if (entry->paramId == paramId)
                return true;
    return false;
}

// The meters that turn the device's ratio into decibels over the range the layout gives them.
bool MeasuresInDecibels(int kind)
{
    namespace k = effects::ControlKind;
    return kind == k::kMeterVuVert || kind == k::kMeterGainVert || kind == k::kMeterGainVertNoReadout
           || kind == k::kMeterGainVertShort || kind == k::kMeterGainHeadroom;
}

// What the compiled-in layouts hold, counted as the editor reads them.
struct LayoutCensus
{
    int variants = 0;
    int typeChosenVariants = 0; // chosen by values of the block's type parameter
    int typeChosenValues = 0;
    int pages = 0;
    int controls = 0;
    std::map<int, int> controlsPerKind;
    std::vector<juce::String> faults; // parameters named that the tables or the device do not have

    void CheckParameter(const juce::String& where, int blockType, std::uint16_t paramId)
    {
        if (paramId == effects::kNoParameter)
            return;
        if (!TableHolds(blockType, paramId))
            faults.push_back(where + ": id " + juce::String(paramId) + " is not in the name table");
        else if (paramId < kFirstPseudoId && emulator::EffectCatalogue::BuiltIn().FindBlockType(blockType) != nullptr
                 && emulator::EffectCatalogue::BuiltIn().FindBlockType(blockType)->Find(paramId) == nullptr)
            faults.push_back(where + ": id " + juce::String(paramId) + " is not a parameter of the device");
    }

    void Count(const juce::String& where, int blockType, const effects::EditorControlList& list)
    {
        for (const auto& control : list)
        {
            ++controls;
            ++controlsPerKind[control->kind];
            const int type = control->hasEffectId ? effects::EffectIdToBlockType(control->effectId) : blockType;
            const auto named = where + " / " + control->name;
            CheckParameter(named, type, control->parameterId);
            const auto* kv = dynamic_cast<const effects::KvEditorControl*>(control.get());
            if (MeasuresInDecibels(control->kind) && (kv == nullptr || !(kv->minDb < kv->maxDb)))
                faults.push_back(named + ": a decibel meter without its min_dB to max_dB range shows a fixed bar");
            if (control->hasControllingParameter)
                CheckParameter(named + " (controlling)", type, control->controllingParameterId);
            // The header's type drop-down edits the block's type parameter; a page's "Type" shows the same value.
            const auto* info = effects::FindBlockTypeInfo(type);
            if (control->name == "Type" && info != nullptr && info->typeParam >= 0
                && control->parameterId != info->typeParam)
                faults.push_back(named + ": id " + juce::String(control->parameterId)
                                 + " is not the block's type, which the header shows");
        }
    }

    // A variant chosen by the block's type names types the device has, and no type is claimed by two variants
    // (the later one could never be chosen).
    void CheckTypeValues(const effects::EffectLayout& layout)
    {
        const auto* info = effects::FindBlockTypeInfo(layout.blockType);
        const auto* block = emulator::EffectCatalogue::BuiltIn().FindBlockType(layout.blockType);
        const auto* typeParam = info != nullptr && block != nullptr ? block->Find(info->typeParam) : nullptr;
        std::map<int, juce::String> claimed;
        for (const auto& variant : layout.variants)
            for (const int value : variant->values)
            {
                const auto where = layout.name + " / " + variant->name + ": type " + juce::String(value);
                if (typeParam == nullptr || value < 0 || value >= typeParam->values.size())
                    faults.push_back(where + " is not a type of the block");
                else if (!claimed.emplace(value, variant->name).second)
                    faults.push_back(where + " is already chosen by " + claimed[value]);
                ++typeChosenValues;
            }
    }

    // The pages of a block type's general variant (the one no type value chooses: its LFO, graph or meter pages)
    // belong to every type: a variant chosen by a type shows each of them too, so choosing that type keeps the tab.
    void CheckSharedPages(const effects::EffectLayout& layout)
    {
        const effects::EffectVariant* general = nullptr;
        for (const auto& variant : layout.variants)
            if (variant->values.isEmpty() && general == nullptr)
                general = variant.get();
        if (general == nullptr)
            return;
        for (const auto& variant : layout.variants)
        {
            if (variant->values.isEmpty())
                continue;
            for (const auto& shared : general->pages)
                if (std::none_of(variant->pages.begin(), variant->pages.end(),
                                 [&](const auto& page) { return page->name == shared->name; }))
                    faults.push_back(layout.name + " / " + variant->name + ": no \"" + shared->name
                                     + "\" page, which every type of the block has");
        }
    }

    void Take(const effects::EffectLayout& layout)
    {
        CheckTypeValues(layout);
        CheckSharedPages(layout);
        for (const auto& variant : layout.variants)
        {
            ++variants;
            typeChosenVariants += variant->values.isEmpty() ? 0 : 1;
            Count(layout.name + " / " + variant->name, layout.blockType, variant->controls);
            for (const auto& page : variant->pages)
            {
                ++pages;
                const auto where = layout.name + " / " + variant->name + " / " + page->name;
                const int type = page->effectId != 0 ? effects::EffectIdToBlockType(page->effectId) : layout.blockType;
                CheckParameter(where + " (page)", type, page->controllingParameterId);
                for (const auto* list : { &page->controls, &page->parameterControls, &page->mixerControls })
                    Count(where, type, *list);
                for (const auto& table : page->tables)
                    Count(where, type, table->controls);
            }
        }
    }
};

// Kinds that no page of our layouts places. Every kind not listed here must appear on some page, so a layout
// change that drops the last control of a kind fails, and a kind that gains a page leaves this list. Those left
// are made from entries that other panels build in code, not read from the layouts.
const std::set<juce::String> kKindsNoPageUses = {
    // the performance panel's own entries, built from its slots
    "knobPerform",
    "togglePerform",
    "dropdownPerform",
    // the MIDI/Remote page's rows, built from the block list
    "dropdownExpert",
    "dropdownExpertSmall",
    "labelExpertHeader",
    // a compact switch: the Cabinet slots, its only users, choose normal, mute or solo with two buttons
    "toggleCompact",
    // a short typed name: the IR Player's slot shows its IR's name from the device's lists, a cab name label
    "readoutNameShort",
    // an empty cell: the pages place their controls by column, leaving a gap where they need one
    "spacer",
    // a gain meter without its reading: a gain monitor shows how far it reduces in dB
    "meterGainVertNoReadout",
    // a small knob, whose readout is wider than the knob: the pages use the full knob or the mini one
    "knobSmall",
    // a small graph: the graphs of a page are of one size, side by side
    "graph4",
};
}

// The compiled-in layouts, loaded as the editor loads them.
class LayoutGuard : public ::testing::Test
{
protected:
    LayoutGuard() { effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), prompts); }

    const effects::EffectLayout* LayoutOf(const juce::String& name) const
    {
        for (const auto& layout : layouts.Layouts())
            if (layout->name == name)
                return layout.get();
        return nullptr;
    }

    app::ScriptedUiPrompts prompts;
    effects::KvEffectLayoutManager layouts;
};

// The compiled-in layouts name only parameters the tables and the device have, and place every control kind
// except those listed as unused; the counts printed are what the layouts hold today.
TEST_F(LayoutGuard, CompiledInLayoutsNameKnownParametersAndPlaceTheKinds)
{
    ASSERT_TRUE(prompts.shown.empty());

    layoutguard::LayoutCensus census;
    for (const auto& layout : layouts.Layouts())
        census.Take(*layout);
    // The reader keeps the first variant of a name within a block type: a written variant that shares its name
    // with an earlier one would be dropped without a word.
    int written = 0;
    for (const auto& [name, text] : effects::CompiledInLayouts())
        if (const auto root = app::ParseXml(text); root != nullptr && root->getChildByName("EffectLayouts") != nullptr)
            for (auto* layout : root->getChildByName("EffectLayouts")->getChildIterator())
                for (auto* list : layout->getChildWithTagNameIterator("EffectVariants"))
                    for (auto* variant : list->getChildWithTagNameIterator("EffectVariant"))
                        written += variant != nullptr ? 1 : 0;
    EXPECT_EQ(census.variants, written) << "variants written but not read";
    for (const auto& fault : census.faults)
        ADD_FAILURE() << fault;

    std::cout << "layouts: " << layouts.Layouts().size() << " block types, " << census.variants << " variants ("
              << census.typeChosenVariants << " chosen by " << census.typeChosenValues << " types), " << census.pages
              << " pages, " << census.controls << " controls\n";
    std::set<juce::String> unused;
    for (int kind = 1; kind <= effects::ControlKind::kCount; ++kind)
    {
        const juce::String name = effects::ControlKindName(kind);
        const auto found = census.controlsPerKind.find(kind);
        if (found == census.controlsPerKind.end())
            unused.insert(name);
        else
            std::cout << "  " << name << ": " << found->second << "\n";
    }
    std::cout << "kinds no page uses (" << unused.size() << "):";
    for (const auto& name : unused)
        std::cout << " " << name;
    std::cout << "\n";

    for (const auto& name : unused)
        EXPECT_EQ(layoutguard::kKindsNoPageUses.count(name), 1u) << name << " is placed by no page";
    for (const auto& name : layoutguard::kKindsNoPageUses)
        EXPECT_EQ(unused.count(name), 1u) << name << " is used now: take it off the list";
    EXPECT_EQ(census.controlsPerKind.count(0), 0u) << "a control without a kind";
    // The block layout file by itself (every block type but the amp, whose variants come from its own files)
    // holds at least the variants and pages the block editor is known to show: a dropped one lowers the count.
    effects::KvEffectLayoutManager blockFileOnly;
    const auto blockFile = effects::CompiledInLayouts().find(effects::kLayoutFileNames[0]);
    ASSERT_NE(blockFile, effects::CompiledInLayouts().end());
    effects::LoadEffectLayouts(blockFileOnly, { *blockFile }, prompts);
    layoutguard::LayoutCensus blockCensus;
    for (const auto& layout : blockFileOnly.Layouts())
        blockCensus.Take(*layout);
    std::cout << "block layout file: " << blockFileOnly.Layouts().size() << " block types, " << blockCensus.variants
              << " variants, " << blockCensus.pages << " pages\n";
    EXPECT_GE(blockCensus.variants, 124) << "variants went missing from the block layout file";
    EXPECT_GE(blockCensus.pages, 504) << "pages went missing from the block layout file";
    EXPECT_GE(census.pages, blockCensus.pages + 8) << "the amp's pages went missing";
}

namespace layoutguard
{
// Every control a page places, wherever on the page it stands.
std::vector<const effects::EditorControl*> PageControls(const effects::EffectPage& page)
{
    std::vector<const effects::EditorControl*> all;
    for (const auto* list : { &page.controls, &page.parameterControls, &page.mixerControls })
        for (const auto& control : *list)
            all.push_back(control.get());
    for (const auto& table : page.tables)
        for (const auto& control : table->controls)
            all.push_back(control.get());
    return all;
}

bool PageHoldsKnob(const effects::EffectPage& page, const juce::String& name, std::uint16_t paramId)
{
    const auto all = PageControls(page);
    return std::any_of(all.begin(), all.end(), [&](const auto* control) {
        return control->kind == effects::ControlKind::kKnob && control->name == name && control->parameterId == paramId;
    });
}
}

// A PivotCab marker moves one cab slot's microphone: across is the slot's position, down its distance, and the
// page shows both as knobs too. A marker bound to anything else (a type list) would drag that parameter.
TEST_F(LayoutGuard, PivotCabMarkersMoveASlotsPositionAndDistance)
{
    const auto* cab = LayoutOf("Cab");
    ASSERT_NE(cab, nullptr);
    const auto slotParam = [&](const char* prefix, int slot) {
        return static_cast<std::uint16_t>(layouts.ParamNameToId(cab->blockType, prefix + juce::String(slot)));
    };
    const auto positionId = [&](int slot) { return slotParam("CABINET_PIVOTCAB_R", slot); };
    const auto distanceId = [&](int slot) { return slotParam("CABINET_PIVOTCAB_Z", slot); };
    int markers = 0;
    for (const auto& variant : cab->variants)
        for (const auto& page : variant->pages)
            for (const auto* control : layoutguard::PageControls(*page))
            {
                if (control->kind != effects::ControlKind::kPivotCabControl)
                    continue;
                ++markers;
                const auto* kv = dynamic_cast<const effects::KvEditorControl*>(control);
                ASSERT_NE(kv, nullptr);
                const auto where = page->name + " / " + control->name;
                int slot = 0;
                for (int s = 1; s <= 4; ++s)
                    slot = control->parameterId == positionId(s) ? s : slot;
                ASSERT_NE(slot, 0) << where << ": bound to parameter " << control->parameterId;
                EXPECT_TRUE(kv->hasSecondaryParameter && kv->secondaryParameterId == distanceId(slot)) << where;
                const auto slotName = " " + juce::String(slot);
                EXPECT_TRUE(layoutguard::PageHoldsKnob(*page, "Position" + slotName, positionId(slot))) << where;
                EXPECT_TRUE(layoutguard::PageHoldsKnob(*page, "Distance" + slotName, distanceId(slot))) << where;
            }
    // Every slot's microphone has its marker.
    EXPECT_EQ(markers, 4);
}

// The NAM Player's configuration page carries its help text: an attributed label whose text the layout gives.
TEST_F(LayoutGuard, NamPlayerConfigurationPageCarriesItsHelpText)
{
    const auto* nam = LayoutOf("NAMPlayer");
    ASSERT_NE(nam, nullptr);
    const effects::EffectPage* config = nullptr;
    for (const auto& variant : nam->variants)
        for (const auto& page : variant->pages)
            config = page->name == "Config" ? page.get() : config;
    ASSERT_NE(config, nullptr);
    const auto all = layoutguard::PageControls(*config);
    const auto help = std::find_if(all.begin(), all.end(), [](const auto* control) {
        return control->kind == effects::ControlKind::kLabelAttributed;
    });
    ASSERT_NE(help, all.end());
    const auto* kv = dynamic_cast<const effects::KvEditorControl*>(*help);
    ASSERT_NE(kv, nullptr);
    EXPECT_TRUE(kv->text.contains("To install a NAM model")) << kv->text;
    EXPECT_TRUE(kv->text.contains("\\n")) << "the help text's paragraphs";
}

namespace layoutguard
{
// The numbered set a control's name makes it a member of: "ADSR 1" of "ADSR 1 Attack", the words up to the first
// number when more words follow; empty for a name of no set ("Tempo") or a set's own name ("LFO 1", a graph).
juce::String NumberedSetOf(const juce::String& name)
{
    const auto words = juce::StringArray::fromTokens(name, " ", "");
    for (int i = 1; i + 1 < words.size(); ++i)
        if (words[i].containsOnly("0123456789"))
            return words.joinIntoString(" ", 0, i + 1);
    return {};
}
}

// The Controllers' LFOs and ADSRs are sets of controls: a tab named for sets ("ADSR 1", or "LFO 1 / LFO 2") holds
// no member of another set, and each set's controls stand together on one tab, never spread over the tabs by how
// many fit.
TEST_F(LayoutGuard, ControllersTabsHoldTheSetsTheyAreNamedFor)
{
    const auto* controllers = LayoutOf("Controllers");
    ASSERT_NE(controllers, nullptr);
    int members = 0;
    for (const auto& variant : controllers->variants)
    {
        std::set<juce::String> sets;
        for (const auto& page : variant->pages)
            for (const auto* control : layoutguard::PageControls(*page))
                if (const auto set = layoutguard::NumberedSetOf(control->name); set.isNotEmpty())
                    sets.insert(set);
        std::map<juce::String, juce::String> tabOfSet;
        for (const auto& page : variant->pages)
        {
            std::set<juce::String> named;
            for (const auto& part : juce::StringArray::fromTokens(page->name, "/", ""))
                if (sets.count(part.trim()) != 0)
                    named.insert(part.trim());
            for (const auto* control : layoutguard::PageControls(*page))
            {
                const auto set = layoutguard::NumberedSetOf(control->name);
                if (set.isEmpty() || control->parameterId == effects::kNoParameter)
                    continue;
                ++members;
                const auto where = variant->name + " / " + page->name + " / " + control->name;
                EXPECT_TRUE(named.empty() || named.count(set) != 0) << where << ": a member of " << set;
                const auto [first, isFirst] = tabOfSet.emplace(set, page->name);
                EXPECT_TRUE(isFirst || first->second == page->name)
                    << where << ": " << set << " is on " << first->second << " too";
            }
        }
    }
    EXPECT_GT(members, 0) << "no set's controls found: the names no longer number their sets";
}
