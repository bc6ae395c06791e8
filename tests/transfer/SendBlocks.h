#pragma once
#include "comm/wire/DumpRecords.h"
#include "emulator/DumpWriter.h"
#include "ir/CabSysex.h"
#include "nam/NamModel.h"
#include "nam/NamSysEx.h"
#include "transfer/KestrelDevice.h"
#include <cmath>

// Generated .syx blocks of every kind the transfer tool sends, and the connected Kestrel they are sent to. The
// blocks grow through a stream: appended to a memory block one message at a time, a bank of a thousand entries
// would be copied over again with every message.
namespace sendblocks
{
inline void Append(juce::MemoryOutputStream& block, const emulator::Frames& frames)
{
    for (const auto& frame : frames)
        block.write(frame.data(), frame.size());
}

inline juce::MemoryBlock Messages(juce::uint8 function, int count, juce::uint8 model = 16)
{
    juce::MemoryOutputStream block;
    for (int i = 0; i < count; ++i)
    {
        const auto frame = emulator::BuildFrame(model, function, { static_cast<uint8_t>(i & 0x7F), 1, 2 });
        block.write(frame.data(), frame.size());
    }
    return block.getMemoryBlock();
}

// count whole dumps of the header function given: each a header, one data message and the footer (header + 2).
inline juce::MemoryBlock Dumps(juce::uint8 header, int count, juce::uint8 model = 16)
{
    juce::MemoryOutputStream block;
    for (int i = 0; i < count; ++i)
        for (const juce::uint8 function :
             { header, static_cast<juce::uint8>(header + 1), static_cast<juce::uint8>(header + 2) })
        {
            const auto frame = emulator::BuildFrame(model, function, { static_cast<uint8_t>(i & 0x7F), 1, 2 });
            block.write(frame.data(), frame.size());
        }
    return block.getMemoryBlock();
}

// count presets as a bank file stores them: numbered from 0, named "Preset <n>"; a preset of more than 1,024 words
// takes several data messages.
inline juce::MemoryBlock Presets(int count, juce::uint8 model = 16, size_t wordsPerPreset = 64)
{
    juce::MemoryOutputStream block;
    for (int i = 0; i < count; ++i)
    {
        std::vector<uint16_t> words(wordsPerPreset, 0);
        Append(block, emulator::BuildPresetDump(model, (i / 128) & 0x7F, i % 128, words));
    }
    return block.getMemoryBlock();
}

inline std::vector<uint32_t> CabImage()
{
    std::vector<uint32_t> image(2048, 0);
    for (size_t i = 8; i < image.size(); ++i)
        image[i] = static_cast<uint32_t>(static_cast<int32_t>(std::sin(0.01 * static_cast<double>(i)) * 0x3FFFFFFF));
    return image;
}

inline juce::MemoryBlock Cabs(int count, bool lumen)
{
    juce::MemoryOutputStream block;
    const auto image = CabImage();
    comm::FirmwareVersionInfo firmware;
    firmware.model = 16;
    firmware.major = 33;
    for (int i = 0; i < count; ++i)
    {
        juce::MemoryBlock one;
        const bool packed =
            lumen ? ir::PackCabSysexHeader(image.data(), image.size() * 4, 16, 6, static_cast<uint16_t>(i % 64), one)
                  : ir::PackCabSysexData(image.data(), image.size() * 4, 3, static_cast<uint16_t>(2048 + i % 1024),
                                         firmware, nullptr, one);
        if (packed)
            block << one;
    }
    return block.getMemoryBlock();
}

inline juce::MemoryBlock NamModels(int count)
{
    juce::MemoryBlock block;
    auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
    for (int i = 0; i < count; ++i)
    {
        LUM_NAM::ResetNamModel(*model);
        LUM_NAM::SetNamText(model->metadata.name, "Model " + juce::String(i + 1));
        LUM_NAM::PackNamModelBlock(*model, LUM_NAM::kNamSlotBank, 40 + i, 16, block);
    }
    return block;
}

inline juce::MemoryBlock Join(std::initializer_list<juce::MemoryBlock> parts)
{
    juce::MemoryOutputStream block;
    for (const auto& part : parts)
        block << part;
    return block.getMemoryBlock();
}

// One opening message, data and one closing message of a firmware-class upload starting at function first.
inline juce::MemoryBlock Firmware(juce::uint8 first, int dataMessages)
{
    return Join({ Messages(first, 1), Messages(static_cast<juce::uint8>(first + 1), dataMessages),
                  Messages(static_cast<juce::uint8>(first + 2), 1) });
}

// The device object as the window leaves it after identifying a Kestrel.
inline void Connect(transfer::KestrelDevice& device, int major, bool markII)
{
    comm::FirmwareVersionInfo version;
    version.model = 16;
    version.major = static_cast<uint32_t>(major);
    comm::DeviceInfoRecord info;
    info.values[4] = markII ? 1024 : 512;
    device.SetDeviceInfo(16, version, info);
}
}
