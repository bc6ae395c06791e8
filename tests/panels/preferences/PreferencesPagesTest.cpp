/*
 * Drives the Preferences pages through scripted prompts and checks what a click leaves in the
 * settings, on the controls and in the commands performed. PrefsPages reaches its pages by index
 * in the dialog the rig builds, and PrefsWorkspace extends it with a launcher that records.
 * Answers are queued in the rig's prompts before the click that takes them, and a menu or chooser
 * that finds none counts as dismissed. Settings written straight into the shared settings object
 * stand for changes made elsewhere, which the pages pick up when they are opened or refreshed.
 */
#include "PreferencesRig.h"
#include "app/Launcher.h"
#include <unistd.h>
#include "panels/preferences/PrefsCabImport.h"
#include "panels/preferences/PrefsGeneralContent.h"
#include "panels/preferences/PrefsPromptsContent.h"
#include "panels/preferences/PrefsWorkspaceContent.h"

using namespace panels::preferences;

namespace pagestest
{
class PrefsPages : public preferencestest::PreferencesRig
{
protected:
    // The cast is unchecked, so name has to belong to a button of page 0. PageAt goes through the
    // dialog, so Open must have run first.
    juce::Button* GeneralButton(const char* name)
    {
        return static_cast<juce::Button*>(PageAt<PrefsGeneralContent>(0).FindWidget(name));
    }

    // Counts the dialog's change messages.
    struct Counter : juce::ChangeListener
    {
        void changeListenerCallback(juce::ChangeBroadcaster*) override { ++calls; }
        int calls = 0;
    };
};
}

using pagestest::PrefsPages;

// Each menu stores its choice at once, shows its text and tells the block editor which setting changed; the
// refresh rate also derives the refresh periods and tells nothing.
TEST_F(PrefsPages, GeneralChoiceTables)
{
    // The value chosen serves twice, as the menu answer and as the number expected in the setting,
    // so a row fits only a menu whose answer is stored unchanged.
    struct Case
    {
        const char* button;
        int chosen;
        const char* caption;
        // A pointer to member lets the one loop read a different int of the settings for each row.
        int app::NexoGlobalConfiguration::*setting;
        int code;
    };
    using S = app::NexoGlobalConfiguration;
    // The rows share one dialog and one settings object. btnKnobRing comes twice, 3 and then 1, so
    // its second choice has to replace both a stored value and a caption.
    const Case cases[] = {
        { "btnKnobControl", 2, "Circular Knob Mode", &S::m_knobTracking, PreferencesDialog::KnobModeChanged },
        { "btnKnobRing", 3, "High", &S::m_knobContrast, PreferencesDialog::RingBrightnessChanged },
        { "btnKnobRing", 1, "Low", &S::m_knobContrast, PreferencesDialog::RingBrightnessChanged },
        { "btnMouseWheel", 2, "Reverse mouse wheel/scroll action", &S::m_mouseScrolling,
          PreferencesDialog::MouseWheelChanged },
        { "btnParameterRefresh", 3, "Slow", &S::m_globalRefreshRate, 0 },
    };
    Open();
    for (const auto& c : cases)
    {
        // Clears the code left by the row before. Without this the refresh row, which expects 0,
        // would still see MouseWheelChanged.
        dialog->SetLockedState(PreferencesDialog::NothingChanged);
        // The menu takes its answer inside buttonClicked, so the answer has to be queued before
        // that call.
        prompts.menuAnswers.push_back(c.chosen);
        PageAt<PrefsGeneralContent>(0).buttonClicked(GeneralButton(c.button));
        EXPECT_EQ(settings.get()->*c.setting, c.chosen) << c.button;
        EXPECT_EQ(GeneralButton(c.button)->getButtonText(), c.caption);
        EXPECT_EQ(dialog->GetLockedState(), c.code) << c.button;
    }
    // Choice 3 in the last row has to have filled these periods. The comparison covers the values
    // and their order.
    const std::array<juce::uint32, app::kRefreshPeriodCount> slow { 750, 500, 300, 99, 99, 1800, 300, 1500 };
    EXPECT_EQ(settings->m_refreshPeriodsMs, slow);

    // A dismissed menu stores nothing and tells nothing.
    pagestest::PrefsPages::Counter counter;
    dialog->addChangeListener(&counter);
    // The loop has used up its answers, so this menu finds none.
    PageAt<PrefsGeneralContent>(0).buttonClicked(GeneralButton("btnKnobControl"));
    // Change messages are delivered later, not at the call that sends them. Without this dispatch
    // a count of 0 would prove nothing.
    dialog->dispatchPendingMessages();
    EXPECT_EQ(settings->m_knobTracking, 2);
    EXPECT_EQ(counter.calls, 0);
    // The counter is a local that dies before the dialog does, so it has to be taken off the
    // listener list here.
    dialog->removeChangeListener(&counter);
}

