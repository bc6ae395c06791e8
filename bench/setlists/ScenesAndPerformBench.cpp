#include "../panels/QuietXErrors.h"
#include "app/Clock.h"
#include "app/UiPrompts.h"
#include "device/KvDeviceManager.h"
#include "effects/KvEffectManager.h"
#include "effects/layouts/KvEffectLayoutManager.h"
#include "effects/layouts/LayoutHeaderCheck.h"
#include "effects/layouts/LayoutStartup.h"
#include "paramctrl/KvControlManager.h"
#include "setlists/perform/PerformCtrlsPanel.h"
#include "setlists/scenes/SceneManagerPanel.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include <benchmark/benchmark.h>
#include "support/JuceRuntime.h"

namespace scenesbench
{
namespace
{
// A device model that holds the current preset a bench gives it; it never talks to a device.
struct PresetModel
{
    PresetModel()
    {
        device::DeviceManagerLinks links;
        links.prompts = &prompts;
        model = std::make_unique<device::KvDeviceManager>(links);
    }

    // Every one of the 84 cells holds a block: the catalogue's blocks from firstId on, shunts never; each block
    // has its four-channel state record, as the device model keeps them once read.
    void TakeFullGrid(juce::uint16 firstId)
    {
        device::PresetStateBlock block;
        juce::Array<device::BlockStateRecord> states;
        for (size_t i = 0; i < block.cells.size(); ++i)
        {
            const auto effectId = static_cast<juce::uint16>(firstId + i % 96);
            block.cells[i] = { effectId, static_cast<juce::uint16>(i >= 6 ? 0x3F : 0) };
            device::BlockStateRecord state;
            state.SetWord(0, effectId);
            state.SetWord(24, 4);
            states.add(state);
        }
        model->TakePresetState(block);
        model->TakeBlockStates(states);
    }

    app::ScriptedUiPrompts prompts;
    std::unique_ptr<device::KvDeviceManager> model;
};

// The scene manager shown on the desktop over a full grid, its block lists built and its rows just polled.
struct ShownSceneManager
{
    ShownSceneManager()
    {
        benchsupport::EnsureJuce();
        device.TakeFullGrid(37);
        setlists::SceneManagerLinks links;
        links.device = device.model.get();
        panel = std::make_unique<setlists::SceneManagerPanel>(links);
        if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
            return;
        panelsbench::InstallQuietXErrorHandler();
        panel->addToDesktop(juce::ComponentPeer::windowIsTemporary);
        panel->setVisible(true);
        panel->RefreshFromDevice(kNowMs, kIntervalMs, true);
    }
    ~ShownSceneManager()
    {
        panel.reset();
        device.model->StopThreads();
    }

    bool IsShown() const { return panel->isShowing(); }

    static constexpr juce::uint32 kNowMs = 100000;
    static constexpr juce::uint32 kIntervalMs = 100;
    PresetModel device;
    std::unique_ptr<setlists::SceneManagerPanel> panel;
};

// A beat of the 33 ms heartbeat on which nothing is due: the grid is unchanged and the rows were just polled.
void SceneManagerBeatWithNothingDue(benchmark::State& state)
{
    ShownSceneManager scenes;
    if (!scenes.IsShown())
    {
        state.SkipWithError("no display to show the scene manager on");
        return;
    }
    for (auto _ : state)
        scenes.panel->RefreshFromDevice(ShownSceneManager::kNowMs, ShownSceneManager::kIntervalMs, true);
}
BENCHMARK(SceneManagerBeatWithNothingDue)->Unit(benchmark::kMicrosecond);

// The grid's cells changed: the block lists of the four columns are built anew from a full 84-cell grid.
void SceneManagerRebuildsBlockListsOfAFullGrid(benchmark::State& state)
{
    ShownSceneManager scenes;
    if (!scenes.IsShown())
    {
        state.SkipWithError("no display to show the scene manager on");
        return;
    }
    bool second = false;
    for (auto _ : state)
    {
        state.PauseTiming();
        second = !second;
        scenes.device.TakeFullGrid(second ? 38 : 37);
        state.ResumeTiming();
        scenes.panel->RefreshFromDevice(ShownSceneManager::kNowMs, ShownSceneManager::kIntervalMs, true);
    }
}
BENCHMARK(SceneManagerRebuildsBlockListsOfAFullGrid)->Unit(benchmark::kMicrosecond);

comm::ParamValueEntry RecordReply(const setlists::PerformSlotIds& ids, int binding, int value)
{
    comm::ParamValueEntry reply;
    reply.effectId = ids.effectId;
    reply.parameterId = ids.parameters[static_cast<size_t>(binding)];
    reply.integerValue = value;
    reply.value = static_cast<float>(value);
    return reply;
}

// The twenty tiles build their hosted widgets (a knob on the amp's parameters) from the records read back.
void PerformPanelBuildsTwentyWidgets(benchmark::State& state)
{
    benchsupport::EnsureJuce();
    skin::KvSkinManager skinManager;
    if (!skin::LoadEditorSkin(skinManager).wasOk())
    {
        state.SkipWithError("the editor skin did not load");
        return;
    }
    PresetModel device;
    effects::KvEffectManager effects;
    effects::KvEffectLayoutManager layouts;
    effects::LoadEffectLayouts(layouts, effects::CompiledInLayouts(), device.prompts);
    paramctrl::ControlManagerServices services;
    services.skin = &skinManager;
    services.effects = &effects;
    services.layouts = &layouts;
    services.device = device.model.get();
    services.prompts = &device.prompts;
    paramctrl::KvControlManager controls(services);
    controls.LoadGenericControls(&skinManager);
    setlists::PerformPanelLinks links;
    links.skin = &skinManager;
    links.controls = &controls;
    setlists::PerformCtrlsPanel panel(links);

    int built = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        for (const bool global : { false, true })
            for (std::uint32_t slot = 0; slot < setlists::kPerformSlotCount; ++slot)
                panel.GetCtrl(global, slot).Forget();
        state.ResumeTiming();
        built = 0;
        for (const bool global : { false, true })
            for (std::uint32_t slot = 0; slot < setlists::kPerformSlotCount; ++slot)
            {
                auto& tile = panel.GetCtrl(global, slot);
                const auto ids = setlists::PerformSlotIdsOf(slot, global);
                tile.Conversation().Replies().value.Deliver(
                    RecordReply(ids, setlists::PerformCtrl::KindBinding, setlists::PerformKnob));
                tile.Conversation().Replies().value.Deliver(RecordReply(ids, setlists::PerformCtrl::EffectBinding, 58));
                tile.Conversation().Replies().value.Deliver(
                    RecordReply(ids, setlists::PerformCtrl::ParameterBinding, static_cast<int>(slot)));
                built += tile.GetWidget() != nullptr ? 1 : 0;
            }
    }
    if (built != 20)
        state.SkipWithError("not every tile built its widget");
    device.model->StopThreads();
}
BENCHMARK(PerformPanelBuildsTwentyWidgets)->Unit(benchmark::kMillisecond);
}
}
