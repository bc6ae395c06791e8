/*
 * Shows device operations on a progress bar that the content owns as a child and this class owns
 * as an object. Build registers this object as the device's wait view, after which the device
 * drives the bar through ShowWait and HideWait; the destructor takes the registration back.
 */
#include "mainwindow/OperationProgress.h"
#include "controls/graph/LUMProgressBar.h"
#include "device/NexoDeviceManager.h"

namespace mainwindow
{
OperationProgress::OperationProgress(juce::Component& content) : m_content(content) {}

OperationProgress::~OperationProgress()
{
    // Without this the device would keep a pointer to a destroyed view, so the device must still
    // exist here.
    if (m_device != nullptr)
        m_device->Operations().SetWaitView(nullptr);
}

void OperationProgress::Build(device::NexoDeviceManager* device, int width, int height)
{
    m_progressBar = std::make_unique<LUMProgressBar>();
    m_progressBar->setColour(juce::ProgressBar::foregroundColourId, juce::Colour(0x22909090));
    m_progressBar->setColour(juce::ProgressBar::backgroundColourId, juce::Colour(0xff222222));
    // Kept unscaled as the base for ApplyScale. Content of 800 x 600 gives x 100, y 576, width 600
    // and height 20, which leaves 4 pixels below the bar.
    m_progressBarBounds = { static_cast<int>(width * 0.125), height - 24, static_cast<int>(width * 0.75), 20 };
    m_progressBar->setBounds(m_progressBarBounds);
    m_progressBar->setVisible(false);
    m_content.addChildComponent(*m_progressBar);
    m_device = device;
    if (m_device != nullptr)
        m_device->Operations().SetWaitView(this);
}

void OperationProgress::ApplyScale(double scale)
{
    // Scaled from the stored base, not from the current bounds, so repeated calls don't add up. A
    // scale of 1.5 turns (100, 576, 600, 20) into (150, 864, 900, 30).
    if (m_progressBar != nullptr)
        m_progressBar->setBounds(
            m_progressBarBounds.toDouble().transformedBy(juce::AffineTransform::scale(scale)).toNearestInt());
}

void OperationProgress::ShowWait(double progress, const juce::String& text)
{
    if (m_progressBar == nullptr)
        return;
    m_progressBar->progressValue = progress;
    m_progressBar->SetText(text);
    m_progressBar->setVisible(true);
    // False brings the bar forward without taking the keyboard focus.
    m_progressBar->toFront(false);
}

void OperationProgress::HideWait()
{
    if (m_progressBar != nullptr)
        m_progressBar->setVisible(false);
}

void OperationProgress::SetWaitCursor(bool busy)
{
    m_content.setMouseCursor(busy ? juce::MouseCursor::WaitCursor : juce::MouseCursor::NormalCursor);
}
}
