#pragma once
#include "appui/PanelServices.h"
#include "controls/LUMLabelComponent.h"
#include "controls/PanelProps.h"
#include "controls/buttons/LUMDrawableButton.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/graph/LUMProgressBar.h"
#include "controls/list/SLC_ITEM.h"
#include "controls/readout/KestrelReadout.h"
#include "ircapture/IrCaptureHelp.h"
#include "ircapturejobs/CaptureSession.h"
#include "panels/pagecontrols/LayoutPageControls.h"
#include "paramctrl/widgets/KvGraphCtrl.h"
#include "picker/PickerTypes.h"
#include "skin/LUMResizableComponent.h"
#include <memory>

class PickerWindow;
namespace app
{
class KvGlobalConfiguration;
}
namespace effects
{
class EffectLayoutManager;
}
namespace paramctrl
{
class NexoControlManager;
}

namespace ircapture
{
// What the wizard works with beyond the panel services; any may be null.
struct IrCaptureLinks : appui::PanelServices
{
    effects::EffectLayoutManager* layouts = nullptr;
    paramctrl::NexoControlManager* controls = nullptr;
    app::KvGlobalConfiguration* settings = nullptr;
};

// The capture wizard over the main window: 1 CONFIGURE (the device's capture parameters), 2 CAPTURE (the IR
// name, Test and Capture, a progress bar while the device is busy), 3 SAVE (to a user cab slot of the device or
// to files), with the device's frequency and time curves of the last test or capture. Built hidden once; the
// heartbeat calls Refresh. Message thread only.
class IrCaptureDialog : public juce::Component,
                        public juce::ChangeListener,
                        public ParamWidgetListener,
                        public skin::LUMResizableComponent
{
public:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 932;
    // Every skin position is relative to the body's corner.
    static constexpr int kBodyX = 1;
    static constexpr int kBodyY = 27;

    explicit IrCaptureDialog(const IrCaptureLinks& links);
    ~IrCaptureDialog() override;

    // Shows the wizard with its controls built for the connected device; the shared picker (may be null) lists
    // the slots a capture is saved to.
    void Open(PickerWindow* picker);
    // Hides the wizard; false, and nothing changes, while a control's editor or popup is open. The cab names
    // of the scratchpads are read again afterwards, as a capture leaves its result in scratchpad 1.
    bool CloseDialog();

    // One heartbeat: the polls, the fetch and the replies, then which buttons and controls are enabled.
    void Refresh(juce::uint32 nowMs);
    // Message thread: the replies only (while the device is away).
    void CollectReplies() { m_session.Conversation().PollTransactions(); }

    // Test (false) or capture (true); an empty name shows the IR NAME help instead and sends nothing.
    void StartTestOrCapture(bool capture);
    // Whether the IR type the device reports is full resolution.
    bool IsLumenCapture() const;
    // "Save Cab to Kestrel": the user slots in the shared picker; a chosen slot receives the capture.
    void ShowSaveSlotPicker();
    // "Save Files to Computer": the .syx and .ir files of the capture, in a folder the player chooses.
    void ExportCapture();

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void mouseDown(const juce::MouseEvent& e) override;
    // The picker and the device model.
    void changeListenerCallback(juce::ChangeBroadcaster* source) override;
    // A page control's change goes to the device; the title's Exit closes the wizard; the IR name is committed
    // once typed.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;

    ircapturejobs::CaptureSession& GetSession() { return m_session; }
    const panels::LayoutPageControls::Controls& GetControls() const { return m_controls.Get(); }
    LUMPaintedButton* GetTestButton() const { return m_test.get(); }
    LUMPaintedButton* GetCaptureButton() const { return m_capture.get(); }
    LUMPaintedButton* GetSaveButton() const { return m_save.get(); }
    LUMPaintedButton* GetExportButton() const { return m_export.get(); }
    KestrelReadout* GetNameField() const { return m_name.get(); }
    LUMProgressBar* GetProgressBar() const { return m_progress.get(); }
    paramctrl::KvGraphCtrl* GetGraph(int index) const
    {
        jassert(static_cast<size_t>(index) < m_graphs.size());
        return m_graphs[static_cast<size_t>(index)].get();
    }
    LUMDrawableButton* GetHelpButton(HelpTopic topic) const
    {
        jassert(static_cast<size_t>(topic) < m_helpButtons.size());
        return m_helpButtons[static_cast<size_t>(topic)].get();
    }
    // The wiring diagram of a capture method: 0 Mic Only, 1 Mic + DI.
    LUMLabelComponent* GetMethodImage(int method) const { return m_methodImages[method != 0 ? 1 : 0].get(); }
    juce::Component* GetCurrentControl() const { return m_current; }

private:
    void ReadSkin();
    void AddWidget(juce::Component& widget, bool offset, bool visible = true);
    void SetCurrentControl(juce::Component* component);
    void TakeControlChange(LUMEffectParam& control, ParamChangeCode code, const ParamWireValue& value);
    void ShowHelp(HelpTopic topic);
    void PollValues(juce::uint32 nowMs);
    void ShowValue(const comm::ParamValueEntry& entry);
    void ShowCurve(int curve, const std::array<float, ircapturejobs::kCurveValueCount>& values);
    void UpdateEnabling();
    // Tells the player once per opening what cannot work without the capture key and offers the Normal cab format.
    void TellKeyMissing();
    void HandlePickerResult();
    void ListenToDevice(bool listen);
    void OnDeviceChange();
    void ClosePicker();
    void RecordStoredName(const juce::String& name, juce::uint32 value);
    int ControlValue(juce::uint16 parameterId) const;
    juce::String NameText() const;

    IrCaptureLinks m_links;
    ircapturejobs::CaptureSession m_session;
    PickerWindow* m_picker = nullptr;
    juce::Array<SLC_ITEM*> m_pickerItems;
    juce::Array<PICKER_BANK> m_pickerBanks;
    juce::Component* m_current = nullptr;
    bool m_keyNoticeShown = false;
    // The device model's editor has no capture key: Test and Capture cannot work and stay switched off.
    bool m_keyMissing = false;
    bool m_listeningToDevice = false;
    bool m_slotListShown = false; // the shared picker shows the slot list, not a control's popup
    std::map<juce::uint16, int> m_values; // the last integer value of each capture parameter

    std::array<controls::PanelProps, 3> m_fields;
    std::array<std::pair<juce::Colour, juce::Rectangle<float>>, 3> m_circles;
    std::vector<std::unique_ptr<LUMLabelComponent>> m_labels;
    std::unique_ptr<LUMLabelComponent> m_exit;
    std::unique_ptr<LUMLabelComponent> m_methodImages[2];
    std::unique_ptr<LUMPaintedButton> m_test, m_capture, m_save, m_export;
    std::array<std::unique_ptr<LUMDrawableButton>, kHelpTopicCount> m_helpButtons;
    std::unique_ptr<KestrelReadout> m_name;
    std::unique_ptr<LUMProgressBar> m_progress;
    // Frequency, time and full-resolution time.
    std::array<std::unique_ptr<paramctrl::KvGraphCtrl>, 3> m_graphs;
    panels::LayoutPageControls m_controls { *this };
};
}
