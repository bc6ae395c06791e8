/*
 * Builds a preferences page from the skin's widgets, mirrors the folder settings into read-only
 * fields and lets the user change three of them. A click arrives in ParamValueChanged, which looks
 * the button up in the table from Folders and passes the row to ChooseFolder; that asks for a
 * folder, has CheckWritableFolder test it, stores it and refreshes the fields through
 * UpdateControls. Settings, library, device and launcher are reached through m_links, and each is
 * tested for null before use. A widget that the skin leaves out leaves its member null, which the
 * methods here tolerate.
 */
#include "panels/preferences/PrefsWorkspaceContent.h"
#include "app/UiPrompts.h"
#include "app/Launcher.h"
#include "app/NexoGlobalConfiguration.h"
#include "app/SettingsLocations.h"
#include "controls/ParamChangeCode.h"
#include "controls/TextEditorBuilder.h"
#include "device/NexoDeviceManager.h"
#include "effects/library/BlockLibraryManager.h"
#include "panels/preferences/PageWidgets.h"
#include "skin/SkinWidgets.h"

namespace panels::preferences
{
namespace
{
const char* const kChooseDirectory = "Choose Directory";
}

// Can change the disk even when it fails: a missing folder is created, along with its missing
// parents, and it stays there if the write probe then fails.
juce::Result CheckWritableFolder(const juce::File& folder)
{
    // A default-constructed juce::File has an empty path, so this also catches a File that was
    // never filled in.
    if (folder.getFullPathName().isEmpty())
        return juce::Result::fail("No folder was given.");
    if (folder.existsAsFile())
        return juce::Result::fail("A file of that name is in the way.");
    if (!folder.isDirectory())
    {
        const auto created = folder.createDirectory();
        if (created.failed())
            return juce::Result::fail("The folder cannot be created: " + created.getErrorMessage());
    }
    // Proven by writing: permission bits alone miss read-only mounts.
    const auto probe = folder.getNonexistentChildFile(".corvane-write-check", ".tmp", false);
    // The probe's name was picked so that it matches no existing file, so neither this write nor
    // the deletion below can touch the user's own files.
    if (!probe.replaceWithText("ok"))
        return juce::Result::fail("Files cannot be written in the folder.");
    probe.deleteFile();
    return juce::Result::ok();
}

PrefsWorkspaceContent::PrefsWorkspaceContent(const juce::String& name, PreferencesDialog* owner,
                                             const PreferencesLinks& links)
    : PreferencesCategory(name, owner), m_links(links)
{
    // Each row pairs a skin widget name with the address of the member that will own the control,
    // so one loop can fill them all. A new control needs a member and a row here.
    const std::pair<const char*, std::unique_ptr<LUMPaintedButton>*> buttons[] = {
        { "snapshotsBrowse", &m_snapshotsBrowse },
        { "blockLibBrowse", &m_blockLibBrowse },
        { "templatesBrowse", &m_templatesBrowse },
        { "settingsShow", &m_settingsShow },
    };
    const std::pair<const char*, std::unique_ptr<juce::TextEditor>*> fields[] = {
        { "snapshotEditBox", &m_snapshotEdit },
        { "blockLibEditBox", &m_blockLibEdit },
        { "templatesEditBox", &m_templatesEdit },
        { "settingsEditBox", &m_settingsEdit },
    };
    const juce::StringArray labels { "snapshotsLabel", "blockLibLabel", "blockLibNotes", "templatesLabel",
                                     "templatesNotes", "settingsLabel", "settingsNotes" };
    // Controls are added in the order of the skin's section, which also sets their stacking order.
    // If a button or field name comes twice, the later control replaces the earlier one, which
    // leaves the page as it is destroyed; labels pile up instead.
    for (const auto* widget : skin::WidgetsOfSection(m_links.skin, "PreferencesWorkspace"))
    {
        const auto widgetName = widget->getStringAttribute("name");
        if (labels.contains(widgetName))
        {
            // The array takes ownership of the released pointer. A null is stored as well, but
            // only a real label becomes a child.
            if (auto* label = m_labels.add(BuildStringLabel(m_links.skin, *widget).release()))
                addAndMakeVisible(*label);
        }
        // The name is compared first, so the assignment inside the condition runs only for the
        // matching row. With the two tests swapped, every widget would overwrite all four members.
        for (const auto& [buttonName, field] : buttons)
            if (widgetName == buttonName && (*field = BuildFocusButton(m_links.skin, *widget, this)) != nullptr)
                addAndMakeVisible(**field);
        for (const auto& [fieldName, field] : fields)
            if (widgetName == fieldName && (*field = BuildTextField(widget, widgetName)) != nullptr)
                addAndMakeVisible(**field);
    }
}

PrefsWorkspaceContent::~PrefsWorkspaceContent()
{
    m_settingsEdit.reset();
    m_settingsShow.reset();
    m_templatesEdit.reset();
    m_templatesBrowse.reset();
    m_blockLibEdit.reset();
    m_blockLibBrowse.reset();
    m_snapshotEdit.reset();
    m_snapshotsBrowse.reset();
    m_labels.clear();
}

std::unique_ptr<juce::TextEditor> PrefsWorkspaceContent::BuildTextField(const juce::XmlElement* widget,
                                                                        const juce::String& name) const
{
    auto field = controls::BuildTextEditorFromWidget(m_links.skin, widget, name);
    if (field == nullptr)
        return nullptr;
    // The field is read-only so that a path typed by hand cannot get round the check in
    // ChooseFolder.
    field->setName(name);
    field->setMultiLine(false, false);
    field->setCaretVisible(false);
    field->setReadOnly(true);
    return field;
}

juce::Component* PrefsWorkspaceContent::FindWidget(const juce::String& name) const
{
    return FindNamedChild(*this, name);
}

// Unlike the other links used here, prompts is required: the assertion reports a null only in
// debug builds, and the reference is taken either way.
app::UiPrompts& PrefsWorkspaceContent::Prompts() const
{
    jassert(m_links.prompts != nullptr);
    return *m_links.prompts;
}

// The setting is a pointer to member, so a row names which path to change without being tied to a
// settings object. The button pointers are borrowed from the members, so the table is built afresh
// for each call. A row whose button is null does no harm, since it can match no clicked widget.
std::vector<PrefsWorkspaceContent::Folder> PrefsWorkspaceContent::Folders() const
{
    using Settings = app::NexoGlobalConfiguration;
    return {
        { m_snapshotsBrowse.get(), &Settings::m_snapshotsDir, 51 },
        { m_blockLibBrowse.get(), &Settings::m_blocksDefsDir, 52 },
        { m_templatesBrowse.get(), &Settings::m_templatesDir, 53 },
    };
}

void PrefsWorkspaceContent::UpdateControls()
{
    const auto* settings = m_links.settings;
    if (settings == nullptr)
        return;
    // The fourth field has no row in Folders: it shows m_effectDefsDir, the path that
    // ShowSettingsFolder opens, and this page never changes it.
    const std::pair<juce::TextEditor*, const juce::String*> shown[] = {
        { m_snapshotEdit.get(), &settings->m_snapshotsDir },
        { m_blockLibEdit.get(), &settings->m_blocksDefsDir },
        { m_templatesEdit.get(), &settings->m_templatesDir },
        { m_settingsEdit.get(), &settings->m_effectDefsDir },
    };
    for (const auto& [field, text] : shown)
        if (field != nullptr)
            field->setText(*text, true);
}

void PrefsWorkspaceContent::EnableControls(bool enabled)
{
    for (auto* button :
         { m_snapshotsBrowse.get(), m_blockLibBrowse.get(), m_templatesBrowse.get(), m_settingsShow.get() })
        if (button != nullptr)
            button->setEnabled(enabled);
}

void PrefsWorkspaceContent::ApplyScale(bool apply)
{
    // The bounds are stored at the first call that finds the page with a real size; while it is
    // still empty, a later call tries again. The scale is applied as a transform, which leaves
    // getBounds unscaled: at a scale of 1.5 a page 400 wide appears 600 wide but still reports
    // 400.
    if (m_unscaledBounds.getWidth() < 1 || m_unscaledBounds.getHeight() < 1)
        m_unscaledBounds = getBounds();
    if (apply)
        setTransform(juce::AffineTransform::scale(static_cast<float>(m_scale)));
}

void PrefsWorkspaceContent::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    for (const auto& folder : Folders())
        if (&widget == folder.button)
            return ChooseFolder(folder);
    if (&widget == m_settingsShow.get())
        ShowSettingsFolder();
}

