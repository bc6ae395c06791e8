#pragma once
#include "controls/LUMLabelComponent.h"
#include <memory>

namespace blockeditor
{
struct EditorSkinRecords;

// The edited block's name in the editor's header, and the "channel" caption above the channel buttons of a
// block that has channels. Message thread only.
class BlockTitle
{
public:
    // Makes the labels the skin describes, as children of parent.
    void Create(juce::Component& parent, const EditorSkinRecords& skin);
    // Shows the block effectId's name (none for 0) and the caption when the block has channels.
    void Show(juce::uint16 effectId);
    LUMLabelComponent* NameLabel() const { return m_name.get(); }

private:
    std::unique_ptr<LUMLabelComponent> m_name;
    std::unique_ptr<LUMLabelComponent> m_channelCaption;
};
}
