/*
 * Builds the list of choices for a parameter as three parallel arrays: labels, texts and values.
 * BuildValueList gathers the facts about the parameter in a Context, and RuleOf picks a rule by
 * block type and parameter id. The rule either carries a ready list or says how to make one from
 * the definition's texts. The same index in the three arrays means the same entry, so a step that
 * adds, drops or reorders entries must treat them all. The caller's list is touched only on
 * success.
 */
#include "paramctrl/values/ValueListRules.h"

#include "app/IdTextTable.h"
#include "app/StringHelpers.h"
#include "effects/EffectTypes.h"
#include "paramctrl/values/ValueTextCase.h"
#include "paramctrl/values/ValueTextTables.h"

#include <cmath>

namespace paramctrl
{
namespace
{
// Differs from a limit of 0, which gives an empty list.
constexpr int kNoLimit = -1;

// The limit counts only for unsorted lists, and scratch only together with a limit.
struct DefinitionListSettings
{
    bool sorted = true;
    bool capitalised = true;
    int limit = kNoLimit;
    bool scratch = false;
};

// A list built from fixed texts and values rather than from the definition.
struct SpecialList
{
    juce::StringArray texts;
    juce::Array<int> values;
    bool capitalised = true;

    // Adding through this method keeps texts and values equally long; code that inserts directly
    // must do so in both.
    void Add(const juce::String& text, int value)
    {
        texts.add(text);
        values.add(value);
    }
};

// The result of a block type's rule: a special list, a definition list, or "needs a definition it lacks".
struct Rule
{
    enum class Kind
    {
        definition,
        special,
        missingDefinition
    } kind = Kind::definition;
    DefinitionListSettings settings;
    SpecialList special;
};

// Borrows the inputs by reference, so they must outlive it. Without a definition the ranges stay 0
// and the multiplier 1.
struct Context
{
    const ValueListInputs& in;
    int blockType = 0;
    int minInt = 0, maxInt = 0; // scaled range
    int rawMin = 0, rawMax = 0;
    float multiplier = 1.0f;
    bool typeSelector = false;
    bool fixedOrder = false;

