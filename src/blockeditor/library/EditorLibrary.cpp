/*
 * Runs the block editor's library drop-down and the menu behind its arrow. Picking an entry
 * inserts it through performCommand; menu commands save, rename, delete or reveal one. A save has
 * two halves: SaveLibraryBlock notes the request and starts a device query, and when HandleStatus
 * reports its end, FinishLibrarySave files the block or opens the name dialog, which answers
 * through LibraryNameAccepted or LibraryNameCancelled. The pending mode, id and block carry the
 * request across these steps. The library's channel marks decide which entry is shown and in which
 * colour.
 */
#include "blockeditor/library/EditorLibrary.h"
#include "app/GuardedXml.h"
#include "app/UiPrompts.h"
#include "app/AppCommandIds.h"
#include "app/OperationStatusCodes.h"
#include "app/LanguageManager.h"
#include "app/Launcher.h"
#include "blockeditor/EditorServices.h"
#include "blockeditor/library/LibraryEditor.h"
#include "blockeditor/library/DefinitionReactions.h"
#include "blockeditor/library/ExportStatusText.h"
#include "panelkit/library/LibraryList.h"
#include "blockeditor/library/LibrarySaves.h"
#include "controls/ArrowBesideText.h"
#include "controls/menus/BuildMenuFromTable.h"
#include "device/NexoDeviceManager.h"
#include "effects/EffectTypes.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/records/KindRecords.h"
#include "skin/SkinValues.h"

namespace blockeditor::library
{
namespace
{
constexpr juce::uint32 kDuplicateNameTextId = 14;
constexpr juce::uint32 kOverwriteTextId = 15;

const char* const kDuplicateNameText =
    "The name you provided is already in use for this block type.\nPlease enter a new name.";
const char* const kOverwriteText =
    "The name you provided is already in use for this block type.\nDo you want to overwrite the existing block entry?";

// Whether the drop-down shows just these entries, in this order.
bool ShowsEntries(const paramctrl::KvDropDownCtrl& dropDown,
                  const std::vector<panelkit::library::LibraryListItem>& list)
{
    const auto& items = dropDown.GetItems();
    // Equal sizes are needed before the loop, which uses one index for both lists.
    if (items.size() != static_cast<int>(list.size()))
        return false;
    for (size_t i = 0; i < list.size(); ++i)
    {
        const auto& item = *items[static_cast<int>(i)];
        const auto& entry = list[i];
        // These are the four fields RefillLibraryDropDown fills in. A field added there must be
        // compared here too, or a change in it alone would not rebuild the list.
        if (item.shortText != entry.numberText || item.text != entry.name || item.id != entry.id
            || item.flag != entry.channelOnly)
            return false;
    }
    return true;
}

const char* const kLibraryErrorsText =
    "Errors were encountered while reading the Library entries.\n\nPlease see the file \"block_library.log\" in the "
    "Library directory for a listing of errors.";
}

EditorLibrary::EditorLibrary(LibraryEditor& editor, device::NexoDeviceManager* device, app::UiPrompts* prompts)
    : m_editor(editor), m_device(device), m_prompts(prompts)
{
}

EditorLibrary::~EditorLibrary()
{
    // A Save All still writing ends first; what is left unwritten is written before the window goes.
    m_writer.reset();
    if (m_links.library != nullptr)
        m_links.library->SaveModifiedBlocks();
    // Show was given this object as the one to answer, so an open dialog must not stay behind when
    // it goes.
    if (m_links.dialog != nullptr && m_links.dialog->isVisible())
        m_links.dialog->Close();
}

// Creates the arrow and the drop-down from the skin's widgets, at most one of each in use. Both
// are added hidden, and UpdateVisibility shows them. A skin without the section or a widget leaves
// the pointer null, which is why the other methods test it.
void EditorLibrary::InitializeSkinComponents(const skin::SkinManager* skin, paramctrl::NexoControlManager* controls)
{
    const auto* section = skin != nullptr ? skin->FindSection("EffectEditorSkin") : nullptr;
    if (section == nullptr)
        return;
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        if (name == "labelBlockLibArrow" && controls != nullptr)
        {
            m_arrow = controls->CreateMenuArrowLabel(nullptr);
            m_arrow->setTopLeftPosition(widget->getIntAttribute("positionX"), widget->getIntAttribute("positionY"));
            // UpdateVisibility moves the arrow after the caption, so the skin's own position is
            // kept here to be passed along each time.
            m_arrowSkinX = m_arrow->getX();
            const auto accessible = widget->getStringAttribute("accessibilityLabel");
            m_arrow->setTitle(accessible);
            m_arrow->setName(accessible);
            m_arrow->setComponentID("library.arrow");
            m_arrow->BindListener(this);
            m_editor.EditorComponent().addChildComponent(*m_arrow);
        }
        else if (name == "dropdownBlockLib")
        {
            m_libraryMatchColour = skin::GetSkinColour(widget->getStringAttribute("colorLibraryMatch"));
            m_libraryChangeColour = skin::GetSkinColour(widget->getStringAttribute("colorLibraryChange"));
            paramctrl::DropDownKindProps props;
            paramctrl::ReadDropDownCtrlProps(skin, widget, props);
            // The drop-down takes the prompts by reference, so they must be there whenever the
            // skin has this widget.
            jassert(m_prompts != nullptr);
            m_dropDown = paramctrl::CreateDropDownCtrl(props, *m_prompts);
            m_dropDown->setName(props.accessibilityLabel);
            m_dropDown->setComponentID("library.dropdown");
            m_dropDown->pickerThreshold = 25;
            m_dropDown->BindListener(this);
            // Read while the label still has its skin colour, before ShowMatchColour changes it;
            // it is the colour for "no entry selected".
            if (const auto* value = m_dropDown->GetValueLabel())
                m_noEntryColour = value->normalTextColor;
            m_editor.EditorComponent().addChildComponent(*m_dropDown);
        }
    }
}

