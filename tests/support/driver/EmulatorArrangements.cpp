/*
 * Carries out text requests against the emulated device itself, bypassing the editor, and answers
 * each with an OK or error reply. ArrangeEmulator is the entry: it picks a handler by the second
 * word and the word count, so the handlers index into words without checking the size again.
 * Presets, cab names and block values are reached inside a WithState callback, which copies its
 * result into a local of the handler; the reply is built from that local afterwards. Faults and
 * the vanished switch are set directly on the emulator or the device.
 */
#include "support/driver/EmulatorArrangements.h"
#include "emulator/DeviceState.h"
#include "emulator/VirtualKestrelBackend.h"
#include "support/driver/DriverRequests.h"

namespace driver
{
namespace
{
juce::String RenamePreset(emulator::VirtualKestrel& kestrel, const juce::StringArray& words)
{
    const int preset = words[2].getIntValue();
    // The request was split at spaces, so the name is put together again from the fourth word on:
    // "emulator preset-name 5 My Lead" gives "My Lead". Needs at least four words, which the
    // caller has checked.
    const auto name = juce::StringArray(words.begin() + 3, words.size() - 3).joinIntoString(" ");
    bool stored = false;
    kestrel.Emulator().WithState([&](emulator::DeviceState& state) {
        if (juce::isPositiveAndBelow(preset, (int) state.presets.size()))
        {
            state.presets[(size_t) preset].name = name;
            stored = true;
        }
    });
    return stored ? OkReply({ name }) : ErrorReply("no preset " + words[2]);
}

// cab is the cab's number, bank x 1024 + slot.
juce::String RenameCab(emulator::VirtualKestrel& kestrel, const juce::StringArray& words)
{
    const int cab = words[2].getIntValue();
    const auto name = juce::StringArray(words.begin() + 3, words.size() - 3).joinIntoString(" ");
    // Digits only keeps a minus sign out, so neither bank nor slot can be negative. For 2053 the
    // bank is 2 and the slot 5, which must lie below that bank's slot count.
    if (!words[2].containsOnly("0123456789") || cab % 1024 >= emulator::CabBankSlotCount(cab / 1024))
        return ErrorReply("no cab " + words[2]);
    kestrel.Emulator().WithState([&](emulator::DeviceState& state) { state.cabNames[cab] = name; });
    return OkReply({ name });
}

juce::String StoredName(emulator::VirtualKestrel& kestrel, const juce::String& presetWord)
{
    const int preset = presetWord.getIntValue();
    // Stays empty when the number is out of range, which keeps a missing preset apart from one
    // whose name is blank.
    std::optional<juce::String> name;
    kestrel.Emulator().WithState([&](emulator::DeviceState& state) {
        if (juce::isPositiveAndBelow(preset, (int) state.presets.size()))
            name = state.presets[(size_t) preset].name;
    });
    return name ? OkReply({ *name }) : ErrorReply("no preset " + presetWord);
}

// The live block's value of the parameter on the unit, a fraction of its range.
juce::String StoredValue(emulator::VirtualKestrel& kestrel, const juce::String& effectWord,
                         const juce::String& paramWord)
{
    std::optional<float> value;
    kestrel.Emulator().WithState([&](emulator::DeviceState& state) {
        if (auto* block = emulator::FindLiveBlock(state, effectWord.getIntValue()))
            if (const auto found = block->values[0].find(paramWord.getIntValue()); found != block->values[0].end())
                value = found->second;
    });
    // Three decimals, so 0.5 is answered as "0.500". One error covers both a block that isn't live
    // and a parameter the block has no value for.
    return value ? OkReply({ juce::String(*value, 3) }) : ErrorReply("no value " + effectWord + " " + paramWord);
}

// An unknown fault name changes nothing. For drop-one, 0 or less is stored as -1, while 3 is
// stored as 3.
juce::String SwitchFault(emulator::EmulatorFaults& faults, const juce::String& fault, const juce::String& valueWord)
{
    const int value = valueWord.getIntValue();
    if (fault == "delay")
        faults.replyDelayMs = value;
    else if (fault == "drop-one")
        faults.dropOneAfter = value > 0 ? value : -1;
    else if (fault == "refuse-acks")
        faults.refuseAcknowledgements = value != 0;
    else if (fault == "short-dumps")
        faults.shortDumps = value != 0;
    else if (fault == "drop-replies")
        faults.dropReplies = value != 0;
    else
        return ErrorReply("no fault " + fault);
    return OkReply({ fault, valueWord });
}
}

juce::String ArrangeEmulator(emulator::VirtualKestrelBackend* kestrels, const juce::StringArray& words)
{
    if (kestrels == nullptr || kestrels->DeviceCount() < 1)
        return ErrorReply("the editor runs without an emulated Kestrel");
    auto& kestrel = kestrels->Device(1);
    // Names may hold spaces, so the renames take four words or more; the other requests need an
    // exact count.
    if (words.size() >= 4 && words[1] == "preset-name")
        return RenamePreset(kestrel, words);
    if (words.size() == 3 && words[1] == "stored-name")
        return StoredName(kestrel, words[2]);
    if (words.size() == 4 && words[1] == "value")
        return StoredValue(kestrel, words[2], words[3]);
    if (words.size() == 3 && words[1] == "vanish")
    {
        // Any word but "0" makes the unit vanish.
        kestrel.SetVanished(words[2] != "0");
        return OkReply({ words[2] });
    }
    if (words.size() == 4 && words[1] == "fault")
        return SwitchFault(kestrel.Emulator().Faults(), words[2], words[3]);
    if (words.size() == 2 && words[1] == "faults-clear")
    {
        kestrel.Emulator().Faults().Clear();
        return OkReply({});
    }
    if (words.size() >= 4 && words[1] == "cab-name")
        return RenameCab(kestrel, words);
    if (words.size() == 2 && words[1] == "preset")
    {
        int current = 0;
        kestrel.Emulator().WithState([&](emulator::DeviceState& state) { current = state.currentPreset; });
        return OkReply({ juce::String(current) });
    }
    // Also reached by a known request with the wrong number of words, such as vanish without its
    // value.
    return ErrorReply("no emulator request " + words.joinIntoString(" "));
}
}
