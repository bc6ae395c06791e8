#pragma once
#include "device/OperationWaitView.h"
#include <juce_gui_basics/juce_gui_basics.h>
#include <memory>

class LUMProgressBar;
namespace device
{
class NexoDeviceManager;
}

namespace mainwindow
{
// How the content shows a running device operation: the progress bar across its foot, the topmost of its
// children while shown, and the wait cursor over it.
class OperationProgress : public device::OperationWaitView
{
public:
    explicit OperationProgress(juce::Component& content);
    ~OperationProgress() override;

    // Builds the bar hidden at the foot of the unscaled content of width x height; the device's operations show
    // on it from now on.
    void Build(device::NexoDeviceManager* device, int width, int height);
    // Places the bar on the content scaled by scale.
    void ApplyScale(double scale);
    LUMProgressBar* GetProgressBar() const { return m_progressBar.get(); }

    void ShowWait(double progress, const juce::String& text) override;
    void HideWait() override;
    void SetWaitCursor(bool busy) override;

private:
    juce::Component& m_content;
    device::NexoDeviceManager* m_device = nullptr;
    std::unique_ptr<LUMProgressBar> m_progressBar;
    juce::Rectangle<int> m_progressBarBounds;
};
}
