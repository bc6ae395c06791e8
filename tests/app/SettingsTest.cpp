/*
 * These tests check how the global configuration reads, corrects and writes its settings file and
 * the separate color file. The fixture points the folders into a temporary folder, writes a
 * settings file as raw key and text pairs, loads a new configuration from it and compares the
 * members. Constructor values, defaults for a missing file and replacements for bad values are
 * three separate sets, so each has its own test. Saving is checked both in the raw file and
 * through a second load.
 */
#include <gtest/gtest.h>
#include "support/TempFolder.h"
#include "app/KvGlobalConfiguration.h"

namespace
{
class Settings : public ::testing::Test
{
protected:
    // Declared first because locations takes its paths from it; the folder also goes last, after
    // the members that point into it.
    testsupport::TempFolder temp;
    app::SettingsLocations locations { temp.child("config"), temp.child("docs") };
    // Loading reports problems here and not in a window, so a test can check both that a message
    // came and that none did.
    app::ScriptedUiPrompts prompts;

    juce::File SettingsFile() const { return locations.SettingsFolder().getChildFile("Corvane.settings"); }

    // Writes a settings file holding these keys, as JUCE writes one.
    void WriteSettings(const juce::StringPairArray& values)
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        // Constructing a PropertiesFile reads a file that is already there, so a second call in
        // one test adds to the keys of the first and replaces only equal ones.
        juce::PropertiesFile file(SettingsFile(), options);
        for (const auto& key : values.getAllKeys())
            file.setValue(key, values[key]);
        ASSERT_TRUE(file.save());
    }

    // Makes a new configuration on each call, so its values can come only from the disk and not
    // from an earlier object.
    std::unique_ptr<app::KvGlobalConfiguration> Loaded()
    {
        auto config = std::make_unique<app::KvGlobalConfiguration>(prompts, locations);
        config->Load();
        return config;
    }

    // Reads the raw text past the configuration, which would correct it. "<missing>" tells an
    // absent key from one stored with an empty value.
    juce::String Stored(const juce::String& key)
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile file(SettingsFile(), options);
        return file.getValue(key, "<missing>");
    }
};

// getFullPathName gives no closing slash for a folder, but the configuration keeps most of its
// folder members with one.
juce::String Slash(const juce::File& folder)
{
    return folder.getFullPathName() + "/";
}
}

// These values hold only until Load runs, and several differ from the defaults that Load applies
// to a missing file: mouse scrolling is 1 here and 3 there, the presets prompt is on here and off
// there, and the device is 12 here and 0 there.
TEST_F(Settings, ConstructorValuesBeforeLoad)
{
    app::KvGlobalConfiguration config(prompts, locations);
    const auto library = locations.documents.getChildFile("Quillon/Corvane");
    EXPECT_EQ(config.m_libraryFolder, Slash(library));
    EXPECT_EQ(config.m_mruDirectory, Slash(library));
    // The import and info folders are the documents folder itself, without the closing slash that
    // the library folders carry.
    EXPECT_EQ(config.m_mruDirImport, locations.documents.getFullPathName());
    EXPECT_EQ(config.m_mruSysExInfo, locations.documents.getFullPathName());
    EXPECT_EQ(config.m_snapshotsDir, Slash(library.getChildFile("presets/snapshots")));
    EXPECT_EQ(config.m_templatesDir, Slash(library.getChildFile("presets/templates")));
    EXPECT_EQ(config.m_blocksDefsDir, Slash(library.getChildFile("blocks")));
    EXPECT_EQ(config.m_effectDefsDir, Slash(locations.applicationData.getChildFile("Quillon/Corvane")));
    EXPECT_EQ(config.m_midiIn, "Kestrel");
    EXPECT_EQ(config.m_midiOut, "Kestrel");
    EXPECT_EQ(config.m_colorFileName, "color-assignments_ks.dat");
    EXPECT_EQ(config.m_mouseScrolling, 1);
    EXPECT_TRUE(config.m_presetsPrompt);
    EXPECT_EQ(config.m_browserSplitterCab, 0.0);
    EXPECT_EQ(config.m_fcDevice, 12);
    EXPECT_EQ(config.m_midiInIndex, -1);
    EXPECT_EQ(config.m_midiChannel, 1);
    EXPECT_EQ(config.m_refreshSuspendCount, 0);
}

