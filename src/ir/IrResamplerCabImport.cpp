#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "ir/IrResampler.h"
#include "comm/wire/SysExFrame.h"
#include "comm/wire/SysExFunction.h"

namespace ir
{
namespace
{
constexpr int32_t kCaptureSamples = 8192;
constexpr int32_t kStandardNativeLength = 2040;
constexpr int32_t kLumenNativeLength = 65536;
}

void IrResampler::ImportCabSysex(const juce::MemoryBlock& blob, IR_IMPORT& record)
{
    const auto* data = static_cast<const uint8_t*>(blob.getData());
    const size_t size = blob.getSize();
    if (size < 6 || !comm::HasMakerHeader(data, size))
    {
        record.Ok = false;
        record.Status = IR_STATUS_NOT_IR_SYSEX;
        return;
    }
    const uint8_t function = data[5];
    bool parsed = false;
    switch (function)
    {
        case comm::FN_CAB_HEADER:
            record.NativeLength = kStandardNativeLength;
            parsed = ParseCabSysex(data, size, m_image);
            break;
        case comm::FN_LUMEN_IR_HEADER:
            record.NativeLength = kLumenNativeLength;
            parsed = ParseCabSysex(data, size, m_image);
            break;
        case comm::FN_IR_CAPTURE_HEADER:
            record.IsCapture = true;
            record.NativeLength = kStandardNativeLength;
            parsed = ParseCaptureDumpSysex(data, size, m_key, m_image);
            break;
        default:
            record.Ok = false;
            record.Status = IR_STATUS_NOT_IR_SYSEX;
            return;
    }
    if (!parsed)
    {
        record.Ok = false;
        return;
    }

    const auto* words = static_cast<const uint32_t*>(m_image.getData());
    const size_t wordCount = m_image.getSize() / 4;
    const bool hasHeader = wordCount >= kCabHeaderWords;
    const uint8_t marker = hasHeader ? static_cast<const uint8_t*>(m_image.getData())[kCabMarkerByte] : 0;
    if (!record.IsCapture && hasHeader && marker == MARKER_VELVET)
    {
        record.Ok = false;
        record.Status = IR_STATUS_VELVET_RAW;
        record.RawData = blob;
        return;
    }

    if (record.IsCapture)
    {
        record.Samples.setSize(kCaptureSamples * sizeof(double), true);
        auto* samples = static_cast<double*>(record.Samples.getData());
        for (int32_t i = 0; i < kCaptureSamples; ++i)
            samples[i] = static_cast<double>(comm::WordToFloat(words[i]));
    }
    else
    {
        record.Samples.reset();
        record.Samples.setSize(wordCount * sizeof(double), true);
        auto* samples = static_cast<double*>(record.Samples.getData());
        for (size_t i = 0; i + kCabHeaderWords < wordCount; ++i)
            samples[i] = CabWordToSample(words[kCabHeaderWords + i], marker);
        juce::String name;
        if (hasHeader)
            GetCabIrName(words, name);
        record.Name = name;
    }
    record.NumChannels = 1;
    record.Ok = true;
}
}
