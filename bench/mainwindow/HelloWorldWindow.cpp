#include <juce_gui_basics/juce_gui_basics.h>
#include <cstdio>
#include <memory>

// The yardstick for the editor's start-up: the least JUCE application that shows a window, 400 x 300 or the
// width and height given on its command line. It announces its first paint on the standard output, as the
// editor does when asked. With "blink" after the size it repaints at rest as the editor's main window does: a
// 33 ms timer lights a small lamp for 100 ms of every 500 (a tempo of 120 BPM) and changes a short readout every
// 750 ms (a polled value), so the framework's cost of those repaints can be measured apart from the editor's own.
namespace
{
// A round lamp over a transparent corner, and a readout beside it, each repainted alone when it changes.
class BlinkingParts : public juce::Component, private juce::Timer
{
public:
    BlinkingParts()
    {
        m_lamp.setBounds(0, 0, 12, 12);
        m_readout.setBounds(20, 0, 80, 12);
        addAndMakeVisible(m_lamp);
        addAndMakeVisible(m_readout);
        setSize(100, 12);
        startTimer(33);
    }

private:
    struct Lamp : juce::Component
    {
        void paint(juce::Graphics& g) override
        {
            g.setColour(lit ? juce::Colours::orange : juce::Colours::darkgrey);
            g.fillEllipse(getLocalBounds().toFloat());
        }
        bool lit = false;
    };
    struct Readout : juce::Component
    {
        void paint(juce::Graphics& g) override
        {
            g.setColour(juce::Colours::white);
            g.drawText(text, getLocalBounds(), juce::Justification::centredLeft);
        }
        juce::String text;
    };

    void timerCallback() override
    {
        const auto now = juce::Time::getMillisecondCounter();
        if (const bool lit = now % 500 < 100; lit != m_lamp.lit)
        {
            m_lamp.lit = lit;
            m_lamp.repaint();
        }
        if (const auto text = "CPU " + juce::String(now / 750 % 10) + "%"; text != m_readout.text)
        {
            m_readout.text = text;
            m_readout.repaint();
        }
    }

    Lamp m_lamp;
    Readout m_readout;
};

class HelloComponent : public juce::Component
{
public:
    HelloComponent(int width, int height, bool blink)
    {
        setSize(width, height);
        if (blink)
        {
            m_blinking = std::make_unique<BlinkingParts>();
            m_blinking->setTopLeftPosition(8, 8);
            addAndMakeVisible(*m_blinking);
        }
    }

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
    std::unique_ptr<BlinkingParts> m_blinking;
};

class HelloWindow : public juce::DocumentWindow
{
public:
    HelloWindow(int width, int height, bool blink)
        : juce::DocumentWindow("Hello", juce::Colours::black, juce::DocumentWindow::allButtons)
    {
        setContentOwned(new HelloComponent(width, height, blink), true);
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
        const bool sized = arguments.size() >= 2;
        const int width = sized ? arguments[0].getIntValue() : 0;
        const int height = sized ? arguments[1].getIntValue() : 0;
        const bool blink = arguments.size() == 3 && arguments[2] == "blink";
        m_window = std::make_unique<HelloWindow>(width > 0 ? width : 400, height > 0 ? height : 300, blink);
    }
    void shutdown() override { m_window.reset(); }

private:
    std::unique_ptr<HelloWindow> m_window;
};
}

START_JUCE_APPLICATION(HelloApplication)
