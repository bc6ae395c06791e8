/*
 * Builds a page of three menu buttons from the skin's widget list and ties each button to one
 * integer setting. Choices() puts a button, its table of ids and texts and a pointer to the
 * setting's member side by side. UpdateControls goes through that list from setting to caption,
 * and buttonClicked goes through it from menu pick to setting. A button the skin lacks stays null,
 * so the methods test for null before they use one.
 */
#include "panels/preferences/PrefsCabImport.h"
#include "app/UiPrompts.h"
#include "app/NexoGlobalConfiguration.h"
#include "controls/buttons/ImageButtonBuilder.h"
#include "panels/preferences/ChoiceTables.h"
#include "panels/preferences/PageWidgets.h"
#include "skin/SkinWidgets.h"

namespace panels::preferences
{
PrefsCabImport::PrefsCabImport(const juce::String& name, PreferencesDialog* owner, const PreferencesLinks& links)
    : PreferencesCategory(name, owner), m_links(links)
{
    // The table holds the addresses of the members, so the loop below can fill the member that
    // belongs to a widget's name.
    const std::pair<const char*, std::unique_ptr<LUMDrawableButton>*> buttons[] = {
        { "btnIrProcessing", &m_irProcessing },
        { "btnIrOutput", &m_irOutput },
        { "btnWavImport", &m_wavImport },
    };
    const juce::StringArray labels { "labelCabImport", "labelIrProcessing", "labelIrOutput", "labelWavImport" };
    const juce::StringArray notes { "notesIrProcessing", "notesIrOutput", "notesWavImport" };
    for (const auto* widget : skin::WidgetsOfSection(m_links.skin, "PreferencesCabImport"))
    {
        const auto widgetName = widget->getStringAttribute("name");
        std::unique_ptr<LUMLabelComponent> label;
        if (labels.contains(widgetName))
            label = BuildLabel(m_links.skin, *widget);
        else if (notes.contains(widgetName))
            label = BuildStringLabel(m_links.skin, *widget);
        if (label != nullptr)
            addAndMakeVisible(*m_labels.add(label.release()));
        // The member is assigned inside the condition, so a failed build leaves it null and adds
        // nothing to the page.
        for (const auto& [buttonName, field] : buttons)
            if (widgetName == buttonName
                && (*field = controls::BuildImageButtonFromWidget(m_links.skin, widget, widgetName, this, false))
                       != nullptr)
                addAndMakeVisible(**field);
    }
}

PrefsCabImport::~PrefsCabImport()
{
    // Each child takes itself out of its parent as it is destroyed, so the buttons and labels go
    // while the page is still a complete component.
    m_wavImport.reset();
    m_irOutput.reset();
    m_irProcessing.reset();
    m_labels.clear();
}

std::vector<PrefsCabImport::Choice> PrefsCabImport::Choices() const
{
    using Settings = app::NexoGlobalConfiguration;
    // The list is made anew at each call and does not own the buttons. An entry's button is null
    // when the skin did not supply it.
    return {
        { m_irProcessing.get(), kIrProcessingChoices, &Settings::m_irProcessingMode },
        { m_irOutput.get(), kIrOutputChoices, &Settings::m_irOutputFormat },
        { m_wavImport.get(), kWavImportChoices, &Settings::m_wavImportFormat },
    };
}

LUMDrawableButton* PrefsCabImport::FindButton(const juce::String& name) const
{
    for (const auto& choice : Choices())
        if (choice.button != nullptr && choice.button->getName() == name)
            return choice.button;
    return nullptr;
}

void PrefsCabImport::UpdateControls()
{
    const auto* settings = m_links.settings;
    if (settings == nullptr)
        return;
    for (const auto& choice : Choices())
    {
        if (choice.button == nullptr)
            continue;
        // An empty text leaves the caption as it was, so a value without a text does not blank the
        // button.
        const auto text = app::GetIdText(choice.table, static_cast<juce::uint32>(settings->*choice.setting));
        if (text.isNotEmpty())
            SetCaption(*choice.button, text);
    }
}

void PrefsCabImport::EnableControls(bool enabled)
{
    for (auto* button : { m_irProcessing.get(), m_irOutput.get(), m_wavImport.get() })
        if (button != nullptr)
            button->setEnabled(enabled);
}

void PrefsCabImport::ApplyScale(bool apply)
{
    ApplyPageScale(*this, *this, apply);
}

void PrefsCabImport::buttonClicked(juce::Button* button)
{
    if (button == nullptr || m_links.settings == nullptr)
        return;
    for (const auto& choice : Choices())
        if (choice.button != nullptr && button == choice.button)
        {
            jassert(m_links.prompts != nullptr);
            auto& prompts = *m_links.prompts;
            // Id 0 stores nothing and the setting keeps its value. Id 2 picked on the second
            // button, for example, puts 2 into m_irOutputFormat.
            if (const auto id = RunChoiceMenu(prompts, *choice.button, choice.table); id != 0)
                m_links.settings->*choice.setting = static_cast<int>(id);
            return;
        }
}
}
