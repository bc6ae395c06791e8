/*
 * Builds a worker thread wired to this manager's engine, effect store and clock, with a copy of
 * its firmware facts whose model comes from GetModelId().
 */
#include "device/KvDeviceManager.h"
#include "device/worker/KvDeviceManagerThread.h"

namespace device
{
std::unique_ptr<DeviceJobWorker> KvDeviceManager::CreateDeviceThread(const juce::String& name)
{
    WorkerLinks links;
    links.engine = Links().engine;
    links.effects = Links().effects;
    links.deviceModel = this;
    links.clock = Links().clock;
    auto facts = GetFirmware();
    facts.model = GetModelId();
    return std::make_unique<KvDeviceManagerThread>(links, facts, name);
}
}
