/*
 * Checks how the model gets to know a connected device, across firmware versions and both hardware
 * variants. Identification queries the version and fills the identity and feature data;
 * initialization then finds out which effects are available and starts the polling worker, which
 * delivers the current preset. One test skips initialization and requests that preset state
 * itself. The last two withhold replies, first those to the probe and then all of them, to reach
 * the fallback and the failure alert.
 */
#include "DeviceTestFixture.h"
#include "comm/wire/CommandMessage.h"

namespace
{
using devicetest::DeviceModelFixture;

struct IdentityCase
{
    int major;
    int minor;
    bool markII;
};

class DeviceIdentification : public DeviceModelFixture, public ::testing::WithParamInterface<IdentityCase>
{
};

TEST_P(DeviceIdentification, QueryVersionThenInitializationFillTheModel)
{
    const auto identity = GetParam();
    Device().Emulator().SetMarkII(identity.markII);
    Device().Emulator().SetFirmware(identity.major, identity.minor);
    // The state is set before anything is asked, with values that differ from zero, so that what
    // the model shows later must have come from the device.
    Device().Emulator().WithState([](emulator::DeviceState& state) {
        state.currentPreset = 12;
        state.currentScene = 5;
        state.working.grid[20] = { 58, 0x08 };
    });

    ASSERT_TRUE(Identify());
    EXPECT_EQ(Status(), 4u);
    EXPECT_EQ(manager->Identity().firmware.major, (juce::uint32) identity.major);
    EXPECT_EQ(manager->Identity().firmware.minor, (juce::uint32) identity.minor);
    EXPECT_TRUE(manager->Identity().identified);
    EXPECT_EQ(manager->Identity().largerMemory, identity.markII);
    // The slot count depends on firmware and memory together: 33.2 gives 256 on a Mark II and 128
    // otherwise, while 28.8 and 12.5 give 0.
    EXPECT_EQ(manager->Features().GetNamSlotCount(), identity.major >= 33 ? (identity.markII ? 256u : 128u) : 0u);
    // Of the variants below, only 12.5 falls under this limit and leaves the text empty.
    EXPECT_EQ(manager->Identity().deviceText, identity.major > 14 ? "Virtual Kestrel" : "");
    EXPECT_TRUE(prompts.shown.empty());

    manager->StartInitialization();
    ASSERT_TRUE(RunToEnd(device::OP_INITIALIZATION));
    EXPECT_EQ(manager->Operations().Get(device::OP_INITIALIZATION).m_result, app::kStateMachineCompleted);
    EXPECT_EQ(Status(), 8u);
    EXPECT_TRUE(manager->EffectIds().IsAvailable(58));
    EXPECT_EQ(manager->EffectIds().IsAvailable(206), identity.major >= 33);
    // The polling worker started by the initialization hands the device's current state to the model.
    device::PresetStateBlock block;
    // Get returns false until a state has arrived, so this waits for the worker's first delivery;
    // the call that succeeds also fills the block.
    ASSERT_TRUE(PumpUntil([&] { return manager->CurrentPreset().Get(block); }));
    EXPECT_EQ(block.presetNumber, 12u);
    EXPECT_EQ(block.scene, 5u);
    EXPECT_EQ(block.cells[20].effectId, 58);
    EXPECT_EQ(block.cells[20].inputMask, 0x08);
}

INSTANTIATE_TEST_SUITE_P(Variants, DeviceIdentification,
                         ::testing::Values(IdentityCase { 33, 2, false }, IdentityCase { 33, 2, true },
                                           IdentityCase { 28, 8, false }, IdentityCase { 12, 5, false }),
                         [](const ::testing::TestParamInfo<IdentityCase>& caseInfo) {
                             // Test names may hold only letters, digits and underscores and must
                             // be unique. The suffix separates the two 33.2 rows, as in
                             // Fw33_2_MarkI and Fw33_2_MarkII.
                             return "Fw" + std::to_string(caseInfo.param.major) + "_"
                                    + std::to_string(caseInfo.param.minor)
                                    + (caseInfo.param.markII ? "_MarkII" : "_MarkI");
                         });

TEST_F(DeviceModelFixture, CurrentStateReplyFillsPresetSceneAndGrid)
{
    Device().Emulator().WithState([](emulator::DeviceState& state) {
        state.currentPreset = 7;
        state.currentScene = 3;
        state.working.grid[13] = { 58, 0x21 };
        state.working.name = "Crunch";
    });
    ASSERT_TRUE(Identify());
    ASSERT_FALSE(manager->CurrentPreset().IsValid());

    juce::MidiMessage request;
    comm::SysExCodec codec;
    comm::CommandRecord record;
    record.commandId = 46;
    ASSERT_TRUE(comm::EncodeCommandMessage(codec, request, record));
    // Initialization was not started, so no polling worker fetches the state, and the model stays
    // without a valid preset until the reply to this request arrives.
    manager->Operations().SendRequest(request, 0, 3000);
    ASSERT_TRUE(PumpUntil([this] { return manager->CurrentPreset().IsValid(); }));

    device::PresetStateBlock block;
    ASSERT_TRUE(manager->CurrentPreset().Get(block));
    EXPECT_EQ(block.presetNumber, 7u);
    EXPECT_EQ(block.scene, 3u);
    EXPECT_EQ(block.presetName, "Crunch");
    EXPECT_EQ(block.cells[13].effectId, 58);

    juce::Array<juce::uint32> inputs, outputs;
    manager->CurrentPreset().GetCellConnections(13, inputs, outputs);
    // The mask's bits count through the preceding column of six cells. Cell 13 lies in the column
    // 12..17, so its inputs come from 6..11: 0x21 has bits 0 and 5 set, which gives cells 6 + 0 =
    // 6 and 6 + 5 = 11.
    EXPECT_EQ(inputs, juce::Array<juce::uint32>({ 6u, 11u }));
}

// The probe's replies never reach the model, as with a device that does not answer it.
TEST_F(DeviceModelFixture, ProbeFallbackAsksTheCandidate)
{
    // The model uses the engine, so it goes first and is built again only once the new engine has
    // its ports open.
    manager.reset();
    engine.reset();
    engine = std::make_unique<comm::MidiProcessing>(
        backend, clock, [](const juce::MidiMessage& message, comm::SysExTransaction* inFlight) {
            // Replies to a request with function 0x00, and messages that arrive with no request in
            // flight, match nothing here. Replies to other requests go through the usual matching,
            // so only the probe stays unanswered.
            return inFlight != nullptr && inFlight->GetRequestFunction() != 0x00
                   && comm::MatchDeviceReply(message, inFlight, comm::MODEL_KESTREL);
        });
    engine->Start(true, true);
    ASSERT_TRUE(engine->OpenPorts("Kestrel Virtual 1", "Kestrel Virtual 1", true));
    UseModel<device::KvDeviceManager>();

    manager->SetOnline(true);
    const auto& query = manager->Operations().Get(device::OP_QUERY_DEVICE_VERSION);
    // The condition holds only during the model step, the one whose replies are withheld.
    ASSERT_TRUE(RunToEnd(device::OP_QUERY_DEVICE_VERSION,
                         [&query] { return query.CurrentStepId() == device::STEP_QUERY_MODEL; }));
    EXPECT_EQ(query.m_result, app::kStateMachineCompleted);
    EXPECT_TRUE(manager->Identity().versionKnown);
    // With the probe unanswered, the model number comes from the candidate that was asked next.
    EXPECT_EQ(manager->GetModelId(), 16);
}

TEST_F(DeviceModelFixture, NoAnsweringCandidateFailsWithTheAlert)
{
    // Now the candidate stays silent as well as the probe, so no fallback is left.
    Device().Faults().dropReplies = true;
    manager->SetOnline(true);
    ASSERT_TRUE(RunToEnd(device::OP_QUERY_DEVICE_VERSION, [] { return true; }));
    EXPECT_EQ(manager->Operations().Get(device::OP_QUERY_DEVICE_VERSION).m_result, app::kStateMachineFailed);
    // The whole failed query raises a single alert, not one for each unanswered request.
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].message.contains(
        "Unable to complete the following communication request: Query device version : query_device_version"));
    EXPECT_FALSE(manager->Identity().versionKnown);
    EXPECT_EQ(Status(), app::kStatusOperationEnded);
}
}
