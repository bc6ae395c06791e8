/*
 * Keeps the published definition set and the last reported channel values behind two separate
 * mutexes, and works out value texts and parameter names from them. A definition lookup hands out
 * a shared record, which is then used after the definitions lock is gone, under the record's own
 * locks. GetParamName builds on GetChannelValue, which reads the channel value first and the
 * definition second. Changes to value lists finish with a call to the observer, made with no lock
 * held so that it can read the store.
 */
#include "effects/EffectManager.h"

#include "effects/EffectTypes.h"

namespace effects
{
namespace
{
constexpr std::uint32_t kFirstSequencerParam = 38;
constexpr std::uint32_t kLastSequencerParam = 69;
constexpr std::uint32_t kDelayVariantParam = 1;

// The parameter whose value names the layout variant of a block type, or -1.
int VariantParamOf(int blockType)
{
    // The delay type is answered before the table is consulted, so the typeParam of its row has no
    // effect here.
    if (blockType == kestrel::kBlockTypeDelay)
        return static_cast<int>(kDelayVariantParam);
    const BLOCK_TYPE_INFO* row = FindBlockTypeInfo(blockType);
    return row != nullptr ? row->typeParam : -1;
}
}

std::shared_ptr<ParamDefinition> EffectManager::FindParamDef(std::uint32_t effectId, std::uint32_t paramId) const
{
    return WithDefinitions([&](const EffectDefinitionSet& set) { return set.FindParamForEffect(effectId, paramId); });
}

FirmwareStamp EffectManager::GetFirmware() const
{
    std::lock_guard<std::mutex> lock(m_definitionsLock);
    return m_firmware;
}

void EffectManager::SetFirmware(const FirmwareStamp& firmware)
{
    std::lock_guard<std::mutex> lock(m_definitionsLock);
    m_firmware = firmware;
}

void EffectManager::ReplaceDefinitions(EffectDefinitionSet definitions)
{
    std::lock_guard<std::mutex> lock(m_definitionsLock);
    // The by-value parameter outlives the lock guard, so the old set is destroyed only after the
    // mutex is free and readers don't wait for it.
    std::swap(m_definitions, definitions);
    // The old set is released here, after the swap; readers holding its records keep them alive.
}

void EffectManager::ReplaceDefinitions(EffectDefinitionSet definitions, const FirmwareStamp& firmware)
{
    std::lock_guard<std::mutex> lock(m_definitionsLock);
    std::swap(m_definitions, definitions);
    m_firmware = firmware;
}

void EffectManager::ClearDefinitions()
{
    // This overload leaves m_firmware as it was, so the stamp survives a clear.
    ReplaceDefinitions(EffectDefinitionSet());
}

EffectDefinitionSet EffectManager::SnapshotDefinitions() const
{
    return WithDefinitions([](const EffectDefinitionSet& set) { return set; });
}

int EffectManager::GetDefinitionCount() const
{
    return WithDefinitions([](const EffectDefinitionSet& set) { return set.GetDefinitionCount(); });
}

bool EffectManager::HasChangedDefinitions() const
{
    return SnapshotDefinitions().HasChanges();
}

void EffectManager::ClearChangedFlags()
{
    // Clearing flags on a snapshot reaches the published records, because the copy shares them. A
    // record created after the snapshot keeps its flag and is still seen as changed.
    SnapshotDefinitions().ClearChangedFlags();
}

void EffectManager::AppendValueText(std::uint32_t effectId, std::uint32_t paramId, const juce::String& text)
{
    // Only finding or creating the record needs the definitions lock. The append itself runs under
    // the record's texts lock.
    auto param =
        WithDefinitions([&](EffectDefinitionSet& set) { return set.FindOrAddParamForEffect(effectId, paramId); });
    if (param == nullptr)
        return;
    param->AppendValueText(text);
    TellValueListsChanged(effectId, paramId);
}

void EffectManager::ReplaceValueLists(std::uint32_t effectId, std::uint32_t paramId, juce::StringArray texts,
                                      std::vector<std::uint32_t> numbers)
{
    WithDefinitions([&](EffectDefinitionSet& set) {
        set.ReplaceValueLists(effectId, paramId, std::move(texts), std::move(numbers));
    });
    TellValueListsChanged(effectId, paramId);
}

void EffectManager::ClearValueLists(std::uint32_t effectId, std::uint32_t paramId)
{
    // This looks up without adding, so clearing a parameter that has no record creates nothing and
    // tells nobody. StoreBlockTypeOf is used because it also gives shunts a type, while
    // FindParamForEffect finds nothing for them.
    auto param = WithDefinitions([&](const EffectDefinitionSet& set) {
        const std::optional<int> blockType = StoreBlockTypeOf(effectId);
        return blockType ? set.FindParam(static_cast<std::uint32_t>(*blockType), static_cast<std::uint16_t>(paramId))
                         : nullptr;
    });
    if (param == nullptr)
        return;
    param->SetValueLists({}, {});
    TellValueListsChanged(effectId, paramId);
}

void EffectManager::TellValueListsChanged(std::uint32_t effectId, std::uint32_t paramId) const
{
    // Calling an empty std::function throws, so a store without an observer has to skip the call.
    if (m_valueListsObserver)
        m_valueListsObserver(effectId, paramId);
}

void EffectManager::StoreChannelValue(std::uint32_t channel, const ChannelParamValue& value)
{
    std::lock_guard<std::mutex> lock(m_channelValuesLock);
    m_channelValues.Store(channel, value);
}

bool EffectManager::GetChannelValue(std::uint32_t effectId, std::uint32_t paramId, std::uint32_t channel,
                                    ChannelParamValue& value) const
{
    {
        // The inner block frees the channel values lock before the definitions lock is taken. The
        // two are not nested here, so no lock order has to be kept.
        std::lock_guard<std::mutex> lock(m_channelValuesLock);
        if (!m_channelValues.Get(effectId, paramId, channel, value))
            return false;
    }
    if (value.valueText.isNotEmpty())
        return true;
    const int blockType = EffectIdToBlockType(effectId);
    auto param = WithDefinitions([&](const EffectDefinitionSet& set) {
        return set.FindParam(static_cast<std::uint32_t>(blockType), static_cast<std::uint16_t>(paramId));
    });
    // A missing record or an index out of range leaves the text empty, and the result is still
    // true because the number is known. With three texts, a value of 5 comes back without a text.
    if (param != nullptr)
        param->GetValueText(value.integerValue, value.valueText);
    return true;
}

void EffectManager::GetParamName(std::uint32_t effectId, std::uint32_t paramId, bool longName,
                                 const ParamNameSource* names, juce::String& text) const
{
    const int blockType = EffectIdToBlockType(effectId);

    juce::String variantText;
    if (effectId != 0 && !IsShuntBlockId(effectId) && blockType != kestrel::kBlockTypeNull
        && blockType != kestrel::kBlockTypeShunt)
    {
        // The variant is the value text on channel A, whichever channel the caller is showing. It
        // stays empty when the type has no variant parameter (-1) or no value has been stored yet.
        const int variantParam = VariantParamOf(blockType);
        ChannelParamValue current;
        if (variantParam >= 0
            && GetChannelValue(effectId, static_cast<std::uint32_t>(variantParam), kChannelA, current))
            variantText = current.valueText;
    }

    // Sequencer steps are named by position and need no name source: parameter 38 gives "Sequencer
    // 1" and 69 gives "Sequencer 32".
    if (effectId == kestrel::kEffectIdControllers && paramId >= kFirstSequencerParam && paramId <= kLastSequencerParam)
    {
        text = "Sequencer " + juce::String(static_cast<int>(paramId - kFirstSequencerParam + 1));
        return;
    }

    juce::String name;
    if (names != nullptr)
    {
        // The stamp is copied out first, so the name lookup runs without the definitions lock.
        const FirmwareStamp firmware = GetFirmware();
        name = names->FindControlName(blockType, variantText, static_cast<int>(paramId), longName, firmware.major,
                                      firmware.minor);
    }
    // Pairs are replaced before single characters, so a CR LF becomes one space and not two.
    // replaceCharacters matches its two strings by position, which is why the second one holds two
    // spaces.
    text = name.replace("\r\n", " ").replaceCharacters("\r\n", "  ");
}
}