void EditorLibrary::SetLinks(const LibraryLinks& links)
{
    // The old writer works on the old library, so it goes before the links are replaced.
    m_writer.reset();
    m_links = links;
    // The result is posted to the message thread and handled later. The weak reference is null if
    // this object has gone by then, and the result is dropped.
    if (m_links.library != nullptr)
        m_writer = std::make_unique<effects::LibraryFileWriter>(
            *m_links.library, [self = juce::WeakReference<EditorLibrary>(this)](auto failures) {
                juce::MessageManager::callAsync([self, failures = std::move(failures)] {
                    if (auto* library = self.get())
                        library->AllBlocksWritten(failures);
                });
            });
    RefillLibraryDropDown();
}

void EditorLibrary::UpdateVisibility(juce::uint16 effectId, bool pageAllowsLibrary)
{
    // The comparison shuts out the Global block's id and the ones below it, id 0 among them.
    // Shunts and the two foot controller ids are excluded by name.
    const bool shown = pageAllowsLibrary && effectId > kestrel::kEffectIdGlobal
                       && effectId != kestrel::kEffectIdFootController && effectId != kestrel::kEffectIdPresetFc
                       && !effects::IsNamedShuntId(effectId);
    if (m_dropDown != nullptr)
        m_dropDown->setVisible(shown);
    if (m_arrow == nullptr)
        return;
    // The library menu reads as the Library caption's own, as the block menu stands after the block's name.
    if (shown && m_dropDown != nullptr && m_dropDown->GetCaptionLabel() != nullptr)
        controls::StandArrowAfterText(*m_arrow, *m_dropDown->GetCaptionLabel(), m_arrowSkinX);
    m_arrow->setVisible(shown);
}

void EditorLibrary::SetEnabled(bool enable)
{
    if (m_dropDown != nullptr)
        m_dropDown->setEnabled(enable);
}

