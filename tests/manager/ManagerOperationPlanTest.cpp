/*
 * Checks two pure decisions of the manager's drag and drop with tables of cases: whether a drop
 * would change nothing, and which slots must be read first. Index lists are built by one helper
 * and turned into comma-separated text by the other, so a failed case prints readable lists.
 */
#include "manager/ManagerOperationPlan.h"
#include <gtest/gtest.h>

namespace operationplan
{
juce::Array<int> Indices(std::initializer_list<int> values)
{
    juce::Array<int> out;
    for (const int value : values)
        out.add(value);
    return out;
}

juce::String Text(const juce::Array<int>& indices)
{
    juce::StringArray parts;
    for (const int index : indices)
        parts.add(juce::String(index));
    return parts.joinIntoString(",");
}
}

// A drop changes nothing only when every cell of the run from the target is one of the dragged cells.
TEST(ManagerOperationPlan, DropOntoItselfOnlyWhenTheWholeRunIsDragged)
{
    using operationplan::Indices;
    struct Case
    {
        juce::Array<int> dragged;
        int target;
        bool onItself;
    };
    // The run is as long as the drag and starts at the target. Cells 2 and 3 dropped on 3 cover 3
    // and 4, and 4 was not dragged, so that is a real move; 4, 2, 3 on 2 covers 2 to 4, so drag
    // order does not matter.
    const Case cases[] = {
        { Indices({ 2, 3 }), 2, true },  { Indices({ 2, 3 }), 3, false },   { Indices({ 5 }), 5, true },
        { Indices({ 5 }), 6, false },    { Indices({ 4, 2, 3 }), 2, true }, { Indices({ 1, 3 }), 1, false },
        { Indices({ 2, 3 }), 1, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(manager::DropsOntoItself(c.dragged, c.target), c.onItself)
            << operationplan::Text(c.dragged).toStdString() << " onto " << c.target;
}

// Only slots the window does not hold yet are read: each once, in source then destination order, never one
// outside the list, cleared, already holding its content or counted empty.
TEST(ManagerOperationPlan, SlotsToFetchLeaveOutWhatNeedsNoRead)
{
    using operationplan::Indices;
    managerjobs::MemoryLocationList locations;
    locations.Resize(managerjobs::KIND_CABS, 6);
    locations.Get(1)->data.append("x", 1);
    locations.ClearLocation(2);
    // Slot 4 is left out by this predicate alone; its location stays as untouched as 0, 3 and 5.
    const auto blocked = [](int index) { return index == 4; };

    struct Case
    {
        const char* what;
        juce::Array<int> sources;
        int destination;
        juce::Array<int> listed;
        // The order counts, as the lists are compared as text; an empty text means nothing to
        // read.
        const char* expected;
    };
    // With sources 0 and 1 and destination 5 the run is 5 and 6: 1 is held and 6 lies past the six
    // slots, leaving 0 and 5.
    const Case cases[] = {
        { "held and cleared sources", Indices({ 0, 1, 2 }), -1, {}, "0" },
        { "blocked and repeated run cells", Indices({ 0, 5 }), 4, {}, "0,5" },
        { "run past the list's end", Indices({ 0, 1 }), 5, {}, "0,5" },
        { "slot listed before", Indices({ 3, 0 }), -1, Indices({ 3 }), "3,0" },
        { "index before the list", Indices({ -1 }), -1, {}, "" },
        { "run read in order after the sources", Indices({ 5, 3 }), 0, {}, "5,3,0" },
    };
    for (const auto& c : cases)
    {
        manager::ArmedOperation operation;
        operation.Arm(manager::OP_DRAG_COPY);
        operation.sources = c.sources;
        operation.destination = c.destination;
        operation.fetches = c.listed;
        EXPECT_EQ(operationplan::Text(manager::SlotsToFetch(operation, locations, blocked)), juce::String(c.expected))
            << c.what;
    }
}
