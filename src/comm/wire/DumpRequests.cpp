/*
 * Builds dump requests: each builder packs its arguments into 7-bit groups, and Make frames them
 * with function and model and attaches the expected number of replies. That number is only a
 * starting value, which MatchReply can replace when a reply announces the real size. Layouts and
 * counts depend on the model passed in.
 */
#include "comm/wire/DumpRequests.h"
#include "comm/wire/SysExBodyWriter.h"
#include "comm/wire/SysExFunction.h"

namespace comm
{
namespace
{
DumpRequest Make(const SysExBodyWriter& body, uint8_t function, uint8_t model, std::optional<int> expected)
{
    DumpRequest dump;
    body.Frame(dump.request, function, model);
    dump.expectedReplies = expected;
    return dump;
}
}

int PresetDumpReplyCount(uint8_t model)
{
    // OlderPrefixCount also builds on these counts and takes a negative one as unknown.
    switch (model)
    {
        case 3:
        case 5:
        case 10: return 34;
        case 6:
        case 7:
        case 8: return 66;
        case 16: return 18;
        case 17:
        case 18: return 10;
        case 20:
        case 21: return 6;
        default: return -1;
    }
}

DumpRequest RequestPresetDump(uint8_t model, uint32_t arg0, uint32_t arg1, uint32_t arg2)
{
    SysExBodyWriter body;
    body.Septets(arg0, 1).Septets(arg1, 1);
    // Only current models get the third argument; for others arg2 is ignored.
    if (IsCurrentModel(model))
        body.Septets(arg2, 1);
    return Make(body, FN_PRESET_REQUEST, model, PresetDumpReplyCount(model));
}

DumpRequest RequestCabDump(uint8_t model, uint32_t cabNumber)
{
    SysExBodyWriter body;
    // The group order must mirror ParseCabDumpHeader, which reads the number back from the reply.
    if (IsCurrentModel(model))
        body.Septets(cabNumber, 2);
    else if (model >= 6 && model <= 8)
        body.SeptetsHighFirst(cabNumber, 2);
    else
        body.Septets(cabNumber, 1);
    const bool commandSetModel = model >= 16 && model <= 18;
    return Make(body, FN_CAB_REQUEST, model, commandSetModel ? 10 : 66);
}

DumpRequest RequestLumenIrDump(uint8_t model, uint32_t bank, uint32_t slot)
{
    jassert(bank < 0x80 && slot < 0x4000); // one and two septets
    SysExBodyWriter body;
    body.Septets(bank, 1).Septets(slot, 2);
    return Make(body, FN_LUMEN_IR_REQUEST, model, 3);
}

DumpRequest RequestBlockDump(uint8_t model, uint16_t blockId)
{
    jassert(blockId < 0x4000);
    SysExBodyWriter body;
    body.Septets(blockId, 2);
    return Make(body, FN_BLOCK_REQUEST, model, 3);
}

DumpRequest RequestIrCapture(uint8_t model, uint32_t mode, uint32_t second)
{
    jassert(mode < 0x80 && second < 0x80);
    SysExBodyWriter body;
    body.Septets(mode, 1).Septets(second, 1);
    std::optional<int> expected;
    // Other modes leave the count empty. On an older model mode 4 expects 67 replies and modes 5
    // and 8 expect 259.
    if (mode == 4 || mode == 5 || mode == 8)
        expected = IsCurrentModel(model) ? 3 : (mode == 4 ? 67 : 259);
    return Make(body, FN_IR_CAPTURE_REQUEST, model, expected);
}

DumpRequest RequestNamModelDump(uint8_t model, uint32_t selector, uint32_t slot)
{
    jassert(selector < 0x80 && slot < 0x4000);
    SysExBodyWriter body;
    body.Septets(selector, 1).Septets(slot, 2);
    return Make(body, FN_NAM_REQUEST, model, 3);
}
}
