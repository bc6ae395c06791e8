/*
 * Hosts the meters panel in a desktop window that is hidden rather than destroyed when closed.
 * Show prepares the panel before the window appears: device model, poll time, enabled groups, then
 * size. Closing stores the window's place in the settings and hides the panel, which also stops
 * its requests, because PollMeters sends them only while the panel is shown.
 */
#include "panels/meters/MetersWindow.h"
#include "app/NexoGlobalConfiguration.h"
#include "skin/lookandfeel/SkinTitleBar.h"

namespace panels::meters
{
MetersWindow::MetersWindow(const juce::String& programName, const appui::PanelServices& services,
                           app::NexoGlobalConfiguration* settings)
    : juce::DocumentWindow("I/O Meters - " + programName, juce::Colours::black, juce::DocumentWindow::closeButton,
                           false),
      m_settings(settings), m_panel(services, settings)
{
    setComponentID("meters.window");
    m_panel.setComponentID("meters.panel");
    m_holder.setSize(m_panel.getWidth(), m_panel.getHeight());
    m_holder.addAndMakeVisible(m_panel);
    setResizable(false, false);
    skin::UseSkinTitleBar(*this);
    setContentNonOwned(&m_holder, true);
    // An empty string means no place was stored; Show then centres the window.
    if (m_settings != nullptr && m_settings->m_metersWindowState.isNotEmpty())
        restoreWindowStateFromString(m_settings->m_metersWindowState);
    m_panel.CreateStandardMeters();
    // The standard rows have just changed the panel's size, so the holder is matched to it again.
    m_holder.setSize(m_panel.getWidth(), m_panel.getHeight());
}

MetersWindow::~MetersWindow()
{
    // Detaches the holder before it is destroyed as a member, ahead of the base class.
    clearContentComponent();
}

void MetersWindow::Toggle(juce::uint8 deviceModel)
{
    if (isVisible())
        closeButtonPressed();
    else
        Show(deviceModel);
}

void MetersWindow::Show(juce::uint8 deviceModel)
{
    // Goes in before polling can start, as the requests are built from the codec's model.
    m_panel.Conversation().GetCodec().model = deviceModel;
    m_panel.ResetPollTime();
    // Read again at each showing, so the groups follow the settings' current bits.
    m_panel.ApplyEnabledSections();
    m_panel.setWantsKeyboardFocus(true);
    m_panel.setVisible(true);
    m_holder.setSize(m_panel.getWidth(), m_panel.getHeight());
    setContentComponentSize(m_holder.getWidth(), m_holder.getHeight());
    // The window goes on the desktop the first time it shows, not when the editor builds it.
    if (!isOnDesktop())
        addToDesktop();
    if (m_settings == nullptr || m_settings->m_metersWindowState.isEmpty())
        centreWithSize(getWidth(), getHeight());
    setVisible(true);
    toFront(true);
    // The window takes the keyboard once it is on the screen, so Escape closes it.
    juce::MessageManager::callAsync([window = juce::Component::SafePointer<MetersWindow>(this)] {
        if (window != nullptr && window->isVisible())
            window->toFront(true);
    });
}

void MetersWindow::closeButtonPressed()
{
    // The place is taken while the window is still visible.
    if (m_settings != nullptr)
        m_settings->m_metersWindowState = getWindowStateAsString();
    m_panel.setWantsKeyboardFocus(false);
    m_panel.setVisible(false);
    setVisible(false);
}

bool MetersWindow::keyPressed(const juce::KeyPress& key)
{
    // Other keys are reported as unused, so they can be handled elsewhere.
    if (key.getKeyCode() != juce::KeyPress::escapeKey)
        return false;
    closeButtonPressed();
    return true;
}
}