TEST_F(Settings, DefaultsWithoutFile)
{
    const auto config = Loaded();
    EXPECT_EQ(config->m_mouseScrolling, 3);
    EXPECT_FALSE(config->m_presetsPrompt);
    // This is 0.3 as a float widened to double. A plain 0.3 differs by about 1e-8, far more than
    // EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(config->m_browserSplitterPreset, 0.30000001192092896);
    EXPECT_DOUBLE_EQ(config->m_browserSplitterNam, 0.30000001192092896);
    EXPECT_EQ(config->m_fcDevice, 0);
    EXPECT_TRUE(config->m_readPresetsAtStartup);
    EXPECT_TRUE(config->m_readCabsAtStartup);
    EXPECT_TRUE(config->m_showTooltips);
    EXPECT_FALSE(config->m_allowMoreThanOne);
    EXPECT_EQ(config->m_language, 1);
    EXPECT_EQ(config->m_globalRefreshRate, 1);
    EXPECT_EQ(config->m_knobContrast, 3);
    EXPECT_EQ(config->m_metersEnabledSections, 1);
    // Loading has a side effect on the disk: it makes the templates folder. Success there stays
    // silent, so no prompt is expected.
    EXPECT_TRUE(juce::File(config->m_templatesDir).isDirectory()) << "templates folder is created";
    EXPECT_TRUE(prompts.shown.empty());
}

// Each case stores one text and checks the member it ends in. A choice outside its range is
// replaced by a fixed value, which need not be the default for a missing key: scrolling "0" and
// "4" both give 1, while no key at all gives 3. The refresh rate is clamped instead, so -5 gives 1
// and 8 gives 3. Values without a range, such as the scratchpad's -7, pass unchanged.
TEST_F(Settings, LoadRules)
{
    struct Case
    {
        const char* key;
        const char* stored;
        // A pointer to a member lets one loop check different fields. It names the base class that
        // declares them, and it works on the derived configuration too.
        int app::NexoGlobalConfiguration::*member;
        int expected;
    };
    using C = app::NexoGlobalConfiguration;
    const Case cases[] = {
        { "MOUSE_SCROLLING", "0", &C::m_mouseScrolling, 1 },
        { "MOUSE_SCROLLING", "4", &C::m_mouseScrolling, 1 },
        { "MOUSE_SCROLLING", "2", &C::m_mouseScrolling, 2 },
        { "KNOB_TRACKING", "3", &C::m_knobTracking, 1 },
        { "KNOB_TRACKING", "2", &C::m_knobTracking, 2 },
        { "LANGUAGE", "2", &C::m_language, 1 },
        { "IR_PROCESSING_MODE", "9", &C::m_irProcessingMode, 1 },
        { "IR_OUTPUT_FORMAT", "7", &C::m_irOutputFormat, 2 },
        { "IR_OUTPUT_FORMAT", "1", &C::m_irOutputFormat, 1 },
        { "WAV_IMPORT_FORMAT", "0", &C::m_wavImportFormat, 3 },
        { "KNOB_CONTRAST", "9", &C::m_knobContrast, 3 },
        { "KNOB_CONTRAST", "1", &C::m_knobContrast, 1 },
        { "GLOBAL_REFRESH_RATE", "-5", &C::m_globalRefreshRate, 1 },
        { "GLOBAL_REFRESH_RATE", "8", &C::m_globalRefreshRate, 3 },
        { "GLOBAL_REFRESH_RATE", "2", &C::m_globalRefreshRate, 2 },
        { "BROWSER_SCRATCHPAD", "-7", &C::m_browserScratchpad, -7 },
        { "FC_DEVICE", "5", &C::m_fcDevice, 5 },
        { "EDITOR_VERSION", "123", &C::m_editorVersion, 123 },
        { "METERS_ENABLED_SECTIONS", "6", &C::m_metersEnabledSections, 6 },
    };
    for (const auto& c : cases)
    {
        // Keys from earlier rounds stay in the file, which does no harm because each round checks
        // only the key it has just written.
        juce::StringPairArray values;
        values.set(c.key, c.stored);
        WriteSettings(values);
        const auto config = Loaded();
        EXPECT_EQ((*config).*(c.member), c.expected) << c.key << " = " << c.stored;
    }
}

// Trimming comes before the check for an empty name, so three spaces count as empty and give the
// default port. Spaces inside a name stay.
TEST_F(Settings, PortNamesAreTrimmedAndNeverEmpty)
{
    juce::StringPairArray values;
    values.set("MIDI_IN", "   ");
    values.set("MIDI_OUT", "  Kestrel Virtual 2 ");
    WriteSettings(values);
    const auto config = Loaded();
    EXPECT_EQ(config->m_midiIn, "Kestrel");
    EXPECT_EQ(config->m_midiOut, "Kestrel Virtual 2");
}

