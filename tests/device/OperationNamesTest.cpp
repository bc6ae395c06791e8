#include "device/OperationTable.h"
#include <gtest/gtest.h>

// The foot-controller operations carry the names the wait window and the log show for them.
TEST(OperationNames, FootControllerOperations)
{
    struct Case
    {
        int number;
        const char* name;
    };
    const Case cases[] = {
        { device::OP_FC_CLEAR_LAYOUT, "Clear Layout" }, { device::OP_FC_COPY_LAYOUT, "Copy Layout" },
        { device::OP_FC_PASTE_LAYOUT, "Paste Layout" }, { device::OP_FC_CLEAR_SWITCH, "Clear Switch" },
        { device::OP_FC_COPY_SWITCH, "Copy Switch" },   { device::OP_FC_PASTE_SWITCH, "Paste Switch" },
        { device::OP_FC_SWAP_SWITCH, "Swap Switch" }
    };
    for (const auto& c : cases)
    {
        device::PresetStateMachine op;
        device::InitOperation(op, c.number);
        EXPECT_EQ(op.m_name, c.name) << c.number;
    }
}
