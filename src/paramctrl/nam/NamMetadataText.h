#pragma once
#include "controls/parts/WidgetNamMetadata.h"
#include "nam/NamModel.h"
#include "controls/ParamBinding.h"
#include "paramctrl/records/KindRecords.h"

namespace skin
{
class SkinManager;
}

namespace paramctrl
{
// The NAM player's read-only metadata view: a label and a value column, or in note-only form one line
// "Note: " and the gear-type caption. Bound like every parameter control; its parameter hooks do nothing.
class NamMetadataText : public juce::Component, public LUMEffectParam_Impl, public WidgetNamMetadata
{
public:
    ParamWidgetKind WidgetKind() const override { return ParamWidgetKind::NamText; }
    explicit NamMetadataText(const NamTextKindProps& record);

    // Resets the record, then reads the present, non-empty attributes of the kind's Widget (may be null).
    static void ReadSkin(const skin::SkinManager* skin, const juce::XmlElement* widget, NamTextKindProps& record);

    // Shows the metadata; an empty name shows fallbackName.
    void SetMetadata(const LUM_NAM::NAM_METADATA& metadata);
    void UpdateNameLabel() override {}
    void ShowNamMetadata(const LUM_NAM::NAM_METADATA& metadata, const juce::String& name) override
    {
        fallbackName = name;
        SetMetadata(metadata);
    }

    const juce::TextEditor& GetLabels() const { return labels; }
    const juce::TextEditor& GetValues() const { return values; }

    // Set by the block editor to the model parameter's value text before each update.
    juce::String fallbackName;

private:
    juce::TextEditor labels, values;
    bool noteOnly = false;
    juce::Colour labelColour;
};

// The control of a textNamMetadata or textNamNote entry.
std::unique_ptr<NamMetadataText> CreateNamMetadataText(const NamTextKindProps& record);
}
