#include "CommandTargetRig.h"

namespace
{
class ExchangeCommand : public commandstest::CommandTargetRig
{
protected:
    void SetUp() override
    {
        commands::WindowActions actions;
        actions.showExchange = [this] { ++opened; };
        target->SetWindowActions(std::move(actions));
    }

    int opened = 0;
};
}

// Tulvar-Change waits for the device's complete preset names (its location picker lists them all), then opens;
// with the names known it opens at once.
TEST_F(ExchangeCommand, OpensOnceThePresetNamesAreComplete)
{
    ConnectDevice();
    target->perform(commandstest::MenuCommand(1310));
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(manager->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES)) << "the names are read first";
    RunAll();
    EXPECT_EQ(opened, 1);

    target->perform(commandstest::MenuCommand(1310));
    EXPECT_EQ(opened, 2);
    EXPECT_FALSE(manager->Operations().IsRunning(device::OP_REFRESH_PRESET_NAMES));
}
