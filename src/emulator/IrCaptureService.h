#pragma once
#include "emulator/DeviceCommand.h"
#include "emulator/DeviceState.h"
#include "emulator/DumpService.h"
#include "emulator/DumpWriter.h"
#include "emulator/EffectCatalogue.h"
#include "emulator/EmulatorFaults.h"
#include "ir/CaptureCipher.h"

namespace emulator
{
constexpr uint8_t kCaptureFunction = 0x40;
constexpr uint8_t kCaptureNameFunction = 0x3F;
constexpr int kCaptureGraphId = 36;

// The device's impulse-response capture (function 0x40): a test (1) or capture (2) runs for a number of status
// requests (6), then its result can be fetched as capture data (5, 8: 0x67, 0x68 ..., 0x69, enciphered with the
// device's key when it has one) or as the device's cab dump (4 standard, 10 full resolution); the name message (0x3F) and a
// store request (3) put it into a user cab slot. Before the first test or capture the fetches give dumps without
// words.
class IrCaptureService
{
public:
    // Status requests a test or capture is reported busy for.
    static constexpr int kBusyStatusPolls = 10;

    IrCaptureService(DeviceState& state, const EffectCatalogue& catalogue);

    Frames Answer(const Bytes& request, const EmulatorFaults& faults);
    // The key the capture data is enciphered with; without one it goes out plain.
    void SetKey(const ir::CaptureKey& key) { m_key = key; }
    // The name message: remembers the location and name for the next store request.
    Bytes NameLocation(const Bytes& message);

private:
    void StartSweep(bool capture);
    uint8_t Store();
    bool IsLumenType() const;
    // The location's bank in the editor's numbering, or -1.
    int BankOfLocation(int location) const;

    DeviceState& m_state;
    const EffectCatalogue& m_catalogue;
    ir::CaptureKey m_key;
};

// The capture curves (graph 36): the revision of curve 0 (frequency) or 1 (time), and its 128 values.
DeviceCommand CaptureCurveRevision(const CaptureRecord& capture, const DeviceCommand& request);
DeviceCommand CaptureCurveData(const CaptureRecord& capture, const DeviceCommand& request);

// The samples of a capture: decaying resonances that change with every sweep.
std::vector<float> CaptureSamples(uint32_t sweeps, uint32_t count);

// A cab image as the device stores it: the name and format marker (standard or Lumen), then the capture samples
// of the sweep count as floats.
std::vector<uint32_t> CaptureImage(uint32_t sweeps, bool lumen, const juce::String& name);
}
