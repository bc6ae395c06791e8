#include "commands/CommandsAwaitingPanels.h"

namespace commands
{
namespace
{
struct AwaitedPanel
{
    int first;
    int last;
    const char* panel;
};

const AwaitedPanel kAwaitedPanels[] = {
    { 2200, 2200, "manager" },
    { 2203, 2224, "manager" },
    { 2230, 2231, "manager" },
    { 2497, 2508, "manager" },
};
}

std::optional<juce::String> PanelAwaitedBy(int id)
{
    for (const auto& entry : kAwaitedPanels)
        if (id >= entry.first && id <= entry.last)
            return juce::String(entry.panel);
    return std::nullopt;
}
}
