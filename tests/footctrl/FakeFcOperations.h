#pragma once
#include "footctrl/editor/FcOperations.h"
#include <set>
#include <vector>

namespace fctest
{
// Records the operations started and the lists handed over; the test says which run and what a copy read.
struct FakeFcOperations final : footctrl::FcOperations
{
    struct Started
    {
        int operation;
        juce::uint32 argument;
        bool operator==(const Started& other) const
        {
            return operation == other.operation && argument == other.argument;
        }
    };

    bool IsRunning(int operation) const override { return running.count(operation) != 0; }
    bool Start(int operation, juce::uint32 argument) override
    {
        if (IsRunning(operation))
            return false;
        started.push_back({ operation, argument });
        return true;
    }
    void SetLayouts(const device::FcLayoutList& list) override { givenLayouts = list; }
    void SetSwitches(const device::FcSwitchList& list) override { givenSwitches = list; }
    device::FcLayoutList GetLayouts() const override { return copiedLayouts; }
    device::FcSwitchList GetSwitches() const override { return copiedSwitches; }
    device::FcPasteOutcome GetPasteOutcome() const override { return pasted; }

    std::set<int> running;
    std::vector<Started> started;
    device::FcLayoutList givenLayouts, copiedLayouts;
    device::FcSwitchList givenSwitches, copiedSwitches;
    device::FcPasteOutcome pasted;
};
}
