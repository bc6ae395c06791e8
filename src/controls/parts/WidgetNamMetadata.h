#pragma once
#include <juce_core/juce_core.h>

namespace LUM_NAM
{
struct NAM_METADATA;
}

// A view of a NAM model's metadata.
class WidgetNamMetadata
{
public:
    // fallbackName stands for an empty model name.
    virtual void ShowNamMetadata(const LUM_NAM::NAM_METADATA& metadata, const juce::String& fallbackName) = 0;

protected:
    ~WidgetNamMetadata() = default;
};
