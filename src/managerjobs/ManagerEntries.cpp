/*
 * Turns the device's name lists into the numbered cells of the manager's tabs. Each builder makes
 * its number texts in one go, then pairs them by position with the trimmed names and the location
 * by which the slot is addressed. CabJumpEntries supplies fixed list positions for the same cab
 * numbering.
 */
#include "managerjobs/ManagerEntries.h"
#include "app/StringHelpers.h"
#include "app/Utf8Text.h"
#include "managerjobs/MemoryLocationList.h"

namespace managerjobs
{
namespace
{
constexpr int kSlotsPerBank = 1024;
constexpr size_t kGearTypeOffset = 128;
// The gear type is read from metadata bytes 128 to 159 at most.
constexpr size_t kNamTextBytes = 32;

juce::StringArray NumberTexts(int first, int count, const juce::String& prefix, const juce::String& separator)
{
    juce::StringArray texts;
    app::FillNumberedList(first, count, prefix, separator, texts);
    return texts;
}
}

std::vector<ManagerEntry> BuildPresetEntries(const juce::StringArray& names, int firstNumber)
{
    const auto numbers = NumberTexts(firstNumber, names.size(), {}, " ");
    std::vector<ManagerEntry> entries;
    entries.reserve(static_cast<size_t>(names.size()));
    for (int i = 0; i < names.size(); ++i)
    {
        ManagerEntry entry;
        entry.numberText = numbers[i];
        entry.name = names[i].trim();
        // Counted from 0 whatever the displayed number: with firstNumber 1 the entry shown as 1
        // has location 0.
        entry.location = i;
        entries.push_back(entry);
    }
    return entries;
}

std::vector<ManagerEntry> BuildCabEntries(const std::vector<CabBankNames>& banks, bool lumen)
{
    std::vector<ManagerEntry> entries;
    for (size_t b = 0; b < banks.size(); ++b)
    {
        const auto& bank = banks[b];
        const int position = static_cast<int>(b) + 1;
        // The label counts positions in the banks vector, while the location below uses the
        // device's bank number; the two need not agree. A single Lumen bank carries no number.
        const auto prefix = lumen ? (banks.size() == 1 ? juce::String("UFR.") : "UFR" + juce::String(position) + ".")
                                  : "U" + juce::String(position) + ".";
        const auto numbers = NumberTexts(1, bank.names.size(), prefix, "  ");
        for (int slot = 0; slot < bank.names.size(); ++slot)
        {
            ManagerEntry entry;
            entry.numberText = numbers[slot];
            entry.name = bank.names[slot].trim();
            // Slot 5 of bank 1 becomes 1 x 1024 + 5 = 1029.
            entry.location = static_cast<int>(bank.bank) * kSlotsPerBank + slot;
            // The type list may be shorter than the names; slots beyond it stay unknown. A type
            // too large for an int turns negative in the cast and is dropped by the test below.
            const auto type = slot < bank.types.size() ? static_cast<int>(bank.types[slot]) : -1;
            if (!lumen && entry.name != kEmptyName && type >= 0)
                entry.cabResolution = type;
            entries.push_back(entry);
        }
    }
    return entries;
}

juce::String NamGearType(const device::NamModelInfo& model)
{
    const auto* text = reinterpret_cast<const char*>(model.metadata.data() + kGearTypeOffset);
    size_t length = 0;
    // The length limit comes first in the condition, so text that fills all 32 bytes without a
    // zero ends there and no byte behind it is read.
    while (length < kNamTextBytes && text[length] != 0)
        ++length;
    return app::TextFromUtf8(text, length).trim();
}

std::vector<ManagerEntry> BuildNamEntries(const juce::Array<device::NamModelInfo>& models)
{
    const auto numbers = NumberTexts(1, models.size(), {}, " ");
    std::vector<ManagerEntry> entries;
    for (int i = 0; i < models.size(); ++i)
    {
        ManagerEntry entry;
        entry.numberText = numbers[i];
        entry.name = models.getReference(i).Name().trim();
        entry.location = i;
        // Decided on the trimmed name, so a name of blanks counts as no model and its metadata is
        // not read.
        entry.hasModel = entry.name.isNotEmpty() && entry.name != kEmptyName;
        if (entry.hasModel)
            entry.gearType = NamGearType(models.getReference(i));
        entries.push_back(entry);
    }
    return entries;
}

std::vector<JUMP_ENTRY> CabJumpEntries(int userBankCount)
{
    // Each index is a list position and assumes 1024 slots per bank: U2.0256 is 1024 + 255 = 1279.
    // The labels must match the prefixes BuildCabEntries makes.
    if (userBankCount == 1)
        return { { "U1.0001", 0 }, { "U1.0256", 255 }, { "U1.0512", 511 }, { "U1.0768", 767 }, { "U1.1024", 1023 } };
    if (userBankCount == 2)
        return { { "U1.0001", 0 },    { "U1.0256", 255 },  { "U1.0512", 511 },  { "U1.0768", 767 }, { "U2.0001", 1024 },
                 { "U2.0256", 1279 }, { "U2.0512", 1535 }, { "U2.0768", 1791 }, { "U2.1024", 2047 } };
    return {};
}
}
