#pragma once
#include "comm/wire/DumpRecords.h"
#include "controls/buttons/RectTextButton.h"
#include "online/FirmwareUpdateInfo.h"
#include "transfer/pkInfoButton.h"
#include "transfer/SheetContext.h"
#include "transfer/pkPanel.h"

namespace app
{
class Launcher;
}
namespace skin
{
class SkinManager;
}
#include <memory>
#include <vector>

namespace transfer
{
// "INSTALL FIRMWARE": the files of a downloaded firmware package, one row each in install order, every row with
// its Begin (send this file), Cancel (stop its send) and progress; Close ends the panel unless a file is being
// sent. The window fills the package, the offer and the device's records, and drives the rows from its tick.
// A row's info button shows its notes and, when the package holds a notes document (the file's releaseNotes
// entry), offers to open it.
class pkMultiFirmwarePanel : public pkPanel, public juce::Button::Listener
{
public:
    static constexpr int kWidth = 610;
    static constexpr int kHeight = 502;
    static constexpr int kRowTop = 144, kRowPitch = 48;

    class FileRow : public juce::Component
    {
    public:
        // The row's Begin and Cancel are the tool's buttons from the panel's skin templates (defaults without); its
        // info button is lettered in infoFont.
        FileRow(const online::FirmwareFile& file, const skin::SkinManager* skin, const juce::XmlElement* beginTemplate,
                const juce::XmlElement* cancelTemplate, const juce::Font& infoFont);

        online::FirmwareFile file;
        juce::String name, version;
        bool installed = false;
        double progress = 0.0;
        pkInfoButton infoButton;
        std::unique_ptr<RectTextButton> beginButton, cancelButton;
        juce::ProgressBar progressBar { progress };
    };

    // Messages show as sheets of the context (which outlives the panel); notes documents open through launcher
    // (nothing opens when null).
    explicit pkMultiFirmwarePanel(const SheetContext& sheets, app::Launcher* launcher = nullptr);
    ~pkMultiFirmwarePanel() override;

    // The window's copies of what the panel needs.
    juce::MemoryBlock zipData;
    online::FirmwareUpdateInfo offer;
    comm::FirmwareVersionInfo versionInfo;
    comm::DeviceInfoRecord deviceInfo;
    juce::String summary;
    int sendingIndex = -1;
    int programmingIndex = -1;

    // Reads the panel's skin section "pkMultiFirmwarePanel": its Close button and the templates of the rows' Begin
    // and Cancel buttons. Rows built later take them.
    void InitializeSkinComponents(const skin::SkinManager* skin);
    // Replaces the rows with one per file of the offer.
    virtual void BuildFileRows();
    // Sends one row's file through the listener.
    virtual void BeginFile(FileRow* row, int index);
    // The close guard: false (and the player told) while a file is being sent.
    bool Validate();

    // The window's tick: the window's state, then the rows' buttons and progress and the status line. A row that
    // finished programming becomes installed.
    void RefreshRows(bool sending, bool programming, bool connected, double sendProgress);
    // "Not connected", "Connected — <name> firmware <version>" or the programming message.
    juce::String StatusLine() const;
    juce::String GetDeviceName() const;

    int GetRowCount() const { return (int) m_rows.size(); }
    FileRow* GetRow(int index) const;
    juce::Button* GetCloseButton() { return m_close.get(); }

    void buttonClicked(juce::Button* button) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void paint(juce::Graphics& g) override;

protected:
    // The file of a row out of the package; empty (and the player told) when it cannot be read.
    juce::MemoryBlock ReadRowFile(const FileRow& row) const;
    void AddFileRow(std::unique_ptr<FileRow> row, int index);
    // A row for the file with the skin's buttons.
    std::unique_ptr<FileRow> MakeFileRow(const online::FirmwareFile& file) const;
    void ClearRows();
    void ShowFileNotes(const FileRow& row);
    // Writes the row's notes document out of the package to a temporary file and opens it; says nothing when
    // that fails.
    void OpenNotesDocument(const FileRow& row);

    // Where the panel's messages show.
    const SheetContext& m_sheets;

private:
    app::Launcher* m_launcher;
    std::vector<std::unique_ptr<FileRow>> m_rows;
    const skin::SkinManager* m_skin = nullptr;
    std::unique_ptr<juce::XmlElement> m_beginTemplate, m_cancelTemplate;
    std::unique_ptr<RectTextButton> m_close;
    bool m_sending = false, m_programming = false, m_connected = false;
    juce::String m_status;
};

// "Please wait — the <name> is programming the new firmware…"
juce::String FormatProgrammingMessage(const juce::String& deviceName);
// A row's title split into its name and a trailing version number ("Kestrel 28.01" → "Kestrel", "28.01").
void SplitFileTitle(const juce::String& title, juce::String& name, juce::String& version);
}
