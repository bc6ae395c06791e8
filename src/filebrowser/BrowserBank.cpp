#include "filebrowser/BrowserBank.h"
#include "nam/NamSysEx.h"
#include <memory>

namespace filebrowser
{
namespace browserbank
{
// One NAM entry's messages for slot of bank 0; empty when the entry holds no usable model.
juce::MemoryBlock NamEntryForSlot(const BROWSER_DATA& entry, int slot, int modelByte)
{
    juce::MemoryBlock out;
    if (entry.kind == BrowserKindNamSyx)
        LUM_NAM::RetargetNamModelSyx(static_cast<const juce::uint8*>(entry.data.getData()), entry.data.getSize(),
                                     LUM_NAM::kNamSlotBank, slot, modelByte, out);
    else if (entry.kind == BrowserKindNam)
    {
        auto model = std::make_unique<LUM_NAM::NAM_MODEL>();
        if (ReadRecordModel(entry, *model))
            LUM_NAM::PackNamModelBlock(*model, LUM_NAM::kNamSlotBank, slot, modelByte, out);
    }
    return out;
}
}

BankImage BuildBankImage(const std::vector<const BROWSER_DATA*>& entries, bool namList, int modelByte)
{
    BankImage image;
    int slot = 0;
    for (const auto* entry : entries)
    {
        if (entry == nullptr)
            continue;
        if (!namList)
        {
            image.bytes.append(entry->data.getData(), entry->data.getSize());
            continue;
        }
        const auto messages = browserbank::NamEntryForSlot(*entry, slot, modelByte);
        if (messages.isEmpty())
        {
            ++image.invalidNamEntries;
            continue;
        }
        image.bytes.append(messages.getData(), messages.getSize());
        ++slot;
    }
    return image;
}

juce::String InvalidNamEntriesMessage(int count)
{
    return juce::String(count) + (count == 1 ? " item does" : " items do")
           + " not contain a valid NAM model and will not be saved.";
}

juce::String BankFilePath(const juce::String& chosen)
{
    return chosen.endsWithIgnoreCase(".syx") ? chosen : chosen + ".syx";
}
}
