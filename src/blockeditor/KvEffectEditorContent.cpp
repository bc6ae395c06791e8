#include "blockeditor/KvEffectEditorContent.h"
#include "blockeditor/library/EditorLibrary.h"
#include "device/NexoDeviceManager.h"

namespace blockeditor
{
void KvEffectEditorContent::SelectBlock(juce::uint16 effectId, bool requestValues)
{
    TearDownPage();
    SetEditedBlock(effectId);
    ClearBlockInfo();
    if (effectId == 0)
    {
        HideTabButtons();
        m_refreshedEffectId = 0xFFFF;
        repaint();
        return;
    }
    m_refreshedEffectId = effectId;
    m_refreshedChannel = GetChannel();
    ResetBuiltPage();
    UpdatePageTabs();
    if (auto* library = GetLibrary())
    {
        library->UpdateVisibility(effectId, GetPage() != nullptr && GetPage()->showBlockLibrary);
        library->RefillLibraryDropDown();
    }
    if (requestValues)
        RequestPageValues();
    repaint();
}

juce::uint16 FirstBlockOfPreset(const device::NexoDeviceManager& device)
{
    juce::Array<device::GridCell> cells;
    device.GetGridCells(cells);
    // Cells run down each column, column after column.
    for (const auto& cell : cells)
        if (cell.effectId != 0 && cell.effectId < 1024)
            return cell.effectId;
    return 0;
}
}
