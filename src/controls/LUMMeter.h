#pragma once
#include "controls/MeterProps.h"
#include <vector>

// A bar filled in proportion to a level, in normal, pre-clip and clip zones.
class LUMMeter : public juce::Component
{
public:
    explicit LUMMeter(const controls::MeterProps& props);

    // Converts a linear value to dB by the meter type, shows it as the level and returns the limited dB value.
    float ValueToLevel(float value, float minDb, float maxDb);
    void SetLevel(float level);
    float GetLevel() const { return m_level; }
    const controls::MeterProps& GetProps() const { return m_props; }
    // New colours, marks or type; the level stays.
    void SetProps(const controls::MeterProps& props)
    {
        m_props = props;
        FollowBaseColour();
        repaint();
    }

    struct Fill
    {
        juce::Rectangle<int> area;
        juce::Colour colour;
    };
    // The fills that paint the meter, in order, for a given size.
    std::vector<Fill> Fills(int width, int height) const;

    void paint(juce::Graphics& g) override;
    void resized() override {}

private:
    void StoreLevel(float level);
    // Where the level ends the bar along its length, in pixels from its start (the left, or the bottom).
    int LevelPosition() const;
    // The bar covers its bounds with the off colour first: over an opaque one a new level repaints the bar alone,
    // not the panel behind it.
    void FollowBaseColour() { setOpaque(m_props.offColor.isOpaque()); }

    controls::MeterProps m_props;
    float m_level = 0.0f;
};

namespace controls
{
std::unique_ptr<LUMMeter> CreateMeter(const MeterProps& props);
}
