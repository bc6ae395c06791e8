/*
 * Drives the engine from a separate thread to find devices: it opens ports, starts the engine,
 * submits one request at a time and waits for that request to end. Start stores the mode and
 * filters before the thread runs, and run picks the scan or the ping from them. A scan takes a
 * port pair through probe, firmware query and name query, and lists it once the firmware reply
 * parses. Only the progress has a lock, since it is the value meant to be read while the thread
 * works.
 */
#include "comm/engine/DeviceEnumeratorThread.h"
#include "comm/engine/MidiProcessing.h"
#include "comm/wire/CommandIds.h"
#include "comm/wire/CommandMessage.h"
#include "comm/wire/DumpMessageParsers.h"
#include "comm/wire/SysExFrame.h"

namespace comm
{
namespace
{
// The match is case-sensitive and either name will do; an empty filter lets every port through.
bool PassesFilter(const MidiPortInfo& port, const juce::String& filter)
{
    return port.name.contains(filter) || port.displayName.contains(filter);
}

// The size test comes first so that bytes 5 and 7 exist when read; Probe relies on it too when it
// takes byte 4.
bool IsAcceptedProbeReply(const juce::MidiMessage& reply)
{
    const auto* bytes = reply.getRawData();
    return reply.getRawDataSize() >= 8 && bytes[0] == 0xF0 && bytes[5] == FN_STATUS && bytes[7] == 0;
}
}

DeviceEnumeratorThread::DeviceEnumeratorThread(MidiProcessing* engine)
    : juce::Thread("DeviceEnumeratorThread"), m_engine(engine)
{
}

// notify cuts short the pause in RunPing, and Exchange looks for the stop request between waits of
// 100 ms. The loop stays until the thread is gone, because run uses the members.
DeviceEnumeratorThread::~DeviceEnumeratorThread()
{
    signalThreadShouldExit();
    notify();
    while (isThreadRunning())
        waitForThreadToExit(1000);
}

void DeviceEnumeratorThread::Start(juce::uint32 mode, const juce::String& inputFilter, const juce::String& outputFilter)
{
    if (isThreadRunning())
        return;
    m_mode = mode;
    m_inputFilter = inputFilter;
    m_outputFilter = outputFilter;
    m_found.clear();
    startThread();
}

double DeviceEnumeratorThread::GetProgress() const
{
    const juce::ScopedLock sl(m_progressLock);
    return m_progress;
}

void DeviceEnumeratorThread::SetProgress(double progress)
{
    const juce::ScopedLock sl(m_progressLock);
    m_progress = progress;
}

void DeviceEnumeratorThread::IdentifyDevice(juce::uint8, juce::String& name)
{
    name = {};
}

void DeviceEnumeratorThread::run()
{
    if (m_engine == nullptr)
        return;
    if (m_mode == Scan)
        RunScan();
    else if (m_mode == Ping)
        RunPing();
    // Every way out of a scan or ping leads here, so their early returns leave no port open.
    m_engine->Disconnect();
}

int DeviceEnumeratorThread::Exchange(const juce::MidiMessage& request, juce::uint32 timeoutMs,
                                     juce::MidiMessage& firstReply)
{
    // Shared with the engine, so the transaction stays alive if this call returns while the engine
    // still holds it.
    const auto transaction = std::make_shared<SysExTransaction>(timeoutMs);
    transaction->request = request;
    m_engine->SubmitTransaction(transaction);

    int state = SysExTransaction::Pending;
    while ((state = transaction->GetState()) == SysExTransaction::Pending)
    {
        if (threadShouldExit())
        {
            m_engine->AbandonTransaction(transaction.get());
            return SysExTransaction::Cancelled;
        }
        transaction->WaitForChange(100);
    }
    // Called whatever the final state is, so callers test the returned state before they use the
    // reply.
    transaction->GetReply(0, firstReply);
    return state;
}

bool DeviceEnumeratorThread::Probe(juce::uint8& model)
{
    juce::MidiMessage probe, reply;
    // The model is not known yet, so the probe carries MODEL_ANY; byte 4 of an accepted reply then
    // tells the model.
    BuildSysExMessage(probe, FN_PROBE, nullptr, 0, MODEL_ANY);
    if (Exchange(probe, probeTimeoutMs, reply) != SysExTransaction::Complete || !IsAcceptedProbeReply(reply))
        return false;
    model = reply.getRawData()[4];
    return true;
}

void DeviceEnumeratorThread::RunScan()
{
    juce::Array<MidiPortInfo> inputs, outputs;
    m_engine->GetInputPorts(inputs);
    m_engine->GetOutputPorts(outputs);
    const int total = inputs.size() * outputs.size();
    SetProgress(0.0);
    if (inputs.isEmpty())
        return;

    int visited = 0;
    auto& ports = m_engine->GetPortManager();
    for (int i = 0; i < inputs.size() && !threadShouldExit(); ++i)
    {
        if (!PassesFilter(inputs[i], m_inputFilter))
            continue;
        for (int j = 0; j < outputs.size() && !threadShouldExit(); ++j)
        {
            // Counted before the output filter, so skipped outputs move the progress too: with 2
            // inputs and 3 outputs, the fourth pair counted gives 4/6, about 0.67.
            SetProgress((double) ++visited / (double) total);
            if (!PassesFilter(outputs[j], m_outputFilter))
                continue;

            m_engine->Disconnect();
            if (!ports.OpenInput(i))
                continue;
            if (!ports.OpenOutput(j))
            {
                m_engine->Disconnect();
                continue;
            }
            // Must follow the opening of both ports: Start reads the names of the open ports, and
            // Disconnect ended the engine's previous run.
            m_engine->Start(true, true);
            if (threadShouldExit())
                return;

            juce::uint8 model = 0;
            if (!Probe(model))
                continue;

            // The engine's default matcher judges replies by the engine's model, so this is set
            // before the query goes out.
            m_engine->SetSysExModel(model);
            juce::MidiMessage query, reply;
            BuildSysExMessage(query, FN_FIRMWARE_VERSION, nullptr, 0, model);
            DiscoveredDevice device;
            if (Exchange(query, queryTimeoutMs, reply) != SysExTransaction::Complete
                || !ParseFirmwareVersionReply(reply, device.version))
                continue;

            // The name does not decide the listing: a device whose name stays empty is still
            // added.
            IdentifyDevice(device.version.model, device.name);
            device.inputPortName = inputs[i].name;
            device.inputPortIndex = i;
            device.outputPortName = outputs[j].name;
            device.outputPortIndex = j;
            m_found.push_back(device);
        }
    }
}

void DeviceEnumeratorThread::RunPing()
{
    // Here the filters are whole port names, matched exactly, not parts of names as in a scan.
    if (!m_engine->OpenPorts(m_inputFilter, m_outputFilter, true))
        return;
    for (int i = 0; i < pingCount && !threadShouldExit(); ++i)
    {
        juce::MidiMessage probe, reply;
        BuildSysExMessage(probe, FN_PROBE, nullptr, 0, MODEL_ANY);
        // The outcome is ignored; an unanswered probe only delays the next one until its timeout.
        Exchange(probe, probeTimeoutMs, reply);
        wait(pingPauseMs);
    }
}

void NexoDeviceEnumeratorThread::IdentifyDevice(juce::uint8 model, juce::String& name)
{
    m_codec.model = model;
    auto& record = m_codec.outgoing;
    record.commandId = SameId(static_cast<uint16_t>(CommandIds::kGetValue)).For(model);
    record.arg1 = 1;
    record.arg2 = 1334;
    record.payloadLength = 0;
    juce::MidiMessage request, reply;
    EncodeCommandMessage(m_codec, request, record);

    if (Exchange(request, queryTimeoutMs, reply) != SysExTransaction::Complete)
        return;
    auto& decoded = m_codec.reply;
    if (!DecodeCommandMessage(reply, decoded) || decoded.status != 0)
    {
        name = {};
        return;
    }
    // A payload of 40 bytes is cut to 32, and the closing zero then replaces the last, leaving at
    // most 31 characters. Bytes from 0x80 up become spaces because this juce::String constructor
    // expects ASCII.
    char field[32] = {};
    const auto count = juce::jmin((juce::uint32) sizeof(field), decoded.payloadLength);
    for (juce::uint32 i = 0; i < count; ++i)
        field[i] = (char) (decoded.payload[i] >= 0x80 ? 0x20 : decoded.payload[i]);
    field[sizeof(field) - 1] = 0;
    name = juce::String(field);
}
}
