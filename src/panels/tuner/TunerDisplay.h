#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/PanelProps.h"
#include "panels/tuner/TunerReadings.h"
#include "skin/LUMResizableComponent.h"
#include <array>
#include <memory>

namespace skin
{
class SkinManager;
}

namespace panels::tuner
{
// One of the tuner's two arrows: a triangle lit on the side the pitch is on.
struct TunerArrow
{
    std::array<juce::Point<float>, 3> points {};
    juce::Colour on, off;
};

// What the tuner shows of the device's readings: the note, the string, the frequency and the cents in their
// labels, the scale with its marks and moving indicator, and the two arrows. It is opaque and stands in front of
// the dimming overlay as the overlay's sibling, so a reading that changes repaints only the part of it that
// changed and never the window under the overlay. Its geometry is kept in the overlay's coordinates, where the
// skin places it. Message thread only.
class TunerDisplay : public juce::Component, public skin::LUMResizableComponent
{
public:
    TunerDisplay();

    // Reads a widget of the "TunerDialog" section that belongs to the readings; false for any other.
    bool ReadWidget(const skin::SkinManager* skin, const juce::XmlElement& widget);

    // Every reading shown empty, the indicator at the centre.
    void Clear();
    // Shows what the readings changed.
    void Show(const TunerReadings& readings, const ReadingChanges& changes);

    juce::Rectangle<float> GetScaleArea() const { return m_field.bounds; }
    // The centre of the indicator bar as painted now, in the overlay's coordinates.
    float IndicatorCentreX() const { return IndicatorCentreXAt(m_scalePosition); }
    ArrowLights GetArrowLights() const { return ArrowLightsAt(m_scalePosition); }
    const TunerArrow& GetFlatArrow() const { return m_flatArrow; }
    const TunerArrow& GetSharpArrow() const { return m_sharpArrow; }
    juce::Label* GetNoteLabel() const { return m_noteLabel.get(); }
    juce::Label* GetStringLabel() const { return m_stringLabel.get(); }
    juce::Label* GetFrequencyLabel() const { return m_frequencyLabel.get(); }
    juce::Label* GetCentsLabel() const { return m_centsLabel.get(); }
    juce::Label* GetOffsetsLabel() const { return m_offsetsLabel.get(); }

    void paint(juce::Graphics& g) override;

private:
    float IndicatorCentreXAt(int scalePosition) const;
    void MoveIndicator(int scalePosition);
    juce::Rectangle<int> IndicatorArea(int scalePosition) const;
    void RepaintInOverlay(juce::Rectangle<float> area);

    TunerArrow m_flatArrow, m_sharpArrow;
    juce::Colour m_markColour, m_indicatorColour;
    float m_markWidth = 0.0f;
    float m_indicatorWidth = 0.0f;
    controls::PanelProps m_field;
    int m_scalePosition = 0;
    std::unique_ptr<LUMLabelComponent> m_noteLabel, m_stringLabel, m_frequencyLabel, m_offsetsLabel, m_centsLabel;
};
}