// A folder that cannot be made or written is refused with a message, and the old setting stays.
void PrefsWorkspaceContent::ChooseFolder(const Folder& folder)
{
    const auto title = Translated(m_links.language, folder.titleId, kChooseDirectory);
    auto* settings = m_links.settings;
    // Tested before the chooser opens, so the user is not asked for a folder that could not be
    // stored.
    if (settings == nullptr)
        return;
    juce::File chosen;
    // The chooser is given the current setting as its folder. A false result ends the method with
    // the setting untouched.
    if (!Prompts().ChooseFile(app::UiPrompts::ChooserMode::ChooseFolder, title, juce::File(settings->*folder.setting),
                              {}, chosen))
        return;
    const auto usable = CheckWritableFolder(chosen);
    if (usable.failed())
    {
        Prompts().ShowMessage(app::UiPrompts::Icon::Warning, title,
                              "The folder \"" + chosen.getFullPathName() + "\" cannot be used.\n"
                                  + usable.getErrorMessage() + "\nThe folder set before is kept.");
        return;
    }
    // Stored only after the check has passed, and before UpdateControls, which reads the text back
    // from the settings.
    settings->*folder.setting = app::FolderPathWithSeparator(chosen);
    UpdateControls();
    // Only the block library has more to do after its path changes; for the other two folders the
    // stored setting is enough.
    if (folder.button != m_blockLibBrowse.get())
        return;
    // The library gets its folder before the load below is started; the other way round, the load
    // could begin with the old one.
    if (m_links.library != nullptr)
        m_links.library->SetLibraryFolder(chosen);
    auto* device = m_links.device;
    if (device != nullptr && !device->Operations().IsRunning(device::OP_LIBRARY_LOAD))
        device->Operations().Start(&device->Operations().Get(device::OP_LIBRARY_LOAD));
}

void PrefsWorkspaceContent::ShowSettingsFolder()
{
    const auto* settings = m_links.settings;
    if (settings == nullptr)
        return;
    // juce::File expects an absolute path, so an empty or relative setting is turned away before
    // one is built. Unlike ChooseFolder, this method never creates a missing folder: the click
    // simply does nothing.
    if (!juce::File::isAbsolutePath(settings->m_effectDefsDir))
        return;
    const juce::File folder(settings->m_effectDefsDir);
    if (!folder.isDirectory())
        return;
    if (m_links.launcher != nullptr)
        m_links.launcher->OpenFile(folder);
}
}
