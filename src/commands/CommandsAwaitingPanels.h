#pragma once
#include <juce_core/juce_core.h>
#include <optional>

namespace commands
{
// The commands whose panel this build does not have yet, with the panel's name. They stay disabled; each panel
// that lands takes its commands off this list and gives them their handler.
std::optional<juce::String> PanelAwaitedBy(int id);
}
