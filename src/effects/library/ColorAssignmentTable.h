#pragma once
#include "app/ColorAssignments.h"
#include <juce_core/juce_core.h>
#include <memory>
#include <vector>

namespace effects
{
// The colours of one list kind: per colour, the names that carry it. A name is in at most one colour list.
class ColorAssignmentGroup
{
public:
    struct ColorList
    {
        juce::uint32 colour = 0;
        juce::StringArray names;
    };

    explicit ColorAssignmentGroup(juce::int32 kind) : m_kind(kind) {}

    // Colour 0 only removes the name; any other moves it to the end of that colour's list.
    void Assign(juce::uint32 colour, const juce::String& name);
    juce::uint32 FindColor(const juce::String& name) const;
    void Clear();

    juce::int32 GetKind() const { return m_kind; }
    const std::vector<ColorList>& GetLists() const { return m_lists; }

private:
    juce::int32 m_kind;
    std::vector<ColorList> m_lists;
};

// Item colours of every list kind, in the order the kinds were first used.
class ColorAssignmentTable
{
public:
    static constexpr juce::int32 kCabKind = 11;

    // Empty names, and "EMPTY" in the cab kind, are never coloured.
    void Assign(juce::int32 kind, const juce::String& name, juce::uint32 colour);
    // 0 when the name has no colour in that kind.
    juce::uint32 FindColor(juce::int32 kind, const juce::String& name) const;
    void Clear();

    // Replaces the table by the assignments read from the colour-assignment file, and back.
    void LoadFrom(const app::ColorAssignments& file);
    app::ColorAssignments ToFile() const;

    const std::vector<ColorAssignmentGroup>& GetGroups() const { return m_groups; }

private:
    std::vector<ColorAssignmentGroup> m_groups;
};
}
