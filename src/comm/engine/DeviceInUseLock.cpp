/*
 * Keeps two processes off the same device with a named inter-process lock built from the model and
 * both port names. The caller's holder owns the lock, so the device stays claimed for as long as
 * the holder keeps it.
 */
#include "comm/engine/DeviceInUseLock.h"
#include "app/UiPrompts.h"
#include <unistd.h>

namespace comm
{
namespace
{
// For example, "Port 1/A" becomes "Port-1_A".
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
}

const char* const kDeviceInUseMessage = "The device you selected is in use by another Quillon application.\n\n"
                                        "Please quit that application before continuing with Corvane.";

juce::String BuildDeviceLockName(juce::uint32 model, const juce::String& inputPortName,
                                 const juce::String& outputPortName, const InProcessPorts& inProcess)
{
    auto name = "LUM." + juce::String::toHexString((int) (model & 0xFFFF)).toUpperCase() + "."
                + LockNamePart(inputPortName) + "." + LockNamePart(outputPortName);
    // The process id keeps equally named in-process ports of two processes from blocking each
    // other.
    if (inProcess.Contains(inputPortName))
        name << "." << juce::String((juce::int64) getpid());
    return name;
}

bool CheckDeviceInUse(DeviceLockHolder& holder, juce::uint32 model, const juce::String& inputPortName,
                      const juce::String& outputPortName, const InProcessPorts& inProcess, app::UiPrompts* prompts)
{
    // The old device is given up first, even if the new one then turns out to be taken.
    if (holder != nullptr)
    {
        holder->exit();
        holder.reset();
    }

    holder =
        std::make_unique<juce::InterProcessLock>(BuildDeviceLockName(model, inputPortName, outputPortName, inProcess));
    if (holder->enter(0))
        return true;

    // A holder that is not null therefore always has an entered lock for the next check to exit.
    holder.reset();
    if (prompts != nullptr)
        prompts->ShowMessage(app::UiPrompts::Icon::Info, "Corvane", kDeviceInUseMessage);
    return false;
}
}
