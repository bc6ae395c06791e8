#include "app/LanguageManager.h"
#include "app/LanguageTables.h"

namespace app
{
namespace
{
juce::File ExecutableFolder()
{
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile).getParentDirectory();
}
}

LanguageManager::LanguageManager() : LanguageManager(ExecutableFolder())
{
}

LanguageManager::LanguageManager(const juce::File& languageFolder) : m_folder(languageFolder)
{
    m_options.applicationName = "Corvane";
    m_options.filenameSuffix = ".laxml";
    m_options.folderName = "Quillon" + juce::File::getSeparatorString() + "Corvane";
    m_options.osxLibrarySubFolder = "Application Support";
    m_options.millisecondsBeforeSaving = 3000;
    m_options.storageFormat = juce::PropertiesFile::storeAsXML;
}

LanguageManager::~LanguageManager()
{
    if (m_file != nullptr)
        m_file->saveIfNeeded();
}

void LanguageManager::SetLanguage(juce::uint32 id)
{
    if (id == m_languageId)
        return;
    m_languageId = id;
    if (m_file != nullptr)
        m_file->saveIfNeeded();
    m_file.reset();
    LoadLanguage();
}

void LanguageManager::SetTables(const IdTextEntry* keys, const IdTextEntry* defaultTexts)
{
    m_keys = keys;
    m_defaultTexts = defaultTexts;
}

juce::File LanguageManager::GetLanguageFile() const
{
    auto name = GetIdText(LanguageFileNameTable, m_languageId);
    if (name.isEmpty())
        name = "default" + m_options.filenameSuffix;
    return m_folder.getChildFile(juce::File::createLegalFileName(name));
}

void LanguageManager::LoadLanguage()
{
    if (!m_folder.isDirectory())
        m_folder.createDirectory();
    m_file = std::make_unique<juce::PropertiesFile>(GetLanguageFile(), m_options);
}

void LanguageManager::Translate(juce::uint32 id, juce::String& text) const
{
    if (m_keys == nullptr || m_defaultTexts == nullptr)
        return;
    const auto key = GetIdText(m_keys, id);
    const auto fallBack = GetIdText(m_defaultTexts, id);
    if (key.isEmpty() || fallBack.isEmpty() || m_file == nullptr)
        return;
    text = m_file->getValue(key, fallBack);
}
}
