/*
 * Works out what the function rows offer and which colour a ring shows, as functions without state
 * over the device tables and reported values. FillFunctionRows first builds each list from the
 * tables, then replaces lists of the preset category, whose choices depend on the presets and the
 * bank size. The result of BlockChannelCount, -1 included, is meant for LimitChannelRows, which
 * narrows a filled record. The other two colour functions fall back on DefaultRingColour.
 */
#include "footctrl/editor/FunctionRows.h"
#include "app/StringHelpers.h"
#include "effects/ModelBlockTables.h"

namespace footctrl
{
namespace
{
constexpr int kPresetCategory = 2;
constexpr int kPlaceholderCategory = 9;
constexpr int kPerPresetSwitches = 24;

RowList NamedList(const juce::StringArray& names, int firstId)
{
    RowList list;
    // An empty name gets no entry but still uses up its id, so ids remain table positions. Names
    // "A", "", "C" with firstId 5 give the ids 5 and 7.
    for (int i = 0; i < names.size(); ++i)
        if (names[i].isNotEmpty())
        {
            list.texts.add(names[i]);
            list.ids.add(firstId + i);
        }
    return list;
}

RowList PresetList(const RowsContext& context)
{
    juce::StringArray numbers;
    app::FillNumberedList(context.firstPresetNumber, context.presetNames.size(), {}, "  ", numbers);
    RowList list;
    list.presets = true;
    for (int i = 0; i < context.presetNames.size(); ++i)
    {
        list.shortTexts.add(numbers[i]);
        list.texts.add(context.presetNames[i]);
        // The id is the position from 0, whatever firstPresetNumber is; that offset affects only
        // the number shown.
        list.ids.add(i);
    }
    return list;
}

// "1" up to the presets per bank; none before the device reported its bank size.
RowList BankList(const RowsContext& context)
{
    juce::StringArray names;
    for (int n = 1; n <= context.presetsPerBank; ++n)
        names.add(juce::String(n));
    // Ids start at 1 here, unlike the preset list: a bank of 8 gives the ids 1 to 8.
    return NamedList(names, 1);
}

juce::StringArray Letters(char first, int count)
{
    juce::StringArray names;
    for (int i = 0; i < count; ++i)
        names.add(juce::String::charToString(static_cast<juce::juce_wchar>(first + i)));
    return names;
}

void SetValueList(FunctionRowsFill& rows, int index, RowList list)
{
    // A list for a value the function does not have is dropped, so the number of rows stays what
    // the definition says. The index must not be negative.
    if (index < static_cast<int>(rows.values.size()))
        rows.values[static_cast<size_t>(index)] = std::move(list);
}
}

RowList ValueRowList(const device::FcValueDef& definition)
{
    if (definition.IsNumeric())
    {
        RowList list;
        list.numeric = true;
        return list;
    }
    juce::StringArray names;
    for (const auto& name : definition.names)
        names.add(name);
    // With a minimum of 1 the first name gets id 1, so the chosen id is the value itself.
    return NamedList(names, definition.minimum);
}

FunctionRowsFill FillFunctionRows(const RowsContext& context, int category, int function)
{
    FunctionRowsFill rows;
    const auto* record = device::FcCategoryOf(context.band, category);
    if (record == nullptr)
        return rows;
    rows.categoryKnown = true;
    juce::StringArray functionNames;
    for (const auto* name : record->functionNames)
        functionNames.add(name);
    rows.functions = NamedList(functionNames, 0);
    // Looked up only after the function list is filled, so a function the tables do not know still
    // leaves the user a list to choose from.
    const auto* definition = device::FcFunctionDefinitionOf(context.band, category, function);
    if (definition == nullptr)
        return rows;
    rows.functionKnown = true;
    juce::StringArray displayNames;
    for (const auto& name : definition->displayNames)
        displayNames.add(name);
    rows.displays = NamedList(displayNames, 0);
    for (size_t k = 0; k < definition->values.size(); ++k)
    {
        // Lists and captions are added in step, so index k means the same value in both. A value
        // without a caption gets an empty string rather than being skipped.
        rows.values.push_back(ValueRowList(definition->values[k]));
        const auto* label = device::FcParameterLabel(context.band, category, function, static_cast<int>(k));
        rows.labels.push_back(label != nullptr ? juce::String(label) : juce::String());
    }
    if (category != kPresetCategory)
        return rows;
    // The preset functions choose by preset (from the device's names) or by place in the bank.
    switch (function)
    {
        case 0: SetValueList(rows, 0, PresetList(context)); break;
        case 2:
            SetValueList(rows, 0, PresetList(context));
            SetValueList(rows, 1, PresetList(context));
            break;
        case 1: SetValueList(rows, 0, BankList(context)); break;
        case 3:
            SetValueList(rows, 0, BankList(context));
            SetValueList(rows, 1, BankList(context));
            break;
        // Only the third and fourth values choose presets here; the first two keep their lists
        // from the tables.
        case 4:
            SetValueList(rows, 2, PresetList(context));
            SetValueList(rows, 3, PresetList(context));
            break;
        default: break;
    }
    return rows;
}

int BlockChannelCount(device::FcBand band, int blockIndex)
{
    const auto& ids = device::FcBlockEffectIds(band);
    // The range test comes first, so the list is read only with a valid index. An entry of 0
    // stands for no block and gives -1, which LimitChannelRows takes as "change nothing".
    if (!juce::isPositiveAndBelow(blockIndex, static_cast<int>(ids.size()))
        || ids[static_cast<size_t>(blockIndex)] == 0)
        return -1;
    return effects::Model16BlockTables().ChannelCount(static_cast<std::uint32_t>(ids[static_cast<size_t>(blockIndex)]));
}

void LimitChannelRows(int function, int channels, FunctionRowsFill& rows)
{
    if (channels < 0)
        return;
    // The id is the channel's place in the alphabet, whatever letter the list begins with, so B
    // has id 1 in both kinds of list.
    const auto channelList = [](char first, int count) { return NamedList(Letters(first, count), first - 'A'); };
    switch (function)
    {
        case 1: SetValueList(rows, 1, channelList('A', channels)); break;
        case 2:
            SetValueList(rows, 1, channelList('A', channels));
            SetValueList(rows, 2, channelList('A', channels));
            break;
        case 3:
            SetValueList(rows, 3, channelList('A', channels));
            // This list leaves out A. Four channels give B, C and D with the ids 1 to 3; a single
            // channel still gives B, because the count is raised to 2 first and the list never
            // becomes empty.
            SetValueList(rows, 4, channelList('B', juce::jmax(channels, 2) - 1));
            break;
        default: break;
    }
}

int DefaultRingColour(int category, int function, const int* categoryDefaults)
{
    static constexpr int kLooperColours[] = { 1, 4, 2, 5, 7, 9 };
    // Tested before the null check, because the looper's colours come from the table above and
    // need no defaults from the device.
    if (category == kLooperCategory)
        return juce::isPositiveAndBelow(function, 6) ? kLooperColours[function] : kRingOff;
    if (categoryDefaults == nullptr)
        return kRingOff;
    if (category >= 1 && category <= 7)
        return categoryDefaults[category - 1];
    // The device's list skips categories 8 and 9, so 10 to 13 follow straight after 7: category 7
    // reads entry 6 and category 10 reads entry 7. The array must hold 11 entries.
    if (category >= 10 && category <= 13)
        return categoryDefaults[category - 3];
    return kRingOff;
}

int PerPresetRingColour(int ringColour, int tapCategory, int tapFunction, const int* categoryDefaults)
{
    if (ringColour != kRingDefault)
        return ringColour;
    if (tapCategory == kPlaceholderCategory || !juce::isPositiveAndBelow(tapCategory, device::kFcCategoryCount))
        return kRingDefault;
    return DefaultRingColour(tapCategory, tapFunction, categoryDefaults);
}

int EffectiveRingColour(const RingSources& sources)
{
    const auto presetColour = [&](int index) {
        return sources.presetColours != nullptr ? sources.presetColours[index] : kRingDefault;
    };
    // An override past the per-preset switches counts as none: the switch's own colour is returned
    // as it is, even when that is Default.
    if (sources.presetOverride >= kPerPresetSwitches)
        return sources.ownColour;
    if (sources.presetOverride >= 0)
    {
        // Example: override 3 reads the fourth per-preset colour. If that is Default, the colour
        // comes from the category and function of the overriding switch, not from those of this
        // one.
        const int colour = presetColour(sources.presetOverride);
        return colour != kRingDefault ? colour
                                      : DefaultRingColour(sources.overridingCategory, sources.overridingFunction,
                                                          sources.categoryDefaults);
    }
    // A placeholder names its per-preset switch from 1, so value 5 reads entry 4. Outside 1 to 24
    // the own colour stands. Neither result is resolved further, so Default can be returned.
    if (sources.tapCategory == kPlaceholderCategory)
        return sources.tapValue1 >= 1 && sources.tapValue1 <= kPerPresetSwitches ? presetColour(sources.tapValue1 - 1)
                                                                                 : sources.ownColour;
    return sources.ownColour != kRingDefault
               ? sources.ownColour
               : DefaultRingColour(sources.tapCategory, sources.tapFunction, sources.categoryDefaults);
}
}
