#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

namespace blockeditor
{
struct EditorServices;

namespace library
{
// What the block library part of the header asks of the block editor: the edited block, the services and the
// component its widgets go into and its prompts are shown over.
class LibraryEditor
{
public:
    virtual const EditorServices& GetServices() const = 0;
    virtual juce::uint16 GetEffectId() const = 0;
    virtual int GetBlockType() const = 0;
    virtual juce::Component& EditorComponent() = 0;

protected:
    ~LibraryEditor() = default;
};
}
}
