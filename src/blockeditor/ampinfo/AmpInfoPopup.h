#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/DeviceConversation.h"
#include "blockeditor/ampinfo/AmpInfoReads.h"
#include "device/undo/BlockValueQueryLink.h"
#include "skin/LUMResizableComponent.h"
#include <array>
#include <memory>

namespace device
{
class NexoDeviceManager;
}
namespace effects
{
class EffectManager;
}
namespace skin
{
class SkinManager;
}

namespace blockeditor::ampinfo
{
// The launcher components of the control bar; a press on one is left to the launcher.
constexpr const char* kLauncherName = "AmpInfoPopopLauncher";

// The pop-up that lists the amp model of each channel of the preset's two amp blocks. It closes on a click
// anywhere else in the window or on Escape; its lines come from the block dumps that its heartbeat visit
// requests. Message thread only.
class AmpInfoPopup : public juce::Component, public skin::LUMResizableComponent, public juce::ChangeListener
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    // Reads the skin, the device and the effect model of the services and sends through their engine.
    explicit AmpInfoPopup(const appui::PanelServices& services);
    ~AmpInfoPopup() override;

    // Takes the device's model and the amp model names again; visibility is left alone.
    void RequestRefresh();
    void UpdateAmpInfo(juce::uint16 effectId, const std::vector<juce::uint32>& values);
    // One heartbeat while connected: while shown, asks for the dumps of the amps in the preset that are due and
    // shows a missing amp as not used; then takes the replies.
    void Poll(juce::uint32 nowMs, juce::uint32 intervalMs);

    // The device manager's status: while shown, the pop-up refreshes once the definitions are read again.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    void mouseDown(const juce::MouseEvent& e) override;
    // Whether a press elsewhere in the window closes the pop-up now: it shows, and the press that opened it is past.
    bool ClosesOnOutsidePress() const;
    bool keyPressed(const juce::KeyPress& key) override;
    void visibilityChanged() override;
    void paint(juce::Graphics& g) override;

    juce::Label* GetLine(int index) const
    {
        jassert(static_cast<size_t>(index) < m_lines.size());
        return m_lines[static_cast<size_t>(index)].get();
    }
    juce::Colour GetBackground() const { return m_background; }
    // The clock of the press guard; the system's millisecond counter by default.
    std::function<juce::uint32()> nowMs = [] { return juce::Time::getMillisecondCounter(); };

private:
    void BuildFromSkin(const skin::SkinManager* skin);
    void StopListening();
    int AmpStride() const;

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    device::NexoDeviceManager* m_device;
    effects::EffectManager* m_effects;
    juce::uint8 m_modelId = 0;
    juce::StringArray m_modelNames;
    AmpInfoReads m_reads;
    device::BlockValueQueryLink m_ampQueries { m_reads.Blocks() };
    juce::uint32 m_shownAtMs = 0;
    juce::WeakReference<juce::Component> m_topLevel;
    std::array<std::unique_ptr<juce::Label>, 8> m_lines;
    juce::Colour m_background;
};
}
