/*
 * Reads parameter definitions from the device, either all of them into a set built aside or a
 * single one straight into the effect store. The full read goes in a fixed order: definitions,
 * then value strings, which need the stored definitions to know their range, then cab names. The
 * finished set waits in m_builtDefinitions until PublishResults moves it into the store after the
 * thread has stopped, so the store is not filled piece by piece. Loops test the exit flag between
 * requests, and a request that fails skips its item without ending the job.
 */
#include "comm/wire/CommandIds.h"
#include "comm/wire/BlockTypeIds.h"
#include "comm/wire/CommandReplyDecoders.h"
#include "device/worker/DeviceManagerThread.h"
#include "device/worker/ValueStringRange.h"
#include "effects/EffectManager.h"
#include "effects/EffectTypes.h"
#include "effects/KvEffectManager.h"

namespace device
{
namespace
{
constexpr juce::uint32 kFootControllerId = kestrel::kEffectIdFootController;
constexpr juce::uint32 kParamIdLimit = 0x10000;

// The cab banks whose name lists belong to the definitions.
constexpr juce::uint32 kDefinitionCabBanks[] = { CAB_BANK_FACTORY_1, CAB_BANK_FACTORY_2, CAB_BANK_LEGACY };

// Kind 2 is the caller's choice: the full read includes it, the single-parameter read leaves it
// out.
bool KindHasStrings(int kind, bool withKind2)
{
    return kind == 1 || (withKind2 && kind == 2) || kind == 10 || kind == 11 || kind == 12;
}

bool WantsStrings(const std::shared_ptr<effects::ParamDefinition>& definition, bool withKind2)
{
    // A parameter that the set or store does not hold arrives here as null and simply has no
    // strings to read.
    if (definition == nullptr)
        return false;
    const auto info = definition->GetInfo();
    return KindHasStrings(info.ValueKind(), withKind2) && info.HasValueTexts();
}

juce::String BlockTypeName(int blockType)
{
    juce::String name;
    effects::GetBlockTypeName(blockType, name);
    return name;
}

int ParamCountOfType(int blockType)
{
    const auto* row = effects::FindBlockTypeInfo(blockType);
    // A type without a table row counts as having no parameters, so loops over it do nothing.
    return row != nullptr ? row->paramCount : 0;
}

std::shared_ptr<effects::ParamDefinition> FindInSet(const effects::EffectDefinitionSet& set, juce::uint32 effectId,
                                                    juce::uint32 paramId)
{
    // The set is searched by the id MapParamId returns, which may differ from the id sent to the
    // device.
    return set.FindParamForEffect(effectId, effects::KvEffectManager::MapParamId(effectId, paramId));
}
}

juce::uint32 DeviceManagerThread::DefinitionParamCount(int blockType, juce::uint32 effectId)
{
    // The foot controller's count comes from the built-in table, without a block-state query.
    if (effectId == kFootControllerId)
        return (juce::uint32) ParamCountOfType(blockType);
    BlockStateRecord state;
    if (!QueryBlockState(effectId, state))
        return 0;
    // Parameter ids are 16-bit: a larger count comes from a corrupt reply.
    return juce::jmin(state.ParameterCount(), kParamIdLimit);
}

void DeviceManagerThread::ReadStringsOf(
    juce::uint32 effectId, juce::uint32 paramId, const effects::ParamInfo& info,
    const std::function<void(juce::uint32, juce::uint32, const juce::String&)>& append)
{
    int first = 0, last = 0;
    if (!ValueStringRange(info, first, last))
        return;
    // Both ends are included: first 0 and last 2 give three requests. The exit flag is tested
    // before each one.
    for (int s = first; s <= last && !threadShouldExit(); ++s)
    {
        DBG(juce::String::formatted("msg_getBlockString: effectId: %d, paramId %d / %d, string %d / %d", (int) effectId,
                                    (int) paramId, ParamCountOfType(effects::EffectIdToBlockType(effectId)), s,
                                    juce::jmax(0, last - first + 1)));
        juce::MidiMessage reply;
        if (!RequestReply(
                comm::CommandIds::kValueString,
                [&](comm::CommandRecord& r) {
                    r.arg1 = effectId;
                    r.arg2 = paramId;
                    r.arg3 = (juce::uint32) s;
                },
                reply))
            continue;
        juce::uint32 replyEffect = 0, replyParam = 0;
        juce::String text;
        if (comm::DecodeIdNameReply(m_codec, reply, replyEffect, replyParam, text) == 0)
        {
            DBG("----> " + text);
            // The text is filed under the ids the device sent back, not under those requested.
            append(replyEffect, replyParam, text);
        }
    }
}

void DeviceManagerThread::ReadDefinitions(effects::EffectDefinitionSet& set)
{
    for (int type = kestrel::kBlockTypeGlobal; type < kestrel::kBlockTypeCount && !threadShouldExit(); ++type)
    {
        // A type is read through its first effect id; a negative result means it has none, and the
        // type is skipped.
        const int effectId = effects::FirstEffectIdOfBlockType(type);
        if (effectId < 0)
            continue;
        SetProgressText("Reading Block Definition for " + BlockTypeName(type));
        const auto count = DefinitionParamCount(type, (juce::uint32) effectId);
        for (juce::uint32 p = 0; p < count && !threadShouldExit(); ++p)
        {
            // The device-specific filter runs before the request, so a rejected parameter costs no
            // exchange.
            if (!ShouldReadParam((juce::uint32) type, p))
                continue;
            DBG("msg_getParamInfo: EffectId: " << effectId << ", ParamId " << (int) p << "/" << (int) count);
            if (!RequestCommand(comm::CommandIds::kDefinition, [&](comm::CommandRecord& r) {
                    r.arg1 = (juce::uint32) effectId;
                    r.arg2 = p;
                    r.arg3 = 0;
                }))
                continue;
            // This record belongs to the codec and is overwritten by later exchanges, so it must
            // be stored before the next request. It is filed under the ids in the reply.
            const auto& reply = m_codec.reply;
            set.StoreDefinitionReply((std::uint16_t) reply.arg1, (std::uint16_t) reply.arg2, reply.payload.data(),
                                     reply.payloadLength);
        }
    }
}

void DeviceManagerThread::ReadValueStrings(effects::EffectDefinitionSet& set)
{
    const auto append = [&set](juce::uint32 effectId, juce::uint32 paramId, const juce::String& text) {
        set.AppendValueText(effectId, paramId, text);
    };
    for (int type = kestrel::kBlockTypeGlobal; type < kestrel::kBlockTypeCount && !threadShouldExit(); ++type)
    {
        const int effectId = effects::FirstEffectIdOfBlockType(type);
        if (effectId < 0)
            continue;
        SetProgressText("Reading Block Definition Strings for " + BlockTypeName(type));
        if (type == kestrel::kBlockTypeShunt || type == kestrel::kBlockTypeUnnamed)
            continue;
        // The count comes from the built-in table here, so this pass needs no block-state queries;
        // ids in it that got no definition are dropped by WantsStrings.
        const auto count = (juce::uint32) ParamCountOfType(type);
        for (juce::uint32 p = 0; p < count && !threadShouldExit(); ++p)
        {
            if (!ShouldReadParam((juce::uint32) type, p))
                continue;
            const auto definition = FindInSet(set, (juce::uint32) effectId, p);
            if (WantsStrings(definition, true))
                ReadStringsOf((juce::uint32) effectId, p, definition->GetInfo(), append);
        }
    }
}

void DeviceManagerThread::ReadDefinitionCabNames(effects::EffectDefinitionSet& set)
{
    for (const auto& bank : kDefinitionCabBanks)
    {
        if (threadShouldExit())
            return;
        // The list is shared by the cab jobs and must be emptied for each bank, or the names of
        // the first bank would also be stored under the second.
        m_lists.m_cabList.clearQuick();
        ReadCabBankNames(bank);
        ReplaceCabNameList(set, bank, m_lists.m_cabList);
    }
}

void DeviceManagerThread::ReadBlockDefinitions()
{
    auto set = std::make_unique<effects::EffectDefinitionSet>();
    ReadDefinitions(*set);
    if (!threadShouldExit())
        ReadValueStrings(*set);
    if (!threadShouldExit())
        ReadDefinitionCabNames(*set);
    // A stopped job still hands over what it has read, but with the set's changed flags cleared.
    if (threadShouldExit())
        set->ClearChangedFlags();
    m_builtDefinitions = std::move(set);
}

void DeviceManagerThread::ReadParamDefinition()
{
    // The argument packs two ids, effect in the low half and parameter in the high half:
    // 0x0003002A means effect 42, parameter 3.
    const auto effectId = m_jobArgument & 0xFFFFu;
    const auto paramId = m_jobArgument >> 16;
    auto* store = m_links.effects;
    if (store == nullptr)
        return;
    // The strings read below are appended, so the old lists are emptied first; otherwise a second
    // read would add its texts behind the earlier ones.
    if (auto existing = store->FindParamDef(effectId, paramId))
        existing->SetValueLists({}, {});
    // Replaces the "Initializing..." text that run has set.
    SetProgressText({});
    if (threadShouldExit())
        return;
    if (RequestCommand(comm::CommandIds::kDefinition, [&](comm::CommandRecord& r) {
            r.arg1 = effectId;
            r.arg2 = paramId;
            r.arg3 = 0;
        }))
    {
        const auto& reply = m_codec.reply;
        store->ParseDefinitionReply((std::uint16_t) reply.arg1, (std::uint16_t) reply.arg2, reply.payload.data(),
                                    reply.payloadLength);
    }
    if (threadShouldExit())
        return;
    // Looked up again because the first search may have found nothing, and the reply has been
    // parsed since.
    const auto definition = store->FindParamDef(effectId, paramId);
    if (WantsStrings(definition, false))
        ReadStringsOf(
            effectId, paramId, definition->GetInfo(),
            [store](juce::uint32 e, juce::uint32 p, const juce::String& text) { store->AppendValueText(e, p, text); });
}

bool DeviceManagerThread::PublishResults()
{
    // The built set has no lock; the stopped thread is what makes it free to take. Without an
    // effect store the set is kept, and a later call can try again.
    if (isThreadRunning() || m_builtDefinitions == nullptr || m_links.effects == nullptr)
        return false;
    m_links.effects->ReplaceDefinitions(std::move(*m_builtDefinitions));
    // Drops the moved-from set, so a second call returns false instead of replacing the
    // definitions with its remains.
    m_builtDefinitions.reset();
    return true;
}
}
