#include "SendBlocks.h"
#include "skin/SkinManager.h"
#include "transfer/TransferSkin.h"
#include "transfer/pkSheet.h"
#include <gtest/gtest.h>

using transfer::KestrelDevice;
using transfer::pkDevice;
using transfer::pkSheet;
using transfer::TransferPlan;

namespace
{
template <typename T>
T* FindChild(pkSheet& sheet, const juce::String& name)
{
    for (auto* child : sheet.getChildren())
        if (child->getName() == name)
            return dynamic_cast<T*>(child);
    return nullptr;
}

// The player's side of the confirmation sheets: each sheet shown is recorded and answered by the next step.
class SendPlans : public testing::Test
{
protected:
    using Step = std::function<int(pkSheet&)>;

    void SetUp() override
    {
        ASSERT_TRUE(transfer::LoadTransferSkin(skin).wasOk());
        sheetContext.skin = &skin;
        sheetContext.script = [this](pkSheet& sheet) {
            juce::StringArray texts;
            for (const auto& block : sheet.GetBlocks())
                texts.add(block.text);
            shown.add(texts.joinIntoString(" | "));
            if (steps.empty())
                return 0;
            auto step = steps.front();
            steps.pop_front();
            return step(sheet);
        };
        sendblocks::Connect(device, 33, true);
    }

    // Classifies the block and prepares its send as Begin does.
    bool Plan(const juce::MemoryBlock& block, TransferPlan& plan)
    {
        juce::String text;
        device.ClassifyFile(block, text);
        return device.SendFile("file.syx", block, plan, sheetContext);
    }

    static Step PickBank(int itemId)
    {
        return [itemId](pkSheet& sheet) {
            auto* banks = FindChild<juce::ComboBox>(sheet, "bankChooser");
            if (banks == nullptr)
                return 0;
            banks->setSelectedId(itemId, juce::sendNotificationSync);
            return sheet.GetPrimaryButton()->isEnabled() ? 1 : 0;
        };
    }

    skin::SkinManager skin;
    transfer::SheetContext sheetContext;
    KestrelDevice device;
    std::deque<Step> steps;
    juce::StringArray shown;
};

const juce::uint8* BytesOf(const juce::MemoryBlock& block)
{
    return static_cast<const juce::uint8*>(block.getData());
}

juce::uint8 XorOf(const juce::uint8* bytes, size_t count)
{
    juce::uint8 sum = 0;
    for (size_t i = 0; i < count; ++i)
        sum ^= bytes[i];
    return sum & 0x7F;
}

// The headers of function in the block, as (offset of each).
std::vector<size_t> HeadersOf(const juce::MemoryBlock& block, juce::uint8 function)
{
    std::vector<size_t> at;
    const auto* bytes = BytesOf(block);
    for (size_t i = 0; i + 6 <= block.getSize(); ++i)
        if (bytes[i] == 0xF0 && bytes[i + 1] == 0x00 && bytes[i + 2] == 0x6E && bytes[i + 3] == 0x2B
            && bytes[i + 5] == function)
            at.push_back(i);
    return at;
}
}

// A single preset goes to the edit buffer: bank byte 0x7F, a checksum that matches, and no question asked.
TEST_F(SendPlans, SinglePresetGoesToTheEditBuffer)
{
    auto block = sendblocks::Presets(6);
    // The sixth preset of a bank, saved on its own.
    const auto headers = HeadersOf(block, 0x77);
    juce::MemoryBlock one(BytesOf(block) + headers[5], block.getSize() - headers[5]);
    TransferPlan plan;
    ASSERT_TRUE(Plan(one, plan));
    ASSERT_EQ(plan.data.getSize(), one.getSize());
    const auto* bytes = BytesOf(plan.data);
    EXPECT_EQ(bytes[6], 0x7F);
    EXPECT_EQ(bytes[7], 5);
    EXPECT_EQ(bytes[11], XorOf(bytes, 11));
    EXPECT_EQ(bytes[12], 0xF7);
    EXPECT_EQ(std::memcmp(bytes + 13, BytesOf(one) + 13, one.getSize() - 13), 0) << "only the header changes";
    EXPECT_TRUE(shown.isEmpty());
}

