/*
 * Creates the dialog's child components, places them by the skin and keeps them alive through
 * owning pointers. Build must run before any getter or enable call, because the pointers are null
 * until then. It makes the buttons on top, runs the three area builders, then adds the progress
 * bar, the picker and the dividers. The Make helpers add each widget to the dialog at once, so
 * creation order is also stacking order, apart from widgets set always on top. The dialog, the
 * models and the drop listener belong to the caller.
 */
#include "setlists/songs/SongDialogWidgets.h"
#include "appui/ClipboardText.h"

namespace setlists
{
namespace
{
// The characters a stored name can hold: printable ASCII.
const juce::String kNameCharacters = [] {
    // Codes 32 to 126 give 95 characters, from space to tilde, with the space included so that
    // names can hold several words.
    juce::String characters;
    for (juce::juce_wchar c = 32; c <= 126; ++c)
        characters += juce::String::charToString(c);
    return characters;
}();

// An editable label's entry takes at most maxLength of the allowed characters.
void RestrictEntry(juce::Label& label, int maxLength, const juce::String& allowed)
{
    // A label creates its text editor only when editing starts, so the limits are applied afresh
    // each time one opens. The label owns this callback, so the captured reference cannot outlive
    // it. Each label has one onEditorShow: assigning another later would drop the restriction.
    label.onEditorShow = [&label, maxLength, allowed] {
        if (auto* editor = label.getCurrentTextEditor())
            appui::GuardTextInput(*editor, maxLength, allowed);
    };
}
}

SongDialogWidgets::SongDialogWidgets(juce::Component& dialog, const SongDialogSkin& skin)
    : m_dialog(dialog), m_skin(skin)
{
}

// The songs table uses m_tableLook, which is declared last and therefore destroyed first.
// Detaching it here keeps the table from pointing at a destroyed look and feel during its own
// destruction. The null check covers an object on which Build never ran.
SongDialogWidgets::~SongDialogWidgets()
{
    if (m_songsTable != nullptr)
        m_songsTable->setLookAndFeel(nullptr);
}

std::unique_ptr<juce::Label> SongDialogWidgets::MakeLabel(const juce::String& text, juce::Rectangle<int> bounds,
                                                          bool editable)
{
    // The label's component name stays empty; text is only what it shows. Bounds that are empty in
    // the skin give a label with no area, which exists for the getters but cannot be seen or
    // clicked.
    auto label = std::make_unique<juce::Label>(juce::String(), text);
    label->setBounds(bounds);
    const auto& colours = m_skin.colours;
    label->setColour(juce::Label::textColourId, colours.text);
    if (editable)
    {
        // A single click opens the editor, a double click has no role of its own, and losing the
        // focus keeps the typed text instead of discarding it.
        label->setEditable(true, false, false);
        label->setColour(juce::Label::outlineColourId, colours.fieldOutline);
        label->setColour(juce::Label::outlineWhenEditingColourId, colours.fieldEditingOutline);
        label->setColour(juce::Label::backgroundColourId, colours.field);
        // A finished entry hands the keys back to the dialog, so that Escape still closes it.
        label->onEditorHide = [&dialog = m_dialog] {
            // The editor also hides while the dialog is being closed, and a component that is not
            // showing must not grab the focus. The callback captures the dialog itself, not this
            // object.
            if (dialog.isShowing() && dialog.getWantsKeyboardFocus())
                dialog.grabKeyboardFocus();
        };
    }
    m_dialog.addAndMakeVisible(*label);
    return label;
}

std::unique_ptr<MenuArrow> SongDialogWidgets::MakeArrow(juce::Rectangle<int> bounds)
{
    auto arrow = std::make_unique<MenuArrow>();
    arrow->colour = m_skin.colours.text;
    arrow->setBounds(bounds);
    // Arrows sit beside or over fields and tables that may be added later; always on top keeps
    // them visible and clickable whatever the creation order.
    arrow->setAlwaysOnTop(true);
    m_dialog.addAndMakeVisible(*arrow);
    return arrow;
}

std::unique_ptr<ChoiceField> SongDialogWidgets::MakeChoice(juce::Rectangle<int> bounds)
{
    const auto& colours = m_skin.colours;
    auto choice = std::make_unique<ChoiceField>(colours.text, colours.fieldOutline, colours.choice);
    choice->setBounds(bounds);
    m_dialog.addAndMakeVisible(*choice);
    return choice;
}

void SongDialogWidgets::Build(SongsModel& songs, SetListModel& setList, SetListTable::Listener& drops,
                              const skin::SkinManager* pickerSkin, const app::Clock* clock, app::UiPrompts& prompts,
                              app::GlobalConfiguration* settings)
{
    m_closeButton = std::make_unique<juce::TextButton>("X");
    m_closeButton->setName("btnClose");
    m_closeButton->setComponentID("songs.close");
    m_closeButton->setBounds(m_skin.Of("btnClose"));
    m_closeButton->setAlwaysOnTop(true);
    m_dialog.addAndMakeVisible(*m_closeButton);
    m_helpLink = std::make_unique<juce::TextButton>("Songs and Setlists Help");
    m_helpLink->setName("svgHelpTextLink");
    m_helpLink->setBounds(m_skin.Of("svgHelpTextLink"));
    m_helpLink->setAlwaysOnTop(true);
    // The link does not take the keyboard focus, so keys do not end up at a button that has no use
    // for them.
    m_helpLink->setWantsKeyboardFocus(false);
    m_helpLink->setMouseCursor(juce::MouseCursor::PointingHandCursor);
    // Clearing the fill for both the off and the on state leaves the coloured text to look like a
    // link.
    m_helpLink->setColour(juce::TextButton::buttonColourId, juce::Colours::transparentBlack);
    m_helpLink->setColour(juce::TextButton::buttonOnColourId, juce::Colours::transparentBlack);
    m_helpLink->setColour(juce::TextButton::textColourOffId, m_skin.colours.link);
    m_dialog.addAndMakeVisible(*m_helpLink);
    BuildSetlistArea(setList, drops);
    BuildSongsArea(songs);
    BuildSectionsArea();
    m_progressBar = std::make_unique<LUMProgressBar>();
    m_progressBar->progressValue = 1.0;
    m_progressBar->setBounds(m_skin.Of("progressBar"));
    // addChildComponent leaves the bar hidden, unlike addAndMakeVisible; it appears only once
    // other code makes it visible. The picker below is added the same way.
    m_dialog.addChildComponent(*m_progressBar);
    // The picker gets the dialog's size at this moment, so a dialog without bounds would produce a
    // picker of zero size.
    m_songPicker = std::make_unique<PickerWindow>(m_dialog.getWidth(), m_dialog.getHeight(), "SetListSongsPicker",
                                                  pickerSkin, prompts);
    // The clock is optional and is passed as a reference, hence the check; the settings go on as a
    // pointer, null included.
    if (clock != nullptr)
        m_songPicker->SetClock(*clock);
    m_songPicker->SetConfiguration(settings);
    m_songPicker->setAlwaysOnTop(true);
    m_dialog.addChildComponent(*m_songPicker);
    for (const char* name : { "dividerSetlists", "dividerSongs" })
    {
        // A divider is a label without text whose background colour draws the line. The vector
        // keeps it alive, as the dialog does not own its children.
        auto divider = std::make_unique<juce::Label>();
        divider->setBounds(m_skin.Of(name));
        divider->setColour(juce::Label::backgroundColourId, m_skin.divider);
        m_dialog.addAndMakeVisible(*divider);
        m_dividers.push_back(std::move(divider));
    }
}

void SongDialogWidgets::BuildSetlistArea(SetListModel& setList, SetListTable::Listener& drops)
{
    m_setlistTitle = MakeLabel("SETLISTS", m_skin.Of("labelSetlists"), false);
    m_setlistsArrow = MakeArrow(m_skin.Of("arrowSetlists"));
    m_setlistNumber = MakeLabel({}, m_skin.Of("editSetlistNumber"), true);
    m_setlistNumber->setComponentID("songs.setlistNumber");
    m_setlistNumber->setJustificationType(juce::Justification::centred);
    // One character out of 1 to 4 rules out a wrong setlist number while typing, but the field can
    // still be left empty, so its reader has to cope with that.
    RestrictEntry(*m_setlistNumber, 1, "1234");
    m_setlistNumberArrow = MakeArrow(m_skin.Of("arrowSetlistNumber"));
    m_setlistName = MakeLabel({}, m_skin.Of("editSetlistName"), true);
    m_setlistName->setComponentID("songs.setlistName");
    RestrictEntry(*m_setlistName, kNameLength, kNameCharacters);
    for (int i = 0; i < kSetlistCount; ++i)
    {
        auto& button = m_activeSetButtons[static_cast<size_t>(i)];
        button = std::make_unique<juce::TextButton>(juce::String(i + 1));
        // Widget names and captions count from 1 while the array counts from 0: index 0 takes the
        // bounds of "btnSetlist1" and shows "1".
        button->setBounds(m_skin.Of("btnSetlist" + juce::String(i + 1)));
        // A click does not flip the button by itself, so its toggle state shows a setlist as
        // active only when code sets it.
        button->setClickingTogglesState(false);
        button->setComponentID("songs.setlist." + juce::String(i + 1));
        m_dialog.addAndMakeVisible(*button);
    }
    // The labels step by the same row height as the table, which keeps each number level with its
    // slot. At height 26, index 3 shows "04" and lies 78 pixels below the first.
    for (int i = 0; i < kSlotCount; ++i)
        m_slotNumbers[static_cast<size_t>(i)] = MakeLabel(juce::String::formatted("%0.2d", i + 1),
                                                          m_skin.OfRow("labelSlotNumber", i, m_skin.rowHeight), false);
    m_setListTable = std::make_unique<SetListTable>(setList, drops);
    m_setListTable->setHeaderHeight(0);
    m_setListTable->setRowHeight(m_skin.rowHeight);
    m_setListTable->setBounds(m_skin.Of("tableSetlist"));
    m_setListTable->setComponentID("songs.slots");
    // Visible is the only flag, so columns cannot be resized, sorted or dragged. The header has
    // height 0, but the table still needs its columns to lay out cells; the ids 1 and 2 are what
    // identifies them to the model.
    const int columnFlags = juce::TableHeaderComponent::visible;
    m_setListTable->getHeader().addColumn("NAME", 1, 185, 185, -1, columnFlags);
    m_setListTable->getHeader().addColumn("DRAGGER", 2, 46, 46, -1, columnFlags);
    m_dialog.addAndMakeVisible(*m_setListTable);
}

void SongDialogWidgets::BuildSongsArea(SongsModel& songs)
{
    m_songsTitle = MakeLabel("SONGS", m_skin.Of("labelSongs"), false);
    m_songsArrow = MakeArrow(m_skin.Of("arrowSongs"));
    m_songsArrow->setComponentID("songs.songsMenu");
    m_search = std::make_unique<juce::TextEditor>();
    m_search->setBounds(m_skin.Of("editSearch"));
    const auto& colours = m_skin.colours;
    m_search->setTextToShowWhenEmpty("Search", colours.placeholder);
    m_search->setIndents(4, 6);
    // The search field is a permanent editor, so it is guarded once here, without the callback
    // that labels need. It gets no length or character set.
    appui::GuardTextInput(*m_search);
    m_search->setColour(juce::TextEditor::backgroundColourId, colours.field);
    m_search->setColour(juce::TextEditor::textColourId, colours.text);
    m_search->setColour(juce::TextEditor::outlineColourId, colours.fieldOutline);
    m_search->setColour(juce::TextEditor::focusedOutlineColourId, colours.fieldEditingOutline);
    m_dialog.addAndMakeVisible(*m_search);
    m_songsTable = std::make_unique<SongsTable>(songs);
    m_songsTable->setHeaderHeight(0);
    m_songsTable->setRowHeight(m_skin.rowHeight);
    m_songsTable->setBounds(m_skin.Of("tableSongs"));
    m_songsTable->setComponentID("songs.list");
    const int columnFlags = juce::TableHeaderComponent::visible;
    m_songsTable->getHeader().addColumn("NUM", 1, 58, 58, -1, columnFlags);
    m_songsTable->getHeader().addColumn("NAME", 2, 156, 156, -1, columnFlags);
    // The scroll bar is a child of the table and inherits its look and feel, so a colour set there
    // reaches it, whereas one set on the table alone would not.
    m_tableLook.setColour(juce::ListBox::backgroundColourId, colours.table);
    m_tableLook.setColour(juce::ScrollBar::thumbColourId, colours.grip);
    m_songsTable->setLookAndFeel(&m_tableLook);
    // The model gets a plain pointer to a table owned here, so it may be used only as long as
    // these widgets exist.
    songs.table = m_songsTable.get();
    m_dialog.addAndMakeVisible(*m_songsTable);
}

void SongDialogWidgets::BuildSectionsArea()
{
    m_sectionsTitle = MakeLabel("SONG SECTIONS", m_skin.Of("labelSongSections"), false);
    m_songArrow = MakeArrow(m_skin.Of("arrowSong"));
    m_songNumber = MakeLabel({}, m_skin.Of("editSongNumber"), true);
    // Three digits allow 0 to 999 as well as an empty field; whether such a song exists has to be
    // checked where the entry is read.
    RestrictEntry(*m_songNumber, 3, "0123456789");
    m_songName = MakeLabel({}, m_skin.Of("editSongName"), true);
    m_songName->setComponentID("songs.songName");
    RestrictEntry(*m_songName, kNameLength, kNameCharacters);
    for (int k = 0; k < kSectionCount; ++k)
    {
        auto& row = m_sectionRows[static_cast<size_t>(k)];
        // Every widget of a section is named once in the skin and moved down by its index. With a
        // step of 58, the third section (k = 2) lies 116 pixels below the first.
        const auto bounds = [this, k](const char* name) { return m_skin.OfRow(name, k, m_skin.sectionRowStep); };
        row.test = std::make_unique<juce::TextButton>(juce::String(k + 1));
        row.test->setBounds(bounds("btnTestSection"));
        m_dialog.addAndMakeVisible(*row.test);
        row.arrow = MakeArrow(bounds("arrowSection"));
        row.name = MakeLabel({}, bounds("editSectionName"), true);
        RestrictEntry(*row.name, kNameLength, kNameCharacters);
        row.preset = MakeChoice(bounds("choicePreset"));
        row.presetName = MakeLabel({}, bounds("labelPresetName"), false);
        row.scene = MakeChoice(bounds("choiceScene"));
        row.sceneName = MakeLabel({}, bounds("labelSceneName"), false);
    }
}

void SongDialogWidgets::SetControlsEnabled(bool enabled, bool hasSong)
{
    // Disabling needs all widgets to exist, as none of these pointers is checked for null.
    for (auto& button : m_activeSetButtons)
        button->setEnabled(enabled);
    m_setlistNumber->setEnabled(enabled);
    m_setlistName->setEnabled(enabled);
    m_setListTable->setEnabled(enabled);
    m_songsTable->setEnabled(enabled);
    m_songName->setEnabled(enabled && hasSong);
    // The list type is spelled out because the pointers have different classes, from which no
    // common element type could be deduced. Preset and scene name labels are left out: they only
    // display text.
    for (auto& row : m_sectionRows)
        for (juce::Component* widget : std::initializer_list<juce::Component*> {
                 row.name.get(), row.test.get(), row.arrow.get(), row.preset.get(), row.scene.get() })
            widget->setEnabled(enabled && hasSong);
    // Here the casts to juce::Component* give the braces one element type, which the range-based
    // loop needs.
    for (juce::Component* arrow :
         { static_cast<juce::Component*>(m_setlistsArrow.get()), static_cast<juce::Component*>(m_songsArrow.get()),
           static_cast<juce::Component*>(m_songArrow.get()),
           static_cast<juce::Component*>(m_setlistNumberArrow.get()) })
        arrow->setEnabled(enabled);
}

void SongDialogWidgets::EnableSongControls(bool hasSong)
{
    // Looks at the song alone and knows nothing of a running job, so calling it during one with
    // hasSong true would enable these widgets again.
    for (auto& row : m_sectionRows)
        for (juce::Component* widget : std::initializer_list<juce::Component*> {
                 row.name.get(), row.test.get(), row.arrow.get(), row.preset.get(), row.scene.get() })
            widget->setEnabled(hasSong);
    m_songArrow->setEnabled(hasSong);
    m_songName->setEnabled(hasSong);
}
}