// The rate multiplies all but the first two periods: at rate 3, 33 becomes 99 and 600 becomes
// 1800, while 750 and 500 stay as they are. The position in the array decides, since the 500 at
// the end does grow, to 1500.
TEST_F(Settings, RefreshPeriodsFollowRate)
{
    const std::pair<int, std::array<juce::uint32, app::kRefreshPeriodCount>> cases[] = {
        { 1, { 750, 500, 100, 33, 33, 600, 100, 500 } },
        { 3, { 750, 500, 300, 99, 99, 1800, 300, 1500 } },
    };
    for (const auto& c : cases)
    {
        juce::StringPairArray values;
        values.set("GLOBAL_REFRESH_RATE", juce::String(c.first));
        WriteSettings(values);
        auto config = Loaded();
        EXPECT_EQ(config->m_refreshPeriodsMs, c.second) << "rate " << c.first;
        // Zeroing must reach the periods that the rate does not touch as well, so the whole array
        // is checked.
        config->ZeroRefreshPeriods();
        for (const auto period : config->m_refreshPeriodsMs)
            EXPECT_EQ(period, 0u);
    }
}

TEST_F(Settings, SaveWritesEveryKeyAndReadsBack)
{
    {
        // The block ends this configuration before the file is read, so the checks after it rest
        // on what reached the disk.
        auto config = Loaded();
        config->m_mainWindowState = "10 20 1280 960";
        // The values set here differ from the defaults where a default is known, for example 2 for
        // scrolling instead of 3, so a key that was not saved cannot pass unnoticed.
        config->m_mouseScrolling = 2;
        config->m_showTooltips = false;
        config->m_allowMoreThanOne = true;
        config->m_browserSplitterCab = 0.5;
        config->m_presetMru = "12,5,7,";
        config->m_globalRefreshRate = 2;
        config->m_readCabsAtStartup = false;
        config->m_presetPickerSort = true;
        config->m_metersWindowState = "meters";
        config->m_language = 1;
        config->m_editorVersion = 5;
        config->Save();
        // Save writes the program's own version number and not the member. The file therefore
        // holds 69379 while this object still says 5, and only the next load brings the new number
        // in.
        EXPECT_EQ(config->m_editorVersion, 5) << "the member keeps the value read";
    }
    EXPECT_EQ(Stored("EDITOR_VERSION"), "69379");
    EXPECT_EQ(Stored("LANGUAGE"), "1");

    // The full list of keys a save must write, including those nobody has changed. A new setting
    // needs its key here, or nothing notices when it is not saved.
    const char* keys[] = { "MRU_DIRECTORY",
                           "MRU_DIR_IMPORT",
                           "MRU_SYSEX_INFO",
                           "MAIN_WINDOW_STATE",
                           "TULVARCHANGE_WINDOW_STATE",
                           "TONE3000_WINDOW_STATE",
                           "TONE3000_AUDITION_GUIDANCE",
                           "SNAPSHOTS_DIR",
                           "EFFECT_DEFS_DIR",
                           "BLOCKS_DEFS_DIR",
                           "TEMPLATES_DIR",
                           "MIDI_IN",
                           "MIDI_OUT",
                           "MOUSE_SCROLLING",
                           "KNOB_TRACKING",
                           "LANGUAGE",
                           "PROMPT_MANAGER_LOAD",
                           "PROMPT_MANAGER_WAIT_TIME",
                           "PROMPT_MANAGER_RESYNC",
                           "SHOW_TOOLTIPS",
                           "CHECK_FOR_UPDATE",
                           "ALLOW_MORE_THAN_ONE",
                           "SEARCH_NUMBER_AND_NAME",
                           "BROWSER_RECURSE_DIRECTORIES",
                           "BROWSER_PRESET_CLEAR_LIST",
                           "BROWSER_CAB_CLEAR_LIST",
                           "BROWSER_SCRATCHPAD",
                           "BROWSER_SPLITTER_PRESET",
                           "BROWSER_SPLITTER_CAB",
                           "BROWSER_SPLITTER_NAM",
                           "CHECK_AUTO_PAUSE_ON_RESYNC",
                           "IR_PROCESSING_MODE",
                           "IR_OUTPUT_FORMAT",
                           "WAV_IMPORT_FORMAT",
                           "EDITOR_VERSION",
                           "PRESETS_PROMPT",
                           "PRESETS_VERSION_MAJOR",
                           "PRESETS_VERSION_MINOR",
                           "EXPORT_STRIP_GLOBALS",
                           "SNAPSHOT_STRIP_GLOBALS",
                           "PROMPT_EDITED",
                           "DEFAULT_ALL_BANKS",
                           "FC_DEVICE",
                           "PROMPT_FC_MLM",
                           "PROMPT_MANAGER_SAVE",
                           "DEFAULT_AMP_IDEAL",
                           "REFRESH_SCRATCHPADS",
                           "READ_PRESETS_AT_STARTUP",
                           "READ_CABS_AT_STARTUP",
                           "PRESET_PICKER_SORT",
                           "PRESET_PICKER_FC_BANKS",
                           "GLOBAL_REFRESH_RATE",
                           "LEVELING_WINDOW_STATE",
                           "METERS_WINDOW_STATE",
                           "METERS_ENABLED_SECTIONS",
                           "PRESET_MRU",
                           "KNOB_CONTRAST" };
    for (const auto* key : keys)
        EXPECT_NE(Stored(key), "<missing>") << key;

    // The second load runs the stored texts through the same range rules as any other file, so
    // this also shows that saved values are accepted again.
    const auto again = Loaded();
    EXPECT_EQ(again->m_mainWindowState, "10 20 1280 960");
    EXPECT_EQ(again->m_mouseScrolling, 2);
    EXPECT_FALSE(again->m_showTooltips);
    EXPECT_TRUE(again->m_allowMoreThanOne);
    EXPECT_DOUBLE_EQ(again->m_browserSplitterCab, 0.5);
    EXPECT_EQ(again->m_presetMru, "12,5,7,");
    EXPECT_EQ(again->m_globalRefreshRate, 2);
    EXPECT_FALSE(again->m_readCabsAtStartup);
    EXPECT_TRUE(again->m_presetPickerSort);
    EXPECT_EQ(again->m_metersWindowState, "meters");
    EXPECT_EQ(again->m_editorVersion, 69379);
}

