/*
 * Works out what the export dialog shows and keeps, without touching a component. Blocks are read
 * from the skin, each row's text and state are decided from the bundle, and the entries of
 * unticked rows are dropped before writing. The skin refers to blocks by name, so the name table
 * turns these into the effect ids that the cab and NAM entries carry. Effect id, channel and slot
 * together identify a row throughout.
 */
#include "bundleui/ExportRows.h"
#include "app/GuardedXml.h"
#include "app/StringHelpers.h"
#include "bundle/BundleBlockParams.h"
#include "effects/CabLocation.h"
#include "effects/EffectTypes.h"

namespace bundleui
{
namespace
{
// The effect-id names in id order from 0; "ID_SHUNT" is 1024.
juce::StringArray EffectIdNames()
{
    // The position of a name is its id, so adding, removing or moving one shifts all that follow.
    // Ids 0 to 2 stand here, modifiers take 3 to 34, then come 35 and 36, inputs 37 to 41 and
    // outputs 42 to 45. The groups of four start at 46; ID_CAB is the fifth of them, so ID_CAB1 is
    // 46 + 4 * 4 = 62.
    juce::StringArray names { "ID_NULL", "ID_GLOBAL", "ID_CONTROL" };
    const auto addNumbered = [&names](const juce::String& base, int count) {
        for (int i = 1; i <= count; ++i)
            names.add(base + juce::String(i));
    };
    addNumbered("ID_MODIFIER", 32);
    names.addArray({ "ID_TUNER", "ID_IRCAPTURE" });
    addNumbered("ID_INPUT", 5);
    addNumbered("ID_OUTPUT", 4);
    for (const auto* base :
         { "ID_COMP",      "ID_GRAPHEQ",   "ID_PARAEQ",  "ID_DISTORT",   "ID_CAB",     "ID_REVERB",
           "ID_DELAY",     "ID_MULTITAP",  "ID_CHORUS",  "ID_FLANGER",   "ID_ROTARY",  "ID_PHASER",
           "ID_WAH",       "ID_FORMANT",   "ID_VOLUME",  "ID_TREMOLO",   "ID_PITCH",   "ID_FILTER",
           "ID_FUZZ",      "ID_ENHANCER",  "ID_MIXER",   "ID_SYNTH",     "ID_VOCODER", "ID_MEGATAP",
           "ID_CROSSOVER", "ID_GATE",      "ID_RINGMOD", "ID_MULTICOMP", "ID_TENTAP",  "ID_RESONATOR",
           "ID_LOOPER",    "ID_TONEMATCH", "ID_RTA",     "ID_PLEX",      "ID_FBSEND",  "ID_FBRETURN" })
        addNumbered(base, 4);
    names.add("ID_MIDIBLOCK");
    addNumbered("ID_MULTIPLEXER", 4);
    addNumbered("ID_IRPLAYER", 4);
    names.addArray({ "ID_FOOTCONTROLLER", "ID_PRESET_FC", "ID_PERFORM" });
    addNumbered("ID_DYNDIST", 4);
    addNumbered("ID_NAMPLAYER", 4);
    return names;
}

// The table is built at the first call and kept, so later lookups only search it.
const juce::StringArray& Names()
{
    static const juce::StringArray names = EffectIdNames();
    return names;
}

// This id lies outside the table, so both lookups test for it before they search.
constexpr int kShuntId = static_cast<int>(effects::kFirstShuntId);

// Channel 1 with slot 0 gives "B1"; a NAM row has no slot number and gives just "B".
juce::String RowName(bool nam, int channel, int slot)
{
    const auto letter = juce::String::charToString(static_cast<juce::juce_wchar>('A' + channel));
    return nam ? letter : letter + juce::String(slot + 1);
}

juce::String RowPrefix(bool nam, int channel, int slot)
{
    return RowName(nam, channel, slot) + ": ";
}

// The first row of the block, by channel and then slot, that holds the same IR as entry; entry itself when none
// comes before it.
const bundle::BUNDLE_CAB_DATA& FirstWithTheSameIr(const bundle::BUNDLE_DATA& bundle,
                                                  const bundle::BUNDLE_CAB_DATA& entry)
{
    const auto* first = &entry;
    // Multiplying by 16 puts the channel before the slot as long as slots stay below 16: channel 0
    // slot 3 gives 3, channel 1 slot 0 gives 16.
    const auto order = [](const bundle::BUNDLE_CAB_DATA& cab) { return cab.channel * 16 + cab.slotIndex; };
    // Block, bank and number make two entries the same IR; names and data are not compared. The
    // result refers to an entry itself and not to a copy, so the caller can compare addresses.
    for (const auto* other : bundle.cabs)
        if (other->cabId == entry.cabId && other->bank == entry.bank && other->number == entry.number
            && order(*other) < order(*first))
            first = other;
    return *first;
}
}

juce::uint32 EffectIdOfName(const juce::String& name)
{
    if (name == "ID_SHUNT")
        return kShuntId;
    // The search is case-sensitive, unlike the match of the "Block" tags in the skin.
    const int index = Names().indexOf(name);
    return index < 0 ? 0xFFFFFFFFu : static_cast<juce::uint32>(index);
}

juce::String EffectNameOfId(int effectId)
{
    if (effectId == kShuntId)
        return "ID_SHUNT";
    return juce::isPositiveAndBelow(effectId, Names().size()) ? Names()[effectId] : juce::String();
}

std::vector<ExportBlock> ReadExportBlocks(const juce::XmlElement& section, int defaultRowHeight)
{
    std::vector<ExportBlock> blocks;
    for (const auto* element : app::ChildrenByTag(section, "Block", app::TagCase::ignored))
    {
        // A missing number reads as 0, so a block without channelCount or slotCount is kept but
        // gets no rows. The same goes for a block with an unknown effect name: it stays in the
        // list.
        ExportBlock block;
        block.title = element->getStringAttribute("text");
        block.effectId = EffectIdOfName(element->getStringAttribute("effectId"));
        block.channels = element->getIntAttribute("channelCount");
        block.slots = element->getIntAttribute("slotCount");
        block.rowHeight = element->getIntAttribute("rowHeight", defaultRowHeight);
        block.channelSpacing = element->getIntAttribute("channelSpacing");
        block.bounds = juce::Rectangle<int>::fromString(element->getStringAttribute("bounds"));
        blocks.push_back(block);
    }
    return blocks;
}

ExportRowState DecideExportRow(const bundle::BUNDLE_DATA& bundle, int effectId, int channel, int slot, bool present,
                               bool prefixed)
{
    const bool nam = bundle::IsNamPlayerBlock(effectId);
    ExportRowState state;
    if (prefixed)
        state.text = RowPrefix(nam, channel, slot);
    // A row of a block that the preset does not hold keeps its prefix, if any, and stays unticked
    // and disabled.
    if (!present)
        return state;
    if (nam)
    {
        for (const auto* entry : bundle.nams)
            if (entry->namId == effectId && entry->channel == channel)
            {
                // A model without data is disabled but, unlike an IR, not locked.
                state.ticked = state.enabled = !entry->data.isEmpty();
                // The stored slot counts from 0, so slot 4 reads "005: " before the name.
                state.text << juce::String::formatted("%0.3d: ", entry->slot + 1) << entry->name;
                return state;
            }
        return state;
    }
    for (const auto* entry : bundle.cabs)
        if (entry->cabId == effectId && entry->channel == channel && entry->slotIndex == slot)
        {
            // An IR that an earlier row of the block holds too is named once, there; this row points to it.
            if (const auto& first = FirstWithTheSameIr(bundle, *entry); &first != entry)
                state.text << "Same IR as " << RowName(false, first.channel, first.slotIndex);
            else
            {
                // The fixed word stands for entries of kPivotCabBank, which skip the location
                // formatting.
                juce::String location = "PivotCab";
                if (entry->bank != bundle::kPivotCabBank)
                    effects::FormatCabLocation(static_cast<std::uint32_t>(entry->bank),
                                               static_cast<std::uint32_t>(entry->number), location);
                state.text << location << ": " << entry->name;
            }
            // A row that points to an earlier one is still judged by its own entry, so it can be
            // ticked or dropped independently of the first.
            state.enabled = !entry->data.isEmpty();
            state.ticked = state.enabled && entry->slotValue != 1;
            state.locked = !state.enabled;
            return state;
        }
    return state;
}

juce::String ExportSummary(int irs, int nams)
{
    // Only a count of exactly 1 drops the plural: 0 gives "0 IRs", 1 gives "1 IR".
    return "To Export: Preset with " + juce::String(irs) + " IR" + (irs == 1 ? "" : "s") + ", " + juce::String(nams)
           + " NAM model" + (nams == 1 ? "" : "s");
}

juce::String PresetNameLine(int displayOffset, int location, int presetCount, const juce::String& name)
{
    return app::ListNumberText(displayOffset + location, presetCount) + " - " + name;
}

void DropUnticked(bundle::BUNDLE_DATA& bundle, const std::function<bool(int, int, int)>& isTicked)
{
    // Runs from the end, because removing an entry moves the later ones down and a forward loop
    // would skip the next one.
    for (int i = bundle.cabs.size(); --i >= 0;)
    {
        const auto* entry = bundle.cabs[i];
        if (!isTicked(entry->cabId, entry->channel, entry->slotIndex))
            bundle.cabs.remove(i);
    }
    for (int i = bundle.nams.size(); --i >= 0;)
    {
        const auto* entry = bundle.nams[i];
        // entry->slot is the model's slot number as shown in the text, not a row of the block, so
        // 0 is passed in its place.
        if (!isTicked(entry->namId, entry->channel, 0))
            bundle.nams.remove(i);
    }
}
}
