#include "comm/engine/MidiProcessing.h"
#include "comm/engine/SysExMultiMsgTimer.h"
#include "controls/buttons/RectTextButton.h"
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
    const bool changed = ok != m_state.versionReplyOk || !SameVersion(version, m_state.version);
    m_state.versionModel = version.model;
    m_state.version = version;
    m_state.versionReplyOk = ok;
    m_versionQuery.Clear();
    if (ok && version.model == m_state.deviceEntry.model)
    {
        m_state.identified = true;
        juce::String name;
        comm::DescribeDeviceModel(version, name, m_state.firmwareText);
    }
    if (changed && m_state.device != nullptr)
        m_state.device->SetDeviceInfo(m_state.deviceEntry.model, m_state.version, m_state.deviceInfo);
}

void PakrunDialog::OnDeviceInfoReply(const comm::DeviceInfoRecord& info, bool ok)
{
    const bool unchanged = ok == m_state.infoReplyOk && info.values == m_state.deviceInfo.values;
    m_state.deviceInfo = info;
    m_state.infoReplyOk = ok;
    m_infoQuery.Clear();
    if (!unchanged && m_state.device != nullptr)
        m_state.device->SetDeviceInfo(m_state.deviceEntry.model, m_state.version, m_state.deviceInfo);
}

void PakrunDialog::OnOtherReply(comm::SysExTransaction& transaction)
{
    if (m_state.device != nullptr)
        m_state.device->ProcessReply(&transaction);
}

void PakrunDialog::SelectModel(const DeviceModelEntry& entry, pkDevice* device)
{
    m_state.deviceEntry = entry;
    m_state.device = device;
    ResetDeviceState();
    ChooseQueryModel(entry.model);
    if (auto* dropdown = m_widgets.Get<RectTextButton>("ddDevice"))
        dropdown->SetText(entry.name);
    if (auto* delay = m_widgets.Get<juce::Slider>("sliderBufDelay"))
    {
        delay->setValue(entry.bufferDelayMs, juce::dontSendNotification);
        if (delay->onValueChange)
            delay->onValueChange();
    }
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
        m_state.device = nullptr;
        m_state.deviceEntry = {};
    }
    m_inPortName.clear();
    m_outPortName.clear();
}

void PakrunDialog::ResetDeviceState()
{
    m_state.versionReplyOk = false;
    m_state.version = {};
    m_state.versionModel = 0;
    m_state.infoReplyOk = false;
    m_state.deviceInfo = {};
    m_state.identified = false;
    m_deviceRequestSent = false;
    m_state.rebootWait = false;
    m_versionQuery.Clear();
    m_infoQuery.Clear();
    m_state.sendData.reset();
    m_state.sendPath.clear();
    m_state.sendName.clear();
    m_state.sendKind = 0;
    m_firmware.ForgetDevice();
    if (auto* engine = m_links.engine)
    {
        auto& sender = engine->GetMultiMsgSender();
        if (sender.GetState() != comm::SysExMultiMsgTimer::Running)
            sender.ResetState();
    }
}

void PakrunDialog::SetSendMode(bool send)
{
    if (!send && m_state.sendMode && m_state.device != nullptr && !m_state.device->NeedsInputPort())
        ResetPorts(true);
    if (m_state.sendMode != send)
        m_trace.Announce(send ? "send mode" : "receive mode");
    m_state.sendMode = send;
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
