#pragma once
#include "transfer/pkPanel.h"
#include <memory>

namespace skin
{
class SkinManager;
}

namespace transfer
{
// "NEW FIRMWARE AVAILABLE": the offered version against the installed one, the release notes, "Download" (the
// listener's OK), "Cancel" (its cancel) and "checkSkip", which the listener reads on cancel. Built from the skin
// section "pkFirmwarePanel"; without it the panel shows its texts only.
class pkFirmwarePanel : public pkPanel, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 610;
    static constexpr int kHeight = 502;

    pkFirmwarePanel(const skin::SkinManager* skin, const juce::String& offeredText, const juce::String& installedText,
                    const juce::String& releaseNotes);
    ~pkFirmwarePanel() override;

    bool IsSkipTicked() const { return m_checkSkip != nullptr && m_checkSkip->getToggleState(); }
    const juce::String& GetVersionLine() const { return m_versionLine; }
    juce::Button* GetDownloadButton() const { return m_download.get(); }
    juce::Button* GetSkipButton() const { return m_skip.get(); }
    juce::ToggleButton* GetSkipToggle() const { return m_checkSkip.get(); }
    juce::TextEditor* GetNotesEditor() const { return m_notes.get(); }

    void buttonClicked(juce::Button* button) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void paint(juce::Graphics& g) override;

private:
    void BuildWidget(const skin::SkinManager& skin, const juce::XmlElement& widget);

    juce::Font m_regular { 16.4f }, m_bold { 21.1f, juce::Font::bold };
    juce::String m_versionLine;
    std::unique_ptr<juce::TextEditor> m_notes;
    std::unique_ptr<juce::Button> m_download, m_skip;
    std::unique_ptr<juce::ToggleButton> m_checkSkip;
};
}
