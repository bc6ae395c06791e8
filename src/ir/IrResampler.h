#pragma once
#include "ir/CaptureCipher.h"
#include "ir/IrImport.h"
#include "ir/fft/FFT.h"
#include <juce_core/juce_core.h>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace ir
{
constexpr int32_t kResamplePhases = 2048;
constexpr int32_t kResampleTaps = 64;
constexpr int32_t kWavFrames = 65536;
constexpr int32_t kFadeLength = 64;
constexpr int32_t kConversionFftSize = 16384;
constexpr int32_t kVelvetTaps = 1025;

// Output formats and processing modes of ConvertIrToCabSysex.
enum CabImageType : int32_t
{
    CAB_TYPE_STANDARD = 1,
    CAB_TYPE_VELVET = 2,
    CAB_TYPE_LUMEN = 3
};
enum IrProcessingMode : int32_t
{
    IR_MODE_NONE = 1,
    IR_MODE_TRIM = 2,
    IR_MODE_MINIMUM_PHASE = 3
};

// Writes count outputs at 48000 Hz from inputCount source samples; a = 1 - source rate / 48000. The
// 64-sample window never passes the last input sample.
void PolyphaseResample(const double* in, int32_t inputCount, double* out, int32_t count, const double* table, double a);

// The impulse-response processor one owner (window or worker) uses on its own thread: resampling
// table, fade window, FFT engines and instance, work buffers and the last cab image. Its key reads capture dumps and
// makes Velvet images; without one they are refused.
class IrResampler
{
public:
    explicit IrResampler(CaptureKey key);
    ~IrResampler();
    IrResampler(const IrResampler&) = delete;
    IrResampler& operator=(const IrResampler&) = delete;

    void ClearCache();

    // Reads a cab or capture dump blob into the record (Status 4 keeps a Velvet dump as raw data).
    void ImportCabSysex(const juce::MemoryBlock& blob, IR_IMPORT& record);
    // Reads a 1- or 2-channel WAV file of any rate into the record at 48000 Hz, 65536 samples each.
    void ReadWavIr(const juce::File& file, IR_IMPORT& record);
    // The same for WAV bytes from a stream (null: unreadable); name becomes the record's Name.
    void ReadWavIr(std::unique_ptr<juce::InputStream> stream, const juce::String& name, IR_IMPORT& record);
    // Appends one cab image of the given type to out; false, out untouched, when the record cannot be
    // converted (LastError then says why when there is more to say than a bad record).
    bool ConvertIrToCabSysex(const IR_IMPORT* record, int32_t mode, int32_t type, juce::MemoryBlock& out);

    const juce::String& LastError() const { return m_lastError; }
    const CaptureKey& Key() const { return m_key; }
    const juce::MemoryBlock& ImageBuffer() const { return m_image; }
    const double* ResampleTable() const { return m_table.data(); }
    const double* FadeWindow() const { return m_fade.data(); }
    const double* VelvetFilter() const { return m_velvetFilter.data(); }
    bool HasFft() const { return m_fft != nullptr; }

    juce::StringArray paths;
    juce::OwnedArray<IR_IMPORT> records;

private:
    void BuildTables();
    void MinimumPhase(std::vector<double>& samples);
    void EncodeVelvet(std::vector<double>& samples) const;

    const CaptureKey m_key;
    juce::MemoryBlock m_image;
    std::vector<double> m_table;
    std::array<double, kFadeLength> m_fade {};
    LUM::dsp::FFT m_fftEngines;
    std::unique_ptr<LUM::dsp::FFT::Instance> m_fft;
    const int32_t m_fftSize = kConversionFftSize;
    std::array<std::vector<double>, 3> m_spectra;
    std::vector<double> m_velvetFilter;
    juce::String m_lastError;
};
}
