#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "ir/CaptureCipher.h"
#include "ir/IrResampler.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"
#include <algorithm>
#include <cmath>

namespace ir
{
namespace
{
constexpr size_t kShortBuffer = 16384;
constexpr size_t kLongBuffer = 65536;
constexpr int32_t kWavCut = 8192;
constexpr size_t kVelvetHead = 1024;
constexpr size_t kVelvetTail = 1016;
// Decibels to the natural logarithm of a magnitude: 1 / 8.686.
constexpr double kDecibelsToNepers = 0.11512779184895233;
// An exact null of the spectrum is lifted to this fraction of the strongest bin's power, so its
// logarithm stays finite.
constexpr double kPowerFloor = 1e-30;

size_t PeakIndex(const std::vector<double>& samples, size_t limit, double& peak)
{
    size_t index = 0;
    peak = 0.0;
    for (size_t i = 0; i < limit; ++i)
        if (std::abs(samples[i]) > peak)
        {
            peak = std::abs(samples[i]);
            index = i;
        }
    return index;
}

void TrimLeadingSilence(std::vector<double>& samples)
{
    double peak = 0.0;
    const size_t p = PeakIndex(samples, kShortBuffer, peak);
    if (p < 2)
        return;
    const double threshold = 0.01 * peak;
    if (std::abs(samples[0]) > threshold)
        return;
    size_t cut = 0;
    double best = threshold - std::abs(samples[0]);
    for (size_t i = 1; i < p; ++i)
    {
        const double magnitude = std::abs(samples[i]);
        if (magnitude <= threshold && threshold - magnitude < best)
        {
            best = threshold - magnitude;
            cut = i;
        }
    }
    if (cut == 0)
        return;
    std::move(samples.begin() + static_cast<std::ptrdiff_t>(cut), samples.end(), samples.begin());
    std::fill(samples.end() - static_cast<std::ptrdiff_t>(cut), samples.end(), 0.0);
}

bool AllFinite(const std::vector<double>& samples, size_t count)
{
    for (size_t i = 0; i < count && i < samples.size(); ++i)
        if (!std::isfinite(samples[i]))
            return false;
    return true;
}
}

void IrResampler::MinimumPhase(std::vector<double>& samples)
{
    double peak = 0.0;
    const size_t p = PeakIndex(samples, kShortBuffer, peak);
    if (peak == 0.0)
        return; // silence stays silence
    size_t onset = 0;
    if (p > 0)
    {
        const double threshold = 0.001 * peak;
        while (std::abs(samples[onset]) <= threshold)
            ++onset;
    }
    const size_t d = std::clamp<size_t>(onset, 2, 1025);

    const size_t n = static_cast<size_t>(m_fftSize);
    double* a = m_spectra[0].data();
    double* b = m_spectra[1].data();
    double* c = m_spectra[2].data();
    for (auto& spectrum : m_spectra)
        std::fill(spectrum.begin(), spectrum.end(), 0.0);
    for (size_t k = 0; k + d - 2 < n; ++k)
        a[2 * k] = samples[d - 2 + k];

    if (m_fft)
        m_fft->TransformComplex(a, b, false);
    double peakPower = 0.0;
    for (size_t k = 0; k < n; ++k)
        peakPower = std::max(peakPower, b[2 * k] * b[2 * k] + b[2 * k + 1] * b[2 * k + 1]);
    const double floor = peakPower * kPowerFloor;
    for (size_t k = 0; k < n; ++k)
    {
        const double power = b[2 * k] * b[2 * k] + b[2 * k + 1] * b[2 * k + 1];
        a[2 * k] = 10.0 * std::log10(std::max(power, floor));
        a[2 * k + 1] = 0.0;
    }
    for (size_t k = 0; k < n; ++k)
    {
        b[2 * k] = a[2 * k] * kDecibelsToNepers;
        b[2 * k + 1] = 0.0;
    }
    if (m_fft)
        m_fft->TransformComplex(b, c, true);
    for (size_t k = 1; k < n / 2; ++k)
        c[2 * k] *= 2.0;
    for (size_t k = n / 2 + 1; k < n; ++k)
        c[2 * k] = 0.0;
    if (m_fft)
        m_fft->TransformComplex(c, b, false);
    for (size_t k = 0; k < n; ++k)
    {
        const double magnitude = std::exp(b[2 * k]);
        const double phase = b[2 * k + 1];
        b[2 * k] = magnitude * std::cos(phase);
        b[2 * k + 1] = magnitude * std::sin(phase);
    }
    if (m_fft)
        m_fft->TransformComplex(b, c, true);
    for (size_t k = 0; k < n; ++k)
        samples[k] = c[2 * k];
}

// The Velvet layout: 1024 full-rate samples, then the low-passed residual every 8th sample from 64 on.
void IrResampler::EncodeVelvet(std::vector<double>& samples) const
{
    for (size_t i = 0; i < static_cast<size_t>(kFadeLength); ++i)
        samples[8128 + i] *= m_fade[i];
    std::fill(samples.begin() + 8192, samples.begin() + static_cast<std::ptrdiff_t>(kShortBuffer), 0.0);

    std::vector<double> residual(kShortBuffer, 0.0);
    for (size_t k = 0; k < kShortBuffer; ++k)
    {
        double head = k < kVelvetHead ? samples[k] : 0.0;
        if (k >= 960 && k < kVelvetHead)
            head *= m_fade[k - 960];
        residual[k] = samples[k] - head;
    }
    const double* h = m_velvetFilter.data();
    for (size_t i = 0; i < kVelvetTail; ++i)
    {
        const size_t centre = 64 + 8 * i + 512;
        double sum = 0.0;
        const size_t first = centre >= kShortBuffer ? centre - (kShortBuffer - 1) : 0;
        for (size_t j = first; j < static_cast<size_t>(kVelvetTaps) && j <= centre; ++j)
            sum += residual[centre - j] * h[j];
        samples[kVelvetHead + i] = sum;
    }
    std::fill(samples.begin() + static_cast<std::ptrdiff_t>(kVelvetHead + kVelvetTail), samples.end(), 0.0);
}

bool IrResampler::ConvertIrToCabSysex(const IR_IMPORT* record, int32_t mode, int32_t type, juce::MemoryBlock& out)
{
    m_lastError.clear();
    if (record == nullptr)
        return false;
    if (!record->Ok)
    {
        const auto* raw = static_cast<const uint8_t*>(record->RawData.getData());
        const size_t size = record->RawData.getSize();
        if (record->Status != IR_STATUS_VELVET_RAW || size < 6 || !comm::HasMakerHeader(raw, size))
            return false;
        bool parsed = false;
        if (raw[5] == comm::FN_CAB_HEADER || raw[5] == comm::FN_LUMEN_IR_HEADER)
            parsed = ParseCabSysex(raw, size, m_image);
        else if (raw[5] == comm::FN_IR_CAPTURE_HEADER)
            parsed = ParseCaptureDumpSysex(raw, size, m_key, m_image);
        if (parsed)
            out.append(m_image.getData(), m_image.getSize());
        return parsed;
    }

    if (type == CAB_TYPE_VELVET && !m_key)
    {
        m_lastError = kNoCipherKeyMessage;
        return false;
    }

    const juce::String name = record->Name.isEmpty() ? juce::String("EMPTY") : record->Name;
    const juce::MemoryBlock& chosen = record->Channel == 1 ? record->Samples : record->Samples2;
    const auto* source = static_cast<const double*>(chosen.getData());
    std::vector<double> samples(source, source + chosen.getSize() / sizeof(double));
    const bool lumen = type == CAB_TYPE_LUMEN;
    samples.resize(std::max(samples.size(), lumen ? kLongBuffer : kShortBuffer), 0.0);

    if (record->Source == IR_SOURCE_WAV && !lumen)
    {
        const int32_t n = std::clamp(record->FileLength, 0, kWavCut);
        for (int32_t i = 0; i < kFadeLength; ++i)
            if (n - kFadeLength + i >= 0)
                samples[static_cast<size_t>(n - kFadeLength + i)] *= m_fade[static_cast<size_t>(i)];
        std::fill(samples.begin() + n, samples.begin() + static_cast<std::ptrdiff_t>(kShortBuffer), 0.0);
    }

    if (record->Source == IR_SOURCE_IR_FILE || record->Source == IR_SOURCE_WAV)
    {
        const size_t range = lumen ? kLongBuffer : static_cast<size_t>(kWavCut);
        double energy = 0.0;
        for (size_t i = 0; i < range; ++i)
            energy += samples[i] * samples[i];
        // Silence has no energy to scale to; it is left as it is.
        if (energy > 0.0 && std::isfinite(energy))
        {
            const double scale = 1.0 / std::sqrt(energy);
            for (size_t i = 0; i < range; ++i)
                samples[i] *= scale;
        }
    }

    const bool process =
        record->Source == IR_SOURCE_WAV || (record->Source == IR_SOURCE_IR_FILE && !record->PreProcessed);
    if (process && mode == IR_MODE_TRIM)
        TrimLeadingSilence(samples);
    else if (process && mode == IR_MODE_MINIMUM_PHASE && !lumen)
        MinimumPhase(samples);

    if (type == CAB_TYPE_VELVET)
        EncodeVelvet(samples);

    const size_t imageWords = lumen ? kLumenImageWords : kStandardImageWords;
    if (!AllFinite(samples, imageWords - kCabHeaderWords))
    {
        m_lastError = "The impulse response gives samples that are not finite numbers.";
        return false;
    }

    m_image.setSize(imageWords * 4);
    m_image.fillWith(0);
    auto* bytes = static_cast<uint8_t*>(m_image.getData());
    SetCabIrName(bytes, PadIrName(name, 0));
    bytes[kCabMarkerByte] = type == CAB_TYPE_VELVET ? MARKER_VELVET : (lumen ? MARKER_LUMEN : MARKER_STANDARD);
    auto* words = static_cast<uint32_t*>(m_image.getData());
    const size_t count = std::min(samples.size(), imageWords - kCabHeaderWords);
    for (size_t i = 0; i < count; ++i)
        words[kCabHeaderWords + i] = comm::FloatToWord(static_cast<float>(samples[i]));
    if (type == CAB_TYPE_VELVET)
        EncipherBlocks(words + kCabHeaderWords, static_cast<uint32_t>(imageWords - kCabHeaderWords), *m_key);

    out.append(m_image.getData(), m_image.getSize());
    return true;
}
}
