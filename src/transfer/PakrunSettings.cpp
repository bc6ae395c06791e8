#include "transfer/PakrunSettings.h"

namespace transfer
{
namespace
{
const char* const kSendFolderKey = "SEND_DIR";
const char* const kReceiveFolderKey = "RCV_DIR";
const char* const kSkipListKey = "SKIP_FW";
const char* const kHideLegacyKey = "HIDE_LEGACY";
}

juce::File PakrunSettings::FileUnder(const juce::File& applicationData)
{
    return applicationData.getChildFile("Quillon").getChildFile("Pakrun").getChildFile("Pakrun.settings");
}

PakrunSettings::PakrunSettings(const juce::File& applicationData) : m_file(FileUnder(applicationData), kSaveDelayMs) {}

juce::String PakrunSettings::ReadFolder(bool send) const
{
    return m_file.getValue(send ? kSendFolderKey : kReceiveFolderKey);
}

void PakrunSettings::WriteFolder(bool send, const juce::String& path)
{
    m_file.setValue(send ? kSendFolderKey : kReceiveFolderKey, path);
}

void PakrunSettings::DefaultMissingFolders(const juce::File& home)
{
    for (const bool send : { true, false })
    {
        const auto path = ReadFolder(send);
        if (path.isEmpty() || !juce::File::isAbsolutePath(path) || !juce::File(path).exists())
            WriteFolder(send, home.getFullPathName());
    }
}

juce::File PakrunSettings::ReadReceiveFolder() const
{
    const auto path = ReadFolder(false);
    return juce::File::isAbsolutePath(path) ? juce::File(path) : juce::File();
}

std::vector<SkipEntry> PakrunSettings::ReadSkipList() const
{
    return ParseSkipList(m_file.getValue(kSkipListKey));
}

void PakrunSettings::WriteSkipList(const std::vector<SkipEntry>& entries)
{
    m_file.setValue(kSkipListKey, FormatSkipList(entries));
}

void PakrunSettings::RemoveLegacyFlag()
{
    if (m_file.containsKey(kHideLegacyKey))
        m_file.removeValue(kHideLegacyKey);
}
}
