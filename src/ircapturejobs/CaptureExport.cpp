/*
 * Writes a capture to disk in two steps, the dump first and the enciphered samples second. Each
 * step returns at its own failure, so a failed second step leaves the new .syx file in place.
 */
#include "ircapturejobs/CaptureExport.h"
#include "app/StringHelpers.h"
#include "ir/CaptureCipher.h"
#include "ir/IrFile.h"

namespace ircapturejobs
{
juce::File IrFileBeside(const juce::File& syxFile)
{
    // Just the last extension is replaced: "cab.v2.syx" gives "cab.v2.ir".
    return syxFile.getParentDirectory().getChildFile(syxFile.getFileNameWithoutExtension() + ".ir");
}

juce::String ExportCaptureFiles(const juce::File& syxFile, const juce::String& name, const juce::MemoryBlock& dump,
                                const std::vector<double>& samples, const ir::CaptureKey& key)
{
    juce::String error;
    app::WriteMemoryBlockToFile(error, syxFile.getFullPathName(), dump);
    if (error.isNotEmpty())
        return "Unable to write exported sysex file: " + error;
    juce::MemoryBlock irFile;
    // The file is built in memory first, so without a key nothing is written to the .ir path.
    if (!ir::BuildIrFile(name, samples.data(), static_cast<uint32_t>(samples.size()), key, irFile))
        return juce::String("Unable to write encrypted ir file: ") + ir::kNoCipherKeyMessage;
    app::WriteMemoryBlockToFile(error, IrFileBeside(syxFile).getFullPathName(), irFile);
    if (error.isNotEmpty())
        return "Unable to write encrypted ir file: " + error;
    return {};
}
}
