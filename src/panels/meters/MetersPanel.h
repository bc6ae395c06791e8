#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/DeviceConversation.h"
#include "controls/LUMMeter.h"
#include "controls/LabelProps.h"
#include "panels/meters/MetersLayout.h"
#include "paramctrl/records/KindRecords.h"
#include "paramctrl/widgets/KvToggleCtrl.h"
#include <memory>

namespace app
{
class NexoGlobalConfiguration;
}

namespace panels::meters
{
// One row of a group: one or two meters side by side, each with its text underneath.
struct MeterPair
{
    int id1 = -1;
    juce::String label1;
    juce::Rectangle<int> label1Bounds;
    std::unique_ptr<LUMMeter> meter1;
    int id2 = -1;
    juce::String label2;
    juce::Rectangle<int> label2Bounds;
    std::unique_ptr<LUMMeter> meter2;
};

// One group ("ANALOG IN" ...): its meters are polled and coloured only while it is enabled.
struct MeterList
{
    juce::String title;
    bool isInput = false;
    bool enabled = false;
    juce::Rectangle<int> titleBounds;
    std::vector<MeterPair> pairs;
    std::unique_ptr<paramctrl::KvToggleCtrl> toggle;
};

// The device's input and output levels as bar meters in four groups, each with an enable toggle. The device
// does not push levels: every polling cycle asks for each meter of each enabled group, and each reply sets
// its bar. Message thread only.
class MetersPanel : public juce::Component, private ParamWidgetListener
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    MetersPanel(const appui::PanelServices& services, app::NexoGlobalConfiguration* settings);
    ~MetersPanel() override;

    // Adds one row to a group (a row without meters and a fifth row are ignored) and lays the panel out.
    void CreateMeter(int group, int id1, int id2, const juce::String& label1, const juce::String& label2);
    void ClearMeters();
    // The sixteen rows of the device's analog and USB inputs and outputs.
    void CreateStandardMeters();
    void BuildMeters();
    void SetGroupEnabled(int group, bool enabled);
    // Every group from the settings' bits (all off without settings).
    void ApplyEnabledSections();
    // The heartbeat: one polling cycle when the panel shows, the interval has passed and fewer than 50
    // transactions wait in the engine; the replies in every case.
    void PollMeters(juce::uint32 nowMs, juce::uint32 intervalMs, int queuedTransactions);
    // From the next tick on, the panel polls at once.
    void ResetPollTime() { m_lastPollMs = 0; }

    void paint(juce::Graphics& g) override;

    const MeterList& GetGroup(int group) const
    {
        jassert(static_cast<size_t>(group) < m_groups.size());
        return m_groups[static_cast<size_t>(group)];
    }

private:
    // A meter's level shows on its meter.
    void TakeMeterReply(const juce::MidiMessage& reply);
    void SetMeterColours(LUMMeter& meter, bool isInput, bool enabled);
    void ReadSkin(const skin::SkinManager* skin);
    void CreateToggles();
    // A group's toggle clicked: the group polls or stops, and the settings keep it.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam&, ParamChangeCode, uint32_t) override {}
    void ApplyReading(int meterIndex, float level);
    void SendCycle();

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    std::array<MeterList, kGroupCount> m_groups;
    app::NexoGlobalConfiguration* m_settings;
    controls::LabelProps m_titleProps, m_meterLabelProps;
    paramctrl::ToggleKindProps m_toggleProps;
    juce::uint32 m_lastPollMs = 0;
};
}
