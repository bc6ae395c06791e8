#include "commands/CommandsAwaitingPanels.h"
#include <vector>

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

// Every command's panel has landed; a command added before its panel is listed here until it does.
const std::vector<AwaitedPanel> kAwaitedPanels {};
}

std::optional<juce::String> PanelAwaitedBy(int id)
{
    for (const auto& entry : kAwaitedPanels)
        if (id >= entry.first && id <= entry.last)
            return juce::String(entry.panel);
    return std::nullopt;
}
}
