/*
 * Runs the performance panel's library menu and the save that starts from it. A save crosses
 * several calls: RunLibraryMenuItem asks for the block's data, TakeLibraryBlock stores it and
 * opens the name dialog, and the dialog's accept or cancel call ends it. m_pendingLibraryBlock
 * carries the record between those steps, so accepting a name does nothing unless a block has
 * arrived first. The other menu items leave through performCommand as command ids.
 */
#include "panelkit/library/LibraryList.h"
#include "app/UiPrompts.h"
#include "app/AppCommandIds.h"
#include "panelkit/library/LibraryNameAnswer.h"
#include "comm/wire/BlockTypeIds.h"
#include "effects/EffectTypes.h"
#include "paramctrl/NexoControlManager.h"
#include "setlists/perform/PerformCtrlsPanel.h"

namespace setlists
{
namespace
{
constexpr int kShowFolderItem = app::cmd::kBlocksLibraryShowFolder;
constexpr int kRefreshLibraryItem = app::cmd::kRefreshLibrary;

const char* const kOverwriteText =
    "The name you provided is already in use for this block type.\nDo you want to overwrite the existing block entry?";
}

void PerformCtrlsPanel::BuildLibraryArrow(const juce::XmlElement& widget)
{
    if (m_links.controls == nullptr)
        return;
    m_libraryArrow = m_links.controls->CreateMenuArrowLabel(nullptr);
    m_libraryArrow->setTopLeftPosition(widget.getIntAttribute("positionX"), widget.getIntAttribute("positionY"));
    m_libraryArrow->setTitle("Performance library menu");
    m_libraryArrow->setName("Performance library menu");
    m_libraryArrow->setComponentID("perform.libraryArrow");
    // Needs the same two links that ShowLibraryMenu checks, so the arrow is disabled when the menu
    // could not open.
    m_libraryArrow->setEnabled(m_links.library != nullptr && m_links.libraryDialog != nullptr);
    m_libraryArrow->BindListener(this);
    addAndMakeVisible(*m_libraryArrow);
}

juce::PopupMenu PerformCtrlsPanel::BuildLibraryMenu() const
{
    juce::PopupMenu menu;
    menu.addItem(kSaveToLibraryItem, "Save to library...");
    juce::PopupMenu load;
    // Each item id packs the entry id above bit 16 and the insert command in the low 16 bits:
    // entry 3 becomes 0x30000 | kInsertLibraryBlock. RunLibraryMenuItem recognises the command by
    // that low half, so the command has to fit in it.
    if (m_links.library != nullptr)
        for (const auto& entry : panelkit::library::BuildLibraryList(*m_links.library, kestrel::kBlockTypePerformance))
            load.addItem((static_cast<int>(entry.id) << 16) | app::cmd::kInsertLibraryBlock, entry.name);
    // With no library or no entries the submenu is still listed, but disabled.
    menu.addSubMenu("Load from library", load, load.getNumItems() > 0);
    menu.addSeparator();
    menu.addItem(kRefreshLibraryItem, "Refresh library");
    menu.addSeparator();
    menu.addItem(kShowFolderItem, "Show Folder");
    return menu;
}

void PerformCtrlsPanel::ShowLibraryMenu()
{
    if (m_links.library == nullptr || m_links.libraryDialog == nullptr)
        return;
    jassert(m_links.prompts != nullptr);
    auto& prompts = *m_links.prompts;
    RunLibraryMenuItem(prompts.ShowMenu(BuildLibraryMenu(), m_libraryArrow.get()));
}

void PerformCtrlsPanel::RunLibraryMenuItem(int itemId)
{
    // Saving needs the block's data first, so it only sends a request here. The other ids are
    // forwarded whole, which keeps the entry id in the upper half for the receiver. An id that
    // matches no item does nothing.
    if (itemId == kSaveToLibraryItem)
        m_conversation.RequestBlockData(kPerformPresetEffect);
    else if ((itemId == kShowFolderItem || itemId == kRefreshLibraryItem
              || (itemId & 0xFFFF) == app::cmd::kInsertLibraryBlock)
             && m_links.performCommand)
        m_links.performCommand(static_cast<juce::uint32>(itemId));
}

void PerformCtrlsPanel::TakeLibraryBlock(juce::uint16 effectId, const juce::MemoryBlock& data)
{
    if (effectId != kPerformPresetEffect || m_links.libraryDialog == nullptr)
        return;
    // A new record replaces one left from an earlier request, so the dialog's answer applies to
    // the latest data.
    m_pendingLibraryBlock = std::make_unique<effects::BlockRecord>();
    m_pendingLibraryBlock->blockType = static_cast<juce::uint32>(kestrel::kBlockTypePerformance);
    m_pendingLibraryBlock->blockId = kPerformPresetEffect;
    m_pendingLibraryBlock->SetBuffer(data);
    juce::String name;
    effects::GetBlockTypeName(effects::EffectIdToBlockType(kPerformPresetEffect), name);
    m_links.libraryDialog->Show(this, static_cast<juce::uint32>(panelkit::library::LibraryDialogMode::Save),
                                juce::Uuid::null(), name);
    // The dialog was built before this panel and would stand behind it.
    m_links.libraryDialog->toFront(false);
}

void PerformCtrlsPanel::LibraryNameAccepted()
{
    auto* dialog = m_links.libraryDialog;
    if (dialog == nullptr || m_links.library == nullptr || m_pendingLibraryBlock == nullptr)
        return;
    panelkit::library::LibraryNameRequest request;
    request.mode = panelkit::library::LibraryDialogMode::Save;
    request.name = dialog->GetName().trim();
    request.currentChannelOnly = false;
    request.pendingEffectId = kPerformPresetEffect;
    request.overwriteText = kOverwriteText;
    request.title = "Corvane";
    jassert(m_links.prompts != nullptr);
    auto& prompts = *m_links.prompts;
    // On KeepOpen the dialog stays up with its text selected and the pending record is not reset
    // here, so another name can be given. Any other outcome closes the dialog and then has the
    // library save its modified blocks.
    if (panelkit::library::AnswerLibraryName(*m_links.library, prompts, request, m_pendingLibraryBlock)
        == panelkit::library::LibraryNameOutcome::KeepOpen)
    {
        dialog->SelectNameText();
        return;
    }
    HideLibraryDialog();
    m_links.library->SaveModifiedBlocks();
}

void PerformCtrlsPanel::LibraryNameCancelled()
{
    HideLibraryDialog();
}

void PerformCtrlsPanel::HideLibraryDialog()
{
    // Once the record is gone, LibraryNameAccepted returns early until TakeLibraryBlock makes a
    // new one.
    m_pendingLibraryBlock.reset();
    if (m_links.libraryDialog != nullptr)
        m_links.libraryDialog->Close();
}
}
