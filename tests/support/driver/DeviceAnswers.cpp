/*
 * Turns one device request, already split into words, into a reply line by reading the device
 * model and, for parameter values, the effect model. Requests that need no preset are answered
 * first; the others share one copy of the preset's state, fetched before they are told apart. A
 * request whose name or word count fits no branch falls through to the error at the end. Nothing
 * here changes the device or waits for it.
 */
#include "support/driver/DeviceAnswers.h"
#include "comm/engine/CommContext.h"
#include "device/NexoDeviceManager.h"
#include "support/driver/DriverRequests.h"

namespace driver
{
juce::String AnswerDevice(const device::NexoDeviceManager* device, const comm::CommEffectModel* effects,
                          const juce::StringArray& words)
{
    if (device == nullptr)
        return ErrorReply("the editor has no device model");
    if (words[0] == "online" && words.size() == 1)
        return OkReply({ device->IsDeviceOnline() ? "1" : "0" });
    if (words[0] == "operations" && words.size() == 1)
        return OkReply({ juce::String(device->Operations().ActiveCount()) });
    const auto& preset = device->CurrentPreset();
    device::PresetStateBlock block;
    if (!preset.IsValid() || !preset.Get(block))
        return ErrorReply("the device model holds no preset");
    const auto what = words[0];
    if (what == "preset" && words.size() == 1)
        return OkReply({ juce::String(block.presetNumber) });
    if (what == "scene" && words.size() == 1)
        return OkReply({ juce::String(block.scene) });
    if (what == "name" && words.size() == 1)
        return OkReply({ block.presetName });
    if ((what == "cell" || what == "inputs") && words.size() == 3)
    {
        const int row = words[1].getIntValue(), column = words[2].getIntValue();
        // Both bounds are checked before the index is formed: row kGridRows of column 0 would
        // otherwise read row 0 of column 1.
        if (row < 0 || row >= device::kGridRows || column < 0 || column >= device::kGridColumns)
            return ErrorReply("no cell " + words[1] + " " + words[2]);
        // Cells lie column by column, so row 1 of column 2 is at 1 + 2 * kGridRows.
        const auto& cell = block.cells[static_cast<size_t>(row + column * device::kGridRows)];
        return OkReply({ juce::String(what == "cell" ? cell.effectId : cell.inputMask) });
    }
    if (what == "block" && words.size() == 2)
    {
        device::BlockStateRecord record;
        const auto effectId = static_cast<juce::uint16>(words[1].getIntValue());
        // The record must carry the id asked for, so another block's state is not passed on. The
        // id is cut to 16 bits above, so 65536 becomes 0 and is refused here.
        if (effectId == 0 || !preset.GetBlockState(effectId, record) || record.EffectId() != effectId)
            return ErrorReply("no block " + words[1] + " in the preset");
        return OkReply({ juce::String(record.Channel()), juce::String(record.Bypass() != 0 ? 1 : 0) });
    }
    if (what == "param" && words.size() == 3 && effects != nullptr)
    {
        const auto effectId = static_cast<juce::uint16>(words[1].getIntValue());
        juce::uint32 channel = 0;
        // Values are held per channel, so the block's current channel is looked up first.
        if (!preset.GetBlockChannel(effectId, channel))
            return ErrorReply("no block " + words[1] + " in the preset");
        const auto value = effects->GetChannelParamValue(effectId, static_cast<juce::uint16>(words[2].getIntValue()),
                                                         static_cast<int>(channel));
        if (!value.has_value())
            return ErrorReply("the device model holds no value of parameter " + words[2] + " of block " + words[1]);
        return OkReply({ juce::String(value->value, 6) });
    }
    return ErrorReply("no device request " + words.joinIntoString(" "));
}
}
