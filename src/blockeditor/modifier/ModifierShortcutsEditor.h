#pragma once
#include <juce_core/juce_core.h>

class LUMLabelComponent;

namespace comm
{
struct SysExCodec;
}

namespace blockeditor
{
struct EditorServices;

// What the modifier shortcuts ask of the block editor: the edited block, its page tabs and the tab shown, and
// the model its requests are framed for.
class ModifierShortcutsEditor
{
public:
    virtual const EditorServices& GetServices() const = 0;
    virtual juce::uint16 GetEffectId() const = 0;
    virtual int GetBlockType() const = 0;
    virtual LUMLabelComponent* GetPageTab(int index) const = 0;
    virtual int GetRememberedTab(int blockType) const = 0;
    virtual comm::SysExCodec& GetCodec() = 0;

protected:
    ~ModifierShortcutsEditor() = default;
};
}
