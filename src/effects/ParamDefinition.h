#pragma once
#include <juce_core/juce_core.h>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <vector>

namespace effects
{
// The numbers the device reports for one parameter.
struct ParamInfo
{
    std::uint32_t typeWord = 0;
    float minimum = 0.0f;
    float maximum = 0.0f;
    float third = 0.0f;
    float fourth = 0.0f;
    std::int16_t valueWord = 0; // negative: the parameter has value texts

    int ValueKind() const { return static_cast<int>((typeWord >> 4) & 0xFu); }
    bool IsEnumerated() const;
    bool HasValueTexts() const { return valueWord < 0; }

    bool operator==(const ParamInfo& other) const;
};

// A parameter's value texts and value numbers, read together.
struct ValueLists
{
    juce::StringArray texts;
    std::vector<std::uint32_t> numbers;
};

// One parameter the device described, with its value texts (names of an enumerated parameter's
// values, or a name list) and value numbers (cab numbers of a cab name list). Every member is safe
// to use from any thread: the numbers and texts are guarded by the texts lock, the numbers list by
// the numbers lock, both recursive; the two lists read or replaced together hold both locks.
class ParamDefinition
{
public:
    explicit ParamDefinition(std::uint16_t paramId) : m_paramId(paramId) {}

    std::uint16_t GetParamId() const { return m_paramId; }

    ParamInfo GetInfo() const;
    void SetInfo(const ParamInfo& info);

    // False, text untouched, when the index is out of range.
    bool GetValueText(int index, juce::String& text) const;
    // Out of range changes nothing.
    void SetValueText(int index, const juce::String& text);
    void AppendValueText(const juce::String& text);
    void SetValueTexts(juce::StringArray texts);
    juce::StringArray GetValueTexts() const;
    int GetValueTextCount() const;

    void SetValueNumbers(std::vector<std::uint32_t> numbers);
    std::vector<std::uint32_t> GetValueNumbers() const;

    // Both lists in one step: a reader sees both as they were or both as given, never one without the other.
    void SetValueLists(juce::StringArray texts, std::vector<std::uint32_t> numbers);
    ValueLists GetValueLists() const;

    // Set on creation and on every change; the cache is written while any record has it.
    bool IsChanged() const { return m_changed.load(); }
    void SetChanged(bool changed) { m_changed.store(changed); }

private:
    const std::uint16_t m_paramId;
    mutable std::recursive_mutex m_textsLock;
    ParamInfo m_info;
    juce::StringArray m_valueTexts;
    mutable std::recursive_mutex m_numbersLock;
    std::vector<std::uint32_t> m_valueNumbers;
    std::atomic<bool> m_changed { true };
};
}
