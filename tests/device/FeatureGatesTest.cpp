/*
 * The gate tests identify a GateModel as a device with a given firmware and check what its
 * Features and EffectIds then answer. Identify may be called again on the same model, and the
 * answers follow the latest identity. The effect pool is read only after InitCapabilities, which
 * itself comes after Identify. Two tests need no model: one asks a plain device manager, the other
 * looks up request names.
 */
#include "GateModel.h"
#include <gtest/gtest.h>

namespace
{
using devicetest::GateModel;

struct GateCase
{
    juce::uint32 major;
    juce::uint32 minor;
    bool layoutLink;
    bool setlists;
    bool nam;
};

TEST(FeatureGates, FirmwareVersionByGate)
{
    // The rows sit on both sides of a limit: 12.05 and 12.06 for layout links, 19.05 and 19.06 for
    // setlists. 32.99 against 33.00 shows that the major number decides before the minor one.
    const GateCase cases[] = {
        { 12, 5, false, false, false },     { 12, 6, true, false, false },
        { 12 + 64, 6, true, false, false }, // beta flag masked off
        { 19, 6, true, true, false },       { 19 + 64, 5, true, false, false },
        { 33, 0, true, true, true },        { 32, 99, true, true, false },
    };
    for (const auto& c : cases)
    {
        GateModel model;
        model.Identify(c.major, c.minor);
        juce::String text;
        EXPECT_EQ(model.Features().IsLayoutLinkViewSupported(text), c.layoutLink) << c.major << "." << c.minor;
        EXPECT_EQ(model.Features().IsSetlistsSupported(text), c.setlists) << c.major << "." << c.minor;
        EXPECT_EQ(model.Features().IsNamSupported(), c.nam) << c.major << "." << c.minor;
    }
}

TEST(FeatureGates, RefusalTexts)
{
    GateModel model;
    model.Identify(12, 5);
    juce::String text;
    EXPECT_FALSE(model.Features().IsLayoutLinkViewSupported(text));
    EXPECT_EQ(text, "Please install Kestrel firmware 12.06 or greater for Layout Link View support.");
    EXPECT_FALSE(model.Features().IsPresetBundleSupported(text));
    EXPECT_EQ(text, "Please install Kestrel firmware 17.00 or greater for Preset Bundle support.");
    EXPECT_TRUE(model.Features().IsSceneSwapSupported(text));
}

TEST(FeatureGates, UnknownDeviceAnswersNoAndLeavesTheText)
{
    GateModel model;
    // Firmware 40.00 is newer than the limits tested above, so the refusals below come from the
    // last argument and not from the version.
    model.Identify(40, 0, 1024, false);
    juce::String text = "untouched";
    EXPECT_FALSE(model.Features().IsLayoutLinkViewSupported(text));
    EXPECT_FALSE(model.Features().IsPerformanceViewSupported(text));
    EXPECT_EQ(text, "untouched");
    EXPECT_FALSE(model.Features().SupportsFw1405());
    EXPECT_EQ(model.Features().GetNamSlotCount(), 0u);
}

TEST(FeatureGates, GenericModelRefusesWithItsText)
{
    static app::ScriptedUiPrompts prompts;
    device::DeviceManagerLinks links;
    links.prompts = &prompts;
    device::NexoDeviceManager generic(links);
    juce::String text;
    EXPECT_FALSE(generic.Features().IsSetlistsSupported(text));
    EXPECT_EQ(text, "Setlists/Songs is not supported by this firmware.");
}

TEST(FeatureGates, NamSlotsFollowMemorySize)
{
    GateModel model;
    model.Identify(33, 0, 1024);
    EXPECT_EQ(model.Features().GetNamSlotCount(), 256u);
    // Half the memory gives half the slots, 128 instead of 256, while 32.09 gets none whatever its
    // memory.
    model.Identify(33, 0, 512);
    EXPECT_EQ(model.Features().GetNamSlotCount(), 128u);
    model.Identify(32, 9, 1024);
    EXPECT_EQ(model.Features().GetNamSlotCount(), 0u);
}

TEST(FeatureGates, InsertRuleUsesNamSupport)
{
    GateModel model;
    model.Identify(33, 0);
    // The same insert of 206 beside 58 and 59 is refused on 33.00, which supports NAM, and allowed
    // on 32.00, which does not.
    EXPECT_FALSE(model.EffectIds().CanInsert(206, { 58, 59 }));
    model.Identify(32, 0);
    EXPECT_TRUE(model.EffectIds().CanInsert(206, { 58, 59 }));
}

TEST(FeatureGates, EffectPoolByFirmware)
{
    GateModel model;
    model.Identify(33, 0);
    model.InitCapabilities();
    for (int id : { 0, 59, 62, 192, 195, 202, 206, 207 })
        EXPECT_TRUE(model.EffectIds().IsAvailable(id)) << id;
    for (int id : { 60, 193, 204, 208, 209, 210 })
        EXPECT_FALSE(model.EffectIds().IsAvailable(id)) << id;

    // A second model, so nothing from the pool built for 33.00 can carry over.
    GateModel older;
    older.Identify(19, 0);
    older.InitCapabilities();
    EXPECT_FALSE(older.EffectIds().IsAvailable(202));
    EXPECT_FALSE(older.EffectIds().IsAvailable(206));
}

TEST(FeatureGates, RequestNamesForTheAlert)
{
    EXPECT_EQ(device::RequestNameOf(18), "patch_change");
    EXPECT_EQ(device::RequestNameOf(4), "4 <no user-readable text>");
}
}
