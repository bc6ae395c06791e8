/*
 * Keeps a colour for item names, grouped by list kind and converted from and to the
 * colour-assignment file. The table picks the group by kind with a linear search, and the group
 * then moves the name between its colour lists. Loading goes through the same Assign as single
 * edits, so the same filters and the one-colour-per-name rule hold for file data.
 */
#include "effects/library/ColorAssignmentTable.h"

namespace effects
{
void ColorAssignmentGroup::Assign(juce::uint32 colour, const juce::String& name)
{
    ColorList* target = nullptr;
    if (colour != 0)
    {
        for (auto& list : m_lists)
            if (list.colour == colour)
                target = &list;
        // The list is added before its address is taken, because growing the vector moves its
        // elements; after this only the names inside change, so target stays valid.
        if (target == nullptr)
        {
            m_lists.push_back({ colour, {} });
            target = &m_lists.back();
        }
    }

    // The target list is searched too, so giving a name its present colour again moves it to the
    // end instead of listing it twice. The match is case-sensitive: "Lead" and "lead" are separate
    // names. A list left empty stays in place.
    for (auto& list : m_lists)
    {
        const auto at = list.names.indexOf(name, false);
        if (at >= 0)
        {
            list.names.remove(at);
            break;
        }
    }

    if (target != nullptr)
        target->names.add(name);
}

juce::uint32 ColorAssignmentGroup::FindColor(const juce::String& name) const
{
    for (const auto& list : m_lists)
        if (list.names.contains(name, false))
            return list.colour;
    return 0;
}

void ColorAssignmentGroup::Clear()
{
    m_lists.clear();
}

void ColorAssignmentTable::Assign(juce::int32 kind, const juce::String& name, juce::uint32 colour)
{
    if (name.isEmpty() || (kind == kCabKind && name == "EMPTY"))
        return;
    for (auto& group : m_groups)
        if (group.GetKind() == kind)
            return group.Assign(colour, name);
    m_groups.emplace_back(kind);
    m_groups.back().Assign(colour, name);
}

juce::uint32 ColorAssignmentTable::FindColor(juce::int32 kind, const juce::String& name) const
{
    for (const auto& group : m_groups)
        if (group.GetKind() == kind)
            return group.FindColor(name);
    return 0;
}

void ColorAssignmentTable::Clear()
{
    for (auto& group : m_groups)
        group.Clear();
    m_groups.clear();
}

// When a set names an item under two colours, the later one wins: "A" under 5 and then under 9
// ends up under 9 only.
void ColorAssignmentTable::LoadFrom(const app::ColorAssignments& file)
{
    Clear();
    for (const auto& set : file.sets)
        for (const auto& group : set.groups)
            for (const auto& name : group.names)
                Assign((juce::int32) set.id, name, group.id);
}

app::ColorAssignments ColorAssignmentTable::ToFile() const
{
    app::ColorAssignments file;
    for (const auto& group : m_groups)
    {
        app::ColorSet set;
        set.id = (juce::uint32) group.GetKind();
        for (const auto& list : group.GetLists())
            set.groups.push_back({ list.colour, list.names });
        file.sets.push_back(std::move(set));
    }
    return file;
}
}
