#pragma once
#include "app/ColorAssignments.h"
#include "app/SettingsLocations.h"
#include "app/UiPrompts.h"
#include "app/XmlPropertiesFile.h"
#include <juce_data_structures/juce_data_structures.h>
#include <memory>

namespace app
{
// The program's version as stored under EDITOR_VERSION: 1.15.03 as major << 16 | minor << 8 | build.
constexpr int kEditorVersionNumber = 0x10F03;

// Every user preference and remembered path, kept in "Corvane.settings" (XML) in the settings folder and mirrored
// in public members that the program reads and changes directly; Save persists them. Message thread only.
class GlobalConfiguration
{
public:
    GlobalConfiguration(const juce::String& defaultMidiIn, const juce::String& defaultMidiOut,
                        const juce::String& colorFileName, UiPrompts& prompts, const SettingsLocations& locations);
    virtual ~GlobalConfiguration();

    virtual void Load();
    // Hands the members to the settings file, which writes itself whole a moment after a value changed; a call
    // that changes nothing writes nothing. Called often while the editor runs, so a crash loses little.
    virtual void Save();

    // The settings file, opened on first use; null when it cannot be opened.
    XmlPropertiesFile* GetPropertiesFile();
    // What to tell the player when the settings file was there but could not be read (the defaults apply and
    // the file was kept aside); empty when it read well. Given once.
    juce::String TakeUnreadableFileNotice();
    juce::File GetColorAssignmentsFile() const;
    // The folder of the settings file: one running editor per folder when only one is allowed.
    juce::File SettingsFolder() const { return m_locations.SettingsFolder(); }

    // Base keys.
    juce::String m_mruDirectory;
    juce::String m_mruDirImport;
    juce::String m_mruSysExInfo;
    juce::String m_mainWindowState;
    juce::String m_tulvarChangeWindowState;
    juce::String m_tone3000WindowState;
    juce::String m_tone3000AuditionGuidance;
    juce::String m_tone3000ApiBase { "https://www.tone3000.com" };
    juce::String m_tone3000ClientId { "t3k_pub_00000000000000000000000000000000" };
    // The device's capture cipher base key as 32 hex digits; not shipped, so empty by default.
    juce::String m_irCipherKey;
    juce::String m_snapshotsDir;
    juce::String m_effectDefsDir;
    juce::String m_blocksDefsDir;
    juce::String m_templatesDir;
    juce::String m_midiIn;
    juce::String m_midiOut;
    int m_mouseScrolling = 1;
    int m_knobTracking = 1;
    int m_language = 1;
    bool m_promptManagerLoad = true;
    bool m_promptManagerWaitTime = true;
    bool m_promptManagerResync = true;
    bool m_showTooltips = true;
    bool m_checkForUpdate = true;
    bool m_allowMoreThanOne = false;
    bool m_searchNumberAndName = true;
    bool m_browserRecurseDirectories = true;
    bool m_browserPresetClearList = true;
    bool m_browserCabClearList = true;
    int m_browserScratchpad = 0;
    double m_browserSplitterPreset = 0.0;
    double m_browserSplitterCab = 0.0;
    double m_browserSplitterNam = 0.0;
    bool m_checkAutoPauseOnResync = true;
    int m_irProcessingMode = 3;
    int m_irOutputFormat = 2;
    int m_wavImportFormat = 3;
    int m_editorVersion = 0;
    bool m_presetsPrompt = true;
    int m_presetsVersionMajor = 0;
    int m_presetsVersionMinor = 0;

    // Not stored.
    juce::String m_libraryFolder;
    juce::String m_defaultMidiIn;
    juce::String m_defaultMidiOut;
    juce::String m_colorFileName;
    ColorAssignments m_colorAssignments;
    juce::uint8 m_midiChannel = 1;
    juce::uint16 m_presetDisplayOffset = 0;
    // Set after the folder preferences were applied, so that the definitions check has the preset and cab
    // names read again; the check clears it.
    bool m_nameListsReset = false;
    juce::uint16 m_fcBankSize = 0; // switches per foot-controller bank, as the control bar last read it
    juce::uint8 m_openPortsByIndex = 0;
    juce::int32 m_midiInIndex = -1;
    juce::int32 m_midiOutIndex = -1;

protected:
    UiPrompts& m_prompts;

private:
    void EnsureTemplatesFolder();
    void LoadColorAssignments();
    void SaveColorAssignments();

    SettingsLocations m_locations;
    std::unique_ptr<XmlPropertiesFile> m_file;
    juce::String m_unreadableFileNotice;
    // The colour assignments as last read or written: an unchanged set is not written again.
    juce::MemoryBlock m_writtenColorAssignments;
};

// Replaces path by the user's documents folder unless it names something that exists.
void EnsureExistingFolder(juce::String& path);
}
