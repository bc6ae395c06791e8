/*
 * Builds the text of the name lists and writes it to disk. FillNumberedList makes the number
 * column that FormatPresetList and FormatCabList put before each trimmed name, and CabListBanks
 * supplies the bank prefixes. The formatters return plain strings and touch no file;
 * WriteTextFileSafely takes any text and reports failure through its result.
 */
#include "commands/NameListText.h"
#include <cmath>

namespace commands
{
namespace
{
// A name of spaces alone counts as empty too, so no line ends without a visible name.
juce::String TrimmedOrEmptyMark(const juce::String& name)
{
    const auto trimmed = name.trim();
    return trimmed.isEmpty() ? juce::String("<EMPTY>") : trimmed;
}
}

juce::StringArray FillNumberedList(int first, int count, const juce::String& prefix, const juce::String& suffix)
{
    juce::StringArray entries;
    // Must come before the logarithm: log10 of 0 is minus infinity, which has no valid conversion
    // to int.
    if (count <= 0)
        return entries;
    // The width comes from the count, not from the largest number: 128 entries give floor(2.1) + 1
    // = 3 digits, so 7 becomes "007".
    const int digits = (int) std::floor(std::log10((float) count)) + 1;
    for (int i = 0; i < count; ++i)
        entries.add(prefix + juce::String(first + i).paddedLeft('0', digits) + suffix);
    return entries;
}

juce::String FormatPresetList(const juce::StringArray& names, int base)
{
    const auto numbers = FillNumberedList(base, names.size(), {}, "  ");
    juce::String text;
    for (int i = 0; i < names.size(); ++i)
        text << numbers[i] << "\t" << TrimmedOrEmptyMark(names[i]) << "\n";
    return text;
}

juce::String FormatCabList(const std::vector<CabBankNames>& banks)
{
    juce::String text;
    for (const auto& bank : banks)
    {
        // Numbering restarts at 1 in each bank, and the width follows that bank's size: "F1." with
        // 1024 names begins at "F1.0001".
        const auto numbers = FillNumberedList(1, bank.names.size(), bank.prefix, "  ");
        for (int i = 0; i < bank.names.size(); ++i)
        {
            text << numbers[i] << TrimmedOrEmptyMark(bank.names[i]);
            if (bank.types[i] != 0)
                text << " (*)";
            text << "\r\n";
        }
    }
    return text;
}

std::vector<std::pair<juce::uint32, juce::String>> CabListBanks(bool factory,
                                                                const juce::Array<juce::uint32>& userBanks)
{
    if (factory)
        return { { 0u, "F1." }, { 1u, "F2." }, { 4u, "L." } };
    std::vector<std::pair<juce::uint32, juce::String>> banks;
    // The prefix counts positions, not bank ids: user banks 2 and 5 become "U1." and "U2.".
    for (int i = 0; i < userBanks.size(); ++i)
        banks.emplace_back(userBanks[i], juce::String::formatted("U%d.", i + 1));
    return banks;
}

juce::Result WriteTextFileSafely(const juce::File& target, const juce::String& text)
{
    if (target.getFullPathName().isEmpty() || target.isDirectory())
        return juce::Result::fail("\"" + target.getFullPathName() + "\" is not a file.");
    // Deletes its file when it goes out of scope, so the early returns below leave no partial file
    // behind.
    juce::TemporaryFile temp(target, juce::TemporaryFile::useHiddenFile);
    {
        // The inner block closes the stream before the replacement; Windows can refuse to move a
        // file that is still open.
        juce::FileOutputStream out(temp.getFile(), 16384);
        if (!out.openedOk())
            return juce::Result::fail("Unable to write \"" + target.getFullPathName() + "\".");
        const auto bytes = text.toRawUTF8();
        if (!out.write(bytes, text.getNumBytesAsUTF8()))
            return juce::Result::fail("Unable to write \"" + target.getFullPathName() + "\".");
        // Short lists fit in the 16384-byte buffer, so a full disk may show only at this flush;
        // the status has to be read after it.
        out.flush();
        if (out.getStatus().failed())
            return juce::Result::fail("Unable to write \"" + target.getFullPathName() + "\".");
    }
    if (!temp.overwriteTargetFileWithTemporary())
        return juce::Result::fail("Unable to replace \"" + target.getFullPathName() + "\".");
    return juce::Result::ok();
}
}
