#include "emulator/IrCaptureService.h"
#include "emulator/CommandReplies.h"
#include "emulator/ParamValues.h"
#include "ir/CabImage.h"
#include "ir/CaptureCipher.h"
#include <algorithm>
#include <cmath>

namespace emulator
{
namespace
{
constexpr int kCaptureSubCommandByte = 6;
constexpr int kCaptureGlobalEffectId = 1;
constexpr int kCaptureIrTypeParam = 37;
constexpr int kCaptureLumenIrType = 2;
constexpr int kCaptureScratchpadBank = 5;
constexpr int kCaptureLumenBank = 6;
constexpr int kCaptureFullResSlotsPerBank = 16384;
constexpr uint32_t kCaptureStandardWords = 8192;
constexpr uint32_t kCaptureLumenWords = 65536;
constexpr int kCaptureCurveValues = 128;
constexpr uint8_t kCaptureStatusBusy = 1;
constexpr uint8_t kCaptureStatusRefused = 2;
constexpr uint8_t kCaptureNewBankModel = 16;
constexpr int kCaptureNewBankFirmware = 17;

Bytes CaptureStatus(uint8_t result)
{
    return BuildFrame(kKestrelModel, fn::kStatus, { kCaptureFunction, result });
}

std::vector<uint32_t> WordsOf(const std::vector<float>& samples)
{
    std::vector<uint32_t> words(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        words[i] = FloatBits(samples[i]);
    return words;
}

// The capture data: 0x67 with the word count, 256 words to a 0x68 message, 0x69 with their XOR.
Frames CaptureDataFrames(std::vector<uint32_t> words, bool badChecksum, const ir::CaptureKey& key)
{
    if (key)
        ir::EncipherBlocks(words.data(), static_cast<uint32_t>(words.size()), *key);
    const auto count = static_cast<uint32_t>(words.size());
    Frames frames;
    frames.push_back(BuildFrame(kKestrelModel, 0x67,
                                { static_cast<uint8_t>((count >> 14) & 0x7F), static_cast<uint8_t>(count & 0x7F),
                                  static_cast<uint8_t>((count >> 7) & 0x7F) }));
    uint32_t checksum = 0;
    for (size_t start = 0; start < words.size(); start += kValuesPerMessage)
    {
        const size_t n = std::min(words.size() - start, static_cast<size_t>(kValuesPerMessage));
        Bytes body;
        AppendSeptets(body, static_cast<uint32_t>(n), 2);
        for (size_t i = 0; i < n; ++i)
        {
            checksum ^= words[start + i];
            AppendSeptets(body, words[start + i], 5);
        }
        frames.push_back(BuildFrame(kKestrelModel, 0x68, body));
    }
    Bytes footer;
    AppendSeptets(footer, badChecksum ? checksum ^ 1u : checksum, 5);
    frames.push_back(BuildFrame(kKestrelModel, 0x69, footer));
    return frames;
}
}

// The cab image of a capture: the name and format marker, then the samples as floats.
std::vector<uint32_t> CaptureImage(uint32_t sweeps, bool lumen, const juce::String& name)
{
    const uint32_t words = lumen ? ir::kLumenImageWords : ir::kStandardImageWords;
    auto image = WordsOf(CaptureSamples(sweeps, words - static_cast<uint32_t>(ir::kCabHeaderWords)));
    image.insert(image.begin(), ir::kCabHeaderWords, 0u);
    auto* header = reinterpret_cast<uint8_t*>(image.data());
    ir::SetCabIrName(header, name);
    header[ir::kCabMarkerByte] = lumen ? ir::MARKER_LUMEN : ir::MARKER_STANDARD;
    return image;
}

// Every sweep records a cabinet of its own: three decaying resonances whose pitches, decays and weights are drawn
// from the sweep count, so that no two tests or captures give the same samples or curves.
std::vector<float> CaptureSamples(uint32_t sweeps, uint32_t count)
{
    struct Resonance
    {
        double pitch, decay, weight;
    };
    juce::Random draw(static_cast<juce::int64>(sweeps) * 7919 + 17);
    Resonance resonances[3];
    for (auto& resonance : resonances)
        resonance = { 0.01 + 0.3 * draw.nextDouble(), 60.0 + 400.0 * draw.nextDouble(), 0.2 + 0.8 * draw.nextDouble() };
    std::vector<float> samples(count);
    for (uint32_t i = 0; i < count; ++i)
    {
        const auto t = static_cast<double>(i);
        double sample = 0.0;
        for (const auto& resonance : resonances)
            sample += resonance.weight * std::exp(-t / resonance.decay) * std::cos(t * resonance.pitch);
        samples[i] = static_cast<float>(0.45 * sample);
    }
    return samples;
}

namespace
{
// The frequency response of the samples at points spread evenly in octaves from 20 Hz to 20 kHz: in dB below
// its peak (2 dB under the top line), no lower than -40 dB.
std::vector<float> FrequencyCurve(const std::vector<float>& samples, int points)
{
    constexpr double kSampleRate = 48000.0, kLowest = 20.0, kHighest = 20000.0;
    std::vector<double> magnitudes(static_cast<size_t>(points));
    for (int k = 0; k < points; ++k)
    {
        const double hz = kLowest * std::pow(kHighest / kLowest, static_cast<double>(k) / (points - 1));
        const double step = 2.0 * juce::MathConstants<double>::pi * hz / kSampleRate;
        double re = 0.0, im = 0.0;
        for (size_t i = 0; i < samples.size(); ++i)
        {
            re += samples[i] * std::cos(step * static_cast<double>(i));
            im -= samples[i] * std::sin(step * static_cast<double>(i));
        }
        magnitudes[static_cast<size_t>(k)] = std::hypot(re, im);
    }
    const double peak = std::max(1e-9, *std::max_element(magnitudes.begin(), magnitudes.end()));
    std::vector<float> curve(magnitudes.size());
    for (size_t k = 0; k < magnitudes.size(); ++k)
        curve[k] = static_cast<float>(std::max(-40.0, 20.0 * std::log10(std::max(1e-9, magnitudes[k] / peak)) - 2.0));
    return curve;
}
}

IrCaptureService::IrCaptureService(DeviceState& state, const EffectCatalogue& catalogue)
    : m_state(state), m_catalogue(catalogue)
{
}

Frames IrCaptureService::Answer(const Bytes& request, const EmulatorFaults& faults)
{
    auto& capture = m_state.capture;
    const int sub = request.size() > kCaptureSubCommandByte ? request[kCaptureSubCommandByte] & 0x7F : 0;
    Frames frames;
    switch (sub)
    {
        case 1:
        case 2: StartSweep(sub == 2); return { CaptureStatus(0) };
        case 3: return { CaptureStatus(Store()) };
        case 6:
            if (faults.captureBusyForever || capture.busyPollsLeft > 0)
            {
                capture.busyPollsLeft = std::max(0, capture.busyPollsLeft - 1);
                return { CaptureStatus(kCaptureStatusBusy) };
            }
            return { CaptureStatus(0) };
        case 4:
        case 10:
            if (!capture.held)
                return sub == 4 ? BuildCabDump(kKestrelModel, kCaptureScratchpadBank * 1024, {})
                                : BuildFullResIrDump(kKestrelModel, kCaptureScratchpadBank, 0, {});
            frames = sub == 4 ? BuildCabDump(kKestrelModel, kCaptureScratchpadBank * 1024,
                                             CaptureImage(capture.sweeps, false, "IR Capture"))
                              : BuildFullResIrDump(kKestrelModel, kCaptureScratchpadBank, 0,
                                                   CaptureImage(capture.sweeps, true, "IR Capture"));
            break;
        case 5:
        case 8:
            frames = CaptureDataFrames(capture.held ? WordsOf(CaptureSamples(
                                           capture.sweeps, sub == 5 ? kCaptureStandardWords : kCaptureLumenWords))
                                                    : std::vector<uint32_t> {},
                                       faults.badCaptureChecksum, m_key);
            break;
        default: return { CaptureStatus(kCaptureStatusRefused) };
    }
    if (faults.shortDumps && frames.size() > 2)
        frames.erase(frames.end() - 2);
    return frames;
}

void IrCaptureService::StartSweep(bool capture)
{
    auto& record = m_state.capture;
    record.busyPollsLeft = kBusyStatusPolls;
    record.held = true;
    record.lumen = IsLumenType();
    ++record.sweeps;
    if (capture)
    {
        constexpr int kScratchpadCab = kCaptureScratchpadBank * 1024;
        m_state.cabDumps[kScratchpadCab] =
            JoinFrames(BuildCabDump(kKestrelModel, kScratchpadCab, CaptureImage(record.sweeps, false, "IR Capture")));
        m_state.cabNames[kScratchpadCab] = "IR Capture";
    }
}

bool IrCaptureService::IsLumenType() const
{
    const auto* param = m_catalogue.FindParam(kCaptureGlobalEffectId, kCaptureIrTypeParam);
    const auto found = m_state.deviceBlocks.find(kCaptureGlobalEffectId);
    if (param == nullptr || found == m_state.deviceBlocks.end())
        return false;
    const auto& values = found->second.values[0];
    const auto value = values.find(kCaptureIrTypeParam);
    return IntegerValue(*param, value != values.end() ? value->second : param->DefaultNormalized())
           == kCaptureLumenIrType;
}

int IrCaptureService::BankOfLocation(int location) const
{
    const int code = location / 1024;
    const auto& identity = m_state.identity;
    if ((identity.firmwareMajor & 0x3F) < kCaptureNewBankFirmware || kKestrelModel != kCaptureNewBankModel)
        return code;
    switch (code)
    {
        case 0: return 2;
        case 1: return 3;
        case 2: return kCaptureLumenBank;
        default: return -1;
    }
}

Bytes IrCaptureService::NameLocation(const Bytes& message)
{
    constexpr size_t kNameOffset = kCaptureSubCommandByte + 2;
    constexpr size_t kNameBytes = 31;
    if (message.size() < kFrameOverhead + 2)
        return BuildFrame(kKestrelModel, fn::kStatus, { kCaptureNameFunction, kCaptureStatusRefused });
    auto& capture = m_state.capture;
    capture.pendingLocation = message[kCaptureSubCommandByte] | (message[kCaptureSubCommandByte + 1] << 7);
    juce::String name;
    for (size_t i = kNameOffset; i < std::min(message.size() - 2, kNameOffset + kNameBytes) && message[i] != 0; ++i)
        name << juce::String::charToString(static_cast<juce::juce_wchar>(message[i]));
    capture.pendingName = name;
    return BuildFrame(kKestrelModel, fn::kStatus, { kCaptureNameFunction, 0 });
}

// Stores the held result at the named location: a standard capture in a user bank, a full-resolution one in
// the full-resolution bank.
uint8_t IrCaptureService::Store()
{
    auto& capture = m_state.capture;
    const int bank = capture.pendingLocation >= 0 ? BankOfLocation(capture.pendingLocation) : -1;
    const int slot = capture.pendingLocation % 1024;
    const bool userBank = capture.lumen ? bank == kCaptureLumenBank : bank == 2 || bank == 3;
    if (!capture.held || !userBank || slot >= CabBankSlotCount(bank))
        return kCaptureStatusRefused;
    const int cabNumber = bank * 1024 + slot;
    const auto image = CaptureImage(capture.sweeps, capture.lumen, capture.pendingName);
    if (capture.lumen)
        m_state.fullResIrDumps[bank * kCaptureFullResSlotsPerBank + slot] =
            JoinFrames(BuildFullResIrDump(kKestrelModel, bank, slot, image));
    else
        m_state.cabDumps[cabNumber] = JoinFrames(BuildCabDump(kKestrelModel, cabNumber, image));
    m_state.cabNames[cabNumber] = capture.pendingName;
    return 0;
}

DeviceCommand CaptureCurveRevision(const CaptureRecord& capture, const DeviceCommand& request)
{
    if (request.arg2 > 1)
        return FailureOf(request, status::kBadArgument);
    auto reply = ReplyTo(request);
    reply.arg3 = capture.sweeps;
    return reply;
}

// Curve 0: the frequency response of the last test or capture in dB; curve 1: the start of its samples; no values
// before the first test or capture.
DeviceCommand CaptureCurveData(const CaptureRecord& capture, const DeviceCommand& request)
{
    constexpr uint32_t kResponseSamples = 2048;
    if (request.arg2 > 1)
        return FailureOf(request, status::kBadArgument);
    auto reply = ReplyTo(request);
    if (!capture.held)
        return reply; // nothing tested or captured yet: no curve to draw
    const auto values = request.arg2 == 0
                            ? FrequencyCurve(CaptureSamples(capture.sweeps, kResponseSamples), kCaptureCurveValues)
                            : CaptureSamples(capture.sweeps, kCaptureCurveValues);
    for (int i = 0; i < kCaptureCurveValues; ++i)
    {
        const auto bits = FloatBits(values[static_cast<size_t>(i)]);
        for (int shift = 0; shift < 32; shift += 8)
            reply.payload.push_back(static_cast<uint8_t>(bits >> shift));
    }
    return reply;
}
}
