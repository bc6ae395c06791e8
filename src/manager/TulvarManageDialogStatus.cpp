/*
 * Describes the selection in the status line, builds the state snapshot and shows the audition
 * help. The status follows whichever list last held the keyboard focus, remembered in
 * m_statusFromBrowser between calls. The snapshot starts from the defaults used before the window
 * exists, then takes in the pending changes and the pane's own values. The help text depends on
 * the session's current tab.
 */
#include "app/GlobalConfiguration.h"
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "app/UiPrompts.h"
#include "manager/ManagerItemLook.h"
#include "manager/ManagerTrace.h"
#include "manager/TulvarManageDialog.h"
#include "picker/PickerItemLook.h"

namespace manager
{
namespace
{
// Focus on a child component inside the list counts as the list's own.
bool HoldsFocus(const juce::Component* list, const juce::Component* focused)
{
    return list != nullptr && focused != nullptr && (focused == list || list->isParentOf(focused));
}
}

// With the keys elsewhere (the search field, a button) the list that last had them stays described.
void TulvarManageDialog::UpdateSelectionStatus()
{
    if (m_list == nullptr)
        return;
    const auto* browser = m_pane.GetBrowser();
    const auto* browserList = browser != nullptr ? browser->list.get() : nullptr;
    const auto* focused = juce::Component::getCurrentlyFocusedComponent();
    if (HoldsFocus(m_list.get(), focused))
        m_statusFromBrowser = false;
    else if (HoldsFocus(browserList, focused))
        m_statusFromBrowser = true;
    // A hidden or zero-width pane is not described, though m_statusFromBrowser stays set, so the
    // browser's selection returns once the pane shows again. This test also covers a missing
    // browser, which keeps the dereference in the next statement valid.
    const bool paneShows = browserList != nullptr && browser->isVisible() && browser->getWidth() > 0;
    auto* list = m_statusFromBrowser && paneShows ? browser->list.get() : m_list.get();
    const auto selected = list->GetSelectedIndices();
    // Only a single selection has an item to describe. Three selected cells leave item null and
    // pass 3 to SelectionMessage; one blank cell passes 1.
    const auto* item = selected.size() == 1 ? list->ItemAt(selected.getFirst()) : nullptr;
    if (item != nullptr && !item->IsBlank())
        m_statusLine.SetTexts(item->numberText, item->name, picker::DescriptionOf(*item));
    else
        m_statusLine.SetMessage(SelectionMessage(selected.size()));
    const auto text = StatusLineText(m_statusLine.message, m_statusLine.numberText, m_statusLine.nameText,
                                     m_statusLine.descriptionText);
    // Announces only a changed text; the assignment inside the call remembers it for the next
    // comparison.
    if (text != m_announcedStatus)
        AnnounceManager("status " + (m_announcedStatus = text));
}

commands::ManagerSnapshot SnapshotBeforeFirstUse(const app::KvGlobalConfiguration* settings)
{
    commands::ManagerSnapshot snapshot;
    // A negative stored index becomes 0, as do missing settings: -1 gives 0, 2 stays 2.
    snapshot.scratchpadIndex = settings != nullptr ? juce::jmax(0, settings->m_browserScratchpad) : 0;
    snapshot.autoAuditionEnabled = true; // the presets tab, where it opens, auditions
    return snapshot;
}

commands::ManagerSnapshot TulvarManageDialog::GetSnapshot() const
{
    auto snapshot = SnapshotBeforeFirstUse(m_session.links.settings);
    snapshot.hasPendingChanges = m_cells.AnyPending();
    // The pane fills in last, so whatever it sets replaces the defaults from above.
    m_pane.FillSnapshot(snapshot);
    return snapshot;
}

// The help of the shown tab's kind of audition.
void TulvarManageDialog::ShowAuditionHelp()
{
    if (m_session.links.prompts == nullptr)
        return;
    juce::String title;
    juce::String text;
    switch (m_session.currentTab)
    {
        case 0:
            title = m_session.Translated(116);
            text = m_session.Translated(118);
            break;
        case 1:
        case 2:
            title = m_session.Translated(117);
            text = m_session.Translated(119);
            break;
        case 3:
            title = "NAM Audition Help";
            text = "Double clicking a NAM model in the browser pane automatically sends it to the device for "
                   "auditioning. A NAM model is auditioned in the NAM \"Scratchpad\" -- temporary memory designed "
                   "exactly for this purpose. Nothing is stored when you audition.\n\nTo hear it, select \"TEMP\" "
                   "(the scratchpad) as the NAM Player block's model.\n\nAuto-Audition allows you to single click or "
                   "use the up/down arrows on your computer keyboard to make auditioning even easier -- especially "
                   "with a guitar in your hands.";
            break;
        // Leaves before the prompt, so no empty message box appears.
        default: return;
    }
    m_session.links.prompts->ShowMessage(app::UiPrompts::Icon::Info, title, text, this, app::UiPrompts::Primary::First);
}
}
