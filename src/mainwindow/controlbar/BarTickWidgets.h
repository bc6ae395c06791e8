#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <array>
#include <vector>

class KestrelReadout;
class LUMMeter;

namespace mainwindow
{
// A button the bar enables and disables with its controls.
struct BarControlButton
{
    juce::Button* button = nullptr;
    // Its command waits for a panel this build does not have: it stays disabled.
    bool awaitsItsPanel = false;
};

// A tool button that is lit while its panel shows.
struct BarToolButton
{
    const char* name = nullptr;
    juce::Button* button = nullptr;
};

// The widgets the bar's refresh touches on every heartbeat, looked up once after each walk of the skin so that a
// tick costs no search by name. Any pointer is null when the skin has no such widget.
struct BarTickWidgets
{
    std::vector<BarControlButton> controlButtons;
    std::vector<KestrelReadout*> readouts;
    std::vector<BarToolButton> toolButtons;
    juce::Button* blockInfo = nullptr;
    KestrelReadout* presetNumber = nullptr;
    KestrelReadout* presetName = nullptr;
    KestrelReadout* sceneNumber = nullptr;
    KestrelReadout* sceneName = nullptr;
    juce::Component* editedMark = nullptr;
    juce::Component* saveLamp = nullptr;
    juce::Component* tempoLamp = nullptr;
    juce::Label* cpuText = nullptr;
    LUMMeter* cpuMeter = nullptr;
    juce::Component* cpuWarning = nullptr;
    juce::Component* cpuInfo = nullptr;
    juce::Component* cpuOverload = nullptr;
    std::array<juce::Label*, 2> ampInfo {};
};
}
