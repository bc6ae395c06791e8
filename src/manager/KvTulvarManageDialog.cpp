#include "manager/KvTulvarManageDialog.h"
#include "device/NexoDeviceManager.h"
#include "managerjobs/KvTulvarManageThread.h"

namespace manager
{
std::unique_ptr<managerjobs::TulvarManageThread> KvTulvarManageDialog::CreateManageThread() const
{
    const auto* device = GetLinks().device;
    const auto model = device != nullptr ? device->GetModelId() : juce::uint8 { 16 };
    return std::make_unique<managerjobs::KvTulvarManageThread>(WorkerLinks(), model);
}
}
