/*
 * Computes the device parameter behind each layout link of a switch, and builds the dialog title
 * and the lists a link's drop-down offers. Addresses come from arithmetic alone, a base per link
 * kind plus fixed strides, so nothing is stored. The indexes go into the sum as given, so callers
 * must keep to the header's ranges.
 */
#include "footctrl/dialogs/LayoutLinkParams.h"
#include "app/StringHelpers.h"
#include "comm/wire/BlockTypeIds.h"

namespace footctrl
{
namespace
{
constexpr juce::uint16 kLinkPresetFcEffect = kestrel::kEffectIdPresetFc;
// Indexed by LinkKind, so the order must stay that of its enumerators. Four controllers of 108
// entries fill a kind's block: 4730 + 4 × 108 = 5162, where the hold layouts begin.
constexpr int kLayoutBases[kLinkKinds] = { 4730, 5162, 5653, 6085 };
constexpr int kPerPresetBases[kLinkKinds] = { 1093, 1189, 1333, 1429 };
constexpr int kLayoutControllerStride = 108;
constexpr int kPerPresetControllerStride = 24;
constexpr int kSwitchesPerLayout = 12;
constexpr int kLayoutChoices = 10;
constexpr int kViewChoices = 2;

LinkChoices NumberedChoices(int first, const juce::StringArray& texts)
{
    LinkChoices choices;
    app::FillNumberedList(1, texts.size(), {}, "  ", choices.prefixes);
    choices.texts = texts;
    for (int i = 0; i < texts.size(); ++i)
        choices.values.add(first + i);
    // The three lists run in parallel: entry i has the value first + i.
    return choices;
}
}

LinkParam LayoutLinkParam(LinkKind kind, int controller, int layout, int switchIndex)
{
    const auto k = static_cast<int>(kind);
    if (layout < 0)
        return { kLinkPresetFcEffect, static_cast<juce::uint16>(
                                          kPerPresetBases[k] + kPerPresetControllerStride * controller + switchIndex) };
    // Hold view, controller 1, layout 2, switch 3: 6085 + 108 + 24 + 3 = 6220.
    return { kestrel::kEffectIdFootController,
             static_cast<juce::uint16>(kLayoutBases[k] + kLayoutControllerStride * controller
                                       + kSwitchesPerLayout * layout + switchIndex) };
}

juce::String LayoutLinksTitle(int layout, int switchIndex)
{
    if (layout < 0)
        return juce::String::formatted("Layout Links : Per-Preset Switch %d", switchIndex + 1);
    return juce::String::formatted("Layout Links : Layout %d Switch %d", layout + 1, switchIndex + 1);
}

LinkChoices LayoutLinkChoices()
{
    juce::StringArray texts { "--" };
    for (int layout = 1; layout < kLayoutChoices; ++layout)
        texts.add("Layout " + juce::String(layout));
    return NumberedChoices(0, texts);
}

LinkChoices ViewLinkChoices()
{
    juce::StringArray texts;
    for (int view = 1; view <= kViewChoices; ++view)
        texts.add(juce::String::formatted("View %d", view));
    return NumberedChoices(1, texts);
}
}
