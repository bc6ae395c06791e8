/*
 * Composes a block button's two text lines from its state record, numbering instances from 1 and
 * lettering channels from A.
 */
#include "grid/BlockInformationText.h"
#include "comm/wire/BlockTypeIds.h"

namespace grid
{
BlockInformationLines BlockInformationText(const device::BlockStateRecord& state)
{
    BlockInformationLines lines;
    lines.upper = state.ShortName();
    // Inputs and outputs have a single instance each.
    const auto effectId = state.EffectId();
    if (effectId > kestrel::kEffectIdOutput4
        || (effectId >= kestrel::kEffectIdGlobal && effectId < kestrel::kEffectIdInput1))
        lines.upper << " " << (state.Instance() + 1);
    if (state.ChannelCount() >= 2)
        lines.lower = juce::String::charToString((juce::juce_wchar)('A' + state.Channel()));
    // A link of 0 adds nothing. The text is appended, so a single-channel block linked to 5 gets "
    // (G5)" with its leading space.
    if (state.GlobalLink() > 0)
        lines.lower << " (G" << state.GlobalLink() << ")";
    return lines;
}
}
