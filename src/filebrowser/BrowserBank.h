#pragma once
#include "filebrowser/BrowserData.h"
#include <vector>

// "Save As...": a browser list written as one bank file.
namespace filebrowser
{
// Entries a bank holds unless the player holds Shift while saving.
constexpr int kMaxBankEntries = 128;

struct BankImage
{
    juce::MemoryBlock bytes;
    // NAM entries that hold no usable model and were left out.
    int invalidNamEntries = 0;
};

// Joins the entries' SysEx in order. On the NAM list every model is addressed anew to NAM bank 0, slots 0, 1,
// ... in order, for the model byte; entries without a usable model are counted and skip no slot. Other lists'
// entries are joined as read.
BankImage BuildBankImage(const std::vector<const BROWSER_DATA*>& entries, bool namList, int modelByte);

// The warning for NAM entries left out of a bank: "2 items do not contain a valid NAM model and will not be saved."
juce::String InvalidNamEntriesMessage(int count);

// The chosen path with ".syx" appended unless it already ends so (case ignored).
juce::String BankFilePath(const juce::String& chosen);
}
