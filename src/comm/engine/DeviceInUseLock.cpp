#include "comm/engine/DeviceInUseLock.h"
#include "app/UiPrompts.h"
#include <mutex>
#include <set>
#include <unistd.h>

namespace comm
{
namespace
{
juce::String LockNamePart(const juce::String& portName)
{
    juce::String part;
    for (auto c : portName)
    {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.'
                          || c == '_' || c == '-';
        if (c == ' ')
            part << '-';
        else
            part << (kept ? juce::String::charToString(c) : juce::String("_"));
    }
    return part;
}

struct ProcessLocalPorts
{
    std::mutex lock;
    std::set<juce::String> names;
};

ProcessLocalPorts& LocalPorts()
{
    static ProcessLocalPorts ports;
    return ports;
}

bool IsKeptInProcess(const juce::String& inputPortName)
{
    auto& ports = LocalPorts();
    const std::lock_guard<std::mutex> guard(ports.lock);
    return ports.names.count(inputPortName) > 0;
}
}

const char* const kDeviceInUseMessage = "The device you selected is in use by another Quillon application.\n\n"
                                        "Please quit that application before continuing with Corvane.";

juce::String BuildDeviceLockName(juce::uint32 model, const juce::String& inputPortName,
                                 const juce::String& outputPortName)
{
    auto name = "LUM." + juce::String::toHexString((int) (model & 0xFFFF)).toUpperCase() + "."
                + LockNamePart(inputPortName) + "." + LockNamePart(outputPortName);
    if (IsKeptInProcess(inputPortName))
        name << "." << juce::String((juce::int64) getpid());
    return name;
}

void KeepDeviceLockInProcess(const juce::String& inputPortName)
{
    auto& ports = LocalPorts();
    const std::lock_guard<std::mutex> guard(ports.lock);
    ports.names.insert(inputPortName);
}

bool CheckDeviceInUse(DeviceLockHolder& holder, juce::uint32 model, const juce::String& inputPortName,
                      const juce::String& outputPortName, app::UiPrompts* prompts)
{
    if (holder != nullptr)
    {
        holder->exit();
        holder.reset();
    }

    holder = std::make_unique<juce::InterProcessLock>(BuildDeviceLockName(model, inputPortName, outputPortName));
    if (holder->enter(0))
        return true;

    holder.reset();
    if (prompts != nullptr)
        prompts->ShowMessage(app::UiPrompts::Icon::Info, "Corvane", kDeviceInUseMessage);
    return false;
}
}
