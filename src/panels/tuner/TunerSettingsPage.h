#pragma once
#include "comm/engine/DeviceConversation.h"
#include "controls/ParamBinding.h"
#include "panels/pagecontrols/LayoutPageControls.h"
#include <memory>
#include <vector>

namespace device
{
class NexoDeviceManager;
}
namespace effects
{
class EffectLayoutManager;
class EffectManager;
}
namespace paramctrl
{
class NexoControlManager;
}

namespace panels::tuner
{
// What the settings page builds its controls with; any may be null (then the page stays empty).
struct TunerSettingsLinks
{
    effects::EffectLayoutManager* layouts = nullptr;
    paramctrl::NexoControlManager* controls = nullptr;
    effects::EffectManager* effects = nullptr;
    device::NexoDeviceManager* device = nullptr;
};

// The tuner's "Settings" page: the device's tuner parameters (source, mute, calibration, display mode,
// down-tuning, the offsets switch and the six string offsets), built from the Tuner block's layout for the
// device's firmware. A change goes to the device through the tuner's device conversation; the heartbeat asks for
// the values while the page shows. Message thread only.
class TunerSettingsPage : public juce::Component, public ParamWidgetListener
{
public:
    TunerSettingsPage(comm::DeviceConversation& requests, const TunerSettingsLinks& links);
    ~TunerSettingsPage() override;

    // Builds the controls afresh; false when the layout has no page for the firmware.
    bool Build();
    // Deletes the controls (an open value editor is closed first).
    void Clear();
    bool IsValueEditorOpen() const;

    // A value reply: the first control of the parameter (the effect is not compared) takes it.
    void ApplyValue(const comm::ParamValueEntry& entry);
    const LayoutPageControls::Controls& GetControls() const { return m_controls.Get(); }

    void paint(juce::Graphics& g) override;
    // A control's change goes to the device.
    void ParamValueChanged(LUMEffectParam& control, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& control, ParamChangeCode action, uint32_t detail) override;

private:
    void SendChange(LUMEffectParam& control, ParamChangeCode code, const ParamWireValue& value);

    comm::DeviceConversation& m_requests;
    TunerSettingsLinks m_links;
    LayoutPageControls m_controls;
};
}
