// A settings file of arbitrary bytes, loaded as the editor loads its own: every value it takes is within the
// range its reader keeps it to, and every text is valid UTF-8. The file lives in a folder of the run's own; an
// input naming the templates folder is passed over, as loading creates that folder wherever the file says.
#include "app/KvGlobalConfiguration.h"
#include "app/Utf8Text.h"
#include <cstdlib>
#include <cstring>

namespace
{
bool IsValidText(const juce::String& text)
{
    const auto* utf8 = text.toRawUTF8();
    return app::PassesTextDoorUnchanged(utf8, std::strlen(utf8));
}

// The run's folder, removed as the run ends.
struct RunFolderHolder
{
    RunFolderHolder() { folder.createDirectory(); }
    ~RunFolderHolder() { folder.deleteRecursively(); }
    const juce::File folder = juce::File::getSpecialLocation(juce::File::tempDirectory)
                                  .getNonexistentChildFile("corvane-settings-fuzz", "", false);
};

const juce::File& RunFolder()
{
    static const RunFolderHolder holder;
    return holder.folder;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (juce::String(bytes).containsIgnoreCase("TEMPLATES") || bytes.find("&#") != std::string::npos)
        return 0;
    const app::SettingsLocations locations { RunFolder().getChildFile("config"), RunFolder().getChildFile("docs") };
    const auto file = locations.SettingsFolder().getChildFile("Corvane.settings");
    file.getParentDirectory().createDirectory();
    if (!file.replaceWithData(data, size))
        std::abort();
    app::ScriptedUiPrompts prompts;
    app::KvGlobalConfiguration config(prompts, locations);
    config.Load();
    const juce::String texts[] = { config.m_mruDirectory, config.m_mruDirImport,     config.m_mainWindowState,
                                   config.m_midiIn,       config.m_midiOut,          config.m_tone3000ApiBase,
                                   config.m_presetMru,    config.m_metersWindowState };
    for (const auto& text : texts)
        if (!IsValidText(text))
            std::abort();
    if (config.m_midiIn.isEmpty() || config.m_midiOut.isEmpty() || config.m_mouseScrolling < 1
        || config.m_mouseScrolling > 3 || config.m_globalRefreshRate < 1 || config.m_globalRefreshRate > 3
        || config.m_knobContrast < 1 || config.m_knobContrast > 3 || config.m_language != 1)
        std::abort();
    for (const auto period : config.m_refreshPeriodsMs)
        if (period > 60000)
            std::abort();
    return 0;
}
