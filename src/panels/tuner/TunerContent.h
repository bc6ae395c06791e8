#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/DeviceConversation.h"
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "panels/tuner/TunerDisplay.h"
#include "panels/tuner/TunerFrame.h"
#include "panels/tuner/TunerReadings.h"
#include "panels/tuner/TunerSettingsPage.h"
#include "skin/LUMResizableComponent.h"
#include <memory>

namespace panels::tuner
{
// The tuner overlay: it covers the whole main window, dims it and draws the tuner's dialog, whose display shows
// the note, the string, the frequency and the deviation in cents that the device's tuner hears, on a scale with a
// moving indicator and two arrows. The display is the overlay's sibling in front of it (the overlay's owner adds
// it beside the overlay), so that the readings repaint without the window under the overlay. While it shows, the
// device runs its tuner; the heartbeat's tuner visit asks for the readings. Message thread only.
class TunerContent : public juce::Component, public juce::Button::Listener, public skin::LUMResizableComponent
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 932;

    // The settings page needs the layouts and the control manager; without them it stays empty.
    explicit TunerContent(const appui::PanelServices& services, effects::EffectLayoutManager* layouts = nullptr,
                          paramctrl::NexoControlManager* controls = nullptr);
    ~TunerContent() override;

    // Starts the device's tuner and shows the overlay with every reading at 0.
    void Open();
    // Hides the overlay and ends the device's tuner; nothing while hidden.
    void Close();
    // The player's ways out (Close button, Escape, a click outside the panel); none closes while a settings value
    // is being typed.
    void RequestClose();
    // Waits, up to boundMs, until the last tuner switch has left the engine: on quit the switch must reach
    // the device before the queue is purged. Blocks the message thread, so only for the quit path.
    void WaitUntilSwitchSent(juce::uint32 boundMs);

    TunerReadings& GetReadings() { return m_readings; }
    // The readings' display, which the overlay's parent holds in front of the overlay.
    TunerDisplay& GetDisplay() { return m_display; }

    // "Settings": swaps the readings for the settings page, or back.
    void ShowSettings(bool show);
    bool IsSettingsShown() const { return m_settingsPage.isVisible(); }
    TunerSettingsPage& GetSettingsPage() { return m_settingsPage; }
    LUMPaintedButton* GetSettingsButton() const { return m_settingsButton.get(); }

    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void buttonClicked(juce::Button* button) override;

    juce::Rectangle<int> GetPanelBounds() const { return TunerFrame::Bounds(); }
    juce::Button* GetCloseButton() const { return m_closeButton.get(); }

private:
    // A live reading (the note, its deviation) shows on the display.
    void ShowReading(const comm::ParamValueEntry& entry);
    void ReadSkin(const skin::SkinManager* skin);
    void SendSwitch(juce::uint8 code);

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    appui::PanelServices m_services;
    TunerReadings m_readings;
    comm::SysExTransaction* m_switch = nullptr;

    TunerDisplay m_display;
    std::unique_ptr<LUMLabelComponent> m_titleLabel;
    std::unique_ptr<LUMDrawableButton> m_closeButton;
    std::unique_ptr<LUMPaintedButton> m_settingsButton;
    TunerSettingsPage m_settingsPage;
};
}
