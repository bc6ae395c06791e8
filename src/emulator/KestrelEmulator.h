#pragma once
#include "emulator/CommandProcessor.h"
#include "emulator/DumpService.h"
#include "emulator/EmulatorFaults.h"
#include "emulator/FirmwareUploads.h"
#include "emulator/IrCaptureService.h"
#include "emulator/RequestTally.h"
#include <functional>

namespace emulator
{
// The device's side of the protocol as pure logic: one request in, its replies out. Thread-safe; the
// state, the identity settings and the faults may be changed while requests are answered.
class KestrelEmulator
{
public:
    explicit KestrelEmulator(const EffectCatalogue& catalogue = EffectCatalogue::BuiltIn());

    // The replies to one received message, in order; none for bytes not addressed to this device.
    std::vector<Bytes> Respond(const uint8_t* data, size_t size);
    std::vector<Bytes> Respond(const Bytes& message) { return Respond(message.data(), message.size()); }

    void SetFirmware(int major, int minor, bool beta = false);
    // Mark II holds 1024 presets instead of 512; switching resets the stored content to factory.
    void SetMarkII(bool markII);
    void SetDeviceName(const juce::String& name);
    void SetDefinitionsChanged(bool changed);
    // The key this device enciphers its capture data with; none (the data goes out plain) until set.
    void SetCaptureKey(const ir::CaptureKey& key);

    EmulatorFaults& Faults() { return m_faults; }
    RequestTally& Tally() { return m_tally; }
    // What the firmware, update, PivotCab and foot-controller uploads brought.
    FirmwareUploads::Record GetFirmwareUploads() const { return m_firmware.Get(); }

    // Runs f with the device state under the emulator's lock (tests look and arrange through it).
    // f runs on the caller's thread, before this returns.
    void WithState(const std::function<void(DeviceState&)>& f);

private:
    std::vector<Bytes> Answer(const Bytes& message);
    Bytes RefuseDamaged(const Bytes& message);
    Bytes FirmwareReply() const;
    Bytes InfoReply() const;
    Bytes CommandReply(const Bytes& message);
    Bytes SwitchTuner(const Bytes& message);
    std::vector<Bytes> DumpReply(const Bytes& request);
    Bytes Acknowledge(const Bytes& message);
    void ApplyReplyFaults(std::vector<Bytes>& replies);

    juce::CriticalSection m_lock;
    DeviceState m_state;
    CommandProcessor m_commands;
    DumpService m_dumps;
    IrCaptureService m_capture;
    EmulatorFaults m_faults;
    RequestTally m_tally;
    FirmwareUploads m_firmware;
};

// 64 <function> <result>
Bytes StatusFrame(uint8_t model, uint8_t function, uint8_t result);
}