// A plain file stands where the parent folder would have to be, so creating the folder fails
// whatever rights the test runs with.
TEST_F(Settings, TemplatesFolderThatCannotBeCreatedIsReported)
{
    const auto blocker = temp.child("blocker");
    ASSERT_TRUE(blocker.replaceWithText("a file"));
    juce::StringPairArray values;
    values.set("TEMPLATES_DIR", blocker.getChildFile("templates").getFullPathName());
    WriteSettings(values);

    const auto config = Loaded();
    // Exactly one message is expected. ASSERT also keeps the lines below from indexing an empty
    // list.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, "Preset Templates");
    EXPECT_TRUE(prompts.shown[0].message.startsWith("Unable to create Templates directory: "));
    EXPECT_TRUE(prompts.shown[0].message.endsWith("\nPlease correct the Preset Templates path in the "
                                                  "Preferences::Workspace."));
    // The path is not replaced by the default, because the message asks the user to correct it and
    // they must still find it in the preferences. It also gets no closing slash, as it is kept
    // just as stored.
    EXPECT_EQ(config->m_templatesDir, blocker.getChildFile("templates").getFullPathName()) << "path stays as read";
    EXPECT_EQ(config->m_mouseScrolling, 3) << "loading goes on";
}

// A name belongs to at most one group, so adding it again moves it: "Clean" goes from 2 to 5.
// Group 0 stands for no group, so adding "Lead" to 0 takes it out of 2. Group 2 is then empty and
// must not come back, which leaves group 5 alone.
TEST_F(Settings, ColorAssignmentsSurviveSaveAndLoad)
{
    {
        auto config = Loaded();
        app::ColorSet set;
        set.id = 4;
        set.Add(2, "Clean");
        set.Add(5, "Clean");
        set.Add(2, "Lead");
        set.Add(0, "Lead");
        config->m_colorAssignments.sets.push_back(set);
        config->Save();
    }
    // The colors go into a file of their own beside the settings, written by the same Save.
    EXPECT_TRUE(locations.SettingsFolder().getChildFile("color-assignments_ks.dat").existsAsFile());

    const auto again = Loaded();
    ASSERT_EQ(again->m_colorAssignments.sets.size(), 1u);
    const auto& set = again->m_colorAssignments.sets[0];
    EXPECT_EQ(set.id, 4u);
    ASSERT_EQ(set.groups.size(), 1u) << "the emptied group is gone";
    // Checked through GroupOf, which also answers 0 for a name that is in no group.
    EXPECT_EQ(set.GroupOf("Clean"), 5u);
    EXPECT_EQ(set.GroupOf("Lead"), 0u);
}

