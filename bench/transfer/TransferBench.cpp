#include "IdleTransferWindow.h"
#include "transfer/pkSheet.h"
#include <benchmark/benchmark.h>
#include "support/JuceRuntime.h"

namespace
{

// One tick of an idle, identified window: it runs ten times a second and must stay far under 0.5 ms.
void BM_TransferTickNothingChanged(benchmark::State& state)
{
    transferbench::IdleTransferWindow window;
    for (auto _ : state)
        window.dialog->Tick();
    state.counters["identified"] = window.dialog->IsIdentified() ? 1 : 0;
}
BENCHMARK(BM_TransferTickNothingChanged)->Unit(benchmark::kMicrosecond);

// Laying out a sheet of 2,000 characters of markup: under 5 ms.
void BM_TransferSheetLayout(benchmark::State& state)
{
    benchsupport::EnsureJuce();
    skin::SkinManager skin;
    transfer::LoadTransferSkin(skin);
    juce::Component host;
    host.setSize(850, 538);
    transfer::SheetContext sheets;
    sheets.host = &host;
    sheets.skin = &skin;
    juce::String message = "[[heading]]TRANSFER COMPLETE\n\n";
    while (message.length() < 2000)
        message << "{{The file was sent successfully}} and **every** preset of the bank is now on your Kestrel. "
                << "Warning:\nDo not unplug it while it programs.\n\n[[action]]Reboot your Kestrel.\n\n";
    for (auto _ : state)
    {
        transfer::pkSheet sheet(sheets);
        sheet.SetContent("Corvane", message.substring(0, 2000));
        sheet.SetButtons("OK", "Cancel");
        sheet.Layout();
        benchmark::DoNotOptimize(sheet.GetCard());
    }
}
BENCHMARK(BM_TransferSheetLayout)->Unit(benchmark::kMillisecond);
}
