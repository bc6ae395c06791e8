#include "manager/ManagerSession.h"
#include "app/LanguageManager.h"
#include "app/UiPrompts.h"
#include "controls/list/LumScrollableListCtrl.h"
#include "device/NexoDeviceManager.h"

namespace manager
{
ManagerSession::ManagerSession(const ManagerLinks& panelLinks, juce::Component& shownOver)
    : links(panelLinks), window(shownOver)
{
    tabStates[1].locations.Resize(managerjobs::KIND_CABS, 0);
    tabStates[2].locations.Resize(managerjobs::KIND_LUMEN_CABS, 0);
    tabStates[3].locations.Resize(managerjobs::KIND_NAM_MODELS, 0);
}

juce::uint8 ManagerSession::ModelId(juce::uint8 fallback) const
{
    return links.device != nullptr ? links.device->GetModelId() : fallback;
}

juce::Array<int> ManagerSession::SelectedLocations() const
{
    juce::Array<int> indices;
    if (list == nullptr)
        return indices;
    const int count = Current().locations.GetCount();
    for (const int index : list->GetSelectedIndices())
        if (index >= 0 && index < count)
            indices.add(index);
    return indices;
}

void ManagerSession::SelectOnly(int index)
{
    list->SetCellSelected(index, true, true, false);
    list->EnsureIndexVisible(index);
}

juce::String ManagerSession::Translated(juce::uint32 id) const
{
    return app::LanguageText(links.language, id);
}

void ManagerSession::ShowMessage(const juce::String& text) const
{
    Present(app::UiPrompts::Icon::Info, title, text);
}

void ManagerSession::Warn(const juce::String& text) const
{
    Present(app::UiPrompts::Icon::Warning, title, text);
}

void ManagerSession::Present(app::UiPrompts::Icon icon, const juce::String& boxTitle, const juce::String& text) const
{
    auto* prompts = links.prompts;
    if (prompts == nullptr)
        return;
    // A message about a window that has closed meanwhile is shown over no window.
    if (!deferMessages)
    {
        prompts->ShowMessage(icon, boxTitle, text, window.isVisible() ? &window : nullptr,
                             app::UiPrompts::Primary::First);
        return;
    }
    juce::Component::SafePointer<juce::Component> owner(&window);
    juce::MessageManager::callAsync([prompts, owner, icon, boxTitle, text] {
        if (owner != nullptr)
            prompts->ShowMessage(icon, boxTitle, text, owner->isVisible() ? owner.getComponent() : nullptr,
                                 app::UiPrompts::Primary::First);
    });
}

bool ManagerSession::Ask(const juce::String& text) const
{
    return links.prompts != nullptr
           && links.prompts->AskOkCancel(app::UiPrompts::Icon::Warning, title, text, "OK", "Cancel", &window,
                                         app::UiPrompts::Primary::First);
}
}
