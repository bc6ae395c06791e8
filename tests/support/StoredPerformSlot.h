/*
 * Copies one performance slot out of the emulator's state into a plain value that tests can
 * compare and print. The copying happens inside WithState(), and the result holds no reference to
 * the emulator afterwards.
 */
#pragma once
#include "emulator/DeviceState.h"
#include "emulator/KestrelEmulator.h"
#include <juce_core/juce_core.h>

namespace testsupport
{
// What the emulated Kestrel holds of one performance slot: the per-preset set in the performance block (effect
// 201), the global set from parameter 7148 of the Global block.
struct StoredPerformSlot
{
    // -1 marks a slot that was not read; a value the emulator does not hold reads as 0.
    int kind = -1, effectId = -1, paramId = -1;
    juce::String label1, label2;

    bool operator==(const StoredPerformSlot& other) const
    {
        return kind == other.kind && effectId == other.effectId && paramId == other.paramId && label1 == other.label1
               && label2 == other.label2;
    }
    juce::String Describe() const
    {
        return "kind " + juce::String(kind) + ", effect " + juce::String(effectId) + ", parameter "
               + juce::String(paramId) + ", captions \"" + label1 + "\", \"" + label2 + "\"";
    }
};

inline StoredPerformSlot ReadStoredPerformSlot(emulator::KestrelEmulator& kestrel, std::uint32_t slot, bool global)
{
    constexpr int kCaptionLength = 16;
    StoredPerformSlot stored;
    kestrel.WithState([&](emulator::DeviceState& state) {
        const auto& values = global ? state.deviceBlocks[1].values[0] : state.working.blocks[201].values[0];
        // Both sets share one layout from base: kinds at 0, effects at 10, parameters at 20, first
        // captions at 30 and second ones at 190, with 16 values per caption. Global slot 2 thus
        // has its kind at 7150, effect at 7160, parameter at 7170 and captions from 7210 and 7370.
        const int base = global ? 7148 : 0;
        const auto at = [&](int id) {
            const auto found = values.find(id);
            return found == values.end() ? 0 : static_cast<int>(found->second);
        };
        const auto text = [&](int first) {
            juce::String caption;
            // A caption ends at its first zero or, when full, after 16 characters.
            for (int k = 0; k < kCaptionLength && at(first + k) != 0; ++k)
                caption << juce::String::charToString(static_cast<juce::juce_wchar>(at(first + k)));
            return caption;
        };
        const int index = static_cast<int>(slot);
        stored = { at(base + index), at(base + 10 + index), at(base + 20 + index),
                   text(base + 30 + kCaptionLength * index), text(base + 190 + kCaptionLength * index) };
    });
    return stored;
}
}
