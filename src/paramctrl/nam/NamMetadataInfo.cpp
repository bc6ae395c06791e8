#include "paramctrl/nam/NamMetadataInfo.h"
#include "paramctrl/records/SkinKeys.h"

namespace paramctrl
{
namespace
{
const juce::Colour kNoteValueColour { 0xFF00CCFF };
}

NamMetadataInfo::NamMetadataInfo(const NamMetadataInfoProps& record) : props(record)
{
    setBounds(record.bounds);
    setInterceptsMouseClicks(false, false);
    setWantsKeyboardFocus(false);
}

void NamMetadataInfo::ReadSkin(const skin::SkinManager* skin, const juce::XmlElement* widget,
                               NamMetadataInfoProps& record)
{
    record = NamMetadataInfoProps();
    if (skin == nullptr || widget == nullptr)
        return;
    const SkinKeys keys(*skin, *widget);
    if (!keys.IsEmpty("bounds"))
        record.bounds = keys.IntRect("bounds");
    const std::pair<const char*, int*> numbers[] = { { "labelWidth", &record.labelWidth },
                                                     { "labelGap", &record.labelGap },
                                                     { "column2Offset", &record.column2Offset },
                                                     { "lineHeight", &record.lineHeight } };
    for (const auto& [key, target] : numbers)
        if (!keys.IsEmpty(key))
            *target = keys.Int(key);
    if (!keys.IsEmpty("clrLabel"))
        record.labelColour = keys.Colour("clrLabel");
    if (!keys.IsEmpty("clrText"))
        record.textColour = keys.Colour("clrText");
    keys.Font("font", record.font);
    if (!keys.IsEmpty("fontSize"))
        record.font = record.font.withHeight(keys.Text("fontSize").getFloatValue());
}

void NamMetadataInfo::Clear()
{
    column1Labels.clear();
    column2Labels.clear();
    column1Values.clear();
    column2Values.clear();
    repaint();
}

int NamMetadataInfo::ValueWidth(int column) const
{
    if (column == 1)
        return juce::jmax(0, props.column2Offset - (props.labelWidth + 2 * props.labelGap));
    return juce::jmax(0, getWidth() - props.column2Offset - (props.labelWidth + props.labelGap));
}

void NamMetadataInfo::paint(juce::Graphics& g)
{
    g.setFont(props.font);
    if (column1Labels.isEmpty() && column2Labels.isEmpty())
    {
        g.setColour(props.labelColour);
        g.drawText(emptyText, props.labelGap, 0, getWidth() - props.labelGap, props.lineHeight,
                   juce::Justification::centredLeft, true);
        return;
    }
    PaintColumn(g, 0, ValueWidth(1), column1Labels, column1Values);
    PaintColumn(g, props.column2Offset, ValueWidth(2), column2Labels, column2Values);
}

void NamMetadataInfo::PaintColumn(juce::Graphics& g, int x, int valueWidth, const juce::StringArray& rowLabels,
                                  const juce::StringArray& rowValues) const
{
    const int rows = juce::jmin(rowLabels.size(), rowValues.size());
    for (int k = 0; k < rows; ++k)
    {
        const int y = k * props.lineHeight;
        g.setColour(props.labelColour);
        g.drawText(rowLabels[k], x, y, props.labelWidth, props.lineHeight, juce::Justification::centredRight, false);
        g.setColour(rowLabels[k] == "Note:" ? kNoteValueColour : props.textColour);
        g.drawText(rowValues[k], x + props.labelWidth + props.labelGap, y, valueWidth, props.lineHeight,
                   juce::Justification::centredLeft, true);
    }
}
}