// WriteSettings has to precede the first Open, which is the one that loads the file. The later
// Opens keep the settings object, so the fields changed between them reach the captions without a
// reload.
TEST_F(PrefsPages, GeneralCaptionsFromTheSettings)
{
    juce::StringPairArray file;
    file.set("KNOB_CONTRAST", "0");
    file.set("MIDI_OUT", "Port B");
    WriteSettings(file);
    Open();
    // Emptied in memory after loading, so the page has no input name to show and falls back to its
    // invitation to select one.
    settings->m_midiIn.clear();
    dialog->Close();
    Open();
    EXPECT_EQ(GeneralButton("btnMidiIn")->getButtonText(), "Select an Input Port");
    EXPECT_EQ(GeneralButton("btnMidiOut")->getButtonText(), "Port B");
    // The file held 0 for this key, and loading turned it into 3.
    EXPECT_EQ(settings->m_knobContrast, 3) << "loading puts an out-of-range value back to its default";

    // A value the table does not hold leaves the caption as it was.
    settings->m_knobContrast = 0;
    settings->m_globalRefreshRate = 2;
    dialog->Close();
    Open();
    // Written straight into the field, 0 escapes the check made on loading. The caption stays
    // "High", put there by the 3 of the earlier opening, while the refresh rate of 2 is in its
    // table and does show.
    EXPECT_EQ(GeneralButton("btnKnobRing")->getButtonText(), "High");
    EXPECT_EQ(GeneralButton("btnParameterRefresh")->getButtonText(), "Medium");
}

// Without the engine the port menus stay shut; "Reset Ports" stores the defaults, reopens both ports through
// "Midi Open" and shows the default names, the marks hidden.
TEST_F(PrefsPages, GeneralResetPortsWithoutEngine)
{
    Open();
    auto& page = PageAt<PrefsGeneralContent>(0);
    settings->m_midiIn = "Elsewhere";
    // The answer is a probe: a menu shown would take it, so a queue that still holds one entry
    // proves that none was.
    prompts.menuAnswers.push_back(-1);
    page.ChooseInputPort();
    EXPECT_EQ(prompts.menuAnswers.size(), 1u) << "no menu was shown";
    EXPECT_TRUE(commands.performed.empty());

    page.ResetPorts();
    // Both names are checked because the input was "Elsewhere" just before, so the reset has to
    // overwrite a stored name.
    EXPECT_EQ(settings->m_midiIn, "Kestrel");
    EXPECT_EQ(settings->m_midiOut, "Kestrel");
    // The whole list is compared, so each command must come once and 1406 must come before 1407.
    EXPECT_EQ(commands.performed, (std::vector<int> { 1406, 1407 }));
    EXPECT_EQ(GeneralButton("btnMidiIn")->getButtonText(), "Kestrel");
    EXPECT_FALSE(page.FindWidget("MidiInCheck")->isVisible());
    EXPECT_FALSE(page.FindWidget("MidiOutCheck")->isVisible());

    // While a watched operation runs the menus ignore clicks; "Reset Ports" still works.
    dialog->HandleDeviceStatus(7);
    // The status went in at the dialog, so this also shows that the dialog hands it on to the
    // page.
    EXPECT_FALSE(GeneralButton("btnMidiIn")->isEnabled());
    EXPECT_TRUE(page.FindWidget("btnResetPort")->isEnabled());
}

