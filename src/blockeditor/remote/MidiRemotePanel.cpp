/*
 * Holds the remote page's tabs, each a viewport around a content component with its own controls
 * and attachments. Pages have to be added before their controls, since AddControl places a control
 * in its page's content. The panel owns the controls, while the tab bar owns none of the
 * viewports, so the destructor takes everything down in a fixed order. On a tab change the
 * findable controls are switched first and the listeners told afterwards.
 */
#include "blockeditor/remote/MidiRemotePanel.h"
#include "blockeditor/ParamAttachments.h"
#include "controls/parts/WidgetItemList.h"
#include "paramctrl/NexoControlManager.h"

namespace blockeditor
{
namespace remotepanel
{
const juce::Colour kTabColour { 0xFF191919 };

}

MidiRemotePanel::MidiRemotePanel(paramctrl::NexoControlManager* controls, ParamAttachments& attachments)
    : juce::TabbedComponent(juce::TabbedButtonBar::TabsAtTop), m_controls(controls), m_attachments(attachments)
{
}

MidiRemotePanel::~MidiRemotePanel()
{
    for (auto& page : m_pages)
    {
        // Attachments were made for these controls, so they are released before the controls are
        // deleted.
        page.attached.clear();
        for (auto* control : page.controls)
        {
            control->CloseValueEditor();
            delete control;
        }
        page.controls.clear();
    }
    // The tabs still point at the viewports, so they are cleared first; each viewport then deletes
    // its content as well.
    clearTabs();
    for (auto& page : m_pages)
        page.viewport.reset();
}

void MidiRemotePanel::AddPage(int page, const juce::String& tabName)
{
    if (page < 0 || page >= RemotePageCount)
        return;
    auto& p = m_pages[static_cast<size_t>(page)];
    p.viewport = std::make_unique<juce::Viewport>();
    p.viewport->setScrollBarsShown(true, false, false, false);
    auto& bar = p.viewport->getVerticalScrollBar();
    bar.setColour(juce::ScrollBar::backgroundColourId, juce::Colour(0x00000000));
    bar.setColour(juce::ScrollBar::trackColourId, juce::Colour(0xFF000000));
    bar.setColour(juce::ScrollBar::thumbColourId, juce::Colour(0xFF494949));
    auto content = std::make_unique<juce::Component>("paramView");
    content->setBounds(0, 0, 425, 300);
    // A borrowed pointer: the viewport owns the content from the next line on.
    p.content = content.get();
    p.viewport->setViewedComponent(content.release(), true);
    // Tabs are numbered in the order they are added, and the page number is compared with the tab
    // index elsewhere, so pages must be added in ascending order from 0.
    addTab(tabName, remotepanel::kTabColour, p.viewport.get(), false);
}

LUMEffectParam* MidiRemotePanel::AddControl(const effects::KvEditorControl& record, int page)
{
    if (m_controls == nullptr || page < 0 || page >= RemotePageCount)
        return nullptr;
    auto created = m_controls->CreateParameterCtrl(record.effectId, &record, nullptr, false);
    if (created == nullptr)
        return nullptr;
    auto& p = m_pages[static_cast<size_t>(page)];
    // From here the panel owns the control and deletes it in its destructor.
    auto* control = created.release();
    p.controls.add(control);
    p.attached.push_back(m_attachments.Attach(*control, ParamAttachment::Place::RemotePage));
    p.attached.back()->SetFindable(page == getCurrentTabIndex());
    auto* component = control->AsComponent();
    // A control without a component, or one whose page was not added yet, stays in the list but is
    // not shown.
    if (component == nullptr || p.content == nullptr)
        return control;
    component->setHasFocusOutline(true);
    component->setVisible(true);
    p.content->addAndMakeVisible(component);
    const auto bounds = component->getBounds();
    auto contentBounds = p.content->getBounds();
    // The content grows with its controls so that the viewport can scroll to them. In a content of
    // 425 by 300, a control ending at x 400 and y 340 moves the bottom to 350, ten pixels below
    // the control.
    if (!contentBounds.contains(bounds))
    {
        if (bounds.getRight() <= contentBounds.getWidth())
            contentBounds.setBottom(bounds.getBottom() + 10);
        else
            contentBounds.setRight(bounds.getRight() + 10);
        p.content->setBounds(contentBounds);
    }
    return control;
}

void MidiRemotePanel::BuildRemoteControls(const std::vector<RemoteBlock>& blocks)
{
    for (const auto& item : BuildRemoteItems(blocks))
    {
        auto* control = AddControl(*item.record, item.page);
        if (control == nullptr || !item.numericEntry)
            continue;
        // Controls without an item list part are left as they were created.
        if (auto* list = control->As<WidgetItemList>())
            list->TakeDigitsOnly(4); // typed numbers in place of the list
    }
}

const juce::Array<LUMEffectParam*>& MidiRemotePanel::GetControlList(int page) const
{
    static const juce::Array<LUMEffectParam*> none;
    return page >= 0 && page < RemotePageCount ? m_pages[static_cast<size_t>(page)].controls : none;
}

juce::Component* MidiRemotePanel::GetPageContent(int page) const
{
    return page >= 0 && page < RemotePageCount ? m_pages[static_cast<size_t>(page)].content : nullptr;
}

// Applies to existing attachments the rule AddControl sets for a new one: only the current tab's
// controls can be found.
void MidiRemotePanel::FindCurrentTab()
{
    for (int page = 0; page < RemotePageCount; ++page)
        for (auto& attachment : m_pages[static_cast<size_t>(page)].attached)
            attachment->SetFindable(page == getCurrentTabIndex());
}

void MidiRemotePanel::currentTabChanged(int, const juce::String&)
{
    FindCurrentTab();
    // A listener may delete the panel during the call; the checker then stops the loop before it
    // touches the destroyed list.
    juce::Component::BailOutChecker checker(this);
    m_listeners.callChecked(checker, [](Listener& l) { l.OnPageChanged(); });
}
}
