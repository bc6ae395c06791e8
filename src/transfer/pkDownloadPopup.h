#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>

namespace transfer
{
// Covers the whole transfer window while a firmware downloads: a dark box in the middle holds the updater's
// progress (a child the popup does not own); Escape runs onCancel.
class pkDownloadPopup : public juce::Component
{
public:
    static constexpr int kBoxX = 384, kBoxY = 217, kBoxWidth = 300, kBoxHeight = 84;

    explicit pkDownloadPopup(juce::Component& content);
    ~pkDownloadPopup() override;

    std::function<void()> onCancel;

    bool keyPressed(const juce::KeyPress& key) override;
    void paint(juce::Graphics& g) override;
    void parentHierarchyChanged() override { FillParent(); }
    void parentSizeChanged() override { FillParent(); }

private:
    void FillParent();

    juce::Component& m_content;
};
}
