#include "device/OperationTable.h"
#include <initializer_list>

namespace device
{
namespace
{
struct OperationRow
{
    const char* name;
    juce::uint32 beginStatus;
    juce::uint32 endStatus;
    std::initializer_list<juce::uint32> steps;
};

// By operation number. Every step is required except the probe of operation 0.
const OperationRow kOperations[kOperationCount] = {
    { "Query device version", 3, 4, { 0, 4, 5, 6, 8, 7, 72, 1 } },
    { "Initialization", 7, 8, { 0, 14, 16, 1 } },
    { "Query device name", 5, 6, { 0, 7, 1 } },
    { "Library Load", 9, 10, { 0, 9, 1 } },
    { "Library Query", 11, 12, { 0, 54, 1 } },
    { "Library Query", 13, 14, { 0, 54, 1 } },
    { "Query All Param Definitions", 15, 16, { 0, 10, 13, 12, 73, 1 } },
    { "Query Param Definition", 17, 18, { 0, 11, 1 } },
    { "Refresh Preset Names", 19, 20, { 0, 12, 1 } },
    { "Refresh Cabinet Names", 21, 22, { 0, 13, 1 } },
    { "Refresh NAM Models", 23, 24, { 0, 15, 1 } },
    { "Save Preset", 33, 34, { 0, 17, 1 } },
    { "Change Preset", 25, 26, { 0, 18, 1 } },
    { "Revert Preset", 27, 28, { 0, 19, 1 } },
    { "Clear Preset", 29, 30, { 0, 20, 1 } },
    { "Set Preset Name", 31, 32, { 0, 21, 1 } },
    { "Change Scene", 49, 50, { 0, 22, 1 } },
    { "Set Scene Name", 51, 52, { 0, 23, 1 } },
    { "Copy Scene", 53, 54, { 0, 24, 1 } },
    { "Swap Scenes", 55, 56, { 0, 25, 1 } },
    { "File Snapshot", 35, 36, { 0, 26, 1 } },
    { "File Export to Sysex", 37, 38, { 0, 26, 1 } },
    { "Get Preset Data", 39, 40, { 0, 26, 1 } },
    { "File Export to Templates", 41, 42, { 0, 26, 1 } },
    { "Import Preset Bundle", 45, 46, { 0, 28, 1 } },
    { "Export Preset Bundle", 47, 48, { 0, 29, 1 } },
    { "Paste Preset", 43, 44, { 0, 32, 35, 1 } },
    { "Import User Cab", 81, 82, { 0, 33, 35, 1 } },
    { "Export User Cab", 83, 84, { 0, 27, 1 } },
    { "Delete Block", 59, 60, { 0, 2, 37, 38, 39, 3, 1 } },
    { "Insert Block", 61, 62, { 0, 2, 37, 41, 42, 43, 3, 1 } },
    { "Bypass Block", 63, 64, { 0, 44, 1 } },
    { "Bypass all blocks in current scene", 63, 64, { 0, 46, 1 } },
    { "Set bypass in all scenes", 63, 64, { 0, 45, 1 } },
    { "Set Channel", 65, 66, { 0, 47, 1 } },
    { "Set Channel in all scenes", 65, 66, { 0, 48, 1 } },
    { "Copy Channel", 67, 68, { 0, 49, 1 } },
    { "Move Block", 71, 72, { 0, 37, 2, 51, 3, 1 } },
    { "Swap Blocks", 71, 72, { 0, 52, 1 } },
    { "Reset Block", 73, 74, { 0, 50, 1 } },
    { "Block Connect", 75, 76, { 0, 53, 1 } },
    { "Set Tempo", 57, 58, { 0, 36, 1 } },
    { "Block Copy", 77, 78, { 0, 55, 1 } },
    { "Block Paste", 79, 80, { 0, 56, 1 } },
    { "Channel Copy", 85, 86, { 0, 57, 1 } },
    { "Channel Paste", 87, 88, { 0, 58, 1 } },
    { "Channel Copy to All", 89, 90, { 0, 59, 1 } },
    { "Clear Layout", 91, 92, { 0, 60, 1 } },
    { "Clear Layout", 93, 94, { 0, 61, 1 } },
    { "Paste Layout", 95, 96, { 0, 62, 1 } },
    { "Clear Switch", 97, 98, { 0, 63, 1 } },
    { "Clear Switch", 99, 100, { 0, 64, 1 } },
    { "Paste Switch", 101, 102, { 0, 65, 1 } },
    { "Swap Switch", 103, 104, { 0, 66, 1 } },
    { "Clear Switch", 105, 106, { 0, 67, 1 } },
    { "Clear Switch", 107, 108, { 0, 68, 1 } },
    { "Paste Switch", 109, 110, { 0, 69, 1 } },
    { "Download", 111, 112, { 0, 34, 35, 1 } },
    { "Unlink All Global Blocks", 113, 114, { 0, 70, 1 } },
    { "Batch set a block's parameter", 115, 116, { 0, 30, 1 } },
    { "Listing preset and scene names", 117, 118, { 0, 31, 1 } },
    { "Listing preset and scene names", 0, 0, { 0, 71, 1 } },
};
}

void InitOperation(PresetStateMachine& op, int number)
{
    if (!juce::isPositiveAndBelow(number, (int) kOperationCount))
        return;
    const auto& row = kOperations[number];
    op.Reset();
    op.m_stepIds.clear();
    op.m_stepRequired.clear();
    op.m_beginStatus = row.beginStatus;
    op.m_endStatus = row.endStatus;
    for (const auto step : row.steps)
    {
        const bool optional = number == OP_QUERY_DEVICE_VERSION && step == STEP_QUERY_MODEL;
        op.AddStep(step, optional ? 0 : 1);
    }
    op.m_name = row.name;
    if (number == 7 || number == 31 || number == 39)
    {
        op.m_showWaitMessage = false;
        op.m_showWaitCursor = false;
    }
    if (number == OP_IMPORT_USER_CAB || number == OP_EXPORT_USER_CAB)
        op.m_waitMessageDelayMs = 0;
}
}
