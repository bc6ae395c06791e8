/*
 * Shows the installer's messages and questions as prompts tied to the host component, and its
 * progress as a panel that exists only between a ShowProgress with text and one with an empty
 * text. The object listens to the host so that the panel follows its size. It keeps plain
 * references, so the host and the prompts must outlive it.
 */
#include "naminstallui/NamInstallerDialogs.h"

namespace naminstallui
{
NamInstallerDialogs::NamInstallerDialogs(juce::Component& host, app::UiPrompts& prompts)
    : m_host(host), m_prompts(prompts)
{
    m_host.addComponentListener(this);
}

NamInstallerDialogs::~NamInstallerDialogs()
{
    // Unregistering comes first, so the host cannot call back while the panel is being taken down.
    m_host.removeComponentListener(this);
    ShowProgress({});
}

void NamInstallerDialogs::ShowAlert(bool warning, const juce::String& title, const juce::String& message)
{
    m_prompts.ShowMessage(warning ? app::UiPrompts::Icon::Warning : app::UiPrompts::Icon::Info, title, message,
                          &m_host);
}

bool NamInstallerDialogs::AskOkCancel(const juce::String& title, const juce::String& message)
{
    return m_prompts.AskOkCancel(app::UiPrompts::Icon::Warning, title, message, "OK", "Cancel", &m_host);
}

void NamInstallerDialogs::ShowProgress(const juce::String& text)
{
    if (text.isEmpty())
    {
        if (m_panel != nullptr)
            m_host.removeChildComponent(m_panel.get());
        m_panel.reset();
        return;
    }
    if (m_panel == nullptr)
    {
        m_panel = std::make_unique<NamProgressPanel>();
        m_panel->setBounds(m_host.getLocalBounds());
        m_host.addAndMakeVisible(*m_panel);
    }
    m_panel->SetText(text);
    // A new text also puts the bar back to indeterminate, so a measured value has to be set after
    // ShowProgress.
    m_panel->SetProgress(-1.0);
    m_panel->toFront(false);
}

void NamInstallerDialogs::SetProgress(double progress)
{
    if (m_panel != nullptr)
        m_panel->SetProgress(progress);
}

void NamInstallerDialogs::componentMovedOrResized(juce::Component&, bool, bool wasResized)
{
    if (wasResized && m_panel != nullptr)
        m_panel->setBounds(m_host.getLocalBounds());
}
}
