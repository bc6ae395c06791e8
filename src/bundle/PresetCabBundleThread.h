#pragma once
#include "bundle/BundleRecords.h"
#include "device/BundleWorker.h"
#include "device/worker/DeviceManagerThread.h"
#include "ir/IrResampler.h"

namespace app
{
class GlobalConfiguration;
}
namespace device
{
class KvDeviceManager;
}

namespace bundle
{
// The device worker of a preset bundle. An export reads the current preset, finds its Cabinet, IR Player and
// NAM Player blocks and reads the user IRs and NAM models their channels use; the bundle it read goes to the
// bundle record when the owner finishes it. An import writes the bundle record's selected NAM models, its preset
// (at its destination, with its IR and NAM references pointed at theirs) and its selected IRs; a member that is
// not what it claims to be is never sent. The bundle is touched by the owner only before the start and after
// the end.
class PresetCabBundleThread : public device::DeviceManagerThread, public device::BundleWorker
{
public:
    // settings give an imported IR's processing mode and output format; without them it goes unprocessed, in the
    // standard format.
    PresetCabBundleThread(device::KvDeviceManager& model, BUNDLE_DATA& record, const device::WorkerLinks& links,
                          const comm::FirmwareVersionInfo& facts, const app::GlobalConfiguration* settings);
    ~PresetCabBundleThread() override;

    // --- BundleWorker ---
    void StartExport() override;
    void StartImport() override;
    bool IsRunning() const override { return isThreadRunning(); }
    bool Stop(int timeoutMs) override { return DeviceManagerThread::Stop(timeoutMs); }
    juce::String GetProgressText() const override { return DeviceManagerThread::GetProgressText(); }
    void Finish() override;

    // --- device hooks this worker does not use ---
    bool ShouldReadParam(juce::uint32, juce::uint32) const override { return false; }
    void ReadAllCabNames(bool, bool) override {}
    void ReadCabBankNames(juce::uint32) override {}

    const BUNDLE_DATA& Bundle() const { return m_bundle; }

protected:
    void run() override;

private:
    // One block of the preset with its information and parameter values, channel after channel.
    struct BlockValues
    {
        int effectId = 0;
        int channels = 0;
        int perChannel = 0;
        std::vector<juce::uint32> values;

        // The value of a channel's parameter; fallback when outside the values.
        int At(int channel, int param, int fallback) const;
    };

    void RunExport();
    bool ReadPreset(const device::PresetStateBlock& state);
    bool ReadBlock(int effectId, BlockValues& block);
    void AddBlockEntries(const BlockValues& block);
    void AddNamEntry(const BlockValues& block, int channel);
    std::unique_ptr<BUNDLE_CAB_DATA> ReadCabSlot(const BlockValues& block, int channel, int slot, bool pivotCab);
    bool ReadCabName(bool pivotCab, int slot, int bank, int number, juce::String& name) const;
    void ReadCabData(BUNDLE_CAB_DATA& entry);
    std::unique_ptr<BUNDLE_NAM_DATA> ReadNamModel(int slot);

    void RunImport();
    void WriteNamModels();
    bool WriteNamModel(const BUNDLE_NAM_DATA& entry);
    void ReadBackNamRecord(int slot);
    void WritePreset();
    bool SendPresetDump();
    bool PointBlockAt(int effectId, int channel, const std::vector<std::pair<int, int>>& values);
    bool UpdateCabReferences();
    bool UpdateNamReferences();
    void WriteIrs();
    void WriteIr(const BUNDLE_CAB_DATA& entry);

    device::KvDeviceManager& m_model;
    BUNDLE_DATA& m_record;
    const app::GlobalConfiguration* m_settings;
    BUNDLE_DATA m_bundle;
    bool m_export = false;
    bool m_pivotCab = false;
    ir::IrResampler m_resampler;
};

// The factory the device model builds its bundle workers with; record receives each export and holds what an
// import writes.
device::BundleWorkerFactory MakeBundleWorkerFactory(BUNDLE_DATA& record,
                                                    const app::GlobalConfiguration* settings = nullptr);
}
