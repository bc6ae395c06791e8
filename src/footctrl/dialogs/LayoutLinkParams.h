#pragma once
#include <juce_core/juce_core.h>

namespace footctrl
{
// Where a switch's layout links live: for each of the four controllers, the layout (0 for no link, 1 to 9) and the
// view (1 or 2) its tap and its hold move that controller to. A layout's switch keeps them in the Foot Controller
// block, a per-preset switch in the Preset FC block.
enum class LinkKind
{
    TapLayout,
    HoldLayout,
    TapView,
    HoldView
};

constexpr int kLinkControllers = 4;
constexpr int kLinkKinds = 4;

struct LinkParam
{
    juce::uint16 effectId = 0;
    juce::uint16 paramId = 0;
};

// Controller 0 to 3 of switch 0 to 11 of layout 0 to 8; a negative layout means per-preset switch switchIndex.
LinkParam LayoutLinkParam(LinkKind kind, int controller, int layout, int switchIndex);

// "Layout Links : Layout %d Switch %d", or "Layout Links : Per-Preset Switch %d" for a negative layout.
juce::String LayoutLinksTitle(int layout, int switchIndex);

// The choices of a layout link ("--", "Layout 1" to "Layout 9" for 0 to 9) and of a view ("View 1", "View 2"
// for 1 and 2), each with its numbered prefix.
struct LinkChoices
{
    juce::StringArray prefixes;
    juce::StringArray texts;
    juce::Array<int> values;
};
LinkChoices LayoutLinkChoices();
LinkChoices ViewLinkChoices();
}
