/*
 * Moves the preferences between the public members and the settings file by way of tables that
 * pair a stored name with a member. The constructor fills in the default folders and port names,
 * Load reads the stored values over them, and Save hands the members back through the same tables.
 * The two port names and the editor version are handled apart, since reading and writing differ
 * for them. Colour assignments live in a file of their own, which Load and Save treat alongside
 * the settings. Load and Save both reach the settings through GetPropertiesFile, which opens them
 * on the first call.
 */
#include "app/GlobalConfiguration.h"
#include "app/FolderCheck.h"
#include "app/SettingKeys.h"
#include "app/StringHelpers.h"
#include <utility>

namespace app
{
namespace
{
using Config = GlobalConfiguration;
using namespace settings;

// Load and Save both walk this table, so an entry added here is read and written without further
// code. A renamed key would no longer find the value stored under its old name.
const StringKey<Config> kPathKeys[] = {
    { "MRU_DIRECTORY", &Config::m_mruDirectory },
    { "MRU_DIR_IMPORT", &Config::m_mruDirImport },
    { "MRU_SYSEX_INFO", &Config::m_mruSysExInfo },
    { "MAIN_WINDOW_STATE", &Config::m_mainWindowState },
    { "TULVARCHANGE_WINDOW_STATE", &Config::m_tulvarChangeWindowState },
    { "TONE3000_WINDOW_STATE", &Config::m_tone3000WindowState },
    { "TONE3000_AUDITION_GUIDANCE", &Config::m_tone3000AuditionGuidance },
    { "SNAPSHOTS_DIR", &Config::m_snapshotsDir },
    { "EFFECT_DEFS_DIR", &Config::m_effectDefsDir },
    { "BLOCKS_DEFS_DIR", &Config::m_blocksDefsDir },
    { "TEMPLATES_DIR", &Config::m_templatesDir },
};

const StringKey<Config> kServiceKeys[] = {
    { "TONE3000_API_BASE", &Config::m_tone3000ApiBase },
    { "TONE3000_CLIENT_ID", &Config::m_tone3000ClientId },
    { "IR_CIPHER_KEY", &Config::m_irCipherKey },
};

// The order matters: Load takes entry 0 as the input and entry 1 as the output. Only Save walks
// this table as a whole.
const StringKey<Config> kPortKeys[] = {
    { "MIDI_IN", &Config::m_midiIn },
    { "MIDI_OUT", &Config::m_midiOut },
};

// Entries without a fourth value, such as BROWSER_SCRATCHPAD, name no Range or Always rule.
const IntKey<Config> kIntKeys[] = {
    { "MOUSE_SCROLLING", &Config::m_mouseScrolling, 3, Range(1, 3, 1) },
    { "KNOB_TRACKING", &Config::m_knobTracking, 1, Range(1, 2, 1) },
    { "LANGUAGE", &Config::m_language, 1, Always(1) },
    { "BROWSER_SCRATCHPAD", &Config::m_browserScratchpad, 0 },
    { "IR_PROCESSING_MODE", &Config::m_irProcessingMode, 3, Range(1, 3, 1) },
    { "IR_OUTPUT_FORMAT", &Config::m_irOutputFormat, 2, Range(1, 2, 2) },
    { "WAV_IMPORT_FORMAT", &Config::m_wavImportFormat, 3, Range(1, 3, 3) },
    { "PRESETS_VERSION_MAJOR", &Config::m_presetsVersionMajor, 0 },
    { "PRESETS_VERSION_MINOR", &Config::m_presetsVersionMinor, 0 },
};

// Read like the others, but always written as the running program's version.
const IntKey<Config> kEditorVersionKey[] = { { "EDITOR_VERSION", &Config::m_editorVersion, 0 } };

const BoolKey<Config> kBoolKeys[] = {
    { "PROMPT_MANAGER_LOAD", &Config::m_promptManagerLoad, true },
    { "PROMPT_MANAGER_WAIT_TIME", &Config::m_promptManagerWaitTime, true },
    { "PROMPT_MANAGER_RESYNC", &Config::m_promptManagerResync, true },
    { "SHOW_TOOLTIPS", &Config::m_showTooltips, true },
    { "CHECK_FOR_UPDATE", &Config::m_checkForUpdate, true },
    { "ALLOW_MORE_THAN_ONE", &Config::m_allowMoreThanOne, false },
    { "SEARCH_NUMBER_AND_NAME", &Config::m_searchNumberAndName, true },
    { "BROWSER_RECURSE_DIRECTORIES", &Config::m_browserRecurseDirectories, true },
    { "BROWSER_PRESET_CLEAR_LIST", &Config::m_browserPresetClearList, true },
    { "BROWSER_CAB_CLEAR_LIST", &Config::m_browserCabClearList, true },
    { "CHECK_AUTO_PAUSE_ON_RESYNC", &Config::m_checkAutoPauseOnResync, true },
    { "PRESETS_PROMPT", &Config::m_presetsPrompt, false },
};

// The single-precision 0.3 widened, as the splitters have always stored it.
constexpr double kSplitterDefault = static_cast<double>(0.3f);

// The widened value is about 0.3000000119, so comparing one of these defaults with the double
// literal 0.3 finds them unequal.
const DoubleKey<Config> kDoubleKeys[] = {
    { "BROWSER_SPLITTER_PRESET", &Config::m_browserSplitterPreset, kSplitterDefault },
    { "BROWSER_SPLITTER_CAB", &Config::m_browserSplitterCab, kSplitterDefault },
    { "BROWSER_SPLITTER_NAM", &Config::m_browserSplitterNam, kSplitterDefault },
};

// A change reaches the disk this long after it was made.
constexpr int kSettingsSaveDelayMs = 3000;

// Trimmed; a missing or blank name gives the default.
juce::String ReadPortName(juce::PropertySet& file, const char* key, const juce::String& defaultName)
{
    // getValue's default covers a missing key only; a stored name of nothing but spaces trims to
    // empty and is caught below.
    const auto name = file.getValue(key, defaultName).trim();
    return name.isEmpty() ? defaultName : name;
}

juce::String Documents(const SettingsLocations& locations)
{
    return locations.documents.getFullPathName();
}
}

// An empty colorFileName selects "color-assignments.dat". The port names are kept twice: m_midiIn
// and m_midiOut change with the settings, while the m_default members stay available to Load as
// the fallback.
GlobalConfiguration::GlobalConfiguration(const juce::String& defaultMidiIn, const juce::String& defaultMidiOut,
                                         const juce::String& colorFileName, UiPrompts& prompts,
                                         const SettingsLocations& locations)
    : m_midiIn(defaultMidiIn), m_midiOut(defaultMidiOut), m_defaultMidiIn(defaultMidiIn),
      m_defaultMidiOut(defaultMidiOut),
      m_colorFileName(colorFileName.isEmpty() ? juce::String("color-assignments.dat") : colorFileName),
      m_prompts(prompts), m_locations(locations)
{
    const auto library = locations.LibraryFolder();
    m_libraryFolder = FolderPathWithSeparator(library);
    m_mruDirectory = m_libraryFolder;
    m_mruDirImport = Documents(locations);
    m_mruSysExInfo = Documents(locations);
    m_snapshotsDir = FolderPathWithSeparator(library.getChildFile("presets").getChildFile("snapshots"));
    // Effect definitions default to the settings folder, unlike the blocks, snapshots and
    // templates, which default to places inside the library.
    m_effectDefsDir = FolderPathWithSeparator(locations.SettingsFolder());
    m_blocksDefsDir = FolderPathWithSeparator(library.getChildFile("blocks"));
    m_templatesDir = FolderPathWithSeparator(library.getChildFile("presets").getChildFile("templates"));
}

GlobalConfiguration::~GlobalConfiguration() = default;

// The null test makes the opening, and with it the check for a damaged file, happen once per
// object; later calls return the same file, which this object owns.
XmlPropertiesFile* GlobalConfiguration::GetPropertiesFile()
{
    if (m_file == nullptr)
    {
        const auto path = m_locations.SettingsFolder().getChildFile("Corvane.settings");
        m_file = std::make_unique<XmlPropertiesFile>(path, kSettingsSaveDelayMs);

        // An unreadable file would be overwritten by the next save; keep a copy of it beside the new one.
        if (!m_file->IsValidFile() && path.existsAsFile())
        {
            const auto aside = path.getSiblingFile(path.getFileName() + ".unreadable");
            // copyFileTo replaces an existing target, so just the latest damaged file is kept
            // under this name.
            path.copyFileTo(aside);
            m_unreadableFileNotice = "Your settings could not be read: the settings file is damaged or incomplete.\n"
                                     "Corvane starts with its default settings; the damaged file was kept as \""
                                     + aside.getFullPathName() + "\".";
        }
    }
    return m_file.get();
}

juce::String GlobalConfiguration::TakeUnreadableFileNotice()
{
    // The exchange leaves the member empty, so a second call returns nothing. The notice is set
    // while GetPropertiesFile opens the file; asking before that, or before Load, gives an empty
    // string too.
    return std::exchange(m_unreadableFileNotice, {});
}

juce::File GlobalConfiguration::GetColorAssignmentsFile() const
{
    // createLegalFileName drops path separators, so "a/b.dat" becomes "ab.dat" directly in the
    // settings folder.
    return m_locations.SettingsFolder().getChildFile(juce::File::createLegalFileName(m_colorFileName));
}

void GlobalConfiguration::Load()
{
    if (auto* file = GetPropertiesFile())
    {
        Read(*file, *this, kPathKeys);
        Read(*file, *this, kServiceKeys);
        // This has to follow the path keys, as it works on the m_templatesDir just read; it may
        // show a warning while loading.
        EnsureTemplatesFolder();

        // The fallback is the constructor's name, not the current member, so loading again with no
        // stored name returns to the default port.
        m_midiIn = ReadPortName(*file, kPortKeys[0].name, m_defaultMidiIn);
        m_midiOut = ReadPortName(*file, kPortKeys[1].name, m_defaultMidiOut);

        Read(*file, *this, kIntKeys);
        Read(*file, *this, kBoolKeys);
        Read(*file, *this, kDoubleKeys);
        Read(*file, *this, kEditorVersionKey);
        LoadColorAssignments();
    }
}

void GlobalConfiguration::Save()
{
    if (auto* file = GetPropertiesFile())
    {
        Write(*file, *this, kPathKeys);
        Write(*file, *this, kServiceKeys);
        Write(*file, *this, kPortKeys);
        Write(*file, *this, kIntKeys);
        Write(*file, *this, kBoolKeys);
        Write(*file, *this, kDoubleKeys);
        // The constant is written instead of the member, so m_editorVersion still holds what Load
        // read.
        file->setValue(kEditorVersionKey[0].name, kEditorVersionNumber);
        SaveColorAssignments();
    }
}

void GlobalConfiguration::EnsureTemplatesFolder()
{
    // The result is not used: after a warning, loading goes on and m_templatesDir keeps the path
    // the user chose.
    EnsureFolderOrWarn(m_templatesDir, m_prompts, "Preset Templates", "Unable to create Templates directory: ",
                       "Please correct the Preset Templates path in the Preferences::Workspace.");
}

void GlobalConfiguration::LoadColorAssignments()
{
    const auto file = GetColorAssignmentsFile();
    // Without a file the current assignments stay as they are, and the next Save creates the file.
    if (!file.existsAsFile())
        return;

    juce::MemoryBlock bytes;
    // After a failed read the block is emptied, so the parser does not see a partly read file.
    if (!file.loadFileAsData(bytes))
        bytes.reset();
    ParseColorAssignments(bytes.getData(), bytes.getSize(), m_colorAssignments);
    // The parsed set is serialized again instead of keeping the file's bytes, because
    // SaveColorAssignments compares serialized forms; a file that merely spells the same set
    // differently is not rewritten.
    m_writtenColorAssignments = SerializeColorAssignments(m_colorAssignments);
}

void GlobalConfiguration::SaveColorAssignments()
{
    auto bytes = SerializeColorAssignments(m_colorAssignments);
    // An unchanged set is still written when its file has gone, so a deleted file comes back with
    // the next Save.
    if (bytes == m_writtenColorAssignments && GetColorAssignmentsFile().existsAsFile())
        return;
    juce::String error;
    WriteMemoryBlockToFile(error, GetColorAssignmentsFile().getFullPathName(), bytes);
    // Only a successful write is remembered; after a failure the comparison above still sees a
    // difference or a missing file, and the next Save tries again.
    if (error.isEmpty())
        m_writtenColorAssignments = std::move(bytes);
}

void EnsureExistingFolder(juce::String& path)
{
    // The absolute test comes before File is built, which asserts on relative paths: "presets" is
    // replaced by the documents folder without looking at the disk.
    if (path.isNotEmpty() && juce::File::isAbsolutePath(path) && juce::File(path).exists())
        return;
    path = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory).getFullPathName();
}
}
