#pragma once
#include "app/IdTextTable.h"
#include "app/XmlPropertiesFile.h"
#include <memory>

namespace app
{
// Interface texts by number: the key and the built-in English text come from two id-text tables, the
// translation from the language file (".laxml", a properties file) next to the executable. Message thread only.
class LanguageManager
{
public:
    // Language files in the running executable's folder.
    LanguageManager();
    explicit LanguageManager(const juce::File& languageFolder);
    ~LanguageManager();

    void SetLanguage(juce::uint32 id);
    void SetTables(const IdTextEntry* keys, const IdTextEntry* defaultTexts);
    void LoadLanguage();

    // Replaces text by the translation of id; leaves it alone when id or the tables are unknown.
    void Translate(juce::uint32 id, juce::String& text) const;

    juce::uint32 GetLanguage() const { return m_languageId; }
    juce::File GetLanguageFile() const;

private:
    juce::File m_folder;
    juce::uint32 m_languageId = 0;
    std::unique_ptr<XmlPropertiesFile> m_file;
    const IdTextEntry* m_keys = nullptr;
    const IdTextEntry* m_defaultTexts = nullptr;
};

// The text a panel shows for id: the loaded language file's text, else the program's built-in text of the id.
// The built-in texts live only in the language tables, so a panel given no language manager shows them too.
juce::String LanguageText(const LanguageManager* language, juce::uint32 id);
}
