/*
 * Gives the main window its starting size, its resize limits and its place in the centre of the
 * screen, and turns its close button into a quit request.
 */
#include "corvane/StartupWindow.h"

StartupWindow::StartupWindow(const juce::String& title, int barHeight)
    : juce::DocumentWindow(title, juce::Colours::lightgrey, juce::DocumentWindow::allButtons)
{
    setTitleBarHeight(barHeight);
    setBackgroundColour(juce::Colours::black);
    setResizable(true, true);

    // The border includes the title bar, so its height has to be set before this is read;
    // otherwise the content would not come out at its intended size.
    const auto frame = getContentComponentBorder();
    const int width = kContentWidth + frame.getLeftAndRight();
    const int height = kContentHeight + frame.getTopAndBottom();

    m_constrainer.setFixedAspectRatio(static_cast<double>(width) / height);
    // The top amount is larger than any window height, so the window cannot be dragged off the top
    // and its title bar stays in reach. At the left, bottom and right 16, 24 and 16 pixels must
    // stay visible.
    m_constrainer.setMinimumOnscreenAmounts(0x10000, 16, 24, 16);
    auto maxArea = juce::Rectangle<int>(width, height);
    if (const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay())
        maxArea = display->userArea;
    // jmax keeps the upper limit from falling below the lower one on a very small screen. Leaving
    // the frame aside, the lower limit is 1280 / 4 = 320 by 932 / 4 = 233.
    m_constrainer.setSizeLimits(width / 4, height / 4, juce::jmax(width / 4, maxArea.getWidth()),
                                juce::jmax(height / 4, maxArea.getHeight()));
    setConstrainer(&m_constrainer);

    centreWithSize(width, height);
}

void StartupWindow::closeButtonPressed()
{
    // This only asks; the application decides whether and when to quit.
    if (auto* application = juce::JUCEApplicationBase::getInstance())
        application->systemRequestedQuit();
}
