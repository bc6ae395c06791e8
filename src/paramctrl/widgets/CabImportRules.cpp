/*
 * Decides how a cabinet file is read, which import path its record takes, and how an export is
 * named and written. Reading picks an importer by file extension and leaves the outcome in the
 * record, whose source and length then steer the choice of path. Exporting builds a legal file
 * name inside the chosen folder and replaces the target through a temporary file.
 */
#include "paramctrl/widgets/CabImportRules.h"
#include "ir/IrFileImport.h"
#include "app/PlainFile.h"

namespace paramctrl
{
namespace
{
constexpr juce::int32 kFullResolutionLength = 65536;
constexpr juce::uint16 kThirdCabSlotType = 6;
constexpr juce::uint16 kFourthCabSlotType = 7;

juce::String TooLargeText(const juce::File& file)
{
    return "Unable to import.\n\"" + file.getFileName() + "\" is too large for a Cab IR.";
}
}

CabImportPath ChooseCabImportPath(const ir::IR_IMPORT& record, const CabImportTarget& target)
{
    switch (record.Source)
    {
        case ir::IR_SOURCE_SYSEX:
        case ir::IR_SOURCE_IR_FILE:
            return record.NativeLength == kFullResolutionLength ? CabImportPath::lumen : CabImportPath::standard;
        case ir::IR_SOURCE_WAV:
        {
            // A WAV takes the lumen path only if both the slot and the bank qualify; a scratchpad
            // bank counts as such a bank only with the firmware17 flag.
            const bool lateSlot =
                target.secondaryParamId == kThirdCabSlotType || target.secondaryParamId == kFourthCabSlotType;
            const bool lumenBank = target.lumenBank || (target.scratchpadBank && target.firmware17);
            return lumenBank && lateSlot ? CabImportPath::lumen : CabImportPath::standard;
        }
        default: return CabImportPath::standard;
    }
}

// False means just one thing, a file over the size limit, with the reason in refusal. Missing,
// unreadable or unsupported files return true and carry their failure in the record, so callers
// must check that as well.
bool ReadCabImportFile(ir::IrResampler& importer, const juce::File& file, ir::IR_IMPORT& record, juce::String& refusal)
{
    record.Reset();
    record.Path = file.getFullPathName();
    if (record.Path.isEmpty() || !file.existsAsFile())
    {
        record.Status = ir::IR_STATUS_MISSING;
        record.Name = file.getFileName();
        return true;
    }
    const auto extension = file.getFileExtension().toLowerCase();
    const bool wav = extension == ".wav";
    // Checked before the content is read, so an oversized file is not loaded into memory.
    if (file.getSize() > (wav ? kMaxCabWavBytes : kMaxCabFileBytes))
    {
        refusal = TooLargeText(file);
        return false;
    }
    juce::MemoryBlock bytes;
    if (extension == ".syx" || extension == ".ir")
    {
        record.Source = extension == ".syx" ? ir::IR_SOURCE_SYSEX : ir::IR_SOURCE_IR_FILE;
        if (!app::IsPlainFile(file) || !file.loadFileAsData(bytes))
            record.Ok = false;
        else if (record.Source == ir::IR_SOURCE_SYSEX)
            importer.ImportCabSysex(bytes, record);
        else
            ir::ImportIrFile(bytes, record, importer.Key());
        record.DeviceFormat = true;
    }
    else if (wav)
    {
        record.Source = ir::IR_SOURCE_WAV;
        importer.ReadWavIr(file, record);
    }
    else
    {
        record.Source = ir::IR_SOURCE_OTHER;
        record.Ok = false;
        record.Status = ir::IR_STATUS_BAD_EXTENSION;
    }
    // A failed import shows the file's name in place of one taken from its content.
    if (!record.Ok)
        record.Name = file.getFileName();
    return true;
}

juce::File ProposedCabExportFile(const juce::File& folder, const juce::String& cabName)
{
    // Leading dots go after the illegal characters: " .My Cab " becomes "My Cab". A name with
    // nothing left falls back to "Cab".
    auto name = juce::File::createLegalFileName(cabName.trim()).trimCharactersAtStart(".").trim();
    if (name.isEmpty())
        name = "Cab";
    const auto proposed = folder.getChildFile(name + ".syx");
    // The name must still resolve to a direct child of the folder; otherwise the fixed name is
    // used.
    return proposed.getParentDirectory() == folder ? proposed : folder.getChildFile("Cab.syx");
}

juce::File WithSyxExtension(const juce::File& chosen)
{
    // Appends to the full name instead of replacing an extension, so "lead.v2" becomes
    // "lead.v2.syx".
    return chosen.hasFileExtension(".syx") ? chosen : chosen.getSiblingFile(chosen.getFileName() + ".syx");
}

// Returns an empty string on success, else a message to show. The bytes go to a temporary file
// first, so a failed write leaves an existing target as it was.
juce::String WriteCabExport(const juce::File& target, const juce::MemoryBlock& bytes)
{
    juce::TemporaryFile temporary(target);
    if (!temporary.getFile().replaceWithData(bytes.getData(), bytes.getSize()))
        return "Unable to write " + target.getFullPathName();
    if (!temporary.overwriteTargetFileWithTemporary())
        return "Unable to replace " + target.getFullPathName();
    return {};
}
}
