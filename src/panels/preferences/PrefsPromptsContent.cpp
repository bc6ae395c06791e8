/*
 * Shows a column of check boxes, each tied to one boolean setting through kPromptBoxes. Row i of
 * that table gives the skin name, text id and setting for m_boxes[i], and the methods depend on
 * this shared index. UpdateControls carries texts and settings into the boxes, and buttonClicked
 * carries a tick back into the settings. Device changes pass through HandleDeviceStatus and only
 * affect whether the boxes are enabled.
 */
#include "panels/preferences/PrefsPromptsContent.h"
#include "app/AppCommandIds.h"
#include "app/NexoGlobalConfiguration.h"
#include "device/NexoDeviceManager.h"
#include "panels/preferences/PageWidgets.h"
#include "panels/preferences/PreferencesStatus.h"
#include "skin/SkinWidgets.h"

namespace panels::preferences
{
namespace
{
using Settings = app::NexoGlobalConfiguration;
constexpr int kTooltipStatusCommand = app::cmd::kTooltipStatus;
constexpr juce::uint32 kGeneralNotesText = 77;
constexpr juce::uint32 kExportNotesText = 83;
}

// A new row needs kPromptBoxCount raised with it. More rows than the constant do not compile;
// fewer leave entries with a null name and a null setting pointer at the end.
const std::array<PromptBox, kPromptBoxCount> kPromptBoxes = { {
    { "checkPromptTMLoad", 78, &Settings::m_promptManagerLoad },
    { "checkPromptTMSave", 97, &Settings::m_promptManagerSave },
    { "checkShowTooltips", 81, &Settings::m_showTooltips },
    { "checkExportStripGlobals", 82, &Settings::m_exportStripGlobals },
    { "checkSnapshotStripGlobals", 84, &Settings::m_snapshotStripGlobals },
    { "checkAllowMoreThanOneInstance", 85, &Settings::m_allowMoreThanOne },
    { "checkSearchNumberAndName", 86, &Settings::m_searchNumberAndName },
    { "checkCheckForUpdate", 87, &Settings::m_checkForUpdate },
    { "checkPromptEdited", 90, &Settings::m_promptEdited },
    { "checkDefaultAllBanks", 91, &Settings::m_defaultAllBanks },
    { "checkPromptFcMlm", 92, &Settings::m_promptFcMlm },
    { "checkDefaultAmpIdeal", 93, &Settings::m_defaultAmpIdeal },
    { "checkRefreshScratchpads", 94, &Settings::m_refreshScratchpads },
    { "checkReadPresetsAtStartup", 95, &Settings::m_readPresetsAtStartup },
    { "checkReadCabsAtStartup", 96, &Settings::m_readCabsAtStartup },
} };

PrefsPromptsContent::PrefsPromptsContent(const juce::String& name, PreferencesDialog* owner,
                                         const PreferencesLinks& links)
    : PreferencesCategory(name, owner), m_links(links)
{
    // Registration lasts until the destructor, so the device must outlive the page.
    if (m_links.device != nullptr)
        m_links.device->addChangeListener(this);
    for (const auto* widget : skin::WidgetsOfSection(m_links.skin, "PreferencesPrompts"))
    {
        const auto widgetName = widget->getStringAttribute("name");
        // Each note is assigned inside its condition, so it is added to the page only if it was
        // built. UpdateControls replaces the text of both when a language is present.
        if (widgetName == "generalNotes" && (m_generalNotes = BuildLabel(m_links.skin, *widget)) != nullptr)
            addAndMakeVisible(*m_generalNotes);
        else if (widgetName == "notesExportStripGlobals"
                 && (m_exportNotes = BuildStringLabel(m_links.skin, *widget)) != nullptr)
            addAndMakeVisible(*m_exportNotes);
        for (size_t i = 0; i < kPromptBoxes.size(); ++i)
            if (widgetName == kPromptBoxes[i].name)
            {
                // The reference names the slot itself, so the built box is owned by m_boxes at the
                // same index as its table row.
                auto& box = m_boxes[i];
                box = controls::BuildCheckBoxFromWidget(m_links.skin, widget);
                if (box == nullptr)
                    continue;
                box->setName(widgetName);
                // This makes a click reach buttonClicked, which finds the row again by comparing
                // pointers.
                box->addListener(this);
                addAndMakeVisible(*box);
            }
    }
}

PrefsPromptsContent::~PrefsPromptsContent()
{
    // The page stops listening before the boxes go, so no status change can arrive in between.
    if (m_links.device != nullptr)
        m_links.device->removeChangeListener(this);
    // The boxes are destroyed from the last to the first.
    for (auto it = m_boxes.rbegin(); it != m_boxes.rend(); ++it)
        it->reset();
    m_exportNotes.reset();
    m_generalNotes.reset();
}

LUMCheckBox* PrefsPromptsContent::FindBox(const juce::String& name) const
{
    // Null is returned both for a name outside the table and for a row whose box was not built.
    for (size_t i = 0; i < kPromptBoxes.size(); ++i)
        if (name == kPromptBoxes[i].name)
            return m_boxes[i].get();
    return nullptr;
}

int PrefsPromptsContent::CountBoxes() const
{
    // Empty slots are left out, so the result is 15 only when the skin supplied a box for each
    // row.
    return static_cast<int>(
        std::count_if(m_boxes.begin(), m_boxes.end(), [](const auto& box) { return box != nullptr; }));
}

void PrefsPromptsContent::UpdateControls()
{
    // Texts and ticks are updated independently: a missing language still lets the ticks follow
    // the settings, and the other way round.
    if (const auto* language = m_links.language)
    {
        if (m_generalNotes != nullptr)
            m_generalNotes->setText(Translated(language, kGeneralNotesText), juce::dontSendNotification);
        if (m_exportNotes != nullptr)
            m_exportNotes->setText(Translated(language, kExportNotesText), juce::dontSendNotification);
        for (size_t i = 0; i < kPromptBoxes.size(); ++i)
        {
            auto* box = m_boxes[i].get();
            if (box == nullptr)
                continue;
            const auto text = Translated(language, kPromptBoxes[i].textId);
            // The box is repainted only when its text differs, but its width is fitted on each
            // call.
            if (text != box->getButtonText())
            {
                box->setButtonText(text);
                box->repaint();
            }
            // The clickable width follows the translated text.
            box->FitWidth();
        }
    }
    // The ticks are set without notification. Otherwise each one would come back through
    // buttonClicked, be stored again and, for the tooltips box, send the command.
    if (const auto* settings = m_links.settings)
        for (size_t i = 0; i < kPromptBoxes.size(); ++i)
            if (auto* box = m_boxes[i].get())
                box->setToggleState(settings->*kPromptBoxes[i].setting, juce::dontSendNotification);
}

void PrefsPromptsContent::EnableControls(bool enabled)
{
    for (auto& box : m_boxes)
        if (box != nullptr)
            box->setEnabled(enabled);
}

void PrefsPromptsContent::ApplyScale(bool apply)
{
    ApplyPageScale(*this, *this, apply);
}

void PrefsPromptsContent::buttonClicked(juce::Button* button)
{
    // This test also protects the loop: an unbuilt box is null, so a null button would match its
    // empty slot and then be dereferenced.
    if (button == nullptr)
        return;
    for (size_t i = 0; i < kPromptBoxes.size(); ++i)
    {
        if (button != m_boxes[i].get())
            continue;
        if (m_links.settings != nullptr)
            m_links.settings->*kPromptBoxes[i].setting = button->getToggleState();
        // The setting is recognised by its member pointer, not by its row number, so reordering
        // the table does no harm. The command follows the store, so its handler can find the new
        // value in the settings.
        if (kPromptBoxes[i].setting == &Settings::m_showTooltips)
            PerformCommand(m_links.commandTarget, kTooltipStatusCommand);
        return;
    }
}

void PrefsPromptsContent::HandleDeviceStatus(juce::uint32 status)
{
    // The condition asks whether there is an answer, not whether it is true. An answer of false
    // still enters and disables the boxes, while no answer leaves them as they are.
    if (const auto enabled = OptionsPageEnablementForStatus(status))
        EnableControls(*enabled);
}

void PrefsPromptsContent::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    // The broadcast only says that something changed, so the status is fetched from the device
    // here.
    if (source != nullptr && m_links.device != nullptr && source == m_links.device)
        HandleDeviceStatus(m_links.device->Operations().CurrentStatus(nullptr, nullptr));
}
}
