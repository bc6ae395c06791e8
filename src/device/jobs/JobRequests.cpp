/*
 * Wraps JobLink::Command in typed requests for the editing jobs. A request succeeds when a reply
 * arrived with status 0, and the getters take their result from the reply's arg3, as an integer or
 * as a float. Names travel either as one 32-byte payload or as one parameter value per character.
 */
#include "device/jobs/JobRequests.h"
#include "app/StringHelpers.h"
#include <cstring>

namespace device::jobs
{
namespace
{
constexpr size_t kNameFieldSize = 32;
}

bool GetLayoutValue(JobLink& link, uint32_t arg1, uint32_t arg2, uint32_t& value)
{
    const auto reply = link.Command(cmd::kGetInteger, arg1, arg2, 0);
    if (!reply.Ok())
        return false;
    value = reply.arg3;
    return true;
}

bool GetParamValue(JobLink& link, uint32_t effectId, uint32_t paramId, float& value, juce::String& text)
{
    const auto reply = link.Command(cmd::kGetValue, effectId, paramId, 0);
    if (!reply.Ok())
        return false;
    value = comm::WordToFloat(reply.arg3);
    text = ReplyText(reply);
    return true;
}

juce::String ReplyText(const CommandReply& reply)
{
    juce::String read;
    // A zero byte ends the text early; a payload without one ends at its own size.
    for (size_t i = 0; i < reply.payload.size() && i < kNameFieldSize - 1 && reply.payload[i] != 0; ++i)
        read +=
            juce::String::charToString(reply.payload[i] > 127 ? ' ' : static_cast<juce::juce_wchar>(reply.payload[i]));
    return read;
}

bool SendCommand(JobLink& link, uint32_t arg1, uint32_t arg2, uint32_t command, float value)
{
    // The float travels as its word in arg3. Command takes the command id first, this function
    // third.
    return link.Command(command, arg1, arg2, comm::FloatToWord(value)).Ok();
}

bool GetModifierId(JobLink& link, uint32_t effectId, uint32_t paramId, uint32_t& id)
{
    const auto reply = link.Command(cmd::kModifierOf, effectId, paramId, 0);
    // Overwritten on failure too, so only the return value tells "no modifier" from a failed
    // request.
    id = reply.Ok() ? reply.arg3 : 0;
    return reply.Ok();
}

std::vector<uint8_t> NameField(const juce::String& name)
{
    std::vector<uint8_t> field(kNameFieldSize, ' ');
    app::MakeNameField(name, field.data());
    return field;
}

float NameCharValue(const juce::String& name, uint32_t i)
{
    return static_cast<int>(i) < name.length() ? static_cast<float>(name[static_cast<int>(i)]) : 0.0f;
}

void SetSceneName(JobLink& link, uint32_t scene, const juce::String& name)
{
    link.Command(cmd::kSetSceneName, 0, scene, 0, NameField(name));
}
}
