/*
 * Guards one parameter's numbers, texts and number list with two mutexes; the ParamInfo shares the
 * texts lock. Getters return copies, so callers work on them without holding a lock. Each setter
 * that stores something raises the changed flag before it lets go of its lock.
 */
#include "effects/ParamDefinition.h"

namespace effects
{
bool ParamInfo::IsEnumerated() const
{
    const int kind = ValueKind();
    // The kind is bits 4 to 7 of typeWord: 0x20 gives kind 2, which is enumerated, and 0x30 gives
    // kind 3, which is not.
    return kind == 1 || kind == 2 || kind == 10 || kind == 11 || kind == 12;
}

bool ParamInfo::operator==(const ParamInfo& other) const
{
    // The floats are compared exactly, so the smallest difference counts, and a NaN makes a record
    // unequal even to itself.
    return typeWord == other.typeWord && minimum == other.minimum && maximum == other.maximum && third == other.third
           && fourth == other.fourth && valueWord == other.valueWord;
}

ParamInfo ParamDefinition::GetInfo() const
{
    std::lock_guard<std::recursive_mutex> lock(m_textsLock);
    return m_info;
}

void ParamDefinition::SetInfo(const ParamInfo& info)
{
    std::lock_guard<std::recursive_mutex> lock(m_textsLock);
    m_info = info;
    // The flag goes up even when info equals what was stored, so a caller that wants to avoid that
    // has to compare first.
    m_changed.store(true);
}

bool ParamDefinition::GetValueText(int index, juce::String& text) const
{
    std::lock_guard<std::recursive_mutex> lock(m_textsLock);
    if (!juce::isPositiveAndBelow(index, m_valueTexts.size()))
        return false;
    text = m_valueTexts[index];
    return true;
}

void ParamDefinition::SetValueText(int index, const juce::String& text)
{
    std::lock_guard<std::recursive_mutex> lock(m_textsLock);
    // Setting replaces an existing entry and doesn't grow the list: with three texts, 0 to 2 are
    // accepted and 3 is ignored. AppendValueText adds entries.
    if (!juce::isPositiveAndBelow(index, m_valueTexts.size()))
        return;
    m_valueTexts.set(index, text);
    m_changed.store(true);
}

void ParamDefinition::AppendValueText(const juce::String& text)
{
    std::lock_guard<std::recursive_mutex> lock(m_textsLock);
    m_valueTexts.add(text);
    m_changed.store(true);
}

void ParamDefinition::SetValueTexts(juce::StringArray texts)
{
    std::lock_guard<std::recursive_mutex> lock(m_textsLock);
    m_valueTexts = std::move(texts);
    m_changed.store(true);
}

juce::StringArray ParamDefinition::GetValueTexts() const
{
    std::lock_guard<std::recursive_mutex> lock(m_textsLock);
    return m_valueTexts;
}

int ParamDefinition::GetValueTextCount() const
{
    std::lock_guard<std::recursive_mutex> lock(m_textsLock);
    return m_valueTexts.size();
}

void ParamDefinition::SetValueNumbers(std::vector<std::uint32_t> numbers)
{
    // Only the numbers are locked here, so a reader may see them beside older texts. SetValueLists
    // is the way to change both as a pair.
    std::lock_guard<std::recursive_mutex> lock(m_numbersLock);
    m_valueNumbers = std::move(numbers);
    m_changed.store(true);
}

std::vector<std::uint32_t> ParamDefinition::GetValueNumbers() const
{
    std::lock_guard<std::recursive_mutex> lock(m_numbersLock);
    return m_valueNumbers;
}

void ParamDefinition::SetValueLists(juce::StringArray texts, std::vector<std::uint32_t> numbers)
{
    // scoped_lock takes both mutexes with deadlock avoidance, so this cannot lock up against
    // another thread that wants the same two.
    std::scoped_lock lock(m_textsLock, m_numbersLock);
    m_valueTexts = std::move(texts);
    m_valueNumbers = std::move(numbers);
    m_changed.store(true);
}

ValueLists ParamDefinition::GetValueLists() const
{
    std::scoped_lock lock(m_textsLock, m_numbersLock);
    // The result is copied before the locks are released, so the two lists belong together.
    return { m_valueTexts, m_valueNumbers };
}
}
