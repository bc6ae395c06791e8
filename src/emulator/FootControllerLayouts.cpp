/*
 * Keeps the foot controller's layout fields as numbers in the block of effect 199 and builds the
 * mini-display texts from them. The small id functions turn a layout and a switch, both counted
 * from 0, into parameter ids; FootControllerValue and StoreFootControllerValue then read and write
 * the value under that id. Seeding writes through this pair, and LcdTextsPayload reads through it
 * before LcdTextOf chooses the words. Two further functions serve the per-preset switches of
 * effect 200, whose categories are stored as fractions instead.
 */
#include "emulator/FootControllerLayouts.h"
#include "emulator/ParamValues.h"
#include <cmath>

namespace emulator
{
namespace
{
constexpr int kFootControllerEffect = 199;
constexpr int kSwitches = 12;
constexpr int kLcdLayoutParam = 5602;
constexpr int kFirstLcdParam = 5603;
constexpr size_t kLcdTextBytes = 11;
constexpr int kSceneCategory = 3;
constexpr int kUtilityCategory = 5;
constexpr int kLooperCategory = 8;

// Fields run switch by switch within a layout: layout 1, switch 2 has its category at 2 + 12 = 14
// and its function at 108 + 14 = 122.
int TapCategory(int layout, int sw)
{
    return sw + 12 * layout;
}
int TapFunction(int layout, int sw)
{
    return 108 + sw + 12 * layout;
}
// Each switch takes six ids here and each layout 72, so layout 1, switch 2 starts at 324 + 12 + 72
// = 408. Only the first of the six is used in this code.
int TapValue1(int layout, int sw)
{
    return 324 + 6 * sw + 72 * layout;
}
int HoldCategory(int layout, int sw)
{
    return 972 + sw + 12 * layout;
}
int HoldFunction(int layout, int sw)
{
    return 1080 + sw + 12 * layout;
}
int HoldValue1(int layout, int sw)
{
    return 1296 + 6 * sw + 72 * layout;
}
// One id per character and 32 per layout, so a longer name would run into the next layout's.
int LayoutNameChar(int layout, int c)
{
    return 1944 + 32 * layout + c;
}

// Functions whose display names the function rather than a value.
const char* const kUtilityNames[] = { "Tuner", "Tap Tempo", "Amp Level", "Reveal Hold", "Scn Level" };
const char* const kLooperNames[] = { "Record", "Play/Stop", "Reverse", "Once", "Undo/Erase", "Half Speed" };

template <size_t N>
juce::String NameAt(const char* const (&names)[N], int index)
{
    // An index outside the list gives an empty text, which leaves the display field blank.
    return index >= 0 && index < static_cast<int>(N) ? juce::String(names[index]) : juce::String();
}

// The payload must already hold eleven bytes from the offset on. A text of full length fills them
// with no closing zero.
void PutText(Bytes& payload, size_t offset, const juce::String& text)
{
    // This cuts to eleven characters, but one character can take several bytes in UTF-8, so the
    // loop limits the bytes as well.
    const auto raw = text.substring(0, static_cast<int>(kLcdTextBytes)).toStdString();
    for (size_t i = 0; i < raw.size() && i < kLcdTextBytes; ++i)
        payload[offset + i] = static_cast<uint8_t>(raw[i] & 0x7F);
}
}

bool IsPlainFootControllerField(int effectId, int paramId)
{
    constexpr int kFirstFollowedLayout = 2237; // the controllers' current layouts and windows are catalogue values
    constexpr int kFirstVersion = 5594;
    // Accepted are 0 to 2236, 2241 to 5593, 5602 and 5652. The ids between these ranges are left
    // to the catalogue's handling.
    return effectId == kFootControllerEffect && paramId >= 0
           && (paramId < kFirstFollowedLayout || (paramId > 2240 && paramId < kFirstVersion)
               || paramId == kLcdLayoutParam || paramId == 5652);
}

int FootControllerValue(const DeviceState& state, int paramId)
{
    // Looked up with find, so reading never creates the block; a missing block or value reads as
    // 0.
    const auto block = state.deviceBlocks.find(kFootControllerEffect);
    if (block == state.deviceBlocks.end())
        return 0;
    const auto found = block->second.values[0].find(paramId);
    return found == block->second.values[0].end() ? 0 : static_cast<int>(std::lround(found->second));
}

void StoreFootControllerValue(DeviceState& state, int paramId, int shown)
{
    // Creates the block or the value when it is not there yet.
    state.deviceBlocks[kFootControllerEffect].values[0][paramId] = static_cast<float>(shown);
}

DeviceCommand PlainFootControllerStep(const DeviceState& state, const DeviceCommand& request)
{
    const int current = FootControllerValue(state, static_cast<int>(request.arg2));
    const bool up = request.commandId == 10 || request.commandId == 12;
    // No range applies here, so a step down from 0 gives -1. A command other than 10, 12 or 15
    // counts as a step down.
    const int next = request.commandId == 15 ? 0 : current + (up ? 1 : -1);
    // Starting from a copy keeps the request's effect and parameter; only the command and the
    // value change. The value travels as the bit pattern of a float.
    auto set = request;
    set.commandId = 9;
    set.arg3 = FloatBits(static_cast<float>(next));
    return set;
}

void SeedFactoryLayouts(DeviceState& state)
{
    struct FactorySwitch
    {
        int category, function, value1;
    };
    // Each entry is a category, a function and a first value. The ninth, { 5, 0, 0 }, shows as
    // "Tuner" and the twelfth, { 8, 1, 0 }, as "Play/Stop", because the function indexes the name
    // tables above.
    static constexpr FactorySwitch kLayoutOne[kSwitches] = {
        { kSceneCategory, 0, 1 },   { kSceneCategory, 0, 2 },   { kSceneCategory, 0, 3 },  { kSceneCategory, 0, 4 },
        { kSceneCategory, 0, 5 },   { kSceneCategory, 0, 6 },   { kSceneCategory, 0, 7 },  { kSceneCategory, 0, 8 },
        { kUtilityCategory, 0, 0 }, { kUtilityCategory, 1, 0 }, { kLooperCategory, 0, 0 }, { kLooperCategory, 1, 0 },
    };
    for (int sw = 0; sw < kSwitches; ++sw)
    {
        const auto& entry = kLayoutOne[sw];
        StoreFootControllerValue(state, TapCategory(0, sw), entry.category);
        StoreFootControllerValue(state, TapFunction(0, sw), entry.function);
        StoreFootControllerValue(state, TapValue1(0, sw), entry.value1);
    }
    for (int layout = 0; layout < 9; ++layout)
    {
        const juce::String name =
            layout == 0 ? juce::String("Scenes and Looper") : "Layout " + juce::String(layout + 1);
        // Only the characters of the name are written; the ids after them stay unset and read as
        // 0.
        for (int c = 0; c < name.length(); ++c)
            StoreFootControllerValue(state, LayoutNameChar(layout, c), static_cast<int>(name[c]));
    }
    constexpr int kEzSelectedSwitch = 2234, kEzSelectedSwitchFw0605 = 2235, kFirstSwitchCount = 4726;
    // Switches count from 0 to 11, so 12 selects none of them.
    StoreFootControllerValue(state, kEzSelectedSwitch, kSwitches);
    StoreFootControllerValue(state, kEzSelectedSwitchFw0605, kSwitches);
    StoreFootControllerValue(state, kFirstSwitchCount, kSwitches);
}

float UnwrittenPlainValue(int effectId, int paramId)
{
    constexpr int kFirstOverride = 960;
    constexpr int kOverrides = 9 * kSwitches;
    return effectId == 200 && paramId >= kFirstOverride && paramId < kFirstOverride + kOverrides ? -1.0f : 0.0f;
}

bool IsLcdTextsRead(uint32_t effectId, uint32_t paramId)
{
    return effectId == kFootControllerEffect && paramId >= kFirstLcdParam && paramId < kFirstLcdParam + kSwitches;
}

std::optional<CatalogueParam> PerPresetFunctionList(const BlockState& perPreset, const EffectCatalogue& catalogue,
                                                    int paramId)
{
    constexpr int kPerPresetEffect = 200;
    constexpr int kPerPresetSwitches = 24;
    constexpr int kTapFunctions = 24;
    constexpr int kHoldCategories = 216;
    constexpr int kHoldFunctions = 240;
    // Finds the category that belongs to the function: tap function 30 has its category at 6, hold
    // function 245 at 216 + 5 = 221. It stays -1 for an id that is neither.
    int categoryParam = -1;
    if (paramId >= kTapFunctions && paramId < kTapFunctions + kPerPresetSwitches)
        categoryParam = paramId - kTapFunctions;
    else if (paramId >= kHoldFunctions && paramId < kHoldFunctions + kPerPresetSwitches)
        categoryParam = kHoldCategories + paramId - kHoldFunctions;
    if (categoryParam < 0)
        return std::nullopt;
    // The categories are catalogued lists, stored as fractions of their range.
    const auto* categories = catalogue.FindParam(kPerPresetEffect, categoryParam);
    // A category never written counts as the fraction 0.
    const auto found = perPreset.values[0].find(categoryParam);
    if (categories == nullptr
        || IntegerValue(*categories, found == perPreset.values[0].end() ? 0.0f : found->second) != kLooperCategory)
        return std::nullopt;
    CatalogueParam list;
    list.id = paramId;
    list.kind = ParamKind::List;
    // The maximum is the last index, 5 for the six looper names.
    list.maximum = static_cast<double>(std::size(kLooperNames) - 1);
    for (const auto* name : kLooperNames)
        list.values.add(name);
    return list;
}

juce::String LcdTextOf(const EffectCatalogue& catalogue, int category, int function, int value1)
{
    if (category == kUtilityCategory)
        return NameAt(kUtilityNames, function);
    if (category == kLooperCategory)
        return NameAt(kLooperNames, function);
    // Parameter 0 is the tap category of the first switch in the first layout; its list names the
    // categories for all switches.
    const auto* categories = catalogue.FindParam(kFootControllerEffect, 0);
    if (category <= 0 || categories == nullptr || category >= categories->values.size())
        return "--";
    const auto name = categories->values[category];
    // The number is added only when it is not 0: value 2 gives the category's name followed by "
    // 2".
    return value1 != 0 ? name + " " + juce::String(value1) : name;
}

Bytes LcdTextsPayload(const DeviceState& state, const EffectCatalogue& catalogue, int paramId)
{
    // Both numbers are limited before they form ids, so a stored layout beyond the ninth reads the
    // ninth. Parameter 5605 gives switch 2.
    const int sw = juce::jlimit(0, kSwitches - 1, paramId - kFirstLcdParam);
    const int layout = juce::jlimit(0, 8, FootControllerValue(state, kLcdLayoutParam));
    Bytes payload(2 * kLcdTextBytes, 0);
    const auto valueOf = [&](int id) { return FootControllerValue(state, id); };
    // The tap text fills bytes 0 to 10 and the hold text bytes 11 to 21. The cast gives the value
    // its sign back: a stored 65535 is taken as -1.
    PutText(payload, 0,
            LcdTextOf(catalogue, valueOf(TapCategory(layout, sw)), valueOf(TapFunction(layout, sw)),
                      static_cast<int16_t>(valueOf(TapValue1(layout, sw)))));
    // Without a hold category the second text stays all zeros; LcdTextOf would have given "--", as
    // it does for a tap category of 0.
    if (valueOf(HoldCategory(layout, sw)) != 0)
        PutText(payload, kLcdTextBytes,
                LcdTextOf(catalogue, valueOf(HoldCategory(layout, sw)), valueOf(HoldFunction(layout, sw)),
                          static_cast<int16_t>(valueOf(HoldValue1(layout, sw)))));
    return payload;
}
}
