/*
 * Holds the behaviour devices share and the defaults they can override. SetDeviceInfo stores the
 * model that DeviceName looks up, and the completion and cancellation texts combine that name with
 * the kind and name of the current send, so those have to be set before a text is asked for. The
 * texts are written in the message sheet's markup, with blank lines between blocks. The default
 * messages are empty SysEx, which IsRealSysEx tells apart from one worth sending, and the default
 * backup yields no requests.
 */
#include "transfer/pkDevice.h"
#include "transfer/pkBackupPanel.h"
#include "transfer/pkMultiFirmwarePanel.h"
#include "comm/wire/DeviceNaming.h"
#include "transfer/TransferTexts.h"

namespace transfer
{
namespace
{
const char* const kHeading = "[[heading]]";
const char* const kAction = "[[action]]";
const char* const kCompleteHeading = "TRANSFER COMPLETE";

bool IsKnownKind(int kind)
{
    // A range test that leans on the enum's order: a kind numbered outside FT_PRESET to
    // FT_NAM_BANK counts as unknown and gets neither a completion nor a cancellation text.
    return kind >= pkDevice::FT_PRESET && kind <= pkDevice::FT_NAM_BANK;
}
}

juce::MidiMessage EmptySysExMessage()
{
    // Start and end byte with nothing between them stand for "no message", so a plan or a builder
    // always has a valid MidiMessage to hand over.
    const juce::uint8 bytes[] = { 0xF0, 0xF7 };
    return juce::MidiMessage(bytes, 2, 0.0);
}

bool IsRealSysEx(const juce::MidiMessage& message)
{
    const auto size = message.getRawDataSize();
    const auto* data = message.getRawData();
    // The size is tested first so that data[0] is read only when there is a byte. F0 F7 gives
    // false, F0 01 F7 gives true.
    return size > 0 && data[0] == 0xF0 && !(size == 2 && data[1] == 0xF7);
}

void pkDevice::BuildTransferModeMessage(bool, juce::MidiMessage& out) const
{
    out = EmptySysExMessage();
}

void pkDevice::BuildInfoQuery(const comm::FirmwareVersionInfo&, juce::MidiMessage& out) const
{
    out = EmptySysExMessage();
}

void pkDevice::ProcessReply(comm::SysExTransaction*) {}

void pkDevice::SetDeviceInfo(juce::uint8 model, const comm::FirmwareVersionInfo& version,
                             const comm::DeviceInfoRecord& info)
{
    m_model = model;
    m_version = version;
    m_deviceInfo = info;
}

bool pkDevice::IsModelSupported(juce::uint8 model) const
{
    for (const auto& entry : m_models)
        if (entry.model == model)
            return true;
    return false;
}

juce::String pkDevice::GetShortModelName(juce::uint8, const juce::String& name)
{
    // The older models' family names are not ours to show; every model keeps the name it is given.
    return name;
}

juce::String pkDevice::DeviceName() const
{
    juce::String name;
    comm::LookUpDeviceModelName(m_model, name);
    return GetShortModelName(m_model, name);
}

juce::String pkDevice::TransferBody() const
{
    juce::String body = "{{The file was sent successfully}}";
    if (m_sendName.isNotEmpty())
        body << "\n" << m_sendName;
    return body;
}

bool pkDevice::GetTransferCompleteText(juce::String& out) const
{
    // These kinds return false and leave out untouched. For the two firmware kinds among them,
    // GetFirmwareCompleteText has the wording.
    if (!IsKnownKind(m_kind) || m_kind == FT_FIRMWARE || m_kind == FT_PIVOTCAB || m_kind == FT_PRESET_WITH_CABS)
        return false;
    const auto n = DeviceName();
    juce::String action;
    switch (m_kind)
    {
        case FT_PRESET: action = "Save the preset on your " + n + " if you want to keep it."; break;
        case FT_SYSTEM: action = "Reboot your " + n + " to apply the restored settings."; break;
        case FT_FIRMWARE_6D:
        case FT_RESERVED_15:
        case FT_RESERVED_16: action = "Reboot your " + n + " to apply the changes."; break;
        case FT_FOOT_CONTROLLER_FIRMWARE: action = "Reboot the connected foot controller."; break;
        default: break;
    }
    // A kind without an action ends after the body. For FT_SYSTEM the result is the heading block,
    // the highlighted success line with the file name below it if there is one, and then the
    // reboot action.
    out = juce::String(kHeading) + kCompleteHeading + "\n\n" + TransferBody();
    if (action.isNotEmpty())
        out << "\n\n" << kAction << action;
    return true;
}

bool pkDevice::GetTransferCancelledText(juce::String& out) const
{
    // Unlike the completion text, this one covers every known kind, including firmware; kinds
    // without a case of their own get the heading alone.
    if (!IsKnownKind(m_kind))
        return false;
    const auto n = DeviceName();
    juce::String action;
    switch (m_kind)
    {
        case FT_PRESET_BANK:
        case FT_ALL_PRESET_BANKS:
        case FT_FACTORY_PRESET_BANKS: action = "Some presets on your " + n + " have already been overwritten."; break;
        case FT_CAB_BANK:
        case FT_ALL_CAB_BANKS: action = "Some cabs on your " + n + " have already been overwritten."; break;
        case FT_SYSTEM: action = "Reboot your " + n + " before restoring the system file again."; break;
        case FT_FIRMWARE:
        case FT_FIRMWARE_6D:
        case FT_PIVOTCAB:
        case FT_RESERVED_15:
        case FT_RESERVED_16: action = "Reboot your " + n + " before trying the update again."; break;
        case FT_FOOT_CONTROLLER_FIRMWARE:
            action = "Reboot the connected foot controller before trying the update again.";
            break;
        case FT_NAM_BANK: action = "Some NAM models on your " + n + " have already been overwritten."; break;
        default: break;
    }
    out = juce::String(kHeading) + "TRANSFER CANCELLED";
    if (action.isNotEmpty())
        out << "\n\n" << kAction << action;
    return true;
}

void pkDevice::GetFirmwareCompleteText(juce::String& out) const
{
    // These kinds are followed by an installation on the device itself. Any other kind,
    // FT_FIRMWARE_6D among them, gets the programming text, so out is always filled.
    const bool installs =
        m_kind == FT_FIRMWARE || m_kind == FT_PIVOTCAB || m_kind == FT_RESERVED_15 || m_kind == FT_RESERVED_16;
    out = installs ? MakeUpdateCompleteText() : MakeProgrammingDoneText();
}

juce::String pkDevice::GetErrorStatusText(int code) const
{
    return ErrorStatusText(code);
}

juce::String pkDevice::MakeUpdateCompleteText() const
{
    const auto n = DeviceName();
    // The foot controllers (models 2 and 4) are rebooted by hand.
    const juce::String rest =
        (m_model == 2 || m_model == 4) ? "reboot the device." : "follow the on-screen instructions.";
    return juce::String(kHeading) + kCompleteHeading + "\n\n" + TransferBody() + "\n\nYour " + n
           + " will continue the installation.\n\n" + kAction + "When your " + n + " shows UPDATE COMPLETE,\n" + rest;
}

juce::String pkDevice::MakeProgrammingDoneText() const
{
    // The three escaped bytes are the UTF-8 form of the ellipsis character; fromUTF8 is needed
    // because a plain literal is taken as ASCII.
    return juce::String(kHeading) + kCompleteHeading + "\n\n" + TransferBody() + "\n\n" + kAction
           + juce::String::fromUTF8("When Programming\xe2\x80\xa6 disappears from its screen, reboot your ")
           + DeviceName() + ".";
}
void pkDevice::PrepareBackup(const BACKUP_SELECTION&, juce::Time) {}

comm::TransactionPtr pkDevice::NextBackupRequest(BackupRequestInfo& out)
{
    // The request info is cleared along with the null return, so nothing from an earlier request
    // remains in it.
    out = {};
    return nullptr;
}
pkDevice::pkDevice() = default;
pkDevice::~pkDevice() = default;

void pkDevice::CreatePanels(const skin::SkinManager*, const SheetContext&, app::Launcher*) {}
}
