#pragma once
#include "effects/layouts/EffectLayoutManager.h"

namespace effects
{
// The Kestrel's layout manager: its effect-id map, parameter name tables and control attributes.
class KvEffectLayoutManager : public EffectLayoutManager
{
public:
    static constexpr int kBlockTypeOutOfRange = 666;

    int EffectIdToBlockType(std::uint32_t effectId) const override;
    int ParamNameToId(int blockType, const juce::String& name) const override;
    std::unique_ptr<EditorControl> CreateEditorControl(int blockType, const juce::XmlElement& element) const override;
};
}
