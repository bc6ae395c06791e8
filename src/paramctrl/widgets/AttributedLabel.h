#pragma once
#include "controls/ParamBinding.h"
#include "paramctrl/records/KindRecords.h"
#include "skin/SkinManager.h"

namespace paramctrl
{
// Static rich text of an editor page, styled by inline tags; passive.
class AttributedLabel : public juce::Component, public LUMEffectParam_Impl
{
public:
    AttributedLabel(const skin::SkinManager* skin, const AttributedLabelKindProps& record, const juce::String& markup);

    void paint(juce::Graphics& g) override;
    void UpdateNameLabel() override {}

    const juce::AttributedString& GetText() const { return attributedText; }

private:
    juce::Colour backgroundColour;
    juce::AttributedString attributedText;
};

// Resets the record to its defaults, then reads the kind's Widget element; a null element only resets.
void ReadAttributedLabelProps(const skin::SkinManager* skin, const juce::XmlElement* widget,
                              AttributedLabelKindProps& record);

// A label of the markup text; a width or height below 1 takes the laid-out text's.
std::unique_ptr<AttributedLabel> CreateAttributedLabel(const skin::SkinManager* skin,
                                                       const AttributedLabelKindProps& record,
                                                       const juce::String& markup, int width, int height);
}