TEST_F(Settings, DamagedColorFileGivesEmptyTable)
{
    const auto colorFile = locations.SettingsFolder().getChildFile("color-assignments_ks.dat");
    // No save has run in this test yet, so the folder must be made before a file can be put into
    // it.
    ASSERT_TRUE(colorFile.getParentDirectory().createDirectory().wasOk());
    // The length is given because the data holds a zero byte, at which a text would end.
    ASSERT_TRUE(colorFile.replaceWithData("\x01\x00\x05", 3));
    const auto config = Loaded();
    // A color file that cannot be read must not stop the load or leave half a table behind.
    EXPECT_TRUE(config->m_colorAssignments.sets.empty());
}

// The function changes the path in place. Only existence counts: a path that names a file is kept
// although it is no folder, while an empty, vanished or relative path becomes the documents
// folder.
TEST(EnsureExistingFolder, KeepsOnlyExistingPaths)
{
    testsupport::TempFolder temp;
    // The fallback is the real documents folder of the user running the test, not the fixture's,
    // so it is asked for at run time.
    const auto documents = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory).getFullPathName();
    const auto file = temp.child("file.txt");
    ASSERT_TRUE(file.create().wasOk());

    const std::pair<juce::String, juce::String> cases[] = {
        { "", documents },
        { temp.child("gone").getFullPathName(), documents },
        { "relative/path", documents },
        { file.getFullPathName(), file.getFullPathName() },
        { temp.get().getFullPathName(), temp.get().getFullPathName() },
    };
    for (const auto& c : cases)
    {
        auto path = c.first;
        app::EnsureExistingFolder(path);
        EXPECT_EQ(path, c.second) << c.first;
    }
}

// The text breaks off inside a tag, so it cannot be parsed, and the 2 that can be seen in it must
// not be used. After Save has written a new file, the old text must still exist unchanged under
// the second name, so the user can recover it.
TEST_F(Settings, UnreadableFileIsKeptAside)
{
    ASSERT_TRUE(SettingsFile().getParentDirectory().createDirectory().wasOk());
    ASSERT_TRUE(SettingsFile().replaceWithText("<PROPERTIES><VALUE name=\"MOUSE_SCROLLING\" val=\"2\""));
    auto config = Loaded();
    EXPECT_EQ(config->m_mouseScrolling, 3) << "defaults apply";
    config->Save();
    const auto aside = SettingsFile().getSiblingFile("Corvane.settings.unreadable");
    EXPECT_EQ(aside.loadFileAsString(), "<PROPERTIES><VALUE name=\"MOUSE_SCROLLING\" val=\"2\"");
}

// A settings file cut short anywhere (a write the system never finished) starts with the defaults, and the
// player is told once what happened and that the defaults apply.
TEST_F(Settings, AFileCutShortGivesTheDefaultsWithANotice)
{
    {
        auto config = Loaded();
        // Set to 1 because the default is 3; a value that survived a cut would show.
        config->m_mouseScrolling = 1;
        config->m_language = 2;
        config->Save();
        // ASSERT makes sure the complete file is on the disk, since all the cuts below are taken
        // from it.
        ASSERT_TRUE(config->GetPropertiesFile()->Save());
    }
    juce::MemoryBlock whole;
    ASSERT_TRUE(SettingsFile().loadFileAsData(whole));
    // The whole file is tried first: it gives the saved value and no notice, so whatever changes
    // in the loop comes from the cut alone.
    ASSERT_EQ(Loaded()->m_mouseScrolling, 1);
    ASSERT_TRUE(Loaded()->TakeUnreadableFileNotice().isEmpty());

    const auto size = whole.getSize();
    // The lengths run from a single byte to nearly the whole file. The last one removes 30 bytes,
    // more than the 13 characters of the closing tag, so it cuts into the entries too. Even then,
    // none of the complete entries before the cut may be used.
    for (const size_t length : { size_t { 1 }, size_t { 20 }, size / 3, size / 2, size - 30 })
    {
        // Each round cuts the copy held in memory, so one round never builds on what another left
        // on the disk.
        ASSERT_TRUE(SettingsFile().replaceWithData(whole.getData(), length));
        auto config = Loaded();
        EXPECT_EQ(config->m_mouseScrolling, 3) << length << " bytes";
        EXPECT_EQ(config->m_language, 1) << length << " bytes";
        // Taking the notice also clears it, so the text is kept in a variable for the check, and
        // the second call must come back empty.
        const auto notice = config->TakeUnreadableFileNotice();
        EXPECT_TRUE(notice.contains("could not be read") && notice.contains("default settings")) << notice;
        EXPECT_TRUE(config->TakeUnreadableFileNotice().isEmpty()) << "told once";
    }
}