    bool HasDefinition() const { return in.definition != nullptr; }
    int Param() const { return in.paramId; }
    // Both ends belong to the range.
    bool ParamIn(int low, int high) const { return Param() >= low && Param() <= high; }
    bool ParamIs(std::initializer_list<int> ids) const
    {
        for (int id : ids)
            if (id == Param())
                return true;
        return false;
    }
};

Rule DefinitionList(bool sorted, bool capitalised)
{
    Rule rule;
    rule.settings.sorted = sorted;
    rule.settings.capitalised = capitalised;
    return rule;
}

Rule DefaultRule(const Context& c)
{
    // A parameter of fixed order keeps the definition's order; others are sorted by text.
    return DefinitionList(!c.fixedOrder, true);
}

Rule Special(SpecialList list, bool capitalised = true)
{
    Rule rule;
    rule.kind = Rule::Kind::special;
    rule.special = std::move(list);
    rule.special.capitalised = capitalised;
    return rule;
}

Rule MissingDefinition()
{
    Rule rule;
    rule.kind = Rule::Kind::missingDefinition;
    return rule;
}

// Includes both ends; the offset changes the value but not the text. DecimalRange(1, 32, -1) runs
// from "1" with value 0 to "32" with value 31. A first above last gives an empty list.
SpecialList DecimalRange(int first, int last, int valueOffset = 0)
{
    SpecialList list;
    for (int v = first; v <= last; ++v)
        list.Add(juce::String(v), v + valueOffset);
    return list;
}

// "%d" of f(i) for i over the raw range, value i; needs the definition.
template <typename Fn>
Rule RawRange(const Context& c, Fn&& textOf)
{
    // Without this test the zero range would yield a list with one meaningless entry.
    if (!c.HasDefinition())
        return MissingDefinition();
    SpecialList list;
    for (int i = c.rawMin; i <= c.rawMax; ++i)
        list.Add(juce::String(textOf(i)), i);
    return Special(std::move(list));
}

int ScaledTrunc(const Context& c, int i)
{
    // For i = 3 and a multiplier of 2.5 the text is 7, while RawRange still stores 3 as the value.
    return (int) std::trunc((float) i * c.multiplier);
}

Rule GlobalRule(const Context& c)
{
    if (c.ParamIn(134, 645) || c.ParamIn(1286, 1317))
    {
        SpecialList list;
        const auto names = ControllerSourceNames();
        // The value is the position in the name table, so that table's order matters. The names
        // are shown with their case unchanged.
        for (int i = 0; i < names.size(); ++i)
            list.Add(names[i], i);
        return Special(std::move(list), false);
    }
    if (c.ParamIn(774, 901))
    {
        // Gives "As Saved" with value 0, then "1" to "8" with values 1 to 8. Both arrays get the
        // front entry, or texts and values would shift apart.
        auto list = DecimalRange(1, 8);
        list.texts.insert(0, "As Saved");
        list.values.insert(0, 0);
        return Special(std::move(list), false);
    }
    if (c.ParamIn(3602, 3605) || c.ParamIn(7010, 7033) || c.ParamIn(8465, 8468))
        return Special(DecimalRange(c.minInt, c.maxInt));
    if (c.ParamIn(8370, 8373))
        return DefinitionList(false, true);
    if (c.ParamIn(56, 59) || c.ParamIn(62, 64) || c.ParamIs({ 99, 122, 132 }))
        return DefinitionList(true, false);
    if (c.Param() == 72)
        return Special(DecimalRange(0, 1));
    if (c.Param() == 96)
        return Special(DecimalRange(1, 32, -1));
    if (c.Param() == 127)
    {
        if (!c.HasDefinition())
            return MissingDefinition();
        // Texts in the definition take precedence over the fixed list below.
        if (!c.in.definition->texts.isEmpty())
            return DefinitionList(true, true);
        SpecialList list;
        list.Add("None", 0);
        list.Add("Auto-Trim", 1);
        // The third choice is left out while parameter 37 holds 2. Without a channelValue callback
        // the mode counts as 0 and the choice stays.
        const int mode = c.in.channelValue ? c.in.channelValue(37) : 0;
        if (mode != 2)
            list.Add("Minimum-Phase", 2);
        return Special(std::move(list));
    }
    return DefinitionList(true, true);
}

Rule ControllersRule(const Context& c)
{
    if (c.Param() == 65530)
    {
        // Value 1 has no entry: "Off" is 0 and the numbers start at 2.
        auto list = DecimalRange(2, 16);
        list.texts.insert(0, "Off");
        list.values.insert(0, 0);
        return Special(std::move(list));
    }
    return DefaultRule(c);
}

Rule ModifierRule(const Context& c)
{
    if (c.ParamIs({ 0, 20 }))
        return DefinitionList(false, false);
    if (c.Param() == 17)
    {
        if (!c.HasDefinition())
            return MissingDefinition();
        SpecialList list;
        list.Add("All", 0);
        // Stops before rawMax because value 0 is taken by "All" and channels are stored one
        // higher. A raw range of 0 to 4 gives "Chan A" = 1 to "Chan D" = 4.
        for (int i = c.rawMin; i < c.rawMax; ++i)
            list.Add(juce::String::formatted("Chan %c", (char) ('A' + i)), i + 1);
        return Special(std::move(list));
    }
    return DefinitionList(true, true);
}

Rule ReverbRule(const Context& c)
{
    // Comes first so that the type selector and fixed-order parameters are not caught by the id
    // tests below.
    if (c.typeSelector || c.fixedOrder)
        return DefaultRule(c);
    if (c.ParamIs({ 43, 44 }))
        return DefinitionList(false, true);
    if (c.ParamIs({ 19, 23 }))
        return RawRange(c, [&](int i) { return ScaledTrunc(c, i); });
    return DefinitionList(true, true);
}

Rule DelayRule(const Context& c)
{
    if (c.fixedOrder)
        return DefinitionList(false, true);
    if (c.Param() == 0)
        return DefinitionList(true, false);
    if (c.Param() == 27)
        return DefinitionList(false, true);
    return DefinitionList(true, true);
}

Rule MultiDelayRule(const Context& c)
{
    if (c.ParamIs({ 59, 60 }))
        return RawRange(c, [](int i) { return i + 1; });
    if (c.ParamIs({ 0, 114 }))
        return DefinitionList(true, false);
    return DefinitionList(true, true);
}

Rule PlexDelayRule(const Context& c)
{
    if (c.ParamIs({ 0, 90 }))
        return DefinitionList(true, false);
    if (c.Param() == 1)
        return RawRange(c, [&](int i) { return ScaledTrunc(c, i); });
    if (c.Param() == 88)
        return DefinitionList(false, true);
    return DefinitionList(true, true);
}

Rule PitchRule(const Context& c)
{
    if (c.typeSelector || c.fixedOrder)
        return DefaultRule(c);
    if (c.Param() == 8)
        return DefinitionList(false, true);
    if (c.Param() == 63)
        return Special(DecimalRange(c.minInt, c.maxInt));
    if (c.ParamIn(64, 70))
    {
        // Parameter 107 supplies the key that the note names are counted from; without the
        // callback it is 0.
        const int key = c.in.channelValue ? c.in.channelValue(107) : 0;
        SpecialList list;
        for (int v = c.minInt; v <= c.maxInt; ++v)
        {
            // Wraps the sum into one octave: key 10 and v = 3 give index 1, and the entry keeps
            // value 3. A negative sum can leave a negative remainder in C++, which gets an empty
            // name and no entry.
            const int index = (key + v) % 12;
            const auto name = index < 0 ? juce::String() : app::GetIdText(NoteNames, (juce::uint32) index);
            if (name.isNotEmpty())
                list.Add(name, v);
        }
        return Special(std::move(list));
    }
    if (c.Param() == 76)
    {
        if (!c.HasDefinition())
            return MissingDefinition();
        SpecialList list;
        const auto& texts = c.in.definition->texts;
        // Values start at the definition's minimum: with a minimum of 1 the third text has value
        // 3.
        for (int i = 0; i < texts.size(); ++i)
            list.Add(texts[i], (int) std::trunc((float) i + c.in.definition->minimum));
        return Special(std::move(list));
    }
    if (c.Param() == 107)
    {
        SpecialList list;
        for (int i = 0; i < 12; ++i)
            list.Add(app::GetIdText(NoteNames, (juce::uint32) i), i);
        return Special(std::move(list));
    }
    return DefinitionList(true, true);
}

Rule FilterRule(const Context& c)
{
    if (c.typeSelector || c.fixedOrder)
        return DefaultRule(c);
    if (c.Param() == 22)
        return RawRange(c, [](int i) { return i; });
    return DefinitionList(true, true);
}

Rule DriveRule(const Context& c)
{
    if (c.Param() == 0)
        return DefinitionList(true, false);
    if (c.ParamIs({ 33, 35 }))
        return RawRange(c, [](int i) { return i; });
    return DefinitionList(true, true);
}

Rule SceneMidiRule(const Context& c)
{
    // The id range picks the list: below 64 the three message words, below 128 the numbers 1 to 16
    // stored as 0 to 15, below 256 the numbers 0 to 127. From 256 on the list is empty, yet it
    // still counts as a success.
    SpecialList list;
    if (c.Param() < 64)
    {
        list.Add("--", 0);
        list.Add("CC", 1);
        list.Add("PC", 2);
    }
    else if (c.Param() < 128)
        list = DecimalRange(1, 16, -1);
    else if (c.Param() < 256)
        list = DecimalRange(0, 127);
    return Special(std::move(list));
}

Rule FootControllerRule(const Context& c)
{
    if (c.typeSelector || c.fixedOrder)
        return DefaultRule(c);
    if (c.ParamIn(2237, 2240) || c.ParamIn(5648, 5651))
        return Special(DecimalRange(c.minInt, c.maxInt));
    // Sorts only ids from 108 up, except 972 to 1079; the rest keep the definition's order. Id 107
    // is unsorted, 108 sorted, 1000 unsorted again.
    return DefinitionList(c.Param() >= 108 && !c.ParamIn(972, 1079), true);
}

Rule PresetFcRule(const Context& c)
{
    if (c.typeSelector || c.fixedOrder)
        return DefaultRule(c);
    return DefinitionList(c.Param() >= 24 && !c.ParamIn(216, 239), true);
}

Rule NamPlayerRule(const Context& c)
{
    if (c.Param() != 0)
        return DefinitionList(true, true);
    // Order and spelling stay as defined, since the position is the stored value. The limit cuts
    // the list to the device's slots, and BuildDefinitionList may add one entry beyond them.
    auto rule = DefinitionList(false, false);
    rule.settings.limit = (int) c.in.namSlotCount;
    rule.settings.scratch = c.in.namAvailable;
    return rule;
}

// A cab number whose definition names no values lists the cabs of the bank its companion parameter holds, by
// the cab name lists; a slot past the names read so far shows its 1-based number.
Rule CabNumberRule(const Context& c, int bankParam)
{
    if (!c.HasDefinition() || !c.in.definition->texts.isEmpty())
        return DefaultRule(c);
    // Without the callbacks the bank is 0 and there are no names, so each entry shows its number.
    const int bank = c.in.channelValue ? c.in.channelValue((juce::uint16) bankParam) : 0;
    const auto names = c.in.cabNames ? c.in.cabNames(bank) : juce::StringArray();
    SpecialList list;
    // With five names and a raw range of 0 to 7, values 5 to 7 show "6" to "8".
    for (int i = c.rawMin; i <= c.rawMax; ++i)
        list.Add(juce::isPositiveAndBelow(i, names.size()) ? names[i] : juce::String(i + 1), i);
    return Special(std::move(list), false);
}

Rule CabinetRule(const Context& c)
{
    // Parameters 4 to 7 pair with bank parameters 0 to 3, so 6 reads its bank from 2.
    return c.ParamIn(4, 7) ? CabNumberRule(c, c.Param() - 4) : DefaultRule(c);
}

Rule IrPlayerRule(const Context& c)
{
    // The bank is the parameter just before: 0 for 1, and 11 for 12.
    return c.ParamIs({ 1, 12 }) ? CabNumberRule(c, c.Param() - 1) : DefaultRule(c);
}

Rule RuleOf(const Context& c)
{
    switch (c.blockType)
    {
        case kestrel::kBlockTypeGlobal: return GlobalRule(c);
        case kestrel::kBlockTypeControllers: return ControllersRule(c);
        case kestrel::kBlockTypeModifier: return ModifierRule(c);
        case kestrel::kBlockTypeAmplifier: return DefinitionList(true, !c.ParamIs({ 0, 68, 128 }));
        case kestrel::kBlockTypeReverb: return ReverbRule(c);
        case kestrel::kBlockTypeDelay: return DelayRule(c);
        case kestrel::kBlockTypeMultiDelay: return MultiDelayRule(c);
        case kestrel::kBlockTypePlexDelay: return PlexDelayRule(c);
        case kestrel::kBlockTypeChorus:
            // Fixed order is tested first here, so it applies to a type selector too.
            return c.fixedOrder ? DefinitionList(false, true) : DefinitionList(true, !c.typeSelector);
        // Unlike the chorus, a type selector is sorted here even when its order is fixed.
        case kestrel::kBlockTypeFlanger: return DefinitionList(!(c.fixedOrder && !c.typeSelector), !c.typeSelector);
        case kestrel::kBlockTypeFormant: return DefinitionList(true, c.Param() >= 3);
        case kestrel::kBlockTypePitchShifter: return PitchRule(c);
        case kestrel::kBlockTypeFilter: return FilterRule(c);
        case kestrel::kBlockTypeDrive: return DriveRule(c);
        case kestrel::kBlockTypeSceneMidi: return SceneMidiRule(c);
        case kestrel::kBlockTypeFootController: return FootControllerRule(c);
        case kestrel::kBlockTypePresetFc: return PresetFcRule(c);
        case kestrel::kBlockTypeNamPlayer: return NamPlayerRule(c);
        case kestrel::kBlockTypeCabinet: return CabinetRule(c);
        case kestrel::kBlockTypeIrPlayer: return IrPlayerRule(c);
        default: return DefaultRule(c);
    }
}

void NumberLabels(int count, juce::StringArray& labels)
{
    // Cleared first because BuildDefinitionList numbers the list again after dropping entries.
    labels.clear();
    app::FillNumberedList(1, count, {}, "  ", labels);
}

void Capitalise(juce::StringArray& texts)
{
    for (auto& text : texts)
        text = CapitaliseValueText(text);
}

// Drops the user-cab banks the device cannot show: bank 3 unless it is a user bank, bank 6 without
// the large memory. True when an entry went.
bool FilterCabBanks(const ValueListInputs& in, juce::StringArray& texts, juce::Array<int>& values)
{
    bool removed = false;
    const auto removeFirst = [&](int value) {
        // Searches by value, not position, because the first removal shifts the rest: once bank 3
        // has gone, value 6 of an unsorted list sits at index 5. A value not in the list changes
        // nothing.
        const int index = values.indexOf(value);
        if (index < 0)
            return;
        values.remove(index);
        texts.remove(index);
        removed = true;
    };
    if (!in.userCabBank3)
        removeFirst(3);
    if (!in.largeMemory)
        removeFirst(6);
    return removed;
}

void BuildDefinitionList(const Context& c, const DefinitionListSettings& settings, ValueList& list)
{
    const auto& all = c.in.definition->texts;
    if (settings.sorted)
    {
        list.texts = all;
        list.texts.sortNatural();
        // Sorting loses the positions, so each text is looked up in the definition again: "B", "A"
        // with minInt 0 gives A = 1 and B = 0. The search is case-sensitive and stops at the first
        // match, so texts must differ to keep their own values.
        for (const auto& text : list.texts)
            list.values.add(all.indexOf(text, false) + c.minInt);
    }
    else
    {
        const int count = settings.limit == kNoLimit ? all.size() : juce::jmin(settings.limit, all.size());
        for (int i = 0; i < count; ++i)
        {
            list.texts.add(all[i]);
            // The value is the plain position from 0; unlike in the sorted branch, minInt is not
            // added.
            list.values.add(i);
        }
    }
    NumberLabels(list.texts.size(), list.labels);

    // Numbering again after a removal keeps the labels without gaps, while the remaining values
    // stay unchanged.
    if (c.blockType == kestrel::kBlockTypeCabinet && c.ParamIn(0, 3) && c.in.kestrelDevice
        && FilterCabBanks(c.in, list.texts, list.values))
        NumberLabels(list.texts.size(), list.labels);

    // Applies only when the slots are filled and the definition has a further text. With a limit
    // of 4 and five texts, values 0 to 3 are numbered and the text at index 4 follows as "TEMP".
    // It must come after the numbering, which would replace its label.
    if (settings.scratch && settings.limit != kNoLimit && list.texts.size() == settings.limit
        && all.size() > settings.limit)
    {
        list.texts.add(all[settings.limit]);
        list.values.add(settings.limit);
        list.labels.add("TEMP  ");
    }
    // Has to come after the value lookup, which needs the definition's spelling.
    if (settings.capitalised)
        Capitalise(list.texts);
}

Context MakeContext(const ValueListInputs& in)
{
    Context c { in };
    c.blockType = effects::EffectIdToBlockType(in.effectId);
    if (in.definition != nullptr)
    {
        // A scale of 0 counts as 1, or the scaled range would collapse to 0. With scale 10 a range
        // of 0.5 to 2 gives 5 to 20 scaled and 0 to 2 raw.
        c.multiplier = in.definition->scale == 0.0f ? 1.0f : in.definition->scale;
        c.minInt = (int) std::trunc(in.definition->minimum * c.multiplier);
        c.maxInt = (int) std::trunc(in.definition->maximum * c.multiplier);
        c.rawMin = (int) std::trunc(in.definition->minimum);
        c.rawMax = (int) std::trunc(in.definition->maximum);
    }
    // An effect id of 0 and named shunts get neither a type selector nor a fixed order.
    const bool realBlock = in.effectId != 0 && !effects::IsNamedShuntId(in.effectId);
    if (realBlock && in.effectId < effects::kFirstShuntId)
        if (const auto* info = effects::FindBlockTypeInfo(c.blockType))
            c.typeSelector = info->typeParam != -1 && info->typeParam == in.paramId;
    c.fixedOrder = realBlock && IsFixedOrderParam(c.blockType, in.paramId);
    return c;
}
}

bool BuildValueList(const ValueListInputs& inputs, ValueList& out)
{
    const auto c = MakeContext(inputs);
    const auto rule = RuleOf(c);
    ValueList list;
    switch (rule.kind)
    {
        case Rule::Kind::missingDefinition: return false;
        case Rule::Kind::special:
            list.texts = rule.special.texts;
            list.values = rule.special.values;
            NumberLabels(list.texts.size(), list.labels);
            if (rule.special.capitalised)
                Capitalise(list.texts);
            break;
        case Rule::Kind::definition:
            // Most rules ask for a definition list without checking that there is a definition, so
            // this test must come before BuildDefinitionList, which dereferences it.
            if (!c.HasDefinition())
                return false;
            BuildDefinitionList(c, rule.settings, list);
            break;
    }
    // Appends to what the caller's list already holds, so a caller wanting only these entries must
    // pass an empty one.
    out.labels.addArray(list.labels);
    out.texts.addArray(list.texts);
    out.values.addArray(list.values);
    return true;
}
}
