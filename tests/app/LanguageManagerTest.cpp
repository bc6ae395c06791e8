/*
 * These tests check how the language manager finds the text for an id: from the language file in
 * its folder first, then from the built-in tables. Each test makes a manager on its own temporary
 * folder, optionally writes english.laxml there, and needs both SetLanguage and SetTables before a
 * text comes out.
 */
#include <gtest/gtest.h>
#include "support/TempFolder.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"
#include <juce_data_structures/juce_data_structures.h>

namespace
{
class LanguageManagerTest : public ::testing::Test
{
protected:
    testsupport::TempFolder temp;

    // Writes through juce::PropertiesFile so the file has the XML form JUCE gives its properties.
    // ASSERT_TRUE needs a function returning void and ends only this helper when it fails.
    void WriteEnglish(const juce::StringPairArray& values)
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile file(temp.child("english.laxml"), options);
        for (const auto& key : values.getAllKeys())
            file.setValue(key, values[key]);
        ASSERT_TRUE(file.save());
    }

    // Translate changes its argument in place, so a start text that comes back unaltered shows
    // that nothing was found for the id.
    juce::String Translated(const app::LanguageManager& manager, juce::uint32 id, const juce::String& start = {})
    {
        auto text = start;
        manager.Translate(id, text);
        return text;
    }
};
}

TEST_F(LanguageManagerTest, BuiltInTextsWithoutFile)
{
    app::LanguageManager manager(temp.get());
    manager.SetLanguage(1);
    manager.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);

    // The last case uses the row count itself as an id; it has no text, so the caller's
    // "unchanged" must survive.
    const std::pair<juce::uint32, juce::String> cases[] = {
        { 8, "OK" },
        { 4, "Confirm Save To" },
        { 105, "Please close Manage Presets/Cabs/NAM before exiting the application." },
        { static_cast<juce::uint32>(app::kLanguageStringCount), "unchanged" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(Translated(manager, c.first, "unchanged"), c.second) << c.first;
    EXPECT_EQ(manager.GetLanguageFile(), temp.child("english.laxml"));
}

// The file is well-formed XML, but a processing instruction sits inside the VALUE element. Neither
// "x" nor the element's text may be used; id 8 keeps its built-in "OK".
TEST_F(LanguageManagerTest, UnsafeFileKeepsBuiltInTexts)
{
    ASSERT_TRUE(temp.child("english.laxml")
                    .replaceWithText("<PROPERTIES><VALUE name=\"PROMPT_OK\" val=\"x\"><?pi x?>t</VALUE></PROPERTIES>"));
    app::LanguageManager manager(temp.get());
    manager.SetLanguage(1);
    manager.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
    EXPECT_EQ(Translated(manager, 8), "OK");
}

TEST_F(LanguageManagerTest, FileOverridesBuiltInText)
{
    juce::StringPairArray values;
    values.set("PROMPT_OK", "D'accord");
    WriteEnglish(values);

    app::LanguageManager manager(temp.get());
    manager.SetLanguage(1);
    // The file already holds a text for id 8, yet without tables no key links the id to it.
    EXPECT_EQ(Translated(manager, 8, "unchanged"), "unchanged") << "no tables yet";

    manager.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
    EXPECT_EQ(Translated(manager, 8), "D'accord");
    // PROMPT_OK is the one key in the file, so id 7 falls back to its built-in text.
    EXPECT_EQ(Translated(manager, 7), "No");
}

// The first SetLanguage(1) finds no file. Setting the same number again after the file appears
// must not read it, so "Later" stays unseen.
TEST_F(LanguageManagerTest, SameLanguageDoesNotReload)
{
    app::LanguageManager manager(temp.get());
    manager.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
    manager.SetLanguage(1);

    juce::StringPairArray values;
    values.set("PROMPT_OK", "Later");
    WriteEnglish(values);
    manager.SetLanguage(1);
    EXPECT_EQ(Translated(manager, 8), "OK") << "the file was not read again";
}

TEST_F(LanguageManagerTest, UnknownLanguageUsesDefaultFile)
{
    app::LanguageManager manager(temp.get());
    manager.SetLanguage(7);
    // The unknown number is kept as set; only the file name falls back.
    EXPECT_EQ(manager.GetLanguage(), 7u);
    EXPECT_EQ(manager.GetLanguageFile(), temp.child("default.laxml"));
}
