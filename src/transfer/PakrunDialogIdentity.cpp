#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "comm/wire/CurrentSysExModel.h"
#include "comm/wire/DeviceNaming.h"
#include "transfer/PakrunDialog.h"
#include "transfer/pkDevice.h"

namespace transfer
{
namespace
{
const char* const kNoPortName = "<< none >>";

bool SameVersion(const comm::FirmwareVersionInfo& a, const comm::FirmwareVersionInfo& b)
{
    return a.major == b.major && a.minor == b.minor && a.further == b.further && a.text == b.text && a.model == b.model;
}
}

void PakrunDialog::OnVersionReply(const comm::FirmwareVersionInfo& version, bool ok)
{
    const bool changed = ok != m_versionReplyOk || !SameVersion(version, m_version);
    m_versionModel = version.model;
    m_version = version;
    m_versionReplyOk = ok;
    m_versionQuery.Clear();
    if (ok && version.model == m_deviceEntry.model)
    {
        m_identified = true;
        juce::String name;
        comm::DescribeDeviceModel(version, name, m_firmwareText);
    }
    if (changed && m_device != nullptr)
        m_device->SetDeviceInfo(m_deviceEntry.model, m_version, m_deviceInfo);
}

void PakrunDialog::OnDeviceInfoReply(const comm::DeviceInfoRecord& info, bool ok)
{
    const bool unchanged = ok == m_infoReplyOk && info.values == m_deviceInfo.values;
    m_deviceInfo = info;
    m_infoReplyOk = ok;
    m_infoQuery.Clear();
    if (!unchanged && m_device != nullptr)
        m_device->SetDeviceInfo(m_deviceEntry.model, m_version, m_deviceInfo);
}

void PakrunDialog::OnOtherReply(comm::SysExTransaction& transaction)
{
    if (m_device != nullptr)
        m_device->ProcessReply(&transaction);
}

void PakrunDialog::SelectModel(const DeviceModelEntry& entry, pkDevice* device)
{
    m_deviceEntry = entry;
    m_device = device;
    ResetDeviceState();
    comm::SetCurrentSysExModel(entry.model);
    if (auto* dropdown = Widget<juce::Button>("ddDevice"))
        dropdown->setButtonText(entry.name);
}

void PakrunDialog::SetPortNames(const juce::String& input, const juce::String& output)
{
    m_inPortName = input;
    m_outPortName = output;
}

void PakrunDialog::ResetPorts(bool forgetDevice)
{
    if (auto* engine = m_links.engine)
    {
        if (engine->isThreadRunning())
            engine->Stop();
        engine->GetPortManager().CloseInput();
        engine->GetPortManager().CloseOutput();
    }
    m_deviceLock.reset();
    ResetDeviceState();
    if (forgetDevice)
    {
        m_device = nullptr;
        m_deviceEntry = {};
    }
    m_inPortName.clear();
    m_outPortName.clear();
}

void PakrunDialog::ResetDeviceState()
{
    m_versionReplyOk = false;
    m_version = {};
    m_versionModel = 0;
    m_infoReplyOk = false;
    m_deviceInfo = {};
    m_identified = false;
    m_deviceRequestSent = false;
    m_rebootWait = false;
    m_versionQuery.Clear();
    m_infoQuery.Clear();
    m_sendData.reset();
    m_sendPath.clear();
    m_sendName.clear();
    m_sendKind = 0;
    m_firmwareCheckDone = false;
    m_firmwareAvailable = false;
    m_forceFirmwareOffer = false;
    m_firmwareCheckHold.Clear();
    if (auto* engine = m_links.engine)
    {
        auto& sender = engine->GetMultiMsgSender();
        if (sender.GetState() != comm::SysExMultiMsgTimer::Running)
            sender.ResetState();
    }
}

void PakrunDialog::SetSendMode(bool send)
{
    if (!send && m_sendMode && m_device != nullptr && !m_device->NeedsInputPort())
        ResetPorts(true);
    if (m_sendMode != send)
        m_trace.Announce(send ? "send mode" : "receive mode");
    m_sendMode = send;
    repaint();
}

void PakrunDialog::ReopenPorts()
{
    auto* engine = m_links.engine;
    auto& ports = engine->GetPortManager();
    const auto named = [](const juce::String& name) { return name.isNotEmpty() && name != kNoPortName; };
    bool opened = false;
    if (named(m_inPortName))
        opened = ports.IsInputOpen() || ports.OpenInputByName(m_inPortName, true);
    if (named(m_outPortName))
        opened = (ports.IsOutputOpen() || ports.OpenOutputByName(m_outPortName, true)) || opened;
    if (opened)
        engine->Start(true, true);
    m_lastPortRetry = NowMs();
}
}
