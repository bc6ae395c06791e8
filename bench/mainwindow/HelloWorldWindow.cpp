#include <juce_gui_basics/juce_gui_basics.h>
#include <cstdio>

// The yardstick for the editor's start-up: the least JUCE application that shows a window, 400 x 300 or the
// width and height given on its command line. It announces its first paint on the standard output, as the
// editor does when asked.
namespace
{
class HelloComponent : public juce::Component
{
public:
    HelloComponent(int width, int height) { setSize(width, height); }

    void paint(juce::Graphics& g) override
    {
        g.fillAll(juce::Colours::black);
        g.setColour(juce::Colours::white);
        g.drawText("Hello world", getLocalBounds(), juce::Justification::centred);
        if (!m_painted)
        {
            m_painted = true;
            std::printf("painted\n");
            std::fflush(stdout);
        }
    }

private:
    bool m_painted = false;
};

class HelloWindow : public juce::DocumentWindow
{
public:
    HelloWindow(int width, int height)
        : juce::DocumentWindow("Hello", juce::Colours::black, juce::DocumentWindow::allButtons)
    {
        setContentOwned(new HelloComponent(width, height), true);
        centreWithSize(getWidth(), getHeight());
        setVisible(true);
    }

    void closeButtonPressed() override { juce::JUCEApplication::quit(); }
};

class HelloApplication : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return "Hello"; }
    const juce::String getApplicationVersion() override { return "1.0"; }
    bool moreThanOneInstanceAllowed() override { return true; }
    void initialise(const juce::String&) override
    {
        const auto arguments = getCommandLineParameterArray();
        const int width = arguments.size() == 2 ? arguments[0].getIntValue() : 0;
        const int height = arguments.size() == 2 ? arguments[1].getIntValue() : 0;
        m_window = std::make_unique<HelloWindow>(width > 0 ? width : 400, height > 0 ? height : 300);
    }
    void shutdown() override { m_window.reset(); }

private:
    std::unique_ptr<HelloWindow> m_window;
};
}

START_JUCE_APPLICATION(HelloApplication)
