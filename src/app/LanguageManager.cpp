/*
 * Finds interface texts by id in the file of the chosen language. SetLanguage picks the file and
 * LoadLanguage opens it, while SetTables supplies the keys and fallback texts that Translate
 * needs. Until both tables and a file are there, Translate leaves the caller's text as it was, and
 * LanguageText relies on that.
 */
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"

namespace app
{
namespace
{
constexpr int kLanguageSaveDelayMs = 3000;

juce::File ExecutableFolder()
{
    return juce::File::getSpecialLocation(juce::File::currentExecutableFile).getParentDirectory();
}
}

LanguageManager::LanguageManager() : LanguageManager(ExecutableFolder()) {}

LanguageManager::LanguageManager(const juce::File& languageFolder) : m_folder(languageFolder) {}

LanguageManager::~LanguageManager() = default;

void LanguageManager::SetLanguage(juce::uint32 id)
{
    // The id starts at 0, so SetLanguage(0) on a new manager opens no file; LoadLanguage has to be
    // called for that.
    if (id == m_languageId)
        return;
    m_languageId = id;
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
        name = "default.laxml";
    return m_folder.getChildFile(juce::File::createLegalFileName(name));
}

void LanguageManager::LoadLanguage()
{
    if (!m_folder.isDirectory())
        m_folder.createDirectory();
    m_file = std::make_unique<XmlPropertiesFile>(GetLanguageFile(), kLanguageSaveDelayMs);
}

void LanguageManager::Translate(juce::uint32 id, juce::String& text) const
{
    if (m_keys == nullptr || m_defaultTexts == nullptr)
        return;
    const auto key = GetIdText(m_keys, id);
    const auto fallBack = GetIdText(m_defaultTexts, id);
    if (key.isEmpty() || fallBack.isEmpty() || m_file == nullptr)
        return;
    // A key the file lacks gives the fallback from SetTables, not the text passed in.
    text = m_file->getValue(key, fallBack);
}

juce::String LanguageText(const LanguageManager* language, juce::uint32 id)
{
    // Filled first, so each early return in Translate still leaves a text to show.
    auto text = GetIdText(LanguageDefaultTextTable, id);
    if (language != nullptr)
        language->Translate(id, text);
    return text;
}
}