// The rows check captions after a fresh load, one without a file and one with values out of range.
// The menu checks then go on with the dialog of the last row.
TEST_F(PrefsPages, CabImportCaptionsAndChoices)
{
    struct Case
    {
        juce::StringPairArray file;
        const char* processing;
        const char* output;
        const char* wav;
    };
    juce::StringPairArray outOfRange;
    outOfRange.set("IR_PROCESSING_MODE", "7");
    outOfRange.set("IR_OUTPUT_FORMAT", "9");
    outOfRange.set("WAV_IMPORT_FORMAT", "0");
    // A value out of range need not end up like a missing key: without a file the processing
    // caption is "Min Phase", but with 7 in the file it is "None". The other two captions are the
    // same in both rows.
    const Case cases[] = {
        { {}, "Min Phase", "Velvet", "Both Left and Right (default)" },
        { outOfRange, "None", "Velvet", "Both Left and Right (default)" },
    };
    for (const auto& c : cases)
    {
        // The dialog goes first because it was given a raw pointer to the settings. With both
        // gone, the next Open loads from disk again, and deleting the folder keeps an earlier file
        // out of that load.
        dialog.reset();
        settings.reset();
        locations.SettingsFolder().deleteRecursively();
        // Without keys no file is written, so the first row covers a missing file and not an empty
        // one.
        if (c.file.size() > 0)
            WriteSettings(c.file);
        Open();
        auto& page = PageAt<PrefsCabImport>(4);
        EXPECT_EQ(page.FindButton("btnIrProcessing")->getButtonText(), c.processing);
        EXPECT_EQ(page.FindButton("btnIrOutput")->getButtonText(), c.output);
        EXPECT_EQ(page.FindButton("btnWavImport")->getButtonText(), c.wav);
    }

    auto& page = PageAt<PrefsCabImport>(4);
    // The answers are taken in click order: 2 for processing, 0 to dismiss the output menu, 1 for
    // the WAV format.
    prompts.menuAnswers = { 2, 0, 1 };
    page.buttonClicked(page.FindButton("btnIrProcessing"));
    page.buttonClicked(page.FindButton("btnIrOutput"));
    page.buttonClicked(page.FindButton("btnWavImport"));
    EXPECT_EQ(settings->m_irProcessingMode, 2);
    EXPECT_EQ(page.FindButton("btnIrProcessing")->getButtonText(), "Auto Trim");
    EXPECT_EQ(settings->m_irOutputFormat, 2) << "a dismissed menu changes nothing";
    EXPECT_EQ(settings->m_wavImportFormat, 1);
    EXPECT_EQ(page.FindButton("btnWavImport")->getButtonText(), "Left Only");

    // The Browser menu's commands set the same settings; the page shows them at its next refresh.
    settings->m_irOutputFormat = 1;
    // Writing the field tells the page nothing, so the caption changes only through this call.
    page.UpdateControls();
    EXPECT_EQ(page.FindButton("btnIrOutput")->getButtonText(), "Normal");
}

TEST_F(PrefsPages, OptionsBoxesFollowTheirSettings)
{
    Open();
    auto& page = PageAt<PrefsPromptsContent>(3);
    EXPECT_EQ(page.CountBoxes(), 13);
    for (const auto* absent : { "checkExportStripGlobals", "checkSnapshotStripGlobals" })
        EXPECT_EQ(page.FindBox(absent), nullptr) << absent;

    auto* tooltips = page.FindBox("checkShowTooltips");
    ASSERT_NE(tooltips, nullptr);
    EXPECT_EQ(tooltips->getButtonText(), "Show tooltips when the mouse hovers over buttons.");
    EXPECT_TRUE(tooltips->getToggleState());
    auto* edited = page.FindBox("checkPromptEdited");
    EXPECT_FALSE(edited->getToggleState());
    EXPECT_LT(edited->getWidth(), 640) << "the clickable width follows the text";
    EXPECT_GT(edited->getWidth(), tooltips->getWidth());

    // Unticking "Show tooltips" stores it and has the tooltip window follow at once.
    tooltips->setToggleState(false, juce::sendNotificationSync);
    // With sendNotificationSync the click has been handled when setToggleState returns, so no
    // dispatch is needed before the checks.
    EXPECT_FALSE(settings->m_showTooltips);
    EXPECT_EQ(commands.performed, std::vector<int> { 1408 });
    edited->setToggleState(true, juce::sendNotificationSync);
    EXPECT_TRUE(settings->m_promptEdited);
    // Still the one command from the tooltips box: this box stores its setting and performs
    // nothing.
    EXPECT_EQ(commands.performed.size(), 1u);

    // A setting changed elsewhere shows at the next opening, and showing it clicks nothing.
    settings->m_showTooltips = true;
    // The box pointers taken above are used again after this, which relies on the page and its
    // boxes outliving a Close.
    dialog->Close();
    Open();
    EXPECT_TRUE(tooltips->getToggleState());
    // Had the box been set through its click handling, the tooltip command would have been
    // performed a second time.
    EXPECT_EQ(commands.performed.size(), 1u);

    page.HandleDeviceStatus(3);
    EXPECT_FALSE(tooltips->isEnabled());
    // Status 20 would enable the buttons of the Refresh page, but here it leaves the box as status
    // 3 left it. Status 8 then enables it.
    page.HandleDeviceStatus(20);
    EXPECT_FALSE(tooltips->isEnabled()) << "only identification and initialisation concern the page";
    page.HandleDeviceStatus(8);
    EXPECT_TRUE(tooltips->isEnabled());
}

namespace pagestest
{
// The Workspace page with a launcher that records instead of opening.
class PrefsWorkspace : public PrefsPages
{
protected:
    // Open calls this when it makes the dialog, so the launcher gets in without a separate Open
    // for this fixture.
    panels::preferences::PreferencesLinks Links() override
    {
        auto links = PrefsPages::Links();
        links.launcher = &launcher;
        return links;
    }

