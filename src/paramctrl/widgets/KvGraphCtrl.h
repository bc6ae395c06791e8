/*
 * Declares a graph control whose children are a curve display, axis labels and two shades. A
 * record read by ReadGraphProps goes to CreateGraphCtrl, and the CurveGraph overrides then supply
 * samples, markers and shade positions.
 */
#pragma once
#include "controls/LUMLabelComponent.h"
#include "controls/graph/CurveGraph.h"
#include "controls/graph/LUMGraphDisplay.h"
#include "controls/ParamBinding.h"
#include "paramctrl/records/KindRecords.h"
#include "skin/LUMResizableComponent.h"
#include "skin/SkinManager.h"

namespace paramctrl
{
// Up to four device-computed curves over a skinned background; display only.
class KvGraphCtrl : public juce::Component,
                    public LUMEffectParam_Impl,
                    public skin::LUMResizableComponent,
                    public controls::CurveGraph
{
public:
    ParamWidgetKind WidgetKind() const override { return ParamWidgetKind::Graph; }

    explicit KvGraphCtrl(const GraphKindProps& record);

    void SetGraphData(int index, const float* values, int count) override;
    void SetCurveParam(unsigned index, bool show) override;
    void SetCurveLevel(unsigned index, float level) override;
    void SetMarkerLabelA(float fraction) override;
    void SetMarkerLabelB(float fraction) override;
    void ShowCurve(int index, bool visible) override;

    void paint(juce::Graphics& g) override;
    // The graph has axis labels but no name label, so there is nothing to update.
    void UpdateNameLabel() override {}

    LUMGraphDisplay* GetDisplay() const { return display.get(); }
    // Null until the matching marker setter has run, because shades are made on demand.
    juce::Label* GetShade(bool after) const { return after ? shadeAfter.get() : shadeBefore.get(); }

    // The control's own copy, read again by SetGraphData, Shade, the marker setters and paint();
    // the display took its settings in the constructor and does not follow later changes here.
    GraphKindProps props;

private:
    juce::Label& Shade(std::unique_ptr<juce::Label>& shade);

    std::unique_ptr<LUMGraphDisplay> display;
    juce::OwnedArray<LUMLabelComponent> axisLabels;
    std::unique_ptr<juce::Label> shadeBefore, shadeAfter;
};

// Resets the record, then reads the kind's bounds, its "GraphProperties" child and its "Label" children.
void ReadGraphProps(const skin::SkinManager* skin, const juce::XmlElement* widget, GraphKindProps& record);

std::unique_ptr<KvGraphCtrl> CreateGraphCtrl(const GraphKindProps& record);
}
