#include "mainwindow/MenuBarOpenOnRelease.h"
#include "mainwindow/QueuedXEvents.h"

namespace mainwindow
{
MenuBarOpenOnRelease::MenuBarOpenOnRelease(juce::MenuBarModel* menuModel) : juce::MenuBarComponent(menuModel) {}

void MenuBarOpenOnRelease::mouseDown(const juce::MouseEvent& event)
{
    // A press that reaches the bar while a menu of it shows is JUCE's as before.
    if (juce::ModalComponentManager::getInstance()->getNumModalComponents() > 0)
    {
        juce::MenuBarComponent::mouseDown(event);
        return;
    }
    if (!m_pressOnTitle.has_value())
        m_pressOnTitle.emplace(event.getEventRelativeTo(this));
}

void MenuBarOpenOnRelease::mouseUp(const juce::MouseEvent& event)
{
    juce::MenuBarComponent::mouseUp(event);
    if (!m_pressOnTitle.has_value())
        return;
    const auto press = *m_pressOnTitle;
    m_pressOnTitle.reset();
    // Released off the bar, the click was not one on a title.
    if (getLocalBounds().contains(event.getEventRelativeTo(this).getPosition()))
        juce::MenuBarComponent::mouseDown(press);
}

// JUCE's bar hands the closed menu's choice on with this message.
void MenuBarOpenOnRelease::handleCommandMessage(int commandId)
{
    if (auto* window = getTopLevelComponent(); window != nullptr && window != this)
        PaintUncoveredNow(*window);
    juce::MenuBarComponent::handleCommandMessage(commandId);
}
}
