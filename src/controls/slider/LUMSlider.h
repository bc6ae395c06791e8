#pragma once
#include <juce_gui_basics/juce_gui_basics.h>

// A bar-style slider that shows a text supplied from outside for every value and reports typed numbers to its
// bar listeners instead of moving.
class LUMSlider : public juce::Slider
{
public:
    class BarListener
    {
    public:
        virtual ~BarListener() = default;
        // Called on the message thread when the user has typed a value.
        virtual void sliderTextEntered(LUMSlider* slider) = 0;
    };

    double getValueFromText(const juce::String& text) override;
    juce::String getTextFromValue(double value) override;

    void SetValueText(const juce::String& text);
    float GetEnteredNumber() const { return m_enteredNumber; }
    void AddBarListener(BarListener* listener) { m_barListeners.add(listener); }
    void RemoveBarListener(BarListener* listener) { m_barListeners.remove(listener); }

private:
    juce::String m_valueText;
    float m_enteredNumber = 0.0f;
    juce::ListenerList<BarListener> m_barListeners;
};
