/*
 * Runs preset bundle exports and imports against an emulated device and gives tests access to the
 * record both operations work on. A test fills the emulator's working preset with Arrange, runs
 * Export or Import to its end and looks entries up with Cab. Because the record is shared, a test
 * can export, edit the record and then import it. Export identifies the device before it starts,
 * while Import only runs its operation.
 */
#pragma once
#include "bundle/BundleRecords.h"
#include "bundle/PresetCabBundleThread.h"
#include "device/DeviceTestFixture.h"
#include "emulator/DeviceState.h"

namespace bundletest
{
constexpr int kCab1 = 62;
constexpr int kIrPlayer1 = 195;
constexpr int kNamPlayer1 = 206;

// The bundle worker against the emulated Kestrel, through the device model's "Export Preset Bundle" and
// "Import Preset Bundle".
class BundleJobFixture : public devicetest::DeviceModelFixture
{
protected:
    BundleJobFixture()
    {
        // The previous manager is destroyed before its replacement is built, so the two never
        // exist side by side.
        manager.reset();
        auto links = Links();
        links.bundleWorkers = bundle::MakeBundleWorkerFactory(record);
        manager = std::make_unique<device::KvDeviceManager>(links);
        manager->AddIdentificationCandidate(16);
    }

    // Puts blocks into the working preset's grid with the given channel values (display values by parameter).
    void Arrange(const std::vector<std::pair<int, std::map<int, std::map<int, double>>>>& blocks)
    {
        Device().Emulator().WithState([&](emulator::DeviceState& state) {
            const auto& catalogue = emulator::EffectCatalogue::BuiltIn();
            // Empties the whole grid first, so no block of an earlier call stays placed. The new
            // blocks then fill the cells from 0 upwards in list order.
            for (auto& gridCell : state.working.grid)
                gridCell.effectId = 0;
            int cell = 0;
            for (const auto& [effectId, channels] : blocks)
            {
                state.working.grid[static_cast<size_t>(cell++)].effectId = static_cast<uint16_t>(effectId);
                auto& block = state.working.blocks[effectId];
                for (const auto& [channel, values] : channels)
                    for (const auto& [param, display] : values)
                    {
                        const auto* definition = catalogue.FindParam(effectId, param);
                        ASSERT_NE(definition, nullptr) << effectId << "/" << param;
                        // Stored values are normalised to the parameter's range: with a range of 0
                        // to 10, a display value of 2.5 is stored as 0.25.
                        block.values[static_cast<size_t>(channel)][param] = static_cast<float>(
                            (display - definition->minimum) / (definition->maximum - definition->minimum));
                    }
            }
        });
    }

    // True needs both: the operation came to its end, and its result is "completed". An operation
    // that ends with another result gives false.
    bool Run(int operation)
    {
        auto& op = manager->Operations().Get(operation);
        manager->Operations().Start(&op);
        return RunToEnd(operation) && op.m_result == app::kStateMachineCompleted;
    }

    bool Export() { return Identify() && Run(device::OP_EXPORT_PRESET_BUNDLE); }

    // Writes the bundle record as it stands now.
    bool Import() { return Run(device::OP_IMPORT_PRESET_BUNDLE); }

    // Gives the first match, or null if there is none. The entry still belongs to the record, so
    // the pointer must not be used after the record's cabs are cleared or replaced.
    const bundle::BUNDLE_CAB_DATA* Cab(int cabId, int channel, int slot) const
    {
        for (const auto* cab : record.cabs)
            if (cab->cabId == cabId && cab->channel == channel && cab->slotIndex == slot)
                return cab;
        return nullptr;
    }

    bundle::BUNDLE_DATA record;
};
}
