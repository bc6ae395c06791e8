#include "support/Display.h"
#include "support/QuietXErrors.h"
#include "support/ScreenChecks.h"
#include <gtest/gtest.h>

namespace galleryscreenchecks
{
bool HasFault(const std::vector<testsupport::ScreenFault>& faults, const juce::String& kind)
{
    return std::any_of(faults.begin(), faults.end(), [&](const auto& fault) { return fault.kind == kind; });
}

// A dialog drawn over the content: its title and close control on one strip.
struct Dialog : juce::Component
{
    Dialog()
    {
        setName("Dialog");
        setBounds(0, 0, 400, 300);
        title.setBounds(10, 10, 200, 24);
        close.setBounds(366, 10, 24, 24);
        close.setTooltip("Close");
        addAndMakeVisible(title);
        addAndMakeVisible(close);
    }

    juce::Label title { "title", "Manage Presets" };
    juce::TextButton close { juce::String::fromUTF8("\xc3\x97") };
};
}

// The window checks find what is planted: a dialog without its title or close control, a label narrower than its
// text (unless it may squeeze the text into its box), and a window on the desktop without the skin's title bar.
TEST(ScreenChecks, FindWhatIsPlantedInWindows)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    testsupport::InstallQuietXErrorHandler();
    galleryscreenchecks::Dialog dialog;
    EXPECT_TRUE(testsupport::FrameFaults(dialog, false).empty());
    dialog.title.setVisible(false);
    EXPECT_TRUE(galleryscreenchecks::HasFault(testsupport::FrameFaults(dialog, false), "no title"));
    dialog.close.setVisible(false);
    EXPECT_TRUE(galleryscreenchecks::HasFault(testsupport::FrameFaults(dialog, false), "no close control"));

    dialog.title.setVisible(true);
    dialog.addToDesktop(0);
    dialog.setVisible(true);
    std::vector<testsupport::ScreenFault> faults;
    testsupport::AddClippedLabels(dialog, faults);
    EXPECT_TRUE(faults.empty());
    dialog.title.setBounds(10, 10, 40, 24);
    testsupport::AddClippedLabels(dialog, faults);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_TRUE(faults[0].Text().startsWith("clipped label: \"Manage Presets\"")) << faults[0].Text();
    // A text the label may squeeze into its box shows whole; the same box cuts it when the label may not.
    const auto textWidth = dialog.title.getFont().getStringWidthFloat("Manage Presets");
    dialog.title.setBounds(10, 10, juce::roundToInt(textWidth * 0.85f) + dialog.title.getBorderSize().getLeftAndRight(),
                           24);
    dialog.title.setMinimumHorizontalScale(0.7f);
    faults.clear();
    testsupport::AddClippedLabels(dialog, faults);
    EXPECT_TRUE(faults.empty()) << faults.front().Text();
    dialog.title.setMinimumHorizontalScale(1.0f);
    testsupport::AddClippedLabels(dialog, faults);
    EXPECT_EQ(faults.size(), 1u);
    dialog.removeFromDesktop();

    juce::DocumentWindow window("Plain", juce::Colours::black, juce::DocumentWindow::allButtons);
    window.setUsingNativeTitleBar(true);
    EXPECT_TRUE(galleryscreenchecks::HasFault(testsupport::FrameFaults(window, true), "no title bar"));
    window.setUsingNativeTitleBar(false);
    EXPECT_TRUE(testsupport::FrameFaults(window, true).empty());
}

// An editor label laid out on two lines is whole when each line fits its box, and cut when its second line ends in
// an ellipsis or when its box is so low that the lines are drawn below a readable font.
TEST(ScreenChecks, ALabelOnTwoLinesIsJudgedAsItIsLaidOut)
{
    if (!testsupport::HasDisplay())
        GTEST_SKIP() << "no X display";
    testsupport::InstallQuietXErrorHandler();
    juce::Component panel;
    panel.setBounds(0, 0, 300, 100);
    LUMLabelComponent value;
    value.setFont(juce::Font(12.0f));
    value.setMinimumHorizontalScale(0.8f);
    value.setBorderSize(juce::BorderSize<int>(0));
    value.maxLines = 2;
    value.setText("Dynamics Processor", juce::dontSendNotification);
    panel.addAndMakeVisible(value);
    panel.addToDesktop(0);
    panel.setVisible(true);
    const auto faultsWith = [&](int width, int height, const juce::String& text) {
        value.setText(text, juce::dontSendNotification);
        value.setBounds(0, 0, width, height);
        std::vector<testsupport::ScreenFault> faults;
        testsupport::AddClippedLabels(panel, faults);
        return faults.size();
    };
    const int lineWidth = juce::roundToInt(juce::Font(11.0f).getStringWidthFloat("Processor") * 0.9f) + 2;
    EXPECT_EQ(faultsWith(lineWidth, 22, "Dynamics Processor"), 0u) << "one word a line at 11 px";
    EXPECT_EQ(faultsWith(lineWidth, 22, "Dynamics Processor Deluxe Edition"), 1u) << "the second line is cut";
    EXPECT_EQ(faultsWith(lineWidth, 14, "Dynamics Processor"), 1u) << "two lines of 7 px are drawn at 8 px";
    panel.removeFromDesktop();
}
