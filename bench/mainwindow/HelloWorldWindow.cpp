#include <juce_gui_basics/juce_gui_basics.h>
#include <cstdio>

// The yardstick for the editor's start-up: the least JUCE application that shows a window. It announces its
// first paint on the standard output, as the editor does when asked.
namespace
{
class HelloComponent : public juce::Component
{
public:
    HelloComponent() { setSize(400, 300); }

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
    HelloWindow() : juce::DocumentWindow("Hello", juce::Colours::black, juce::DocumentWindow::allButtons)
    {
        setContentOwned(new HelloComponent(), true);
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
    void initialise(const juce::String&) override { m_window = std::make_unique<HelloWindow>(); }
    void shutdown() override { m_window.reset(); }

private:
    std::unique_ptr<HelloWindow> m_window;
};
}

START_JUCE_APPLICATION(HelloApplication)
