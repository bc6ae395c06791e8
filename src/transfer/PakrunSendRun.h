#pragma once
#include <juce_gui_basics/juce_gui_basics.h>
#include <functional>
#include <vector>

namespace transfer
{
class PakrunDialog;
class PakrunSettings;
class ToolTrace;
struct PakrunLinks;
struct SendEffects;
struct PakrunState;

// The transfer window's send: the file chosen (opened, dropped or downloaded), kept only once the device object
// takes it; its send through the engine's sender with the device object's plan; and the send followed to its end,
// told in a notice, with what it changed for the host. Message thread only.
class PakrunSendRun
{
public:
    // Files above this are refused before they are read: far above any backup or firmware.
    static constexpr juce::int64 kMaxSendFileBytes = 64 * 1024 * 1024;

    // notify shows a notice of the window once the current message is handled.
    PakrunSendRun(PakrunDialog& window, const PakrunLinks& links, PakrunState& state, PakrunSettings& settings,
                  const ToolTrace& trace, std::function<void(const juce::String&)> notify);

    // Reads the file (refusing one above kMaxSendFileBytes) and hands it to SetSendData.
    void OpenSendFile(const juce::File& file);
    // The one gate of every block to send: classified by the device object, then kept or refused with a text.
    void SetSendData(const juce::MemoryBlock& block, const juce::String& path, bool firmware);
    // The device object prepares the plan (with its confirmations), then the sender starts on it; false when
    // nothing was started.
    bool StartSend();
    // Follows the sender: a send ended is told, the device leaves its transfer mode, firmware is waited for.
    void FollowSend();

    // What finished sends wrote.
    bool PresetsChanged() const { return m_presetsChanged; }
    bool CabsChanged() const { return m_cabsChanged; }
    bool NamModelsChanged() const { return m_namModelsChanged; }
    bool FirmwareSent() const { return m_firmwareSent; }

private:
    void ClearSendData();
    void TakeEffects(const SendEffects& effects);
    juce::uint32 NowMs() const;
    // After the notice of a send of a bank that stopped part way: how far it got and how to begin again; of a
    // firmware send, that nothing was installed.
    juce::String CutShortPart(juce::uint32 sentMessages) const;

    PakrunDialog& m_window;
    const PakrunLinks& m_links;
    PakrunState& m_state;
    PakrunSettings& m_settings;
    const ToolTrace& m_trace;
    std::function<void(const juce::String&)> m_notify;
    bool m_presetsChanged = false, m_cabsChanged = false, m_namModelsChanged = false, m_firmwareSent = false;
    // The device was asked into its transfer mode before the send; it is asked out once the send ends.
    bool m_preSendRequestSent = false;
    // The send under way: where its items end, and whether a lead-in message went before its data.
    std::vector<juce::uint32> m_itemEnds;
    bool m_leadInSent = false;
    // What the items of a bank send are called; empty for another send.
    juce::String m_bankWords;
    // The send under way is firmware; a lost port forgets the send's kind before the send's end is told.
    bool m_firmwareUnderWay = false;
};
}
