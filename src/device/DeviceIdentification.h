#pragma once
#include "app/UiPrompts.h"
#include "comm/engine/DeviceInUseLock.h"
#include "comm/engine/SysExTransaction.h"
#include "comm/wire/DumpRecords.h"
#include "comm/wire/SysExFunction.h"

namespace comm
{
class MidiProcessing;
}

namespace device
{
// Who the connected device is: the candidate models to ask, the probe's answer, and the firmware and
// information records its replies filled. Message thread only.
class DeviceIdentification
{
public:
    static constexpr int kMaxAttempts = 3;

    void AddCandidate(juce::uint8 candidate) { m_candidates.add(candidate); }
    int CandidateCount() const { return m_candidates.size(); }

    // Forgets the probe, the identity and the candidate position; the firmware record stays.
    void Reset();

    // With one candidate, takes the cross-process lock of that device on the engine's ports. False when
    // another application holds it.
    bool TakeDeviceLock(comm::MidiProcessing* engine, comm::DeviceLockHolder* holder) const;

    // Sets model to the byte to ask for the firmware version: the probed one, else the current candidate.
    // After a failed attempt the candidate's count goes up and, at three, the next candidate is taken.
    // False when no candidate is left.
    bool ChooseModel(bool afterFailure);

    void TakeProbeReply(const comm::SysExTransaction& transaction);
    void TakeFirmwareReply(const comm::SysExTransaction& transaction);
    // Fills the information record; false (identity cleared) when the reply is not one.
    bool TakeDeviceInfoReply(const comm::SysExTransaction& transaction);

    // Both version and identity are known.
    bool IsKnown() const { return versionKnown && identified; }

    // The model byte every request carries; the Kestrel's until another model answers.
    juce::uint8 model = comm::MODEL_KESTREL;
    comm::FirmwareVersionInfo firmware;
    comm::DeviceInfoRecord deviceInfo;
    bool versionKnown = false;
    bool identified = false;
    bool largerMemory = false;
    juce::String deviceText;

private:
    juce::Array<juce::uint8> m_candidates;
    int m_candidateIndex = 0;
    int m_candidateRetries = 0;
    bool m_probeAnswered = false;
    juce::uint8 m_probedModel = 0;
};

// The oldest firmware this editor works with.
constexpr juce::uint32 kRequiredFirmwareMajor = 3;
constexpr juce::uint32 kRequiredFirmwareMinor = 2;

// Whether the identified device can be used: a Kestrel whose firmware is 3.02 or later. Otherwise tells
// the user why through prompts and returns false.
bool AcceptIdentifiedDevice(const DeviceIdentification& identity, app::UiPrompts& prompts);
}
