#include "comm/engine/MidiProcessing.h"
#include "emulator/VirtualKestrelBackend.h"
#include "transfer/KestrelDevice.h"
#include "transfer/PakrunDialog.h"
#include "transfer/PakrunLookAndFeel.h"
#include "transfer/TransferSkin.h"
#include "transfer/pkSheet.h"
#include <benchmark/benchmark.h>

namespace
{
void EnsureJuce()
{
    static auto* juceRuntime = new juce::ScopedJuceInitialiser_GUI();
    juce::ignoreUnused(juceRuntime);
}

// The transfer window over the emulated Kestrel, identified and idle.
struct IdleWindow
{
    IdleWindow()
    {
        EnsureJuce();
        transfer::LoadTransferSkin(skin);
        look.LoadSkin();
        comm::KeepDeviceLockInProcess("Kestrel Virtual 1");
        engine->OpenPorts("Kestrel Virtual 1", "Kestrel Virtual 1", true);
        transfer::PakrunLinks links;
        links.engine = engine.get();
        links.skin = &skin;
        links.look = &look;
        links.clock = &clock;
        links.applicationData = juce::File::getSpecialLocation(juce::File::tempDirectory).getChildFile("pakrun-bench");
        dialog = std::make_unique<transfer::PakrunDialog>(links);
        dialog->SelectModel(device.GetModels()[0], &device);
        for (int tick = 0; tick < 400 && !(dialog->IsIdentified() && dialog->GetQueuedCount() == 0); ++tick)
        {
            dialog->Tick();
            juce::Thread::sleep(2);
            clock.Advance(100);
        }
    }
    ~IdleWindow()
    {
        dialog.reset();
        engine.reset();
    }

    app::ManualClock clock;
    std::shared_ptr<emulator::VirtualKestrelBackend> backend =
        std::make_shared<emulator::VirtualKestrelBackend>(1, clock);
    std::unique_ptr<comm::MidiProcessing> engine = std::make_unique<comm::MidiProcessing>(backend, clock);
    skin::SkinManager skin;
    transfer::PakrunLookAndFeel look { &skin };
    transfer::KestrelDevice device;
    std::unique_ptr<transfer::PakrunDialog> dialog;
};

// One tick of an idle, identified window: it runs ten times a second and must stay far under 0.5 ms.
void BM_TransferTickNothingChanged(benchmark::State& state)
{
    IdleWindow window;
    for (auto _ : state)
        window.dialog->Tick();
    state.counters["identified"] = window.dialog->IsIdentified() ? 1 : 0;
}
BENCHMARK(BM_TransferTickNothingChanged)->Unit(benchmark::kMicrosecond);

// Laying out a sheet of 2,000 characters of markup: under 5 ms.
void BM_TransferSheetLayout(benchmark::State& state)
{
    EnsureJuce();
    skin::SkinManager skin;
    transfer::LoadTransferSkin(skin);
    juce::Component host;
    host.setSize(850, 538);
    transfer::RegisterSheetHost(&host, &skin);
    juce::String message = "[[heading]]TRANSFER COMPLETE\n\n";
    while (message.length() < 2000)
        message << "{{The file was sent successfully}} and **every** preset of the bank is now on your Kestrel. "
                << "Warning:\nDo not unplug it while it programs.\n\n[[action]]Reboot your Kestrel.\n\n";
    for (auto _ : state)
    {
        transfer::pkSheet sheet;
        sheet.SetContent("Corvane", message.substring(0, 2000));
        sheet.SetButtons("OK", "Cancel");
        sheet.Layout();
        benchmark::DoNotOptimize(sheet.GetCard());
    }
    transfer::RegisterSheetHost(nullptr, nullptr);
}
BENCHMARK(BM_TransferSheetLayout)->Unit(benchmark::kMillisecond);
}
