#include "../../tests/transfer/SendBlocks.h"
#include "comm/wire/SysExFileClassifier.h"
#include "skin/SkinManager.h"
#include "transfer/TransferSkin.h"
#include "transfer/pkSheet.h"
#include "support/BenchWorkload.h"
#include <benchmark/benchmark.h>
#include "support/JuceRuntime.h"

namespace
{
// A backup of every preset bank, 1,024 presets of 3,400 words: about 10 MB. CI's single run takes two banks.
const juce::MemoryBlock& AllBanksBackup()
{
    static const juce::MemoryBlock block = [] {
        juce::MemoryOutputStream all;
        std::vector<uint16_t> words(3400);
        for (size_t i = 0; i < words.size(); ++i)
            words[i] = static_cast<uint16_t>(i * 7919u);
        for (int i = 0; i < benchworkload::Pick(1024, 256); ++i)
            sendblocks::Append(all, emulator::BuildPresetDump(16, (i / 128) & 0x7F, i % 128, words));
        return all.getMemoryBlock();
    }();
    return block;
}

// The device object of a connected Kestrel Mark II at firmware 33, its confirmations answered by the player
// choosing the first cab bank.
struct ConnectedDevice
{
    ConnectedDevice()
    {
        benchsupport::EnsureJuce();
        transfer::LoadTransferSkin(skin);
        sheetContext.skin = &skin;
        sheetContext.script = [](transfer::pkSheet& sheet) {
            for (auto* child : sheet.getChildren())
                if (auto* banks = dynamic_cast<juce::ComboBox*>(child);
                    banks != nullptr && child->getName() == "bankChooser")
                    banks->setSelectedId(1, juce::sendNotificationSync);
            return 1;
        };
        sendblocks::Connect(device, 33, true);
    }

    skin::SkinManager skin;
    transfer::SheetContext sheetContext;
    transfer::KestrelDevice device;
};

// The wire classifier on the backup's bytes: the floor the device object's classification is measured against.
void BM_ClassifyAllBanksBackupWire(benchmark::State& state)
{
    const auto& block = AllBanksBackup();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            comm::ClassifySysExFile(static_cast<const uint8_t*>(block.getData()), block.getSize()));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(block.getSize()));
}
BENCHMARK(BM_ClassifyAllBanksBackupWire)->Unit(benchmark::kMillisecond);

// The transfer tool's classification of the same backup: within twice the wire classifier's time.
void BM_ClassifyAllBanksBackupDevice(benchmark::State& state)
{
    ConnectedDevice connected;
    const auto& block = AllBanksBackup();
    juce::String text;
    for (auto _ : state)
        benchmark::DoNotOptimize(connected.device.ClassifyFile(block, text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(block.getSize()));
    // The kind as the device object keeps it. A local assigned inside DoNotOptimize's argument is no witness: GCC
    // 12 with the address sanitizer left the assigned kind in a temporary, and the counter read 0 while every
    // classification returned all preset banks.
    state.counters["all_banks"] = connected.device.GetSendKind() == transfer::pkDevice::FT_ALL_PRESET_BANKS ? 1 : 0;
}
BENCHMARK(BM_ClassifyAllBanksBackupDevice)->Unit(benchmark::kMillisecond);

// Preparing the send of a 1,024-IR cab bank, as Begin does on the message thread: under 250 ms. CI's single run
// prepares 128.
void BM_PlanCabBank(benchmark::State& state)
{
    ConnectedDevice connected;
    const auto block = sendblocks::Cabs(benchworkload::Pick(1024, 128), false);
    juce::String text;
    connected.device.ClassifyFile(block, text);
    size_t planned = 0;
    for (auto _ : state)
    {
        transfer::TransferPlan plan;
        connected.device.SendFile("bank.syx", block, plan, connected.sheetContext);
        planned = plan.data.getSize();
    }
    state.counters["planned_bytes"] = static_cast<double>(planned);
}
BENCHMARK(BM_PlanCabBank)->Unit(benchmark::kMillisecond);
}
