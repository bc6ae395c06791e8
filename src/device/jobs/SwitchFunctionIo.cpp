#include "device/jobs/SwitchFunctionIo.h"
#include "device/jobs/JobRequests.h"
#include "device/jobs/RequestChain.h"

namespace device::jobs
{
namespace
{
bool WriteValue(JobLink& link, uint32_t effectId, uint32_t paramId, float value)
{
    return SendCommand(link, effectId, paramId, cmd::kSetValue, value);
}

bool ResetValue(JobLink& link, uint32_t effectId, uint32_t paramId)
{
    return SendCommand(link, effectId, paramId, cmd::kResetValue, 0.0f);
}
}

void ReadFunction(JobLink& link, const FunctionParams& p, bool readLinks, FcSwitchFunction& out)
{
    out = FcSwitchFunction {};
    RequestChain chain(link);
    for (uint32_t k = 0; k < 3; ++k)
        chain.Step([&] { return GetLayoutValue(link, p.effectId, p.values[k], out.values[k]); });
    chain.Step([&] {
        float value = 0;
        return GetParamValue(link, p.effectId, p.firstNameChar, value, out.name);
    });
    uint32_t lastSix = 0;
    chain.Group(6, [&](uint32_t k) {
        const bool ok = GetLayoutValue(link, p.effectId, p.firstSixValue + k, lastSix);
        out.parameters[k] = Signed16(lastSix);
        return ok;
    });
    if (p.hasRingColour)
        chain.Step([&] { return GetLayoutValue(link, p.effectId, p.ringColourParam, out.ringColour); });
    out.valid = chain.Succeeded();
    if (!readLinks || !chain.CanGoOn())
        return;
    for (uint32_t j = 0; j < 4 && !link.ShouldExit(); ++j)
    {
        uint32_t value = 0xFFFFFFFFu;
        GetLayoutValue(link, p.effectId, p.layoutLinks[j], value);
        out.layoutLinks[j] = static_cast<int32_t>(value);
        if (link.IsLayoutLinkViewSupported())
        {
            value = 0;
            GetLayoutValue(link, p.effectId, p.viewLinks[j], value);
            out.viewLinks[j] = static_cast<int32_t>(value);
        }
    }
}

bool WriteFunction(JobLink& link, const FunctionParams& p, const FcSwitchFunction& f, bool writeLinks)
{
    if (!f.valid)
        return true;
    if (link.ShouldExit())
        return false;
    RequestChain chain(link);
    for (uint32_t k = 0; k < 3; ++k)
        chain.Step([&] { return WriteValue(link, p.effectId, p.values[k], static_cast<float>(f.values[k])); });
    chain.Group(kSwitchNameLength, [&](uint32_t c) {
        return WriteValue(link, p.effectId, p.firstNameChar + c, NameCharValue(f.name, c));
    });
    chain.Group(6, [&](uint32_t k) {
        return WriteValue(link, p.effectId, p.firstSixValue + k, static_cast<float>(f.parameters[k]));
    });
    if (p.hasRingColour)
        chain.Step([&] { return WriteValue(link, p.effectId, p.ringColourParam, static_cast<float>(f.ringColour)); });
    if (!writeLinks || !chain.CanGoOn())
        return chain.Succeeded();
    bool linked = true;
    for (uint32_t j = 0; j < 4 && linked && !link.ShouldExit(); ++j)
        linked = WriteLinkPair(link, p, j, f.layoutLinks[j], f.viewLinks[j]);
    return linked && !link.ShouldExit();
}

bool WriteLinkPair(JobLink& link, const FunctionParams& p, uint32_t j, int32_t layoutLink, int32_t viewLink)
{
    jassert(j < p.layoutLinks.size() && j < p.viewLinks.size());
    const bool layoutWritten = WriteValue(link, p.effectId, p.layoutLinks[j], static_cast<float>(layoutLink));
    if (!link.IsLayoutLinkViewSupported())
        return layoutWritten;
    const bool viewWritten = WriteValue(link, p.effectId, p.viewLinks[j], static_cast<float>(viewLink));
    return layoutWritten && viewWritten;
}

bool ResetFunction(JobLink& link, const FunctionParams& p)
{
    RequestChain chain(link);
    for (uint32_t k = 0; k < 3; ++k)
        chain.Step([&] { return ResetValue(link, p.effectId, p.values[k]); });
    chain.Group(kSwitchNameLength, [&](uint32_t c) { return ResetValue(link, p.effectId, p.firstNameChar + c); });
    chain.Group(6, [&](uint32_t k) { return ResetValue(link, p.effectId, p.firstSixValue + k); });
    if (p.hasRingColour)
        chain.Step([&] { return ResetValue(link, p.effectId, p.ringColourParam); });
    return chain.Succeeded();
}

int32_t ReadOverride(JobLink& link, uint32_t layout, uint32_t sw)
{
    uint32_t value = 0;
    if (!IsLayoutSwitch(layout, sw) || link.ShouldExit()
        || !GetLayoutValue(link, kPresetFcEffect, OverrideParam(layout, sw), value))
        return -1;
    return Signed16(value);
}

bool WriteOverride(JobLink& link, uint32_t layout, uint32_t sw, int32_t presetOverride)
{
    return !IsLayoutSwitch(layout, sw)
           || WriteValue(link, kPresetFcEffect, OverrideParam(layout, sw), static_cast<float>(presetOverride));
}
}