void EditorLibrary::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    // The wire value is not used: InsertLibrarySelection asks the drop-down itself for the chosen
    // id.
    if (&widget == m_dropDown.get())
        InsertLibrarySelection();
}

void EditorLibrary::ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t)
{
    if (action == Activated && &widget == m_arrow.get())
        ShowLibraryMenu();
}

// Receives the status codes of device operations and passes each to the step that waited for it;
// other codes are ignored.
void EditorLibrary::HandleStatus(juce::uint32 status)
{
    switch (status)
    {
        case app::kStatusInitializationEnd:
            if (m_device != nullptr)
                AfterInitialization(*m_device, m_links.settings, m_links.library);
            break;
        case app::kStatusQueryAllParamDefinitionsBegin: ShowBubble(ReadingDefinitionsText(), 10000); break;
        case app::kStatusLibraryLoadEnd: OnLibraryLoaded(); break;
        case app::kStatusLibraryQueryForEditorEnd: FinishLibrarySave(); break;
        case app::kStatusLibraryQueryEnd: FinishSaveAllBlocks(); break;
        // The blocks now come from another preset state, so their links to library entries no
        // longer hold. They are cleared first, because the refill reads them to select an entry.
        case app::kStatusChangePresetEnd:
        case app::kStatusRevertPresetEnd:
        case app::kStatusClearPresetEnd:
            if (m_links.library != nullptr)
                m_links.library->ClearChannelBlocks();
            RefillLibraryDropDown();
            break;
        case app::kStatusPastePresetEnd:
            if (m_links.library != nullptr)
                m_links.library->ClearChannelBlocks();
            break;
        // Both change the block's values but not the entry it came from, so the entry stays
        // selected and is only marked as changed.
        case app::kStatusCopyChannelEnd:
        case app::kStatusResetBlockEnd: MarkLibraryBlockChanged(); break;
        default: break;
    }
}

juce::String EditorLibrary::Text(juce::uint32 id, const juce::String& fallback) const
{
    auto text = fallback;
    if (m_links.language != nullptr)
        m_links.language->Translate(id, text);
    return text;
}

int EditorLibrary::ChannelOf(juce::uint16 effectId) const
{
    // 0 also stands for "no device" and "channel not known", so callers cannot tell these from a
    // reported channel 0.
    int channel = 0;
    if (m_device == nullptr || !m_device->GetBlockChannel(effectId, channel))
        return 0;
    return channel;
}

juce::String EditorLibrary::PresetName() const
{
    device::PresetStateBlock block;
    if (m_device == nullptr || !m_device->CurrentPreset().Get(block))
        return {};
    return block.presetName.trim();
}

juce::uint16 EditorLibrary::SelectedItemId() const
{
    if (m_dropDown == nullptr)
        return 0;
    const auto index = m_dropDown->GetSelectedIndex();
    const auto& items = m_dropDown->GetItems();
    // 0 means that no entry is selected: index -1 fails the range test. Ids are cut to 16 bits,
    // the width InsertLibrarySelection has for them in a command.
    return juce::isPositiveAndBelow(index, items.size()) ? static_cast<juce::uint16>(items[index]->id) : 0;
}

void EditorLibrary::ShowBubble(const juce::String& text, int timeMs) const
{
    if (m_links.showBubble)
        m_links.showBubble(text, timeMs);
}

