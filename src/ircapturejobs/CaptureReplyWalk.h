#pragma once
#include "ir/CaptureCipher.h"
#include <juce_audio_basics/juce_audio_basics.h>
#include <cstdint>
#include <optional>
#include <vector>

namespace ircapturejobs
{
// What the replies of one capture request say, once every message has passed its checks.
struct CaptureReplies
{
    bool ok = false;
    std::optional<int> status; // byte 7 of the last 0x64 reply, when there was one
    bool hasCaptureData = false; // a 0x67 ... 0x69 run was met and its checksum holds
    std::vector<uint32_t> words; // the capture data's words, in order
};

// Walks the replies in order and stops at the first failure: a standard (0x7A) or full-resolution (0x5A) dump
// must parse as a whole; a capture-data run (0x67 header, 0x68 data, 0x69 end) must parse message by message,
// hold no other function than 0x64 besides, and its words must XOR to the end message's checksum. Other
// functions pass. A failed walk gives an empty record.
CaptureReplies WalkCaptureReplies(const std::vector<juce::MidiMessage>& replies);

// The captured samples of checked capture data: the words must number exactly wordCount; they are deciphered
// with the key and widened from 32-bit floats. Empty on a wrong size or without a key.
std::vector<double> CaptureSamplesOf(std::vector<uint32_t> words, uint32_t wordCount, const ir::CaptureKey& key);
}
