#pragma once
#include "comm/wire/SysExFrame.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <string>
#include <vector>

namespace wiretest
{
// "F0 00 6E 2B" -> bytes.
inline std::vector<uint8_t> Hex(const std::string& text)
{
    std::vector<uint8_t> bytes;
    std::string digits;
    for (char c : text)
    {
        if (c == ' ')
            continue;
        digits += c;
        if (digits.size() == 2)
        {
            bytes.push_back(static_cast<uint8_t>(std::stoi(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

inline juce::MidiMessage Msg(const std::vector<uint8_t>& bytes)
{
    return juce::MidiMessage(bytes.data(), static_cast<int>(bytes.size()));
}

inline juce::MidiMessage MsgHex(const std::string& text)
{
    return Msg(Hex(text));
}

inline std::vector<uint8_t> Bytes(const juce::MidiMessage& message)
{
    return { message.getRawData(), message.getRawData() + message.getRawDataSize() };
}

// A framed message with the given model, function and body.
inline juce::MidiMessage Frame(uint8_t model, uint8_t function, const std::vector<uint8_t>& body = {})
{
    juce::MidiMessage out;
    comm::BuildSysExMessage(out, function, body.empty() ? nullptr : body.data(), static_cast<int>(body.size()), model);
    return out;
}

// Replaces a message by copy: JUCE's move assignment would leak the bytes target held before.
inline void Replace(juce::MidiMessage& target, const juce::MidiMessage& with)
{
    target = with;
}

// Appends a message's bytes to a stream.
inline void Append(std::vector<uint8_t>& stream, const juce::MidiMessage& message)
{
    stream.insert(stream.end(), message.getRawData(), message.getRawData() + message.getRawDataSize());
}
}
