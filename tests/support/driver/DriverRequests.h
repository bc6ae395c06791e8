#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

// The driver's requests, one line each: the words of a request are separated by tabs; a reply is one line,
// "ok" followed by its values (each after a tab) or "error", a tab and what went wrong; an input request refused
// because its component is missing, hidden or disabled gave no input and says "not ready: ...", as does a click or key
// on a picker's list or Save button in the moment after the picker shows, when the picker would ignore the choice.
// Components are found by their component ID among everything on the desktop, a showing one before a hidden one.
//
//   get <id> <property>     exists, visible, showing, enabled, focused, pressed (1 while a mouse button held
//                           down on it or a child, as in a drag, has not been let go), bounds (x y w h on the screen), text
//                           (a NAM metadata view's lines, "label value" each, separated by "; "), value, toggle,
//                           selected (the selected rows, comma-separated), rows (a list's row count), title (a
//                           window's name), titlebars (the title bars its window shows: "system" for the window
//                           manager's, "drawn" for its own, space-separated), active (1 while the component's
//                           window is the active one and holds the display's keyboard focus, so keys typed on the
//                           display reach it), tooltip, textcolour (the colour a
//                           label, text field or button draws its text in, a knob its caption, AARRGGBB), fill (the colour a window, a button or a
//                           list cell fills its surface with, a slider its value bar, AARRGGBB; empty for a cell
//                           with no fill of its own), numbercolour (a list cell's own number colour, empty when it
//                           has none), modifier (1 while a parameter control's parameter has a modifier),
//                           assignable (1 once the device said it may have one), curve (a graph's first curve,
//                           its values space-separated), direction (the end an expert slider's bar fills from:
//                           forward from the left, reverse from the right, bipolar from the middle), dragging (1
//                           while a drag and drop started in a drag container, the performance panel, runs: the
//                           dragged picture stays a moment after its drop), pinned (1 while the TONE3000 list's
//                           column header or the tone page's models toolbar stays at the top of the scroll area
//                           over what scrolls under it), ring (the colour a foot switch of the layout or per-preset
//                           editor lights its LED ring in, AARRGGBB, transparent while it draws none), note (a layout
//                           editor switch's override note, "Override: PP# 2"), picture (1 while a TONE3000 picture
//                           box shows the picture it was given, 0 while its placeholder shows), closesonpress (1
//                           once the amp info pop-up shows and a press elsewhere would close it: the press that
//                           opened it is a moment past). The text of a
//                           TONE3000 tag chip is the
//                           tag it shows, of the tone page's description the lines it shows at its height ("; "
//                           between them), of the results list what its footer says ("End of results"); the text of
//                           a foot switch is its tap display text (the layout editor) or its tap caption (per-preset)
//   click <id> [how] [x y]  a mouse click at the component's centre through its window's mouse routing, or at the
//                           point x, y of the component's own pixels (a link painted in a text); how is left (the
//                           default), right, double, shift or ctrl
//   drag <id> <dx> <dy>     presses the left button at the component's centre, moves the mouse dx across and dy
//                           down in small steps with the button held and lets go there (a knob's drag)
//   key <id> <key> [commandId | button:<text>]
//                           gives the component the keyboard focus and presses the key ("return", "ctrl + Z",
//                           "shift + cursor up"); id "-" leaves the focus where it is. With a command, refused,
//                           "not ready", while that command is disabled (its key would be dropped); with a button's
//                           text, while the modal window's button of that text is disabled; refused too while a text
//                           field it names cannot take the keyboard focus (its window does not hold the display's)
//   type <id> <text>        as key, one press a character
//   command <commandId>     carries out an application command, as its menu item or key would; refused, "not
//                           ready", while the command is disabled (the editor disables most while the device works)
//   enabled <commandId>     1 while the command can be carried out, else 0
//   windows                 the showing top-level windows' names (a menu is "(menu)")
//   front <window name>     raises that window and gives it the keyboard focus, the window manager's part of a
//                           player's click on it
//   menubar <title>         opens that menu of a window's menu bar, as a click on its title does
//   menu                    the items of the newest shown popup menu: text, then "|off" for a disabled item,
//                           "|sub" for one with a submenu, "|ticked" for a ticked one
//   choose <item text>      chooses that item of the newest shown menu that has it; one with a submenu opens it;
//                           "<submenu's text>|<item text>" opens the submenu and chooses its item in one step
//   titles [window name]    the titles of that window's menu bar (the first showing one's by default), left to
//                           right, each "<title>|x y w h" (its rectangle on the screen) and "|open" after it while
//                           the menu it opens shows
//   highlighted             the text of the newest shown popup menu's highlighted item; no value while none is
//   keyroute                where a key typed on the display goes: the editor's window holding the display's keyboard
//                           focus ("-" while none does), the component it gives keys to ("menu" for the newest shown
//                           popup menu), then "closing" while a closed menu is still being taken down (which hands the
//                           keyboard back to its window), else "settled"
//   buttons [window name]   the buttons of the front modal window (a question, an alert, a dialog), or of the
//                           named window
//   press <button text> [window name]   clicks that button of the same window
//   fill <text> [window name]   types text over what the first text field of the same window holds (a file
//                           chooser's name box): the field takes the focus, Ctrl+A selects its text, then one press a
//                           character; refused, "not ready", while the field cannot take the focus
//   drag <from id> <to id> [ctrl|shift]   presses on the first component, moves in steps to the second and lets go
//                           there, with the key held through the drop when one is named
//   hover <id> [x y]        moves the mouse, no button held, over the component's centre or the point x, y of it;
//                           the display's pointer goes there too, so the mouse rests there until moved again
//   wheel <id> <notches>    turns the mouse wheel over the component's centre, one event a notch: towards the end
//                           of what scrolls for a positive count, back towards its start for a negative one
//   message [window name]   the title and the texts of the labels and text fields of that window
//   file <path> [window name]   opens the folder of the file (a full path) in the file chooser of that window (the
//                           front modal one by default) and puts its name in the chooser's name box; press then
//                           takes it with the chooser's button ("Open")
//   pixels <id> <colour>[-<colour>] [x y w h]   the pixels of the component's picture, drawn with its children (a
//                           menu shown inside it too), in that colour (RRGGBB) or with red, green and blue each between
//                           the two colours', within the area of its own pixels: their count, then the bounds they fill
//                           (x y w h)
//   ids [prefix]            the component IDs of the showing components that start with prefix
//   device <what> ...       the device model's state, as the editor under test answers it; "device emulator ..."
//                           changes the emulated Kestrel itself (see EmulatorArrangements.h)
//
// Component IDs:
//   grid                        the grid, which takes the keys when one of its cells is clicked
//   grid.cell.r<row>c<column>   a block button of the grid (rows 0 to 5, columns 0 to 13)
//   editor.channel.<A..F>       the block editor's channel buttons
//   editor.tab.<index>          the block editor's page tabs, numbered from 0
//   param.<effectId>.<paramId>  a control of the block editor's page for that parameter of that block; the switch
//                               of an on/off control "param.<effectId>.<paramId>.switch"
//   bar.<skin widget name>      a button or field of the control bar ("bar.btnTuner", "bar.editPresetNumber")
//   bar.scene.<0..7>            the control bar's scene buttons
//   editor.type                 the block editor's type field
//   picker.search, picker.list  the picker's search field and its list; the cells in view of a list with an ID
//                               are "<list ID>.cell.<index>", their text the item's name, the field that edits
//                               the name in place "<list ID>.cell.<index>.name"; the manager's list is "manager.list"
//   picker.<skin widget name>   a button of the picker by its skin name ("picker.btnRefresh", "picker.btnManage",
//                               "picker.btnSave")
//   manager.dialog              Manage Presets itself, which takes the keys while its worker has the controls
//                               disabled
//   manager.<skin widget name>  a widget of Manage Presets ("manager.tabNAMProfiles", "manager.btnFcBank",
//                               "manager.btnRefresh", "manager.btnBrowserPanel", "manager.cab_arrowScratchpad",
//                               "manager.btnBrowserMenu", "manager.dropdownJumpTo", the cab tabs' jump list;
//                               "manager.statusLine", its text the status line's; "manager.namMetadataPanel", its
//                               text the described rows, "label value" each, separated by "; ")
//   manager.browser             the browser pane's list of files beside the manager's list; its cells
//                               "manager.browser.cell.<index>", their text the file's name
//   browserscan.<skin widget name>   a widget of the browser's folder scan dialog ("browserscan.btnBrowse",
//                               "browserscan.btnClose", "browserscan.progressLabel")
//   modal, modal.<button text>  the front modal window (a question, an alert) and a button of it; modal.field its
//                               first text field that takes typing (a file chooser's name box)
//   scenes.panel, scenes.name.<0..7>   the scene manager and its scenes' names
//   dialog.<name>.<button>      a button of one of the editor's own dialogs
//   prefs.<skin widget name>    a button of the Preferences' General page ("prefs.btnMidiIn"; "prefs.MidiInCheck",
//                               the mark shown while the input port is open)
//   exchange.dialog             the Tulvar-Change exchange window's content
//   exchange.<skin widget name> a widget of it ("exchange.labelSearchSetups", the setup drop-down;
//                               "exchange.helpSearch", "exchange.btnSearch", "exchange.btnSaveToDevice"); its result
//                               tables "exchange.tableListBoxPresets" and "exchange.tableListBoxCabs"
//   exchange.page.<1..5>        the numbered page buttons by their place in the row; their captions follow the page
//   ircapture.dialog, ircapture.<skin widget name>   the IR Capture wizard and its widgets ("ircapture.editName",
//                               "ircapture.btnCapture", "ircapture.progressBar", "ircapture.btnHelpName")
//   browserscan.<skin widget name>   a widget of the browser's folder scan dialog ("browserscan.btnBrowse", Choose
//                               Folder; "browserscan.btnClose", OK)
//   t3k.results                 the TONE3000 browser's search results; its rows are "t3k.results.row.<index>", its
//                               column header "t3k.results.header", its Retry pill "t3k.results.retry"; a row's
//                               thumbnail "<row>.art" and its creator's verified badge "<row>.verified"
//   t3k.bar                     the TONE3000 browser's bar (its word mark and status row are painted on it); its
//                               buttons "t3k.help", "t3k.more", "t3k.sort", "t3k.back", "t3k.account" (its picture
//                               "t3k.account.avatar"), its gear chips "t3k.gear.<index>" (0 is All), the filter row's
//                               fields "t3k.filter.<0..2>" (Tags, makes, creators) and their editors
//                               "t3k.filter.<n>.editor"
//   t3k.preview, t3k.preview.art   the larger picture beside the list while the mouse rests on a row's thumbnail
//   t3k.creators.row.<index>    a row of the Creators tab
//   t3k.yourTones               the Your Tones tab's list (rows "t3k.yourTones.row.<index>"); its chips
//                               "t3k.yourTones.chip.<index>"
//   t3k.download, t3k.guidance  the card shown while models download, and the audition guidance card
//   t3k.scroll                  the TONE3000 browser's scroll area, which shows the lists and the tone page
//   t3k.search, t3k.search.editor   the TONE3000 search field (a click brings up its editor) and its editor
//   t3k.tab.<0..3>              the TONE3000 tabs: Search, Discover, Creators, Your Tones
//   t3k.tone                    the tone page; its pills "t3k.tone.favorite", "t3k.tone.share", "t3k.tone.view", its
//                               tag chips "t3k.tag.<index>", its description "t3k.description" and "t3k.showMore"
//   t3k.models.toolbar          the tone page's models toolbar, which pins to the top while its rows scroll under it
//   t3k.models.<part>           the tone page's models toolbar: selectAll (the tick box), expand, install
//   t3k.model.<index>           a model row of the tone page, from 0; its parts ".select" (tick box),
//                               ".audition" and ".install", its name box ".name" (a click expands the row); the
//                               creator's picture "t3k.tone.avatar"
//   library.dropdown, library.arrow   the block library's drop-down in the block header and its menu arrow
//   library.name, library.save, library.cancel   the library name dialog's name field and its Save and Cancel
//   notes.window, notes.text    the release notes window and its text
//   leveling.param.<effectId>.<paramId>   a control of the preset leveling window for that parameter of that block
//   quickbuild.panel, quickbuild.cell.<index>   the Quick Build palette and its blocks, numbered row by row from 0
//   sequencer.dialog, sequencer.param.<effectId>.<paramId>   the sequencer dialog and its controls; a step
//                               slider's handle "sequencer.param.<effectId>.<paramId>.handle"
//   perform.preset.<slot>, perform.global.<slot>   a tile of the performance panel's per-preset or global set
//                               (slots 0 to 9, Top A to E then Bottom A to E); its captions "<tile>.caption1" and
//                               "<tile>.caption2", the control it hosts "<tile>.widget"
//   leveling.save, leveling.lamp   the leveling window's Save button and its edited lamp
//   transfer.tool               the transfer tool's content (its window is "Pakrun")
//   transfer.<skin widget name> a widget of the transfer tool ("transfer.btnBegin", "transfer.labelConnected")
//   transfer.sheet              the sheet shown over the tool, its text the sheet's heading; its buttons
//                               transfer.sheet.primary and transfer.sheet.secondary, its fields
//                               "transfer.sheet.<field name>" ("transfer.sheet.bankChooser")
//   transfer.backup.<name>      the backup selection's ticks by their skin names ("transfer.backup.SystemToggle")
//                               and its buttons by their texts without spaces ("transfer.backup.DeselectAll")
//   transfer.firmware.<name>    the firmware offer's buttons ("transfer.firmware.btnDownload")
//   songs.dialog, songs.close, songs.songsMenu (the Songs menu's arrow), songs.setlist.<1..4> (the setlist
//   buttons), songs.setlistNumber, songs.setlistName, songs.list, songs.slots, songs.songName   the songs and
//                               setlists dialog: its songs table (rows read "001 Name") and the active setlist's
//                               slots (rows read the song's name or "<EMPTY>")
//   <list ID>.row.<n>           row n of a list or table with an ID while it is in view; its text what the model
//                               reads out for it
//   prefs.dialog, prefs.category.<index>, prefs.page.<index>   the preferences, its category list's rows and their
//                               pages (0 General, 1 Workspace, 2 Refresh, 3 Options, 4 Cabinet Import)
//   prefs.<skin widget name>    a widget of a preferences page ("prefs.btnMidiIn", "prefs.checkShowTooltips",
//                               "prefs.refreshBubble")
//   fc.<skin widget name>       a button, field or drop-down of the foot-controller layout editor ("fc.btnFSConfig",
//                               "fc.btnDevices", "fc.btnCsMidi", "fc.btnLayoutLinks", "fc.btnEZMode", "fc.btnTapCopy",
//                               "fc.ddTapValue1", "fc.ddOverride", "fc.btnOverrideEdit", "fc.editLayoutNumber",
//                               "fc.btnEditMenu", the layout edit menu's arrow; "fc.btnLayoutMenu", the layout
//                               chooser's); "fc.btnSwitchEditMenu" the switch area's menu arrow, "fc.labelEzMode"
//                               the EZ Mode caption, "fc.labelOverrideHelp" the override row's help (empty until the
//                               device has answered the switch's override), "fc.btnLayoutMaster" the Master Layout
//   fc.switch.<1..12>, fc.layout.<1..8>, fc.swatch.<0..12>   the layout editor's switches (1 to 6 the lower row),
//                               its layout buttons and its ring colour swatches (0 Default, 1 to 11 the colours, 12
//                               Off; toggle 1 for the current switch's colour)
//   fc.<dialog section>         a foot-controller dialog ("fc.FcConfigDlg", "fc.FcDevicesDlg", "fc.FcCsMidiDlg",
//                               "fc.FcLayoutLinksDlg"); its close button "<dialog>.close", its parameter controls
//                               "<dialog>.param.<effectId>.<paramId>" (an on/off control's switch ".switch"); the CS
//                               MIDI table's cells "fc.FcCsMidiDlg.cell.<command 1..4>.<type|channel|number|on|off>"
//   pp.<skin widget name>       a button or row of the per-preset switch editor ("pp.btnLayoutLinks",
//                               "pp.ddTapCategory", "pp.ddTapValue1", "pp.btnTapCopy")
//   pp.switch.<1..24>, pp.swatch.<0..12>, pp.override.<slot>.edit   its per-preset switches, its ring colour swatches
//                               and the Overrides view's "Edit" buttons (slot = layout x 12 + switch, from 0)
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
