#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/KvComponentComm.h"
#include "controls/LUMLabelComponent.h"
#include "controls/PanelProps.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "panels/tuner/TunerReadings.h"
#include "panels/tuner/TunerSettingsPage.h"
#include "skin/LUMResizableComponent.h"
#include <memory>

namespace panels::tuner
{
// One of the tuner's two arrows: a triangle lit on the side the pitch is on.
struct TunerArrow
{
    std::array<juce::Point<float>, 3> points {};
    juce::Colour on, off;
};

// The tuner overlay: it covers the whole main window, dims it and shows in its panel the note, the string,
// the frequency and the deviation in cents that the device's tuner hears, on a scale with a moving indicator
// and two arrows. While it shows, the device runs its tuner; the heartbeat's tuner visit asks for the
// readings. Message thread only.
class TunerContent : public juce::Component,
                     public juce::Button::Listener,
                     public skin::LUMResizableComponent,
                     public comm::KvComponentComm
{
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 932;
    // Where the skin's positions start: the panel's top-left corner.
    static constexpr int kPanelX = 268;
    static constexpr int kPanelY = 216;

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

    // "Settings": swaps the readings for the settings page, or back.
    void ShowSettings(bool show);
    bool IsSettingsShown() const { return m_settingsPage.isVisible(); }
    TunerSettingsPage& GetSettingsPage() { return m_settingsPage; }
    LUMPaintedButton* GetSettingsButton() const { return m_settingsButton.get(); }

    void OnCommandReply25(const comm::ParamValueEntry& entry) override;
    void OnParamValue(const comm::ParamValueEntry& entry) override { m_settingsPage.ApplyValue(entry); }
    void OnCommandReply27(const comm::ParamValueEntry& entry) override { m_settingsPage.ApplyValue(entry); }
    void paint(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void buttonClicked(juce::Button* button) override;

    juce::Rectangle<int> GetPanelBounds() const { return m_panelBounds; }
    juce::Rectangle<float> GetScaleArea() const { return m_field.bounds; }
    juce::Label* GetNoteLabel() const { return m_noteLabel.get(); }
    juce::Label* GetStringLabel() const { return m_stringLabel.get(); }
    juce::Label* GetFrequencyLabel() const { return m_frequencyLabel.get(); }
    juce::Label* GetCentsLabel() const { return m_centsLabel.get(); }
    juce::Label* GetOffsetsLabel() const { return m_offsetsLabel.get(); }
    juce::Button* GetCloseButton() const { return m_closeButton.get(); }
    // The centre of the indicator bar as painted now, in the panel's coordinates.
    float IndicatorCentreX() const;
    ArrowLights GetArrowLights() const { return ArrowLightsAt(m_readings.GetScalePosition()); }
    const TunerArrow& GetFlatArrow() const { return m_flatArrow; }
    const TunerArrow& GetSharpArrow() const { return m_sharpArrow; }

private:
    void ReadSkin(const skin::SkinManager* skin);
    std::unique_ptr<LUMLabelComponent> MakeLabel(const skin::SkinManager* skin, const juce::XmlElement* widget);
    void ShowReadings(const ReadingChanges& changes);
    void SendSwitch(juce::uint8 code);
    juce::Rectangle<int> ScaleRepaintArea() const;

    appui::PanelServices m_services;
    TunerReadings m_readings;
    comm::SysExTransaction* m_switch = nullptr;

    const juce::Rectangle<int> m_panelBounds { kPanelX, kPanelY, 744, 500 };
    const juce::Rectangle<int> m_contentBounds { 269, 261, 742, 454 };
    TunerArrow m_flatArrow, m_sharpArrow;
    juce::Colour m_markColour, m_indicatorColour;
    float m_markWidth = 0.0f;
    float m_indicatorWidth = 0.0f;
    controls::PanelProps m_field;

    std::unique_ptr<LUMLabelComponent> m_titleLabel;
    std::unique_ptr<LUMDrawableButton> m_closeButton;
    std::unique_ptr<LUMPaintedButton> m_settingsButton;
    TunerSettingsPage m_settingsPage;
    std::unique_ptr<LUMLabelComponent> m_noteLabel, m_stringLabel, m_frequencyLabel, m_offsetsLabel, m_centsLabel;
};
}
