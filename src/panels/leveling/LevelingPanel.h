#pragma once
#include "appui/PanelServices.h"
#include "comm/engine/DeviceConversation.h"
#include "controls/LUMLedComponent.h"
#include "controls/PanelProps.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "device/undo/BlockValueQueryLink.h"
#include "effects/BlockSetCnt.h"
#include "panels/leveling/LevelingLayout.h"
#include <functional>
#include <memory>
#include <vector>

namespace app
{
class NexoGlobalConfiguration;
}
namespace effects
{
class EffectLayoutManager;
}
namespace paramctrl
{
class NexoControlManager;
}

namespace panels::leveling
{
// The parameter number of a control that shows no parameter (a section's label).
constexpr juce::uint16 kNoParam = 0xFFFF;

// What the leveling window works with beyond the panel services; any may be null.
struct LevelingLinks : appui::PanelServices
{
    effects::EffectLayoutManager* layouts = nullptr;
    paramctrl::NexoControlManager* controls = nullptr;
    app::NexoGlobalConfiguration* settings = nullptr;
    // Carries out "Save Preset" and the scene selections.
    juce::ApplicationCommandTarget* commandTarget = nullptr;
    // The tooltip of a command (its name and key); empty when unknown.
    std::function<juce::String(int)> commandTooltip;
};

// The stamps of the heartbeat's three polls of the panel, in unsigned 32-bit milliseconds.
struct LevelingPollTimes
{
    juce::uint32 values = 0;
    juce::uint32 modifiers = 0;
    juce::uint32 meters = 0;
};

// The current preset's level knobs and output meters, built from the Output block's "LevelingPanel" layout
// each time the window shows, with a Save button whose lamp is lit while the preset is edited. The heartbeat
// polls the device for the controls' values; the replies move the knobs and meters. Message thread only.
class LevelingPanel : public juce::Component, private ParamWidgetListener
{
public:
    // Its conversation with the device: its requests and its replies, for what polls it (its visit or owner).
    comm::DeviceConversation& Conversation() { return m_conversation; }
    explicit LevelingPanel(const LevelingLinks& links);
    ~LevelingPanel() override;

    // Fills the panel for the device: the layout of its firmware, the controls, both value polls due.
    void Fill(juce::uint8 deviceModel);
    // Deletes the controls; the Save button and the layouts stay.
    void Empty();

    void paint(juce::Graphics& g) override;
    bool keyPressed(const juce::KeyPress& key) override;

    // What the heartbeat's polls read and keep.
    const std::vector<std::unique_ptr<LUMEffectParam>>& GetControls() const { return m_controls; }
    effects::BlockSetCnt& GetBlocks() { return m_blocks; }
    LevelingPollTimes& PollTimes() { return m_pollTimes; }
    // The current preset's blocks as the heartbeat last copied them; -1 for an output not in the preset.
    void SetOutputCells(int output1, int output2)
    {
        m_output1Cell = output1;
        m_output2Cell = output2;
    }
    LUMPaintedButton* GetSaveButton() const { return m_saveButton.get(); }
    LUMLedComponent* GetSaveLamp() const { return m_saveLamp.get(); }
    const LevelingLayouts& GetLayouts() const { return m_layouts; }

private:
    // Whether a control's parameter has a modifier.
    void ShowModifierState(juce::uint32 effectId, juce::uint32 paramId, juce::uint32 value);
    void ReadSkin();
    void ApplyLayout(const LevelingLayout& layout);
    void BuildControls();
    void AddControl(std::unique_ptr<LUMEffectParam> control, int& focusOrder);
    // The Save button's click saves the preset; a control's change goes to the device.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;
    void SendChange(LUMEffectParam& control, ParamChangeCode code, const ParamWireValue& value);
    void PerformCommand(int commandId);
    LUMEffectParam* FindControl(juce::uint32 effectId, juce::uint32 paramId) const;
    void UpdateFromReply(const comm::ParamValueEntry& entry);

    // The panel's conversation with the device: its requests, and the replies it registered for. First, so
    // that it outlives every other member.
    comm::DeviceConversation m_conversation;
    LevelingLinks m_links;
    LevelingLayouts m_layouts;
    controls::SlotPanelProps m_saveSlot;
    std::unique_ptr<LUMPaintedButton> m_saveButton;
    std::unique_ptr<LUMLedComponent> m_saveLamp;
    std::vector<std::unique_ptr<LUMEffectParam>> m_controls;
    effects::BlockSetCnt m_blocks;
    device::BlockValueQueryLink m_blockQueries { m_blocks };
    LevelingPollTimes m_pollTimes;
    int m_output1Cell = -1;
    int m_output2Cell = -1;
};
}
