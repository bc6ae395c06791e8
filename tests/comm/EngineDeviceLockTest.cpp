#include "comm/engine/DeviceInUseLock.h"
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

struct LockNameCase
{
    juce::uint32 model;
    const char* input;
    const char* output;
    const char* expected;
};

class DeviceLockName : public ::testing::TestWithParam<LockNameCase>
{
};

TEST_P(DeviceLockName, IsBuiltFromModelAndPorts)
{
    const auto& c = GetParam();
    EXPECT_EQ(comm::BuildDeviceLockName(c.model, c.input, c.output, {}), juce::String(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceLockName,
    ::testing::Values(LockNameCase { 16, "USB MIDI In", "USB MIDI Out", "LUM.10.USB-MIDI-In.USB-MIDI-Out" },
                      LockNameCase { 16, "", "", "LUM.10.." }, LockNameCase { 0x12345, "a", "b", "LUM.2345.a.b" },
                      LockNameCase { 16, "../../etc/x", "a\\b:c", "LUM.10.\x2E\x2E_\x2E\x2E_etc_x.a_b_c" },
                      LockNameCase { 17, "Kestrel \xC3\xA9", "Out", "LUM.11.Kestrel-__.Out" }));

namespace
{
// Runs the check in a child process, which stands for a second application instance with the same ports kept
// in process.
bool CheckFromOtherProcess(const juce::String& input, const juce::String& output,
                           const comm::InProcessPorts& inProcess = {})
{
    const pid_t pid = fork();
    if (pid == 0)
    {
        comm::DeviceLockHolder holder;
        _exit(comm::CheckDeviceInUse(holder, 16, input, output, inProcess, nullptr) ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

juce::String UniquePortName()
{
    return "Test In " + juce::String(juce::Random::getSystemRandom().nextInt64());
}

// The lock files stay behind after use; remove the ones a test made.
void RemoveLockFiles(const juce::String& input, std::initializer_list<const char*> outputs,
                     const comm::InProcessPorts& inProcess = {})
{
    for (auto folder : { "/var/tmp", "/tmp" })
        for (auto output : outputs)
            juce::File(folder).getChildFile(comm::BuildDeviceLockName(16, input, output, inProcess)).deleteFile();
}
}

TEST(DeviceInUseLock, SecondProcessIsRefusedWhileHeld)
{
    const auto input = UniquePortName();
    comm::DeviceLockHolder holder;
    ASSERT_TRUE(comm::CheckDeviceInUse(holder, 16, input, "Out", {}, nullptr));
    EXPECT_FALSE(CheckFromOtherProcess(input, "Out"));
    EXPECT_TRUE(CheckFromOtherProcess(input, "Other Out")) << "another port pair is another device";
    holder.reset();
    EXPECT_TRUE(CheckFromOtherProcess(input, "Out"));
    RemoveLockFiles(input, { "Out", "Other Out" });
}

TEST(DeviceInUseLock, RecheckThroughSameHolderSucceeds)
{
    const auto input = UniquePortName();
    comm::DeviceLockHolder holder;
    ASSERT_TRUE(comm::CheckDeviceInUse(holder, 16, input, "Out", {}, nullptr));
    EXPECT_TRUE(comm::CheckDeviceInUse(holder, 16, input, "Out", {}, nullptr));
    EXPECT_NE(holder, nullptr);
    holder.reset();
    RemoveLockFiles(input, { "Out" });
}

// An emulated device lives in one process: each instance has its own, so none refuses another.
TEST(DeviceInUseLock, PortKeptInProcessIsNotSharedWithOtherInstances)
{
    const auto input = UniquePortName();
    comm::InProcessPorts inProcess;
    inProcess.Keep(input);
    EXPECT_TRUE(
        comm::BuildDeviceLockName(16, input, "Out", inProcess).endsWith("." + juce::String((juce::int64) getpid())));
    comm::DeviceLockHolder holder;
    ASSERT_TRUE(comm::CheckDeviceInUse(holder, 16, input, "Out", inProcess, nullptr));
    EXPECT_TRUE(CheckFromOtherProcess(input, "Out", inProcess))
        << "the other instance's lock carries its own process id";
    EXPECT_FALSE(comm::BuildDeviceLockName(16, UniquePortName(), "Out", inProcess)
                     .contains(juce::String((juce::int64) getpid())));
    holder.reset();
    RemoveLockFiles(input, { "Out" }, inProcess);
}