// Brings the list, the selected entry and its colour in line with the library and the edited
// block's current channel. It is called after every step here that may change one of them, and it
// does as little as it can when nothing differs.
void EditorLibrary::RefillLibraryDropDown()
{
    if (m_dropDown == nullptr || m_links.library == nullptr)
        return;
    const auto effectId = m_editor.GetEffectId();
    const auto marks = m_links.library->GetChannelMarks();
    const auto selected = panelkit::library::SelectedLibraryId(marks, effectId, ChannelOf(effectId));
    const auto list =
        panelkit::library::BuildLibraryList(*m_links.library, static_cast<juce::uint32>(m_editor.GetBlockType()));
    // The items already shown are kept, and with them a pop-up of them the player has open.
    const bool rebuilt = !ShowsEntries(*m_dropDown, list);
    if (rebuilt)
    {
        // Owns the items only to the end of this block, so the pointers collected beside it are
        // good for the call below and no longer.
        juce::OwnedArray<DropDownItem> items;
        juce::Array<const DropDownItem*> pointers;
        for (const auto& entry : list)
        {
            auto* item = items.add(new DropDownItem());
            item->shortText = entry.numberText;
            item->text = entry.name;
            item->id = entry.id;
            item->flag = entry.channelOnly;
            pointers.add(item);
        }
        const auto* controls = m_editor.GetServices().controls;
        m_dropDown->SetItemsFromList(controls != nullptr ? controls->GetPicker() : nullptr, pointers, -1);
    }
    // Taken after a rebuild, which may itself move the selection; that case is covered by the
    // rebuilt flag in the test below.
    const auto shownBefore = m_dropDown->GetSelectedIndex();
    if (selected == 0)
        m_dropDown->SetSelectedItemIndex(-1, false);
    else
        m_dropDown->SetSelectedId(selected, false);
    // Must follow the selection, since the colour is worked out from the selected index.
    ShowMatchColour();
    if (rebuilt || m_dropDown->GetSelectedIndex() != shownBefore)
        m_dropDown->repaint();
}

// Follows the preset the device reports. Number 5 reported twice in a row only refreshes the
// colour the second time; 5, then an invalid report, then 5 again counts as a new preset and
// clears the links.
void EditorLibrary::FollowDevice(bool presetValid, juce::uint32 presetNumber)
{
    if (!presetValid)
    {
        // The list and the links stay as they are until a valid preset is reported.
        m_presetKnown = false;
        return;
    }
    if (!m_presetKnown || presetNumber != m_presetNumber)
    {
        m_presetKnown = true;
        m_presetNumber = presetNumber;
        if (m_links.library != nullptr)
            m_links.library->ClearChannelBlocks();
        RefillLibraryDropDown();
        return;
    }
    // In the same preset the selected entry stays, but its match mark may have changed since the
    // last call.
    ShowMatchColour();
}

// Picks one of three colours: index -1 gives the label's own colour, a selected entry marked as
// matching gives the match colour, and any other selected entry the change colour.
void EditorLibrary::ShowMatchColour()
{
    auto* label = m_dropDown != nullptr ? m_dropDown->GetValueLabel() : nullptr;
    if (label == nullptr)
        return;
    const int index = m_dropDown->GetSelectedIndex();
    const auto& items = m_dropDown->GetItems();
    const auto key = index >= 0 && index < items.size() ? static_cast<juce::uint16>(items[index]->id) : juce::uint16 {};
    const bool match = index >= 0 && m_links.library != nullptr
                       && panelkit::library::IsLibraryMatch(m_links.library->GetChannelMarks(), key);
    const auto colour = index < 0 ? m_noEntryColour : match ? m_libraryMatchColour : m_libraryChangeColour;
    // FollowDevice comes here again and again, so an unchanged colour must not cause a repaint.
    if (label->normalTextColor == colour)
        return;
    label->SetNormalTextColour(colour);
    m_dropDown->repaint();
}

bool EditorLibrary::HasLibraryBlock() const
{
    if (m_dropDown == nullptr)
        return false;
    // Judged by the text the drop-down shows, not by its index.
    juce::String text;
    m_dropDown->GetChoiceText(text);
    return text.isNotEmpty();
}

