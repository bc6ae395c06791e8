#pragma once
#include "effects/ChannelValues.h"
#include "effects/EffectDefinitionSet.h"
#include "effects/ParamNameSource.h"

#include <array>
#include <functional>
#include <mutex>

namespace effects
{
// The firmware version whose definitions the store holds, with the device's 32-byte name block.
struct FirmwareStamp
{
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::array<std::uint8_t, 32> name {};
};

// The store of what the connected device says about its effects: parameter definitions per block
// type (with the name lists kept as value texts of pseudo-parameters) and the last reported value
// of each parameter per block and channel.
//
// Readers on any thread see either the old or the new definitions, never a half-built set: a full
// rebuild (device read, cache load) fills an EffectDefinitionSet aside and publishes it with
// ReplaceDefinitions. The published set is guarded by the definitions lock; the records it hands
// out are shared, so a reader keeps a record alive across a swap.
class EffectManager
{
public:
    virtual ~EffectManager() = default;

    // Stores one definition reply of the device into the published set.
    virtual bool ParseDefinitionReply(std::uint16_t effectId, std::uint16_t paramId, const void* payload,
                                      std::size_t size) = 0;
    virtual std::shared_ptr<ParamDefinition> FindParamDef(std::uint32_t effectId, std::uint32_t paramId) const;
    // One-line description of a modifier block ("03 : Not Used").
    virtual bool FormatValue(std::uint32_t modifierEffectId, const ParamNameSource* names,
                             juce::String& text) const = 0;

    FirmwareStamp GetFirmware() const;
    void SetFirmware(const FirmwareStamp& firmware);

    void ReplaceDefinitions(EffectDefinitionSet definitions);
    // Firmware and definitions together, so no reader sees one without the other.
    void ReplaceDefinitions(EffectDefinitionSet definitions, const FirmwareStamp& firmware);
    void ClearDefinitions();
    // A shallow copy: it shares the records with the store.
    EffectDefinitionSet SnapshotDefinitions() const;
    int GetDefinitionCount() const;
    bool HasChangedDefinitions() const;
    void ClearChangedFlags();

    void AppendValueText(std::uint32_t effectId, std::uint32_t paramId, const juce::String& text);
    // Replaces a parameter's value texts and numbers in one step under the definitions lock, creating the parameter
    // on first use: a reader finds it with both lists whole, as they were or as given.
    void ReplaceValueLists(std::uint32_t effectId, std::uint32_t paramId, juce::StringArray texts,
                           std::vector<std::uint32_t> numbers);
    // Empties a parameter's value texts and numbers, marking it changed, so that it is read again.
    void ClearValueLists(std::uint32_t effectId, std::uint32_t paramId);

    // Told after each change made through the store to a parameter's value texts or numbers, with the ids the change
    // was asked for, on the thread that made it and outside the definitions lock, so it may read the store. Set it
    // before the store is shared between threads.
    using ValueListsObserver = std::function<void(std::uint32_t effectId, std::uint32_t paramId)>;
    void ObserveValueLists(ValueListsObserver observer) { m_valueListsObserver = std::move(observer); }

    void StoreChannelValue(std::uint32_t channel, const ChannelParamValue& value);
    // Fills an empty value text from the definition's value text at the integer value.
    bool GetChannelValue(std::uint32_t effectId, std::uint32_t paramId, std::uint32_t channel,
                         ChannelParamValue& value) const;

    // The parameter's name as the editor shows it; empty when no layout control names it.
    void GetParamName(std::uint32_t effectId, std::uint32_t paramId, bool longName, const ParamNameSource* names,
                      juce::String& text) const;

protected:
    // Runs fn on the published set under the definitions lock.
    template <typename Fn>
    auto WithDefinitions(Fn&& fn) const
    {
        std::lock_guard<std::mutex> lock(m_definitionsLock);
        return fn(m_definitions);
    }
    template <typename Fn>
    auto WithDefinitions(Fn&& fn)
    {
        std::lock_guard<std::mutex> lock(m_definitionsLock);
        return fn(m_definitions);
    }

private:
    void TellValueListsChanged(std::uint32_t effectId, std::uint32_t paramId) const;

    mutable std::mutex m_definitionsLock;
    FirmwareStamp m_firmware;
    EffectDefinitionSet m_definitions;

    mutable std::mutex m_channelValuesLock;
    ChannelValueStore m_channelValues;

    ValueListsObserver m_valueListsObserver;
};
}
