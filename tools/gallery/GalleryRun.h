#pragma once
#include "GalleryIndex.h"
#include "gallery/MenuWays.h"
#include "support/ScreenChecks.h"
#include <map>
#include <set>

namespace transfer
{
class PakrunDialog;
}

namespace gallery
{
class PromptPictures;

// Takes the pictures of a gallery: the main window, each menu of its menu bar and the grid's block menu with their
// submenus, each window a menu item opens and each page of every block type, into the index.
class GalleryRun
{
public:
    GalleryRun(WindowRig& rig, GalleryIndex& index) : m_rig(rig), m_index(index) {}

    void MainWindow();
    void Menus();
    // The block menu of a grid block, as a right click opens it.
    void GridBlockMenu();
    void CommandWindows();
    // What a block's page opens over the editor: the picker of a list drop-down, the modifier dialog of a knob, a
    // cabinet's cab picker.
    void PageDialogs();
    // The questions a player is asked before a command changes the preset or the block library, and the block
    // library's Save and Save As dialogs.
    void AskingCommands();
    // The Manage window with a slot deleted (Delete asks nothing, the slot is marked), the question of its undo of
    // every change (ctrl + shift + Z) and the quit question its pending change brings, each answered Cancel.
    void ManagerQuestions();
    void BlockPages(const std::vector<int>& blockTypes);

    // The block types whose pages a player opens in the block editor, from the grid or with Setup and Controllers.
    // The tuner's, the IR capture's and the modifier's pages lay out their own windows, and the foot controllers'
    // and the performance block's show in the panels of FC Edit, FC Per-Preset and Performance Controls, which the
    // windows' part of the gallery pictures: in the block editor they would show an empty editor under a way no
    // player has.
    static std::vector<int> BlockTypesInTheEditor();

    // The pictures a run of part of the gallery tries: the windows' part (every picture but a block page's and what
    // opens over it), or the pages of the block types given.
    static bool InTheWindows(const juce::String& picture);
    testsupport::PictureScope PagesOf(const std::vector<int>& blockTypes) const;

private:
    static constexpr int kAboutCommand = 2301;
    static constexpr int kPreferencesCommand = 1400;
    // How long a screen may take to come to rest before it is pictured as it is, with the finding that it was not.
    static constexpr int kRestLimitMs = 15000;

    // Carries out the command as its menu item does and pictures what it opens: windows, dialogs over the content,
    // alerts, questions and file choosers.
    void ShootCommand(int id, const juce::String& way, PromptPictures& prompts);
    void TunerSettings(const juce::String& way, const std::set<juce::Component*>& panelsBefore);
    void PreferencesPages(const juce::String& way, const std::set<juce::Component*>& panelsBefore);
    // After the bundle export window: the bundle import window, reached as a player reaches it.
    void BundleImport(const std::set<juce::Component*>& before, const std::set<juce::Component*>& panelsBefore,
                      const juce::String& exportWay);
    // The main window's picture under the way, with the findings given and those of the dialogs shown over the
    // content since panelsBefore.
    void ShootMainWindow(const juce::String& way, const std::set<juce::Component*>& panelsBefore,
                         const juce::StringArray& notes, std::vector<testsupport::ScreenFault> findings);
    // Lets the editor run until it is at rest; the finding that it never came to rest when it did not.
    std::vector<testsupport::ScreenFault> WaitForRest();
    // Shows the menu, against target when there is one, takes its picture under the way and closes it.
    void ShootMenu(juce::PopupMenu menu, juce::Component* target, const juce::String& way);
    // Pictures the first menu that open() makes the editor show through its prompts (a drop-down's short list, an
    // arrow's menu), against the control it hangs from, under the way.
    void ShootPromptedMenu(const juce::String& way, const std::function<void()>& open);
    // The page's short drop-down lists, as a click opens them as menus: the first list of two items (a switch's)
    // and the first longer one of the walk, each once.
    void ShootShortLists(const testsupport::WalkedPage& page);
    // Turns the first knob of the block editor's page one step up, as its up-arrow key does, and pictures the
    // edited preset; the way to it.
    juce::String TurnAKnob();
    // Whether the device's state, as the editor last read it, marks the preset edited.
    bool PresetEdited() const;
    // "Grid: click the Amp block": the way to the block the editor shows.
    juce::String OpenBlockWay() const;
    // The same for each submenu of the menu, and theirs, their ways named after the items that open them.
    void ShootSubmenus(const juce::PopupMenu& menu, juce::Component* target, const juce::String& way);
    void ShootOtherPages(const std::set<juce::Component*>& before, const juce::String& way);
    // The transfer tool's pages after its send page, each reached by the button a player clicks.
    void ShootTransferPages(transfer::PakrunDialog& tool, juce::Component& window, const juce::String& way);
    // Pictures of the windows shown now that were not shown before, or of the menu's window; the number taken.
    int ShootNewWindows(const std::set<juce::Component*>& before, const juce::String& section, const juce::String& way,
                        const juce::StringArray& notes, const juce::PopupMenu* menu = nullptr);
    void CloseNewWindows(const std::set<juce::Component*>& before);
    juce::StringArray PromptsSince(size_t first) const;
    void Settle();

    WindowRig& m_rig;
    GalleryIndex& m_index;
    // The shapes the block pages' curves drew, each with the first block that drew it.
    std::map<juce::String, juce::String> m_curveShapes;
    bool m_switchListShot = false;
    bool m_shortListShot = false;
};
}