void EditorLibrary::SaveLibraryBlock(bool saveAs)
{
    // Whatever an earlier save left behind is dropped first, so its block cannot be filed under
    // the new request.
    m_pendingLibraryMode = panelkit::library::LibraryDialogMode::None;
    m_pendingLibraryBlock.reset();
    // Noted now because the query ends later, when the editor may already show another block.
    m_pendingLibraryId = m_editor.GetEffectId();
    if (m_pendingLibraryId == 0 || effects::IsNamedShuntId(m_pendingLibraryId))
        return;
    // Set before the query is started: FinishLibrarySave does nothing while the mode is None.
    m_pendingLibraryMode =
        saveAs ? panelkit::library::LibraryDialogMode::SaveAs : panelkit::library::LibraryDialogMode::Save;
    if (m_device == nullptr || m_device->Operations().IsRunning(device::OP_LIBRARY_QUERY_FOR_EDITOR))
        return;
    auto& op = m_device->Operations().Get(device::OP_LIBRARY_QUERY_FOR_EDITOR);
    m_device->Operations().Start(&op);
    op.m_effectId = m_pendingLibraryId;
}

void EditorLibrary::RenameLibraryBlock()
{
    if (m_links.dialog == nullptr || m_links.library == nullptr)
        return;
    juce::Uuid key = juce::Uuid::null();
    juce::String name;
    {
        // The entry pointer is used only while the lock is held. The key and name are copied out,
        // and the dialog opens after the lock is released.
        const juce::ScopedLock lock(m_links.library->GetLock());
        const auto* entry = m_links.library->FindByIndex(SelectedItemId());
        if (entry == nullptr)
            return;
        key = entry->uuid;
        name = entry->name;
    }
    m_links.dialog->Show(this, static_cast<juce::uint32>(panelkit::library::LibraryDialogMode::Rename), key, name);
}

void EditorLibrary::DeleteLibraryBlock()
{
    const auto title = Text(10, "Confirm Library Delete");
    const auto message = Text(11, "Deleting the block entry from the library will also delete the library file from "
                                  "disk.\nDo you want to continue?");
    // Without prompts nobody can confirm, so nothing is deleted.
    if (m_prompts == nullptr
        || !m_prompts->AskOkCancel(app::UiPrompts::Icon::Warning, title, message, Text(6, "Yes"), Text(7, "No"),
                                   &m_editor.EditorComponent()))
        return;
    const auto id = SelectedItemId();
    if (m_links.library != nullptr)
    {
        // The blocks linked to the entry are released while its id can still be used; the entry
        // itself is removed below.
        m_links.library->RemoveChannelBlocksOf(id);
        juce::Uuid key = juce::Uuid::null();
        bool found = false;
        {
            // The lock covers just the lookup of the key. RemoveBlock is called after it is
            // released, and only if the entry was still there.
            const juce::ScopedLock lock(m_links.library->GetLock());
            if (const auto* entry = m_links.library->FindByIndex(id))
            {
                key = entry->uuid;
                found = true;
            }
        }
        if (found)
            m_links.library->RemoveBlock(key, true);
    }
    RefillLibraryDropDown();
}

void EditorLibrary::ShowLibraryFolder()
{
    if (m_links.library == nullptr)
        return;
    // The library folder is the fallback; a selected entry replaces it with the path of its own
    // file.
    auto path = m_links.library->GetLibraryFolder().getFullPathName();
    {
        const juce::ScopedLock lock(m_links.library->GetLock());
        if (const auto* entry = m_links.library->FindByIndex(SelectedItemId()))
            path = entry->filePath;
    }
    // Tested first because juce::File asserts on a path that is not absolute.
    if (path.isEmpty() || !juce::File::isAbsolutePath(path))
        return;
    // Through the launcher: the path is never read by a shell.
    if (m_links.launcher != nullptr)
        m_links.launcher->RevealInFolder(juce::File(path));
}

void EditorLibrary::InsertLibrarySelection()
{
    if (m_dropDown == nullptr)
        return;
    const auto id = static_cast<juce::uint32>(m_dropDown->GetChosenId());
    m_dropDown->SetSelectedId(id, false);
    // Id 0 is no entry, so there is nothing to insert.
    if (!m_links.performCommand || id == 0)
        return;
    // The id goes in the upper 16 bits above the command number: id 3 adds 3 x 65536 = 196608 to
    // it.
    m_links.performCommand((id << 16) | static_cast<juce::uint32>(app::cmd::kInsertLibraryBlock));
    // The insertion links the block to the entry when its paste starts.
    RefillLibraryDropDown();
}