    PrefsWorkspaceContent& Page() { return PageAt<PrefsWorkspaceContent>(1); }
    void Click(const char* name)
    {
        auto* button = static_cast<LUMPaintedButton*>(Page().FindWidget(name));
        button->clicked(); // posts the click code, which reaches the page from the message loop
        // Delivers the posted code now, so the page has dealt with the click when Click returns
        // and a test can check the result on its next line.
        static_cast<juce::ChangeBroadcaster*>(button)->dispatchPendingMessages();
    }
    juce::String Field(const char* name) { return static_cast<juce::TextEditor*>(Page().FindWidget(name))->getText(); }

    app::RecordingLauncher launcher;
};
}

using pagestest::PrefsWorkspace;

TEST_F(PrefsWorkspace, ChosenFoldersAreStoredAndShown)
{
    Open();
    // Drops whatever was shown before, so the count below belongs to this one click.
    prompts.shown.clear();
    const auto before = settings->m_snapshotsDir;
    // No answer is queued, so the chooser returns without a folder. The single prompt counted
    // below shows that a cancel brings no refusal message.
    Click("snapshotsBrowse"); // cancelled
    EXPECT_EQ(settings->m_snapshotsDir, before);
    ASSERT_EQ(prompts.shown.size(), 1u) << "the chooser alone";
    EXPECT_EQ(prompts.shown[0].title, "Please choose the directory where Snapshots will be stored.");

    // Only the path is made here. The folder itself must not exist yet, as the page is expected to
    // create it.
    const auto snapshots = temp.child("my snapshots");
    prompts.fileAnswers.push_back(snapshots);
    Click("snapshotsBrowse");
    EXPECT_TRUE(snapshots.isDirectory()) << "a folder that is not there yet is made";
    EXPECT_EQ(settings->m_snapshotsDir, app::FolderPathWithSeparator(snapshots));
    EXPECT_EQ(Field("snapshotEditBox"), settings->m_snapshotsDir);

    const auto templates = temp.child("templates");
    prompts.fileAnswers.push_back(templates);
    Click("templatesBrowse");
    EXPECT_EQ(settings->m_templatesDir, app::FolderPathWithSeparator(templates));
}

// A folder that cannot be made or written is refused with a message, and the setting stays.
TEST_F(PrefsWorkspace, UnusableFolderIsRefused)
{
    Open();
    const auto before = settings->m_blocksDefsDir;
    const auto blocker = temp.child("a file");
    ASSERT_TRUE(blocker.replaceWithText("x"));
    // The first path exists but is a plain file. The second has that file as its parent, so no
    // folder can be created there.
    const juce::File cases[] = { blocker, blocker.getChildFile("below a file") };
    for (const auto& folder : cases)
    {
        prompts.shown.clear();
        prompts.fileAnswers.push_back(folder);
        Click("blockLibBrowse");
        EXPECT_EQ(settings->m_blocksDefsDir, before) << folder.getFullPathName();
        ASSERT_EQ(prompts.shown.size(), 2u) << "the chooser, then the refusal";
        EXPECT_EQ(prompts.shown[0].title, "Please choose the directory where Library entries will be stored.");
        EXPECT_TRUE(prompts.shown[1].message.contains("cannot be used"));
    }
    // The superuser can write to a read-only folder, so the refusal can only be expected of other
    // users.
    if (::geteuid() != 0)
    {
        const auto locked = temp.child("locked");
        ASSERT_TRUE(locked.createDirectory());
        ASSERT_TRUE(locked.setReadOnly(true));
        prompts.fileAnswers.push_back(locked);
        Click("blockLibBrowse");
        EXPECT_EQ(settings->m_blocksDefsDir, before);
        locked.setReadOnly(false);
    }
}

TEST_F(PrefsWorkspace, ShowOpensTheSettingsFolderWithoutAShell)
{
    Open();
    EXPECT_EQ(Field("settingsEditBox"), settings->m_effectDefsDir);
    // An empty path, a relative one and an absolute one that does not exist: none of them may
    // reach the launcher.
    const juce::String tricky[] = { "", "relative/folder", temp.child("missing").getFullPathName() };
    for (const auto& path : tricky)
    {
        // The setting changes while the page stays open, so the click has to read the setting and
        // not a path remembered from the opening.
        settings->m_effectDefsDir = path;
        Click("settingsShow");
    }
    EXPECT_TRUE(launcher.opened.isEmpty());

    // A shell would split this name at the semicolon and the spaces. One recorded entry equal to
    // the folder shows that the path went through whole.
    const auto folder = temp.child("settings; rm -rf x");
    ASSERT_TRUE(folder.createDirectory());
    settings->m_effectDefsDir = folder.getFullPathName();
    Click("settingsShow");
    ASSERT_EQ(launcher.opened.size(), 1);
    // Compared as files and not as text, so a trailing separator makes no difference.
    EXPECT_EQ(juce::File(launcher.opened[0]), folder);
}
