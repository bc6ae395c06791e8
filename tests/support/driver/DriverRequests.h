#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

// The driver's requests, one line each: the words of a request are separated by tabs; a reply is one line,
// "ok" followed by its values (each after a tab) or "error", a tab and what went wrong; an input request refused
// because its component is missing, hidden or disabled gave no input and says "not ready: ...". Components are found by
// their component ID among everything on the desktop, a showing one before a hidden one.
//
//   get <id> <property>     exists, visible, showing, enabled, focused, bounds (x y w h on the screen), text,
//                           value, toggle, selected (the selected rows, comma-separated), rows (a list's row
//                           count), title (a window's name), tooltip, textcolour (the colour a label, text
//                           field or button draws its text in, AARRGGBB)
//   click <id> [how]        a mouse click at the component's centre through its window's mouse routing; how is
//                           left (the default), right, double, shift or ctrl
//   key <id> <key>          gives the component the keyboard focus and presses the key ("return", "ctrl + Z",
//                           "shift + cursor up"); id "-" leaves the focus where it is
//   type <id> <text>        as key, one press a character
//   command <commandId>     carries out an application command, as its menu item or key would
//   enabled <commandId>     1 while the command can be carried out, else 0
//   windows                 the showing top-level windows' names (a menu is "(menu)")
//   menu                    the items of the newest shown popup menu: text, then "|off" for a disabled item,
//                           "|sub" for one with a submenu, "|ticked" for a ticked one
//   choose <item text>      chooses that item of the newest shown menu that has it; one with a submenu opens it
//   buttons [window name]   the buttons of the front modal window (a question, an alert, a dialog), or of the
//                           named window
//   press <button text> [window name]   clicks that button of the same window
//   fill <text> [window name]   types text into the same window's first text field that takes typing (a file
//                           chooser's name), in place of what it held
//   drag <from id> <to id>  presses on the first component, moves in steps to the second and lets go there
//   message [window name]   the title and the texts of the labels and text fields of that window
//   ids [prefix]            the component IDs of the showing components that start with prefix
//   device <what> ...       the device model's state, as the editor under test answers it
//
// Component IDs:
//   grid.cell.r<row>c<column>   a block button of the grid (rows 0 to 5, columns 0 to 13)
//   editor.channel.<A..F>       the block editor's channel buttons
//   editor.tab.<index>          the block editor's page tabs, numbered from 0
//   param.<effectId>.<paramId>  a control of the block editor's page for that parameter of that block
//   bar.<skin widget name>      a button or field of the control bar ("bar.btnTuner", "bar.editPresetNumber")
//   bar.scene.<0..7>            the control bar's scene buttons
//   editor.type                 the block editor's type field
//   picker.search, picker.list  the picker's search field and its list; the cells in view of a list with an ID
//                               are "<list ID>.cell.<index>", their text the item's name
//   scenes.panel, scenes.name.<0..7>   the scene manager and its scenes' names
//   dialog.<name>.<button>      a button of one of the editor's own dialogs
//   songs.dialog, songs.close, songs.songsMenu (the Songs menu's arrow), songs.setlist.<1..4> (the setlist
//   buttons), songs.setlistNumber, songs.setlistName, songs.list, songs.slots, songs.songName   the songs and
//                               setlists dialog: its songs table (rows read "001 Name") and the active setlist's
//                               slots (rows read the song's name or "<Empty>")
//   <list ID>.row.<n>           row n of a list or table with an ID while it is in view; its text what the model
//                               reads out for it
//   prefs.dialog, prefs.category.<index>, prefs.page.<index>   the preferences, its category list's rows and their
//                               pages (0 General, 1 Workspace, 2 Refresh, 3 Options, 4 Cabinet Import)
//   prefs.<skin widget name>    a widget of a preferences page ("prefs.btnMidiIn", "prefs.checkShowTooltips",
//                               "prefs.refreshBubble")
namespace driver
{
// What the requests reach beyond the components on the desktop.
struct DriverLinks
{
    juce::ApplicationCommandManager* commands = nullptr;
    // Answers "device" requests, the words after "device"; an error reply when it knows none.
    std::function<juce::String(const juce::StringArray& words)> device;
};

struct Answered
{
    Answered(juce::String replyLine, std::function<void()> inputAfter = {})
        : reply(std::move(replyLine)), input(std::move(inputAfter))
    {
    }

    juce::String reply;
    // The input the request asks for, carried out after the reply has gone; empty for a question.
    std::function<void()> input;
};

// Answers one request line; message thread only.
Answered Answer(const juce::String& request, const DriverLinks& links);

juce::String OkReply(const juce::StringArray& values = {});
juce::String ErrorReply(const juce::String& problem);
}
