#include "transfer/BackupFiles.h"
#include "comm/wire/SysExFunction.h"
#include "effects/presets/PresetTranslator.h"
#include "ir/CabImage.h"
#include "ir/CabSysex.h"
#include "nam/NamSysEx.h"

namespace transfer
{
namespace
{
juce::String CabName(const juce::MemoryBlock& data)
{
    juce::MemoryBlock words;
    if (!ir::ParseCabSysex(static_cast<const juce::uint8*>(data.getData()), data.getSize(), words)
        || words.getSize() < ir::kCabHeaderBytes)
        return {};
    const auto* bytes = static_cast<const juce::uint8*>(words.getData());
    if (bytes[0] == 0xFF && bytes[1] == 0xFF)
        return {};
    juce::String name;
    if (!ir::GetCabIrName(static_cast<const juce::uint32*>(words.getData()), name))
        return {};
    // Every byte of a character outside ASCII becomes a space.
    juce::MemoryBlock utf8(name.toRawUTF8(), name.getNumBytesAsUTF8());
    for (size_t i = 0; i < utf8.getSize(); ++i)
        if (static_cast<juce::uint8>(utf8[i]) >= 0x80)
            utf8[i] = ' ';
    return utf8.toString();
}
}

juce::String BackupContentName(const juce::MemoryBlock& data)
{
    const auto* bytes = static_cast<const juce::uint8*>(data.getData());
    juce::String name;
    if (data.getSize() >= 6 && bytes[0] == 0xF0 && bytes[1] == 0x00 && bytes[2] == 0x6E && bytes[3] == 0x2B)
    {
        const auto function = bytes[5];
        if (function == comm::FN_NAM_HEADER)
        {
            if (!LUM_NAM::GetNamModelNameFromSyx(data, name) || name.trim().isEmpty())
                name = "empty";
        }
        else if (function == comm::FN_LUMEN_IR_HEADER || function == comm::FN_CAB_HEADER)
            name = CabName(data);
        else if (function == comm::FN_PRESET_HEADER)
        {
            effects::presets::PresetTranslator translator;
            if (translator.LoadSysEx(data, bytes[4]))
                translator.ReadPresetName(name);
        }
    }
    name = juce::File::createLegalFileName(name.trim());
    return name.isEmpty() ? juce::String("Unnamed") : name;
}

juce::File BackupFilePath(const juce::File& folder, const juce::String& fileName, const juce::String& prefix,
                          const void* data, size_t size, bool partial)
{
    const auto base = fileName.isNotEmpty() ? juce::File::createLegalFileName(fileName)
                                            : prefix + BackupContentName(juce::MemoryBlock(data, size));
    if (fileName.isNotEmpty())
    {
        auto name = base;
        if (partial)
            name = (name.endsWithIgnoreCase(".syx") ? name.dropLastCharacters(4) : name) + "-partial.syx";
        return folder.getChildFile(name);
    }
    return folder.getNonexistentChildFile(partial ? base + "-partial" : base, ".syx", true);
}

juce::String WriteFileSafely(const juce::File& file, const void* data, size_t size)
{
    const auto folder = file.getParentDirectory();
    if (!folder.isDirectory() && folder.createDirectory().failed())
        return "Could not create the folder " + folder.getFullPathName();
    juce::TemporaryFile temporary(file);
    if (!temporary.getFile().replaceWithData(data, size))
        return "Could not write the file " + file.getFullPathName();
    if (!temporary.overwriteTargetFileWithTemporary())
        return "Could not write the file " + file.getFullPathName();
    return {};
}

juce::String BackupCompletedText(const juce::Array<juce::File>& saved)
{
    juce::String text = "Backup complete.";
    if (saved.isEmpty())
        return text;
    const auto folder = saved.getFirst().getParentDirectory().getFullPathName();
    if (saved.size() == 1)
        return text + "\nSaved as " + saved.getFirst().getFileName() + "\nin " + folder + ".";
    text << "\n" << saved.size() << " files saved in " << folder << ":";
    juce::StringArray names;
    for (const auto& file : saved)
        names.add(file.getFileName());
    names.sort(false);
    text << "\n" << names.joinIntoString("\n");
    return text;
}
}
