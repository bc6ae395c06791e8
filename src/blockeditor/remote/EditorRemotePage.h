#pragma once
#include "blockeditor/remote/MidiRemotePanel.h"
#include <functional>
#include <memory>

namespace effects
{
class EffectPage;
}
namespace paramctrl
{
class KvPageLayout;
}

namespace blockeditor
{
class RemotePageEditor;

// The block editor's MIDI/Remote page of the Global block and Sequencer page of the controllers block: the
// remote panel is built while the MIDI/Remote page is shown, and each of its tabs shows the values the effect
// model holds and asks the device for fresh ones; showing the Sequencer page opens the sequencer dialog with the
// page's entries. Message thread only.
class EditorRemotePage : public MidiRemotePanel::Listener
{
public:
    explicit EditorRemotePage(RemotePageEditor& editor);

    bool IsRemotePage() const;
    bool IsSequencerPage() const;
    // Builds the remote panel into the editor when the shown page is the MIDI/Remote page.
    void ShowPanel();
    void DropPanel();
    // Opens the sequencer dialog with a page and its layout; none leaves the Sequencer page empty.
    using SequencerOpener = std::function<void(const effects::EffectPage&, const paramctrl::KvPageLayout&)>;
    void SetSequencerOpener(SequencerOpener opener) { m_openSequencer = std::move(opener); }
    // Opens the sequencer dialog when the shown page is the Sequencer page.
    void OpenSequencer(const paramctrl::KvPageLayout& layout) const;
    MidiRemotePanel* GetPanel() const { return m_panel.get(); }
    // The controls of the remote panel's shown tab; empty without the panel.
    const juce::Array<LUMEffectParam*>& TabControls() const;
    void OnPageChanged() override;

private:
    void ShowTabValues();

    RemotePageEditor& m_editor;
    std::unique_ptr<MidiRemotePanel> m_panel;
    SequencerOpener m_openSequencer;
};
}
