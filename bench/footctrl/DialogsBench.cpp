#include "effects/EffectTypes.h"
#include "footctrl/dialogs/FcConfigDlg.h"
#include "setlists/tools/SequencerDialog.h"
#include "support/IdentifiedKestrel.h"
#include <benchmark/benchmark.h>
#include "support/JuceRuntime.h"

namespace fcdialogsbench
{
namespace
{
constexpr juce::uint16 kControllers = 2;
constexpr juce::uint32 kRefreshIntervalMs = 100;

// The overlay dialogs over the device model of an identified emulated Kestrel, as the program runs them.
class DialogsOverEmulator
{
public:
    bool Start()
    {
        if (!emulated.Start())
            return false;
        setlists::SequencerLinks dialogLinks;
        dialogLinks.skin = &emulated.skin;
        dialogLinks.device = emulated.manager.get();
        dialogLinks.effects = &emulated.effectManager;
        dialogLinks.engine = emulated.engine.get();
        dialogLinks.prompts = &emulated.prompts;
        dialogLinks.clock = &emulated.clock;
        dialogLinks.layouts = &emulated.layouts;
        dialogLinks.controls = emulated.controls.get();
        sequencer = std::make_unique<setlists::SequencerDialog>(dialogLinks);
        fcConfig = std::make_unique<footctrl::FcConfigDlg>(dialogLinks);
        sequencerPage = FindPage(effects::EffectIdToBlockType(kControllers), "Sequencer");
        return sequencerPage != nullptr;
    }

    // One heartbeat past the refresh interval reads the dialog's values; then the replies are collected until every
    // bound control shows the device's value. The clock stands still while the emulator answers in real time: a
    // clock run on by each pump would time the requests out before their replies came, and with the block's
    // change counter unchanged nothing would read them again.
    bool ShowFirstValues(panels::FcOverlayDialog& dialog)
    {
        emulated.clock.Advance(kRefreshIntervalMs + 1);
        dialog.Refresh(static_cast<juce::uint32>(emulated.clock.NowMs()), kRefreshIntervalMs);
        return emulated.PumpUntil([&] {
            dialog.CollectReplies();
            for (auto* control : dialog.GetControls())
                if (control->paramId < 65528 && control->valueRequest.pending)
                    return false;
            return true;
        });
    }

    benchsupport::IdentifiedKestrel emulated; // declared first, so the dialogs go before it
    const effects::EffectPage* sequencerPage = nullptr;
    std::unique_ptr<setlists::SequencerDialog> sequencer;
    std::unique_ptr<footctrl::FcConfigDlg> fcConfig;

private:
    const effects::EffectPage* FindPage(int blockType, const juce::String& name) const
    {
        if (const auto* layout = emulated.layouts.FindEffectLayout(blockType))
            for (const auto& variant : layout->variants)
                for (const auto& page : variant->pages)
                    if (page->name == name)
                        return page.get();
        return nullptr;
    }
};

// Opens a dialog (controls built, the first values read and shown) and closes it again untimed.
void OpenDialog(benchmark::State& state, const std::function<panels::FcOverlayDialog&(DialogsOverEmulator&)>& open)
{
    benchsupport::EnsureJuce();
    DialogsOverEmulator rig;
    if (!rig.Start())
    {
        state.SkipWithError("the dialogs did not start against the emulated Kestrel");
        return;
    }
    int controls = 0;
    for (auto _ : state)
    {
        auto& dialog = open(rig);
        if (!rig.ShowFirstValues(dialog))
        {
            state.SkipWithError("the dialog's values did not arrive");
            return;
        }
        state.PauseTiming();
        controls = dialog.GetControls().size();
        dialog.CloseDialog();
        state.ResumeTiming();
    }
    state.counters["controls"] = controls;
}
}

// Budget: 50 ms.
void OpenSequencerDialog(benchmark::State& state)
{
    OpenDialog(state, [](DialogsOverEmulator& rig) -> panels::FcOverlayDialog& {
        rig.sequencer->Open(*rig.sequencerPage, nullptr);
        return *rig.sequencer;
    });
}
BENCHMARK(OpenSequencerDialog)->Unit(benchmark::kMillisecond)->UseRealTime();

// Budget: 30 ms.
void OpenFcConfig(benchmark::State& state)
{
    OpenDialog(state, [](DialogsOverEmulator& rig) -> panels::FcOverlayDialog& {
        rig.fcConfig->Open();
        return *rig.fcConfig;
    });
}
BENCHMARK(OpenFcConfig)->Unit(benchmark::kMillisecond)->UseRealTime();
}
