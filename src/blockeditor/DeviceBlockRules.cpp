/*
 * Holds the editor's rules that depend on block type, device model and firmware. One part decides
 * which parameters carry a block's type and its selector; the other sorts a changed parameter into
 * the kind of reaction the page needs. The functions keep no state and call no device, so the
 * answer follows from the arguments alone.
 */
#include "blockeditor/DeviceBlockRules.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/SysExFunction.h"
#include "effects/EffectTypes.h"

namespace blockeditor
{
namespace deviceblockrules
{
namespace
{
// Marks a block whose type parameter is not available on this model or firmware, as 0 is a real
// parameter number.
constexpr juce::uint16 kNone = 0xFFFF;

bool AtLeast(effects::FirmwareVersion firmware, int major, int minor)
{
    // Built on the less-than comparison alone; a firmware equal to the given version counts as
    // reached.
    return !(firmware < effects::FirmwareVersion { major, minor });
}
}
}

TypeParameters TypeParametersFor(juce::uint16 effectId, int blockType, int selector, juce::uint8 model,
                                 effects::FirmwareVersion firmware)
{
    using namespace deviceblockrules;
    TypeParameters out;
    // Without a block, for a named shunt or without a selector, the result keeps its default
    // values. The negative check must come before the cast below, which would turn -1 into 65535,
    // the same value as kNone.
    if (effectId == 0 || effects::IsNamedShuntId(effectId) || selector < 0)
        return out;
    const auto s = static_cast<juce::uint16>(selector);
    out.selectorParamId = s;
    const bool from1701 = AtLeast(firmware, 17, 1);
    switch (blockType)
    {
        case kestrel::kBlockTypeCabinet:
            out.typeParamId = model == comm::MODEL_KESTREL && firmware.major >= 22 ? s : kNone;
            break;
        case kestrel::kBlockTypeMultiDelay:
        case kestrel::kBlockTypePlexDelay:
            // For a Multi Delay with selector 5, firmware 17.1 gives type parameter 114 and
            // selector 0, while 17.0 gives 5 for both.
            if (from1701)
            {
                out.typeParamId = blockType == kestrel::kBlockTypeMultiDelay ? 114 : 90;
                out.selectorParamId = 0;
            }
            else
                out.typeParamId = s;
            break;
        // Here an older firmware only takes away the type parameter; the selector set above stays.
        case kestrel::kBlockTypeMegatapDelay: out.typeParamId = from1701 ? s : kNone; break;
        case kestrel::kBlockTypeGateExpander: out.typeParamId = firmware.major >= 12 ? s : kNone; break;
        default: out.typeParamId = s; break;
    }
    return out;
}

bool AmpFirstPageIsTone(effects::FirmwareVersion firmware, int blockType, int pageNumber)
{
    // Pages count from 0, so the first page is number 0.
    return deviceblockrules::AtLeast(firmware, 19, 2) && blockType == kestrel::kBlockTypeAmplifier && pageNumber == 0;
}
}

namespace blockeditor
{
bool PageReactsTo(int blockType, int replyType, juce::uint16 paramId, int firmwareMajor)
{
    // The Scene MIDI page reacts to every parameter, even one that ReactionTo sorts as None, such
    // as 100.
    return blockType == kestrel::kBlockTypeSceneMidi
           || ReactionTo(blockType, replyType, paramId, firmwareMajor) != PageReaction::None;
}

PageReaction ReactionTo(int blockType, int replyType, juce::uint16 paramId, int firmwareMajor)
{
    const auto p = static_cast<int>(paramId);
    switch (blockType)
    {
        case kestrel::kBlockTypeGlobal: return p == 96 ? PageReaction::CustomScale : PageReaction::None;
        case kestrel::kBlockTypeControllers:
            // The reply's type decides here, whichever parameter it names.
            return replyType == kestrel::kBlockTypeModifier ? PageReaction::ModifierLabel : PageReaction::None;
        case kestrel::kBlockTypeParametricEq:
            if (firmwareMajor < 12)
                return PageReaction::None;
            return p == 19 ? PageReaction::PeqBand5Type : p == 15 ? PageReaction::PeqBand1Type : PageReaction::None;
        case kestrel::kBlockTypeAmplifier:
            if (p == 140)
                return PageReaction::AmpAutoSpeaker;
            // On firmware before 16, parameter 120 falls through to the last test and ends as
            // None.
            if (p == 120 && firmwareMajor >= 16)
                return PageReaction::AmpMonitorMeter;
            return p == 20 ? PageReaction::AmpPresence : PageReaction::None;
        case kestrel::kBlockTypeMultiDelay: return p == 59 || p == 60 ? PageReaction::ListText : PageReaction::None;
        case kestrel::kBlockTypePitchShifter:
            // The same notes and key for which ComparesValueText compares texts; a change to one
            // set has to be made in the other, as with the Multi Delay's taps above.
            if ((p >= 64 && p <= 70) || p == 107)
                return PageReaction::ListText;
            return p == 114 || p == 115 ? PageReaction::PitchFormant : PageReaction::None;
        case kestrel::kBlockTypeInput1: return p == 4 ? PageReaction::InputImpedance : PageReaction::None;
        case kestrel::kBlockTypeOutput1:
        case kestrel::kBlockTypeOutput2:
        case kestrel::kBlockTypeOutput3:
        case kestrel::kBlockTypeOutput4:
            return p >= 18 && p <= 25 ? PageReaction::OutputSceneLevel : PageReaction::None;
        case kestrel::kBlockTypeLooper:
            switch (p)
            {
                case 9: return PageReaction::LooperPlay;
                case 10: return PageReaction::LooperUndo;
                case 15: return PageReaction::LooperThreshold;
                case 16:
                case 17: return PageReaction::LooperTrim;
                default: return PageReaction::None;
            }
        case kestrel::kBlockTypeSceneMidi:
            // Parameters 0 to 63 concern a row and 128 to 255 a number; those between, 64 to 127,
            // and those from 256 up give None.
            if (p < 64)
                return PageReaction::SceneMidiRow;
            return p >= 128 && p <= 255 ? PageReaction::SceneMidiNumber : PageReaction::None;
        case kestrel::kBlockTypeNamPlayer: return p == 0 ? PageReaction::NamModel : PageReaction::None;
        default: return PageReaction::None;
    }
}
}
