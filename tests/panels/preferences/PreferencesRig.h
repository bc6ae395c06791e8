/*
 * Supplies the Preferences tests with a dialog whose surroundings they control: settings in a temp
 * folder, scripted prompts and a command target that only records. Open loads the settings and
 * builds the dialog the first time and merely reopens it afterwards, so a settings file has to be
 * written before the first Open. The dialog gets raw pointers to the rig's members through Links,
 * which a derived fixture can override to add more. EditorSkinWithout stands apart and builds a
 * reduced skin for use in place of the shared one.
 */
#pragma once
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "app/LanguageTables.h"
#include "panels/preferences/PreferencesDialog.h"
#include "skin/KvSkinManager.h"
#include "skin/SkinArchive.h"
#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include "support/EditorSkin.h"

namespace preferencestest
{
// The editor skin's description without the named sections (no images or fonts).
inline std::unique_ptr<skin::SkinManager> EditorSkinWithout(const juce::StringArray& sections)
{
    // Works on a copy, because the skin returned by EditorSkin is shared and must keep its
    // sections.
    auto root = std::make_unique<juce::XmlElement>(*testsupport::EditorSkin().GetRoot());
    // A name that is not found is skipped. Only the first child of a given name is removed, and
    // passing true deletes it.
    for (const auto& name : sections)
        if (auto* section = root->getChildByName(name))
            root->removeChildElement(section, true);
    const auto text = root->toString();
    const juce::MemoryBlock data(text.toRawUTF8(), text.getNumBytesAsUTF8());
    auto manager = std::make_unique<skin::SkinManager>();
    // The function returns a value, so a fatal ASSERT cannot be used. A failed load is reported
    // and the manager is still returned.
    EXPECT_TRUE(manager->LoadSkin(&data).wasOk());
    return manager;
}

// A command target that records the commands performed on it.
class RecordingTarget : public juce::ApplicationCommandTarget
{
public:
    juce::ApplicationCommandTarget* getNextCommandTarget() override { return nullptr; }
    void getAllCommands(juce::Array<juce::CommandID>&) override {}
    void getCommandInfo(juce::CommandID, juce::ApplicationCommandInfo&) override {}
    // Returning true marks the command as handled, whatever its number.
    bool perform(const InvocationInfo& info) override
    {
        performed.push_back(info.commandID);
        // The hook runs after the recording, so it already finds its command in performed. The
        // test is needed because calling an empty std::function throws.
        if (onPerform)
            onPerform(info.commandID);
        return true;
    }

    std::vector<int> performed;
    std::function<void(int)> onPerform;
};

// Settings in a temp folder, the built-in texts, scripted prompts and a recording command target; the dialog
// is made by Open.
class PreferencesRig : public ::testing::Test
{
protected:
    PreferencesRig()
    {
        language.SetLanguage(1);
        language.SetTables(app::LanguageKeyTable, app::LanguageDefaultTextTable);
    }
    ~PreferencesRig() override { dialog.reset(); }

    // Writes a settings file holding these keys, as JUCE writes one.
    void WriteSettings(const juce::StringPairArray& values)
    {
        juce::PropertiesFile::Options options;
        options.storageFormat = juce::PropertiesFile::storeAsXML;
        juce::PropertiesFile file(locations.SettingsFolder().getChildFile("Corvane.settings"), options);
        for (const auto& key : values.getAllKeys())
            file.setValue(key, values[key]);
        // A fatal failure leaves this method only; the calling test carries on.
        ASSERT_TRUE(file.save());
    }

    virtual panels::preferences::PreferencesLinks Links()
    {
        panels::preferences::PreferencesLinks links;
        links.skin = skin;
        links.prompts = &prompts;
        links.settings = settings.get();
        links.language = &language;
        links.commandTarget = &commands;
        return links;
    }

    // Loads the settings, makes the dialog and opens it.
    void Open()
    {
        if (settings == nullptr)
        {
            settings = std::make_unique<app::KvGlobalConfiguration>(prompts, locations);
            settings->Load();
        }
        // Links reads settings.get(), so the settings have to be made before the dialog.
        if (dialog == nullptr)
            dialog = std::make_unique<panels::preferences::PreferencesDialog>(Links());
        dialog->Open();
    }

    // The checked cast turns a wrong index or page type into a failure that names the category.
    template <typename Page>
    Page& PageAt(int index)
    {
        auto* page = dynamic_cast<Page*>(dialog->GetPage(index));
        EXPECT_NE(page, nullptr) << "category " << index;
        return *page;
    }

    testsupport::TempFolder temp;
    // Built from temp, as language is, so temp has to stay declared above both.
    app::SettingsLocations locations { temp.child("config"), temp.child("docs") };
    app::ScriptedUiPrompts prompts;
    app::LanguageManager language { temp.child("languages") };
    RecordingTarget commands;
    // Read when the dialog is made, so another skin has to be set before the first Open.
    const skin::SkinManager* skin = &testsupport::EditorSkin();
    std::unique_ptr<app::KvGlobalConfiguration> settings;
    // Declared last and therefore destroyed first among the rig's members, ahead of what its links
    // point to.
    std::unique_ptr<panels::preferences::PreferencesDialog> dialog;
};
}
