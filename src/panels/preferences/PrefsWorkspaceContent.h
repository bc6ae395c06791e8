#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "panels/preferences/PreferencesCategory.h"
#include "panels/preferences/PreferencesLinks.h"

namespace panels::preferences
{
// The Workspace page: the Snapshots, Library and Preset Templates folders, each chosen with "Browse...", and
// the settings folder, which "Show" opens in the file browser. A new Library folder has the device model
// read the block library again.
class PrefsWorkspaceContent : public PreferencesCategory, public ParamWidgetListener
{
public:
    PrefsWorkspaceContent(const juce::String& name, PreferencesDialog* owner, const PreferencesLinks& links);
    ~PrefsWorkspaceContent() override;

    void UpdateControls() override;
    void EnableControls(bool enabled) override;
    void ApplyScale(bool apply) override;
    // The Browse and Show buttons: a click chooses the folder, or shows the settings folder.
    void ParamValueChanged(LUMEffectParam& widget, const ParamWireValue& value) override;
    void ParamActed(LUMEffectParam&, ParamChangeCode, uint32_t) override {}

    // A read-only one-line field built from a skin widget; null without skin or widget.
    std::unique_ptr<juce::TextEditor> BuildTextField(const juce::XmlElement* widget, const juce::String& name) const;

    juce::Component* FindWidget(const juce::String& name) const;

private:
    // One movable folder: its button, its field, its setting and the chooser's title id.
    struct Folder
    {
        LUMPaintedButton* button;
        juce::String app::NexoGlobalConfiguration::*setting;
        juce::uint32 titleId;
    };

    std::vector<Folder> Folders() const;
    void ChooseFolder(const Folder& folder);
    void ShowSettingsFolder();
    app::UiPrompts& Prompts() const;

    PreferencesLinks m_links;
    juce::OwnedArray<LUMLabelComponent> m_labels;
    std::unique_ptr<LUMPaintedButton> m_snapshotsBrowse, m_blockLibBrowse, m_templatesBrowse, m_settingsShow;
    std::unique_ptr<juce::TextEditor> m_snapshotEdit, m_blockLibEdit, m_templatesEdit, m_settingsEdit;
};

// Whether path names a folder that exists, or can be made, and takes files; otherwise why not.
juce::Result CheckWritableFolder(const juce::File& folder);
}
