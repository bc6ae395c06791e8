/*
 * Opens the block's context menu and takes block files dragged in from outside. A dropped file
 * goes from filesDropped to InsertBlockFile, which loads it into the library, selects the
 * destination and then issues the insert command. Selection has to precede the command, since the
 * command carries no cell.
 */
#include "grid/KvBlockComponent.h"
#include "app/AppCommandIds.h"
#include "comm/wire/BlockTypeIds.h"
#include "app/UiPrompts.h"
#include "effects/library/BlockLibraryManager.h"

namespace grid
{
void KvBlockComponent::ShowContextMenu()
{
    if (!isEnabled() || actions == nullptr || actions->prompts == nullptr)
        return;
    const auto menu = BuildBlockContextMenu(*actions);
    PerformBlockMenuResult(*actions, actions->prompts->ShowMenu(*menu, nullptr));
}

bool KvBlockComponent::isInterestedInFileDrag(const juce::StringArray& files)
{
    return files.size() == 1 && hasState;
}

void KvBlockComponent::SetDragOver(bool over)
{
    // Move events repeat while a file hovers, so only a real change repaints.
    if (dragOver == over)
        return;
    dragOver = over;
    repaint();
}

void KvBlockComponent::fileDragEnter(const juce::StringArray&, int, int)
{
    SetDragOver(true);
}

void KvBlockComponent::fileDragMove(const juce::StringArray&, int, int)
{
    SetDragOver(true);
}

void KvBlockComponent::fileDragExit(const juce::StringArray&)
{
    SetDragOver(false);
}

void KvBlockComponent::filesDropped(const juce::StringArray& files, int, int)
{
    if (files.size() == 1)
        InsertBlockFile(files[0]);
    SetDragOver(false);
}

void KvBlockComponent::InsertBlockFile(const juce::String& path)
{
    if (actions == nullptr || actions->library == nullptr || !actions->performCommand)
        return;
    juce::int32 error = 0;
    juce::String errorText;
    const auto serial = actions->library->LoadBlockFile(path, error, errorText);
    if (serial == 0)
    {
        if (actions->prompts != nullptr)
            actions->prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Block Library Insert", errorText, this);
        return;
    }
    juce::uint32 blockType = 0;
    {
        const juce::ScopedLock lock(actions->library->GetLock());
        const auto* record = actions->library->FindByIndex(serial);
        if (record == nullptr)
            return;
        blockType = record->blockType;
    }
    if (listener != nullptr)
    {
        if (blockType == static_cast<juce::uint32>(kestrel::kBlockTypeControllers))
            listener->SelectBlockById(kestrel::kEffectIdControllers, false);
        else
            listener->SelectCell((juce::uint32) row, (juce::uint32) column, false);
    }
    // The serial sits in the upper 16 bits and the command id in the lower: serial 5 gives
    // 0x00050000 combined with the id.
    actions->performCommand(((juce::uint32) serial << 16) | static_cast<juce::uint32>(app::cmd::kInsertLibraryBlock));
}
}
