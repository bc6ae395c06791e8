/*
 * Carries out the answer from the library name dialog. Rename changes an entry in place; Save and
 * Save As add the pending record or, once the user agrees, overwrite the one holding the name.
 * Both saving paths stamp the channel choice and then link the block to the record. KeepOpen means
 * the dialog should stay up.
 */
#include "panelkit/library/LibraryNameAnswer.h"
#include "effects/EffectTypes.h"

namespace panelkit::library
{
namespace
{
// Stamps the channel choice on a record saved from the block.
void TakeChannelChoice(effects::BlockRecord& record, const LibraryNameRequest& request)
{
    record.channelFlag = request.currentChannelOnly;
    // A negative channel is stored as 0.
    record.channel = static_cast<juce::uint32>(juce::jmax(0, request.channel));
    if (request.currentChannelOnly)
        record.extraValues.clear();
    record.modified = true;
}

void LinkSavedBlock(effects::BlockLibraryManager& library, const LibraryNameRequest& request, juce::uint16 index)
{
    // Channel -1 links the whole block.
    library.SetChannelBlock(request.pendingEffectId, request.currentChannelOnly ? request.channel : -1, index);
}
}

juce::uint32 LibraryBlockTypeOf(juce::uint16 effectId)
{
    // A negative type from the lookup becomes 0 instead of wrapping to a huge unsigned value.
    return static_cast<juce::uint32>(juce::jmax(0, effects::EffectIdToBlockType(effectId)));
}

LibraryNameOutcome AnswerLibraryName(effects::BlockLibraryManager& library, app::UiPrompts& prompts,
                                     const LibraryNameRequest& request, std::unique_ptr<effects::BlockRecord>& pending)
{
    const juce::ScopedLock lock(library.GetLock());
    if (request.mode == LibraryDialogMode::Rename)
    {
        auto* entry = library.FindByUuid(request.key);
        if (entry == nullptr)
            return LibraryNameOutcome::KeepOpen;
        const auto* holder = library.FindBlockByName(entry->blockType, request.name);
        // An entry may keep its own name; only a different holder of the same block type is a
        // duplicate.
        if (holder != nullptr && holder != entry)
        {
            prompts.ShowMessage(app::UiPrompts::Icon::Warning, request.title, request.duplicateText);
            return LibraryNameOutcome::KeepOpen;
        }
        entry->name = request.name;
        entry->modified = true;
        return LibraryNameOutcome::Done;
    }
    if ((request.mode != LibraryDialogMode::Save && request.mode != LibraryDialogMode::SaveAs) || pending == nullptr)
        return LibraryNameOutcome::KeepOpen;

    const auto blockType = LibraryBlockTypeOf(request.pendingEffectId);
    if (library.IsNameAvailable(blockType, request.name))
    {
        pending->name = request.name;
        TakeChannelChoice(*pending, request);
        // Taken before the move, which empties pending; the index is read only after the record
        // was added.
        auto* record = pending.get();
        if (!library.AddBlock(std::move(pending)))
            return LibraryNameOutcome::KeepOpen;
        LinkSavedBlock(library, request, record->index);
        return LibraryNameOutcome::Done;
    }
    if (!prompts.AskOkCancel(app::UiPrompts::Icon::Warning, request.title, request.overwriteText, "OK", "Cancel"))
        return LibraryNameOutcome::KeepOpen;
    auto* existing = library.FindBlockByName(blockType, request.name);
    if (existing == nullptr)
        return LibraryNameOutcome::KeepOpen;
    // The existing record stays in the library, so the link uses its index, not the pending one's.
    existing->AssignData(pending.get());
    TakeChannelChoice(*existing, request);
    LinkSavedBlock(library, request, existing->index);
    return LibraryNameOutcome::Done;
}
}
