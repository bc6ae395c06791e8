#pragma once
#include "blockeditor/ParamAttachment.h"
#include "blockeditor/remote/RemoteItems.h"
#include "controls/ParamBinding.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <array>
#include <memory>
#include <vector>

namespace paramctrl
{
class NexoControlManager;
}

namespace blockeditor
{
class ParamAttachments;

// The Global block's MIDI and remote settings: six tabs, each a scrolling list of parameter controls that the
// control manager builds. Every control is bound by an attachment of the owner's registry, which finds the
// controls of the current tab only; the owner learns of tab switches through the Listener. Message thread only.
class MidiRemotePanel : public juce::TabbedComponent
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        virtual void OnPageChanged() = 0;
    };

    // The control manager (may be null: the pages then stay empty) is not owned.
    MidiRemotePanel(paramctrl::NexoControlManager* controls, ParamAttachments& attachments);
    ~MidiRemotePanel() override;

    // Prepares page p (0 to 5) with its scrolling view and adds its tab; other indices do nothing.
    void AddPage(int page, const juce::String& tabName);
    // Fills the pages; called once, after the six pages exist.
    void BuildRemoteControls(const std::vector<RemoteBlock>& blocks);
    LUMEffectParam* AddControl(const effects::KvEditorControl& record, int page);

    // The controls of a page; empty outside 0 to 5.
    const juce::Array<LUMEffectParam*>& GetControlList(int page) const;
    juce::Component* GetPageContent(int page) const;

    void addListener(Listener* l) { m_listeners.add(l); }
    void removeListener(Listener* l) { m_listeners.remove(l); }
    void currentTabChanged(int newIndex, const juce::String& newName) override;

private:
    struct RemotePage
    {
        std::unique_ptr<juce::Viewport> viewport;
        juce::Component* content = nullptr; // owned by the viewport
        juce::Array<LUMEffectParam*> controls; // owned
        std::vector<std::unique_ptr<ParamAttachment>> attached;
    };
    // The registry finds the controls of the current tab.
    void FindCurrentTab();

    paramctrl::NexoControlManager* m_controls;
    ParamAttachments& m_attachments;
    juce::ListenerList<Listener> m_listeners;
    std::array<RemotePage, RemotePageCount> m_pages;
};
}
