/*
 * Decides whether a file may go onto a manager tab, from its path, its bytes, the tab and the
 * device's model. CheckFileForTab classifies the bytes, returns early for the accepted pairs of
 * kind and tab, then walks a ladder of refusals whose order settles which message wins. IrFileKind
 * does the simpler job of telling Lumen and standard ".ir" bytes apart. Nothing here keeps state
 * or shows a message; the caller words the verdict.
 */
#include "manager/ManagerFileChecks.h"
#include "comm/wire/DeviceNaming.h"
#include "comm/wire/SysExFileClassifier.h"
#include "filebrowser/BrowserScan.h"
#include "ir/CabImage.h"

namespace manager
{
namespace
{
constexpr juce::uint8 kLumenCabDump = 0x5A;
constexpr juce::uint32 kLumenResolution = 0x10000;
constexpr size_t kIrHeaderBytes = 68;

bool HasMakerHeader(const juce::MemoryBlock& data)
{
    const auto* b = static_cast<const juce::uint8*>(data.getData());
    // The size test comes first so that no byte of a shorter block is read. Six bytes also cover
    // byte 4 (the model) and byte 5, which callers read after this passes.
    return data.getSize() >= 6 && b[0] == 0xF0 && b[1] == 0x00 && b[2] == 0x6E && b[3] == 0x2B;
}

juce::String ExtensionOf(const juce::String& path)
{
    // A name without a dot comes back whole, so a file called "nam" gives "nam" and does not pass
    // for ".nam".
    return path.fromLastOccurrenceOf("/", false, false).fromLastOccurrenceOf(".", true, false).toLowerCase();
}

FileCheck Refused(int messageId, FixedRefusal fixed = FixedRefusal::None)
{
    FileCheck check;
    check.messageId = messageId;
    check.fixed = fixed;
    return check;
}
}

juce::uint8 SysExFileModel(const juce::MemoryBlock& data)
{
    return HasMakerHeader(data) ? static_cast<const juce::uint8*>(data.getData())[4] : juce::uint8 { 0 };
}

FileCheck CheckFileForTab(int tab, const juce::String& path, const juce::MemoryBlock& data, bool several,
                          juce::uint8 deviceModel)
{
    const auto extension = ExtensionOf(path);
    if (extension == ".lumbundle")
        return Refused(0, FixedRefusal::BundleFile);
    const bool cabTab = tab == 1 || tab == 2;
    const auto kind = comm::ClassifySysExFile(static_cast<const uint8_t*>(data.getData()), data.getSize());
    const auto model = SysExFileModel(data);
    // Accepts nothing: it only picks message 33 over 67 when every refusal below has been passed
    // over.
    const bool raw = (kind == comm::SYX_NONE && tab == 3 && extension == ".nam")
                     || (kind == comm::SYX_NONE && cabTab && (extension == ".ir" || extension == ".wav"))
                     || (kind == comm::SYX_PRESET_BANK && tab == 0) || (kind == comm::SYX_NAM_BANK && tab == 3);

    FixedRefusal resolution = FixedRefusal::None;
    bool modelRefused = false;
    if (kind == comm::SYX_CAB && cabTab)
    {
        const bool lumen = static_cast<const juce::uint8*>(data.getData())[5] == kLumenCabDump;
        bool converts = false;
        if (lumen && tab == 1)
            resolution = FixedRefusal::LumenOnStandardTab;
        else if (!lumen && tab == 2)
            resolution = FixedRefusal::StandardOnLumenTab;
        else if (comm::AreModelsCompatible(model, deviceModel, converts))
            return { true, 0, FixedRefusal::None, model };
    }
    else if (kind == comm::SYX_PRESET && tab == 0)
    {
        if (filebrowser::PresetModelAccepted(deviceModel, model))
            return { true, 0, FixedRefusal::None, model };
        modelRefused = true;
    }
    else if (kind == comm::SYX_NAM_MODEL && tab == 3)
        return { true, 0, FixedRefusal::None, model };

    if (kind == comm::SYX_SYSTEM)
        return Refused(26);
    // Stands before the more specific refusals: a preset dropped with others on tab 1 gets 34, not
    // 28. Accepted files have already returned, so arriving with others does not refuse them.
    if (several)
        return Refused(tab == 0 ? 35 : (cabTab ? 34 : 36));
    if (kind == comm::SYX_PRESET && tab != 0)
        return Refused(28);
    if (kind == comm::SYX_PREFIXED_PRESET || kind == comm::SYX_PREFIXED_PRESET_BANK)
        return Refused(tab == 0 ? 75 : 76);
    if (kind == comm::SYX_CAB && !cabTab)
        return Refused(27);
    if ((kind == comm::SYX_NAM_MODEL || kind == comm::SYX_NAM_BANK) && tab != 3)
        return Refused(29);
    if (modelRefused)
    {
        auto check = Refused(31);
        check.fileModel = model;
        return check;
    }
    if (resolution != FixedRefusal::None)
        return Refused(0, resolution);
    return Refused(raw ? 33 : 67);
}

juce::uint32 IrFileKind(const juce::MemoryBlock& data)
{
    juce::String name;
    if (data.getSize() < kIrHeaderBytes
        || !ir::CleanIrFileName(static_cast<const uint8_t*>(data.getData()), (uint32_t) data.getSize(), name))
        return 0;
    const auto* b = static_cast<const juce::uint8*>(data.getData());
    if (HasMakerHeader(data))
        return b[5] == kLumenCabDump ? 5 : 4;
    // Bytes 00 00 01 00 at offset 64 read as 0x10000 and give 5; another value gives 4. The word
    // ends at byte 68, hence the minimum size above.
    return juce::ByteOrder::littleEndianInt(b + 64) == kLumenResolution ? 5 : 4;
}

void SortDroppedPaths(juce::StringArray& paths)
{
    std::sort(paths.begin(), paths.end(),
              [](const juce::String& a, const juce::String& b) { return a.compareNatural(b, false) < 0; });
}
}