void EditorLibrary::MarkLibraryBlockChanged()
{
    if (m_dropDown == nullptr || m_links.library == nullptr || m_dropDown->GetSelectedIndex() == -1)
        return;
    // The mark is stored in the library as well as shown, so the next ShowMatchColour arrives at
    // the same colour.
    m_links.library->SetChannelBlockMatch(SelectedItemId(), false);
    if (auto* label = m_dropDown->GetValueLabel())
        label->SetNormalTextColour(m_libraryChangeColour);
    m_dropDown->repaint();
}

void EditorLibrary::OnLibraryLoaded()
{
    // Logged errors do not stop the refill: the entries the library does hold are still listed.
    if (m_links.library != nullptr && m_links.library->ErrorsLogged())
        ShowBubble(Text(16, kLibraryErrorsText), 5000);
    RefillLibraryDropDown();
}

void EditorLibrary::FinishLibrarySave()
{
    // A query may end with no save waiting, for instance after ClearPending; its result is then
    // left alone.
    if (m_pendingLibraryMode != panelkit::library::LibraryDialogMode::Save
        && m_pendingLibraryMode != panelkit::library::LibraryDialogMode::SaveAs)
        return;
    juce::OwnedArray<effects::BlockRecord> blocks;
    if (m_device != nullptr)
        m_device->Clipboards().CopyBlocks(blocks);
    // Takes the first copied block out of the array and owns it from here on; any others are freed
    // with the array. No block at all gives null, which ends the save below.
    m_pendingLibraryBlock.reset(blocks.isEmpty() ? nullptr : blocks.removeAndReturn(0));
    if (m_pendingLibraryId == 0 || m_pendingLibraryBlock == nullptr || m_links.library == nullptr)
        return ClearPending();
    const auto step = FinishBlockSave(*m_links.library, m_pendingLibraryMode, *m_pendingLibraryBlock,
                                      m_pendingLibraryId, ChannelOf(m_pendingLibraryId), PresetName());
    switch (step.kind)
    {
        case LibrarySaveStep::Kind::AskName:
            // While the dialog is open the pending block and id must stay, because
            // LibraryNameAccepted still needs them. The other outcomes clear them here.
            if (m_links.dialog == nullptr)
                return ClearPending();
            m_links.dialog->Show(this, static_cast<juce::uint32>(m_pendingLibraryMode), step.key, step.name);
            return;
        case LibrarySaveStep::Kind::Dropped: ClearPending(); return;
        case LibrarySaveStep::Kind::Saved:
            ClearPending();
            RefillLibraryDropDown();
            return;
    }
}

// The second half of Save All. It files every copied block in the library at once, asks for each
// channel through ChannelOf and does not touch the pending save.
void EditorLibrary::FinishSaveAllBlocks()
{
    if (m_links.library == nullptr || m_device == nullptr)
        return;
    juce::OwnedArray<effects::BlockRecord> blocks;
    m_device->Clipboards().CopyBlocks(blocks);
    FileAllBlocks(*m_links.library, blocks, PresetName(), [this](juce::uint16 id) { return ChannelOf(id); });
    RefillLibraryDropDown();
    // The files are written aside, so the window goes on answering the player meanwhile.
    if (m_writer != nullptr)
        m_writer->Write();
}

// Runs on the message thread after the writer has finished: one bubble for full success, otherwise
// one message for each file that failed.
void EditorLibrary::AllBlocksWritten(const std::vector<effects::LibraryWriteFailure>& failures)
{
    if (failures.empty())
        ShowBubble("Save all Blocks completed.", -1);
    else if (m_prompts != nullptr)
        for (const auto& failure : failures)
            m_prompts->ShowMessage(app::UiPrompts::Icon::Warning, failure.title, failure.message,
                                   &m_editor.EditorComponent());
}

