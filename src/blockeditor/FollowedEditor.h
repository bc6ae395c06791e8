#pragma once
#include <juce_core/juce_core.h>

namespace blockeditor
{
namespace library
{
class HeaderWidgets;
}

// What the device follower asks of the block editor: its online state, the block it edits, its refresh from the
// device and the header that shows the block's global link.
class FollowedEditor
{
public:
    virtual void SetOnline(bool online) = 0;
    virtual void SetPanelEnabled(bool enable) = 0;
    virtual void RefreshFromDevice(bool covered) = 0;
    virtual juce::uint16 GetEffectId() const = 0;
    virtual void SelectBlock(juce::uint16 effectId, bool requestValues) = 0;
    virtual library::HeaderWidgets* GetHeader() const = 0;

protected:
    ~FollowedEditor() = default;
};
}
