#include "device/KvDeviceManager.h"
#include "device/worker/KvDeviceManagerThread.h"

namespace device
{
bool KvDeviceManager::DescribeWorkers(WorkerLinks& links, comm::FirmwareVersionInfo& facts)
{
    links.engine = Links().engine;
    links.effects = Links().effects;
    links.deviceModel = this;
    links.clock = Links().clock;
    links.library = Links().library;
    links.polling = Polling();
    links.presetDisplayOffset = PresetDisplayOffset();
    facts = Identity().firmware;
    facts.model = GetModelId();
    return true;
}

std::unique_ptr<DeviceJobWorker> KvDeviceManager::CreateDeviceThread(const juce::String& name)
{
    WorkerLinks links;
    comm::FirmwareVersionInfo facts;
    DescribeWorkers(links, facts);
    return std::make_unique<KvDeviceManagerThread>(links, facts, name);
}

void KvDeviceManager::OnWorkerEnded(DeviceJobWorker& worker)
{
    if (auto* deviceWorker = dynamic_cast<DeviceManagerThread*>(&worker))
        deviceWorker->PublishResults();
}
}
