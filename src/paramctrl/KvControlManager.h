#pragma once
#include "paramctrl/NexoControlManager.h"

namespace paramctrl
{
// The Kestrel's control manager: its drop-down entries follow the Kestrel's block rules.
class KvControlManager : public NexoControlManager
{
public:
    using NexoControlManager::NexoControlManager;

    bool GetValueList(juce::uint16 effectId, juce::uint16 paramId, juce::StringArray& labels, juce::StringArray& texts,
                      juce::Array<int>& values, juce::Array<bool>& flags) override;
};
}
