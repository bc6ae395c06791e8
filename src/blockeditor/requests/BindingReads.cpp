/*
 * Works out which reads bring a control's own value and its companion's, and sends them one at a
 * time. ReadsOf only decides, so a caller can check whether each read is due before it passes it
 * to SendRead.
 */
#include "blockeditor/requests/BindingReads.h"
#include "comm/engine/DeviceConversation.h"
#include "controls/ParamBinding.h"
#include "paramctrl/widgets/DropDownCtrl.h"
#include "paramctrl/widgets/PivotCabControl.h"

namespace blockeditor::requests
{
namespace
{
// A drop-down of control kind 1 that no modifier drives reads its value as an index.
bool IsDropDownChoice(LUMEffectParam& binding)
{
    return binding.valueKind == 1 && binding.modifierEnabled == 0
           && dynamic_cast<paramctrl::KvDropDownCtrl*>(&binding) != nullptr;
}
}

BindingReads ReadsOf(LUMEffectParam& binding, juce::uint16 currentBlock)
{
    BindingReads reads;
    reads.value = PolledValueOf(currentBlock, binding.effectId, binding.paramId, IsDropDownChoice(binding));
    reads.companion = binding.GetCompanionParam();
    // Without both a companion and a secondary id, reads.secondary keeps its default and callers
    // send nothing for it.
    if (reads.companion != nullptr && binding.secondaryParamId != kNoParameter)
    {
        const bool pivotCab = dynamic_cast<paramctrl::PivotCabControl*>(&binding) != nullptr;
        // Reuses the effect id already resolved for the main value, so a binding with effect id 0
        // asks the shown block here too.
        reads.secondary = { SecondaryRequestFor(BlockTypeOfEffect(reads.value.effectId), pivotCab),
                            reads.value.effectId, binding.secondaryParamId };
    }
    return reads;
}

void SendRead(comm::DeviceConversation& requests, const PolledValue& read)
{
    if (read.command == ValueRequest::Command27)
        requests.SendCommand27(read.effectId, read.paramId);
    else if (read.command == ValueRequest::Command26)
        requests.SendCommand26(read.effectId, read.paramId);
}
}