void EditorLibrary::OnToneMatchExported(juce::uint32 status)
{
    const auto text = ToneMatchExportText(status);
    // Status 0 is success and gets a passing bubble; any other status needs a message the user has
    // to close.
    if (status == 0)
        ShowBubble(text, 3000);
    else if (m_prompts != nullptr)
        m_prompts->ShowMessage(app::UiPrompts::Icon::Warning, "ToneMatch Export", text, &m_editor.EditorComponent());
}

void EditorLibrary::PerformCommand(int commandId)
{
    switch (commandId)
    {
        case app::cmd::kSave: SaveLibraryBlock(false); break;
        case app::cmd::kBlocksLibrarySaveAs: SaveLibraryBlock(true); break;
        case app::cmd::kBlocksLibraryRename: RenameLibraryBlock(); break;
        case app::cmd::kBlocksLibraryDelete: DeleteLibraryBlock(); break;
        case app::cmd::kBlocksLibraryShowFolder: ShowLibraryFolder(); break;
        default: break;
    }
}

// Answers the dialog for saving and for renaming alike. AnswerLibraryName does the work on the
// library and says whether the dialog may close.
void EditorLibrary::LibraryNameAccepted()
{
    auto* dialog = m_links.dialog;
    if (dialog == nullptr || m_links.library == nullptr || m_prompts == nullptr)
        return;
    panelkit::library::LibraryNameRequest request;
    // Read from the dialog, not from the pending mode, because a rename never sets the latter.
    request.mode = static_cast<panelkit::library::LibraryDialogMode>(dialog->GetMode());
    request.name = dialog->GetName();
    request.key = dialog->GetEntryKey();
    request.currentChannelOnly = dialog->IsCurrentChannelOnly();
    request.pendingEffectId = m_pendingLibraryId;
    request.channel = ChannelOf(m_pendingLibraryId);
    request.duplicateText = Text(kDuplicateNameTextId, kDuplicateNameText);
    request.overwriteText = Text(kOverwriteTextId, kOverwriteText);
    request.title = "Corvane";
    if (panelkit::library::AnswerLibraryName(*m_links.library, *m_prompts, request, m_pendingLibraryBlock)
        == panelkit::library::LibraryNameOutcome::KeepOpen)
    {
        // The pending block and id are kept on this path, so the user can correct the name and
        // confirm again.
        dialog->SelectNameText();
        return;
    }
    dialog->Close();
    // The library now holds the change; this writes it to disk before the list is refilled.
    m_links.library->SaveModifiedBlocks();
    RefillLibraryDropDown();
    ClearPending();
}

void EditorLibrary::LibraryNameCancelled()
{
    if (m_links.dialog != nullptr)
        m_links.dialog->Close();
    // A save that waited for its name ends here, and its queried block is freed without being
    // filed.
    ClearPending();
}

void EditorLibrary::ClearPending()
{
    m_pendingLibraryBlock.reset();
    m_pendingLibraryId = 0;
    // With the mode at None, a query that ends later is ignored by FinishLibrarySave.
    m_pendingLibraryMode = panelkit::library::LibraryDialogMode::None;
}

void EditorLibrary::ShowLibraryMenu()
{
    if (m_prompts == nullptr || m_links.libraryMenu == nullptr)
        return;
    juce::PopupMenu menu;
    controls::BuildMenuFromTable(&menu, m_links.libraryMenu, m_links.commandManager, {});
    // Command items run their command themselves when the manager is given.
    const auto chosen = m_prompts->ShowMenu(menu, m_arrow.get());
    // 0 is a dismissed menu. With a command manager the item has already run its command, and
    // running it here again would do it twice.
    if (chosen != 0 && m_links.commandManager == nullptr && m_links.performCommand)
        m_links.performCommand(static_cast<juce::uint32>(chosen));
}
}
