#pragma once
#include "panelkit/library/BlockLibrarySaveDlg.h"
#include "controls/ParamWidgetListener.h"
#include "controls/menus/MenuItemDef.h"
#include "paramctrl/NexoControlManager.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "effects/library/LibraryFileWriter.h"
#include <functional>

namespace app
{
class LanguageManager;
class Launcher;
class NexoGlobalConfiguration;
}
namespace device
{
class NexoDeviceManager;
}

namespace blockeditor
{
namespace library
{
class LibraryEditor;

// What the block library part of the editor is given by the window; any member may be null or empty.
struct LibraryLinks
{
    effects::BlockLibraryManager* library = nullptr;
    app::LanguageManager* language = nullptr;
    const app::NexoGlobalConfiguration* settings = nullptr;
    BlockLibrarySaveDlg* dialog = nullptr;
    juce::ApplicationCommandManager* commandManager = nullptr;
    const controls::MenuItemDef* libraryMenu = nullptr;
    // Shows a text in the main window's bubble for a time in ms (negative: the skin's time).
    std::function<void(const juce::String&, int)> showBubble;
    // Performs a command id (with its argument in the upper 16 bits) as from a menu.
    std::function<void(juce::uint32)> performCommand;
    // Opens the folder of Show Folder; nothing opens when null.
    app::Launcher* launcher = nullptr;
};

// The editor's block library: the library drop-down and its menu arrow in the block header, the "Blocks
// Library" commands, the name dialog's answers and the ends of the library operations. The drop-down and arrow are
// bound to it: a pick inserts the entry, a click on the arrow shows the library menu. Message thread only.
class EditorLibrary : public BlockLibrarySaveDlg::Listener, private ParamWidgetListener
{
public:
    EditorLibrary(LibraryEditor& editor, device::NexoDeviceManager* device, app::UiPrompts* prompts);
    ~EditorLibrary() override;

    // Builds the drop-down and arrow from the skin's "EffectEditorSkin" widgets into the editor.
    void InitializeSkinComponents(const skin::SkinManager* skin, paramctrl::NexoControlManager* controls);
    void SetLinks(const LibraryLinks& links);

    // Shows the drop-down and arrow for a block whose page allows the library; the arrow stands just after the
    // drop-down's caption, never further right than the skin places it.
    void UpdateVisibility(juce::uint16 effectId, bool pageAllowsLibrary);
    void SetEnabled(bool enable);
    // The editor's reaction to a device status code that concerns the library.
    void HandleStatus(juce::uint32 status);

    void RefillLibraryDropDown();
    // On every heartbeat: another preset (or the first after none) forgets which entries the blocks were saved to
    // or loaded from, and the drop-down's text shows whether the block still matches the entry it shows.
    void FollowDevice(bool presetValid, juce::uint32 presetNumber);
    bool HasLibraryBlock() const;
    void SaveLibraryBlock(bool saveAs);
    void RenameLibraryBlock();
    void DeleteLibraryBlock();
    void ShowLibraryFolder();
    void InsertLibrarySelection();
    void MarkLibraryBlockChanged();
    void OnLibraryLoaded();
    void FinishLibrarySave();
    // Files every block read by "Save All Blocks to Library" and has the library written on the writer's thread;
    // the bubble says so once the files are written, an alert tells a file that could not be.
    void FinishSaveAllBlocks();
    // Whether the library files of a Save All are still being written.
    bool IsWritingLibrary() const { return m_writer != nullptr && m_writer->IsWriting(); }

    // Tells the user how a ToneMatch export ended.
    void OnToneMatchExported(juce::uint32 status);
    // Carries out one of the library commands 1700 ("Save") to 1704 ("Show Folder").
    void PerformCommand(int commandId);

    void LibraryNameAccepted() override;
    void LibraryNameCancelled() override;

    paramctrl::KvDropDownCtrl* GetDropDown() const { return m_dropDown.get(); }
    LUMLabelComponent* GetArrow() const { return m_arrow.get(); }
    bool IsSavePending() const { return m_pendingLibraryMode != panelkit::library::LibraryDialogMode::None; }
    const effects::BlockRecord* GetPendingBlock() const { return m_pendingLibraryBlock.get(); }
    juce::Colour GetMatchColour() const { return m_libraryMatchColour; }
    juce::Colour GetChangeColour() const { return m_libraryChangeColour; }
    juce::Colour GetNoEntryColour() const { return m_noEntryColour; }

private:
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&) override;
    void ParamActed(LUMEffectParam& widget, ParamChangeCode action, uint32_t detail) override;

    juce::String Text(juce::uint32 id, const juce::String& fallback) const;
    juce::uint16 SelectedItemId() const;
    int ChannelOf(juce::uint16 effectId) const;
    juce::String PresetName() const;
    void ClearPending();
    void ShowLibraryMenu();
    void ShowBubble(const juce::String& text, int timeMs) const;
    void ShowMatchColour();
    void AllBlocksWritten(const std::vector<effects::LibraryWriteFailure>& failures);

    LibraryEditor& m_editor;
    device::NexoDeviceManager* m_device;
    app::UiPrompts* m_prompts;
    LibraryLinks m_links;
    std::unique_ptr<paramctrl::KvDropDownCtrl> m_dropDown;
    std::unique_ptr<LUMLabelComponent> m_arrow;
    int m_arrowSkinX = 0;
    juce::Colour m_libraryMatchColour, m_libraryChangeColour;
    // The skin's text colour of the box, in which it reads that the block follows no entry.
    juce::Colour m_noEntryColour;
    juce::uint16 m_pendingLibraryId = 0;
    panelkit::library::LibraryDialogMode m_pendingLibraryMode = panelkit::library::LibraryDialogMode::None;
    std::unique_ptr<effects::BlockRecord> m_pendingLibraryBlock;
    bool m_presetKnown = false;
    juce::uint32 m_presetNumber = 0;
    // Writes the library for Save All Blocks; deleting it waits for a write in progress.
    std::unique_ptr<effects::LibraryFileWriter> m_writer;

    JUCE_DECLARE_WEAK_REFERENCEABLE(EditorLibrary)
};
}
}