// A bank lands where the player points it; an all-banks file starts at preset 0. Send waits for a bank.
TEST_F(SendPlans, PresetBanksAreRenumberedInPlace)
{
    struct Case
    {
        const char* name;
        int presets;
        Step answer;
        int first;
    };
    const Case cases[] = {
        { "bank to C", 128, PickBank(3), 256 },
        { "bank to A", 2, PickBank(1), 0 },
        { "all banks", 129, [](pkSheet&) { return 1; }, 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        steps.clear();
        bool sendWaited = false;
        steps.push_back([&](pkSheet& sheet) {
            auto* banks = FindChild<juce::ComboBox>(sheet, "bankChooser");
            sendWaited = banks == nullptr || !sheet.GetPrimaryButton()->isEnabled();
            return c.answer(sheet);
        });
        TransferPlan plan;
        ASSERT_TRUE(Plan(sendblocks::Presets(c.presets), plan));
        EXPECT_TRUE(sendWaited);
        const auto headers = HeadersOf(plan.data, 0x77);
        ASSERT_EQ(static_cast<int>(headers.size()), c.presets);
        for (size_t k = 0; k < headers.size(); ++k)
        {
            const auto* header = BytesOf(plan.data) + headers[k];
            const int number = static_cast<int>(header[6]) * 128 + header[7];
            EXPECT_EQ(number, c.first + static_cast<int>(k));
            EXPECT_EQ(header[11], XorOf(header, 11));
        }
        EXPECT_TRUE(shown[shown.size() - 1].contains("overwrite " + juce::String(c.presets) + " presets!"))
            << shown[shown.size() - 1];
    }
}

TEST_F(SendPlans, DecliningLeavesNothingToSend)
{
    const juce::MemoryBlock blocks[] = { sendblocks::Presets(3), sendblocks::NamModels(2), sendblocks::Dumps(0x51, 1) };
    for (const auto& block : blocks)
    {
        steps.push_back([](pkSheet&) { return 0; });
        TransferPlan plan;
        plan.data.setSize(4);
        EXPECT_FALSE(Plan(block, plan));
        EXPECT_TRUE(plan.data.isEmpty());
    }
    EXPECT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[2].startsWith("SEND SYSTEM FILE"));
}

// NAM models go to slots 1 to n of the NAM bank, between the transfer-mode switch on and off.
TEST_F(SendPlans, NamBankGoesToTheFirstSlots)
{
    steps.push_back([](pkSheet&) { return 1; });
    TransferPlan plan;
    ASSERT_TRUE(Plan(sendblocks::NamModels(3), plan));
    const auto headers = HeadersOf(plan.data, 0x54);
    ASSERT_EQ(headers.size(), 3u);
    for (size_t k = 0; k < headers.size(); ++k)
    {
        const auto* header = BytesOf(plan.data) + headers[k];
        EXPECT_EQ(header[6], 0);
        EXPECT_EQ(header[7], k);
        EXPECT_EQ(header[8], 0);
        EXPECT_EQ(header[12], XorOf(header, 12));
    }
    juce::MidiMessage on;
    device.BuildTransferModeMessage(true, on);
    EXPECT_EQ(plan.firstRequest.getRawDataSize(), on.getRawDataSize());
    EXPECT_EQ(std::memcmp(plan.firstRequest.getRawData(), on.getRawData(), static_cast<size_t>(on.getRawDataSize())),
              0);
}

// Firmware-class sends wait a minute for their closing acknowledgement; the foot controller's gets its lead-in.
TEST_F(SendPlans, FirmwareRulesAndFootControllerLeadIn)
{
    struct Case
    {
        juce::uint8 first;
        juce::uint8 closing;
    };
    for (const auto& c : { Case { 0x7D, 0x7F }, Case { 0x6D, 0x6F }, Case { 0x5D, 0x5F } })
    {
        TransferPlan plan;
        ASSERT_TRUE(Plan(sendblocks::Firmware(c.first, 3), plan));
        ASSERT_EQ(plan.rules.size(), 1);
        EXPECT_EQ(plan.rules[0].function, c.closing);
        EXPECT_EQ(plan.rules[0].ms, 60000u);
        EXPECT_FALSE(transfer::IsRealSysEx(plan.leadIn));
    }
    TransferPlan plan;
    const auto block = sendblocks::Messages(0x04, 3);
    ASSERT_TRUE(Plan(block, plan));
    EXPECT_EQ(plan.data, block);
    const juce::uint8 leadIn[] = { 0xF0, 0x00, 0x6E, 0x2B, 0x10, 0x04, 0x04, 0x04, 0x00, 0x00 };
    ASSERT_EQ(plan.leadIn.getRawDataSize(), 12);
    EXPECT_EQ(std::memcmp(plan.leadIn.getRawData(), leadIn, sizeof(leadIn)), 0);
    EXPECT_EQ(plan.leadIn.getRawData()[10], XorOf(leadIn, sizeof(leadIn)));
    EXPECT_EQ(plan.leadInWaitMs, 3000u);
    EXPECT_EQ(plan.leadInAwaitsReply, 0);
    EXPECT_TRUE(shown.isEmpty());
}

