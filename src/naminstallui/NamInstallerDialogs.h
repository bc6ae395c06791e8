#pragma once
#include "app/UiPrompts.h"
#include "naminstall/NamInstallerSeams.h"
#include "naminstallui/NamProgressPanel.h"
#include <memory>

namespace naminstallui
{
// The installer's alerts and question through the program's prompts, associated with the host, and its progress
// panel laid over the whole host.
class NamInstallerDialogs : public LUM_NAM::NamInstallerUi, private juce::ComponentListener
{
public:
    NamInstallerDialogs(juce::Component& host, app::UiPrompts& prompts);
    ~NamInstallerDialogs() override;

    void ShowAlert(bool warning, const juce::String& title, const juce::String& message) override;
    bool AskOkCancel(const juce::String& title, const juce::String& message) override;
    void ShowProgress(const juce::String& text) override;
    void SetProgress(double progress) override;

    NamProgressPanel* GetPanel() const { return m_panel.get(); }

private:
    void componentMovedOrResized(juce::Component&, bool, bool) override;

    juce::Component& m_host;
    app::UiPrompts& m_prompts;
    std::unique_ptr<NamProgressPanel> m_panel;
};
}
