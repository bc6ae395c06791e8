#include "footctrl/dialogs/CsMidiFields.h"
#include <gtest/gtest.h>

// Each field of each command of each switch has its own Global parameter, and the parameter names the cell back.
TEST(CsMidiFields, CellsAndEnablesMapToTheirParameters)
{
    using footctrl::CsMidiField;
    struct Case
    {
        int controlSwitch, command;
        CsMidiField field;
        juce::uint16 paramId;
    };
    const Case cases[] = {
        { 0, 0, CsMidiField::Type, 6986 },     { 0, 3, CsMidiField::Type, 6989 },
        { 5, 3, CsMidiField::Type, 7009 },     { 0, 0, CsMidiField::Channel, 7010 },
        { 2, 1, CsMidiField::Number, 7043 },   { 2, 0, CsMidiField::OnValue, 7066 },
        { 2, 3, CsMidiField::OffValue, 7093 }, { 5, 3, CsMidiField::OffValue, 7105 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(footctrl::CsMidiCellParam(c.controlSwitch, c.command, c.field), c.paramId) << c.paramId;
        const auto cell = footctrl::CsMidiCellOf(c.paramId);
        ASSERT_TRUE(cell.has_value()) << c.paramId;
        EXPECT_EQ(cell->controlSwitch, c.controlSwitch) << c.paramId;
        EXPECT_EQ(cell->command, c.command) << c.paramId;
        EXPECT_EQ(cell->field, c.field) << c.paramId;
    }
    EXPECT_EQ(footctrl::CsMidiEnableParam(0), 6979);
    EXPECT_EQ(footctrl::CsMidiEnableParam(2), 6981);
    for (juce::uint16 outside : { 6979, 6984, 6985, 7106, 0 })
        EXPECT_FALSE(footctrl::CsMidiCellOf(outside).has_value()) << outside;
}

// A type of 0 turns the command off; type 2 has no number; "--" stands for 128 and above in the fields that can
// be off.
TEST(CsMidiFields, TypeGatesItsRowAndOffValuesShowAsDashes)
{
    using footctrl::CsMidiField;
    struct Case
    {
        int type;
        bool channel, number, onValue, offValue;
    };
    const Case cases[] = { { 0, false, false, false, false },
                           { 1, true, true, true, true },
                           { 2, true, false, true, true },
                           { 3, true, true, true, true } };
    for (const auto& c : cases)
    {
        EXPECT_TRUE(footctrl::CsMidiFieldEnabled(c.type, CsMidiField::Type)) << c.type;
        EXPECT_EQ(footctrl::CsMidiFieldEnabled(c.type, CsMidiField::Channel), c.channel) << c.type;
        EXPECT_EQ(footctrl::CsMidiFieldEnabled(c.type, CsMidiField::Number), c.number) << c.type;
        EXPECT_EQ(footctrl::CsMidiFieldEnabled(c.type, CsMidiField::OnValue), c.onValue) << c.type;
        EXPECT_EQ(footctrl::CsMidiFieldEnabled(c.type, CsMidiField::OffValue), c.offValue) << c.type;
    }
    for (auto field : { CsMidiField::Channel, CsMidiField::OnValue, CsMidiField::OffValue })
    {
        EXPECT_FALSE(footctrl::CsMidiShowsOff(field, 127));
        EXPECT_TRUE(footctrl::CsMidiShowsOff(field, 128));
        EXPECT_TRUE(footctrl::CsMidiShowsOff(field, 255));
    }
    EXPECT_FALSE(footctrl::CsMidiShowsOff(CsMidiField::Number, 200)) << "a number has no off";
    EXPECT_FALSE(footctrl::CsMidiShowsOff(CsMidiField::Type, 200));
}

// Only "--" typed into an on or off value sends -1 (off); a chosen type whose name holds a dash sends its value;
// a typed entry outside 0 to 127 sends nothing.
TEST(CsMidiFields, EntriesSendTheirValueOffOrNothing)
{
    using footctrl::CsMidiField;
    struct Case
    {
        CsMidiField field;
        bool typed;
        const char* text;
        int chosen;
        std::optional<float> sent;
    };
    const Case cases[] = {
        { CsMidiField::OnValue, true, "--", 0, -1.0f },
        { CsMidiField::OffValue, true, " -- ", 0, -1.0f },
        { CsMidiField::OnValue, true, "64", 64, 64.0f },
        { CsMidiField::OffValue, true, "0", 0, 0.0f },
        { CsMidiField::OnValue, true, "127", 127, 127.0f },
        { CsMidiField::OnValue, true, "-5", -5, std::nullopt },
        { CsMidiField::OnValue, true, "999", 999, std::nullopt },
        { CsMidiField::OnValue, true, "128", 128, std::nullopt },
        { CsMidiField::OffValue, true, "", -1, std::nullopt },
        { CsMidiField::OffValue, true, "-", 0, std::nullopt },
        { CsMidiField::Number, true, "--", 0, std::nullopt },
        { CsMidiField::Number, true, "12", 12, 12.0f },
        { CsMidiField::Type, false, "Note On-Off", 3, 3.0f },
        { CsMidiField::Channel, false, "--", 5, 5.0f },
    };
    for (const auto& c : cases)
        EXPECT_EQ(footctrl::CsMidiSentValue(c.field, c.typed, c.text, c.chosen), c.sent) << "\"" << c.text << "\"";
}