// A cab bank lands at consecutive locations of the chosen user bank; a Lumen cab asks only what the device has.
TEST_F(SendPlans, CabLocations)
{
    // Firmware from 22 on takes every cab as a full-resolution dump addressed by bank and slot.
    for (const int major : { 16, 33 })
    {
        SCOPED_TRACE(major);
        sendblocks::Connect(device, major, true);
        steps.push_back(PickBank(2));
        TransferPlan plan;
        ASSERT_TRUE(Plan(sendblocks::Cabs(10, false), plan));
        const auto headers = HeadersOf(plan.data, major >= 22 ? 0x5A : 0x7A);
        ASSERT_EQ(headers.size(), 10u);
        for (size_t k = 0; k < headers.size(); ++k)
        {
            const auto* bytes = BytesOf(plan.data) + headers[k];
            const int location =
                major >= 22 ? bytes[6] * 1024 + (bytes[7] | (bytes[8] << 7)) : (bytes[6] | (bytes[7] << 7));
            EXPECT_EQ(location, 3072 + static_cast<int>(k));
        }
    }

    struct Case
    {
        bool markII;
        int major;
        const char* banks;
        int slots;
    };
    const Case lumenCases[] = { { false, 17, "", 0 }, { true, 17, "User FR", 64 } };
    for (const auto& c : lumenCases)
    {
        SCOPED_TRACE(c.markII ? "Mark II" : "Mark I");
        sendblocks::Connect(device, c.major, c.markII);
        juce::String offered;
        int slots = -1;
        bool userSlotEnabled = true;
        steps.push_back([&](pkSheet& sheet) {
            auto* banks = FindChild<juce::ComboBox>(sheet, "bankChooser");
            auto* slotList = FindChild<juce::ComboBox>(sheet, "slotChooser");
            auto* location = FindChild<juce::ToggleButton>(sheet, "locationToggle");
            for (int i = 0; i < banks->getNumItems(); ++i)
                offered << banks->getItemText(i);
            slots = slotList->getNumItems();
            userSlotEnabled = location->isEnabled();
            return 1;
        });
        TransferPlan lumen;
        ASSERT_TRUE(Plan(sendblocks::Cabs(1, true), lumen));
        EXPECT_EQ(offered, c.banks);
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(userSlotEnabled, c.slots > 0);
        EXPECT_FALSE(lumen.data.isEmpty());
        // Only the scratchpad on the Mark I; the Mark II's sheet opens on that earlier choice.
        EXPECT_FALSE(device.GetCabDialogData().toUserSlot);
    }
}

// A typed slot outside the bank is refused and asked again; a cab that does not convert is refused with a text.
TEST_F(SendPlans, SlotCheckAndUnconvertibleCab)
{
    const auto typeSlot = [](const juce::String& text) {
        return [text](pkSheet& sheet) {
            auto* slots = FindChild<juce::ComboBox>(sheet, "slotChooser");
            slots->setText(text, juce::dontSendNotification);
            return 1;
        };
    };
    steps.push_back(typeSlot("2000"));
    steps.push_back([](pkSheet&) { return 1; }); // the slot warning
    steps.push_back(typeSlot(""));
    steps.push_back([](pkSheet&) { return 1; });
    steps.push_back(typeSlot("12"));
    TransferPlan plan;
    ASSERT_TRUE(Plan(sendblocks::Cabs(1, false), plan));
    EXPECT_EQ(device.GetCabDialogData().slotNumber, 12);
    EXPECT_TRUE(device.GetCabDialogData().toUserSlot);
    EXPECT_EQ(shown.size(), 5);
    EXPECT_TRUE(shown[1].contains("Please enter a slot between 1 and 1024.")) << shown[1];

    // A header and footer with nothing a cab needs between them.
    shown.clear();
    steps.push_back([](pkSheet&) { return 1; });
    steps.push_back([](pkSheet&) { return 1; });
    EXPECT_FALSE(Plan(sendblocks::Join({ sendblocks::Messages(0x7A, 1), sendblocks::Messages(0x7C, 1) }), plan));
    EXPECT_TRUE(plan.data.isEmpty());
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains("The cab file could not be converted for the connected device.")) << shown[1];
}
