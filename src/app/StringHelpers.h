#pragma once
#include <juce_core/juce_core.h>

namespace app
{
constexpr int kDeviceNameFieldLength = 32;

// qsort-style comparator over two juce::String pointers: natural, case-insensitive; 0 when either is null.
int CompareCStrings(const void* a, const void* b);

// True when text is a whole number, optionally signed and/or with one decimal point.
bool IsNumberText(const juce::String& text, bool allowSign, bool allowDecimalPoint);

// Fills a 32-byte device name field: trailing white space removed, 7-bit characters, padded with spaces.
void MakeNameField(const juce::String& text, juce::uint8* field);

// Writes data to path through a temporary file in the same folder that then replaces the target, so a failed
// write leaves any old file untouched. error is empty on success, otherwise says what failed.
void WriteMemoryBlockToFile(juce::String& error, const juce::String& path, const juce::MemoryBlock& data);

// The first free name base[_YYYYmmdd_HHMMSS][(n)]extension in folder. base and extension are made legal file
// names first. False (path unchanged) when both are empty or the result would not lie inside folder.
bool MakeTimestampedFileName(const juce::String& folder, const juce::String& base, const juce::String& extension,
                             bool addTimestamp, juce::String& path);

// Appends count lines prefix + number + suffix, numbers from first, zero-padded to the digit count of count.
void FillNumberedList(int first, int count, const juce::String& prefix, const juce::String& suffix,
                      juce::StringArray& out);

// One number of such a list: zero-padded to the digit count of count, to three digits when count is below 1
// (the list's length unknown).
juce::String ListNumberText(int number, int count);

// Copies n bytes, replacing every byte of 0x80 or above by a space; src and dst may be the same buffer.
void AsciiOnly(const juce::uint8* src, int n, juce::uint8* dst);
}
