#include "filebrowser/BrowserChooserDlg.h"
#include "app/GuardedXml.h"
#include "filebrowser/BrowserTrace.h"
#include "filebrowser/SkippedFilesText.h"
#include "app/KvGlobalConfiguration.h"
#include "app/LanguageManager.h"
#include "app/UiPrompts.h"
#include "controls/LabelBuilder.h"
#include "controls/LabelProps.h"
#include "controls/WidgetSkinReader.h"
#include "controls/buttons/PaintedButtonBuilder.h"
#include "skin/SkinValues.h"

namespace filebrowser
{
namespace chooserdlg
{
constexpr int kPollMs = 50;
const char* const kCountFormats[] = { "%d Presets Found", "%d User Cabs Found", "%d Lumen(tm) IRs Found",
                                      "%d NAM Models Found" };

// "x,y,w,h"; none when the text does not hold four numbers.
juce::Rectangle<int> ReadCommaRect(const juce::String& text)
{
    juce::StringArray parts;
    parts.addTokens(text, ", ", {});
    parts.removeEmptyStrings();
    if (parts.size() != 4)
        return {};
    return { parts[0].getIntValue(), parts[1].getIntValue(), parts[2].getIntValue(), parts[3].getIntValue() };
}
}

BrowserChooserDlg::BrowserChooserDlg(const ChooserLinks& links) : m_links(links)
{
    setName("BrowserChooserDlg");
    setBounds(0, 0, 1280, 932);
    LoadSkin();
    m_unscaledBounds = getBounds();
    setWantsKeyboardFocus(false);
    setFocusContainerType(FocusContainerType::keyboardFocusContainer);
}

BrowserChooserDlg::~BrowserChooserDlg()
{
    stopTimer();
}

void BrowserChooserDlg::LoadSkin()
{
    const auto* section = m_links.skin != nullptr ? m_links.skin->FindSection("BrowserDialog") : nullptr;
    if (section == nullptr)
        return;
    const auto background = chooserdlg::ReadCommaRect(section->getStringAttribute("backgroudBounds"));
    if (!background.isEmpty())
        setBounds(background);
    const auto panel = chooserdlg::ReadCommaRect(section->getStringAttribute("dlgBounds"));
    if (!panel.isEmpty())
        m_panelBounds = panel;
    if (section->hasAttribute("backgroundColor"))
        m_backgroundColour = skin::GetSkinColour(section->getStringAttribute("backgroundColor"));
    if (section->hasAttribute("dlgColor"))
        m_panelColour = skin::GetSkinColour(section->getStringAttribute("dlgColor"));
    // A panel at 0,0 is centred, and its widgets are placed relative to it.
    juce::Point<int> offset;
    if (m_panelBounds.getPosition().isOrigin())
    {
        m_panelBounds.setPosition(juce::roundToInt((getWidth() - m_panelBounds.getWidth()) / 2.0),
                                  juce::roundToInt((getHeight() - m_panelBounds.getHeight()) / 2.0));
        offset = m_panelBounds.getPosition();
    }
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
    {
        const auto name = widget->getStringAttribute("name");
        juce::Component* made = nullptr;
        if (name == "labelTitle" || name == "labelDescription" || name == "labelDirectory" || name == "progressLabel")
        {
            controls::LabelProps props;
            controls::ReadLabelProps(m_links.skin, widget, props);
            auto label = controls::CreateLabel(props);
            if (name == "labelDirectory")
                label->setMinimumHorizontalScale(1.0f);
            made = label.get();
            (name == "labelTitle"         ? m_title
             : name == "labelDescription" ? m_description
             : name == "labelDirectory"   ? m_directory
                                          : m_progressLabel) = std::move(label);
        }
        else if (name == "btnBrowse" || name == "btnCancel" || name == "btnClose")
        {
            auto button = controls::BuildPaintedButtonFromWidget(m_links.skin, widget);
            if (button == nullptr)
                continue;
            button->BindListener(this);
            made = button.get();
            (name == "btnBrowse" ? m_browse : name == "btnCancel" ? m_cancel : m_close) = std::move(button);
        }
        else if (name == "checkRecursive" || name == "checkBankFiles")
        {
            auto box = controls::BuildCheckBoxFromWidget(m_links.skin, widget);
            if (box == nullptr)
                continue;
            box->addListener(this);
            made = box.get();
            (name == "checkRecursive" ? m_checkRecursive : m_checkBankFiles) = std::move(box);
        }
        else if (name == "progressBar")
        {
            const controls::WidgetSkinReader read(m_links.skin, widget);
            m_progress.setBounds(read.Int("positionX"), read.Int("positionY"), read.Int("width"), read.Int("height"));
            juce::Colour barColour(0xFF5A5A5A), trackColour(0xFF1F1F1F);
            read.Colour("foregroundColor", barColour);
            read.Colour("backgroundColor", trackColour);
            m_progress.setColour(juce::ProgressBar::foregroundColourId, barColour);
            m_progress.setColour(juce::ProgressBar::backgroundColourId, trackColour);
            m_progress.progressValue = 1.0;
            m_progress.setBounds(m_progress.getBounds() + offset);
            m_widgets[name] = &m_progress;
            addAndMakeVisible(m_progress);
            continue;
        }
        if (made == nullptr)
            continue;
        made->setBounds(made->getBounds() + offset);
        made->setName(name);
        made->setComponentID("browserscan." + name);
        m_widgets[name] = made;
        addAndMakeVisible(made);
    }
}

juce::Component* BrowserChooserDlg::FindWidget(const juce::String& name) const
{
    const auto found = m_widgets.find(name);
    return found != m_widgets.end() ? found->second : nullptr;
}

juce::String BrowserChooserDlg::GetProgressText() const
{
    return m_progressText;
}

juce::String BrowserChooserDlg::GetCountText() const
{
    return m_progressLabel != nullptr ? m_progressLabel->getText() : juce::String();
}

void BrowserChooserDlg::ChooserTexts(int scanType, juce::String& title, juce::String& description) const
{
    title.clear();
    description.clear();
    if (m_links.language == nullptr)
        return;
    // Scan types: presets, user cabs, Lumen impulse responses, NAM models.
    static const std::pair<juce::uint32, juce::uint32> texts[] = {
        { 106, 107 }, { 108, 109 }, { 108, 109 }, { 110, 111 }
    };
    if (scanType < 0 || scanType > 3)
        return;
    title = app::LanguageText(m_links.language, texts[scanType].first);
    description = app::LanguageText(m_links.language, texts[scanType].second);
}

void BrowserChooserDlg::StartScan(juce::uint8 deviceModel, int scanType, const juce::StringArray& paths, bool recursive,
                                  bool keepList)
{
    if (IsScanning())
        return;
    m_scanType = scanType;
    m_deviceModel = deviceModel != 0 ? deviceModel : 16;
    m_recursive = recursive;
    m_keepList = keepList;
    juce::String title, description;
    ChooserTexts(scanType, title, description);
    if (m_title != nullptr)
        m_title->setText(title, juce::dontSendNotification);
    if (m_description != nullptr)
        m_description->setText(description, juce::dontSendNotification);
    const std::pair<LUMCheckBox*, juce::uint32> boxes[] = {
        { m_checkRecursive.get(), 112 },
        { m_checkBankFiles.get(), 113 },
    };
    for (const auto& [box, textId] : boxes)
    {
        if (box == nullptr)
            continue;
        const auto label = app::LanguageText(m_links.language, textId);
        if (box->getButtonText() != label)
        {
            box->setButtonText(label);
            box->FitWidth();
        }
    }
    if (m_checkRecursive != nullptr)
        m_checkRecursive->setToggleState(m_recursive, juce::dontSendNotification);
    if (m_checkBankFiles != nullptr)
        m_checkBankFiles->setToggleState(m_bankFiles, juce::dontSendNotification);
    if (m_progressLabel != nullptr)
        m_progressLabel->setText({}, juce::dontSendNotification);
    m_progress.progressValue = 0.0;
    m_progressText.clear();
    m_progress.SetText({});

    juce::Component* focus = nullptr;
    if (!paths.isEmpty())
    {
        m_results.clear();
        StartFolderScan(paths);
        focus = m_cancel.get();
    }
    else
    {
        if (m_directory != nullptr)
        {
            m_directory->setText({}, juce::dontSendNotification);
            m_directory->setTooltip({});
        }
        EnableControls(true, true, false, true);
        focus = m_browse.get();
    }
    setVisible(true);
    toFront(false);
    setWantsKeyboardFocus(true);
    AnnounceBrowser(paths.isEmpty() ? "scan dialog waits for a folder" : "scan dialog scans");
    if (focus != nullptr && focus->isShowing())
        focus->grabKeyboardFocus();
    else if (isShowing())
        grabKeyboardFocus();
}

void BrowserChooserDlg::StartFolderScan(const juce::StringArray& paths)
{
    if (IsScanning() || paths.isEmpty())
        return;
    m_stoppedByUser = false;
    if (m_directory != nullptr)
    {
        m_directory->setText(paths[0], juce::dontSendNotification);
        m_directory->setTooltip(paths[0]);
    }
    m_progressText = "Scanning...";
    m_progress.SetText(m_progressText);
    EnableControls(false, true, false, false);
    BrowserScanOptions options;
    options.scanType = m_scanType;
    options.deviceModel = m_deviceModel;
    options.recursive = m_recursive;
    options.bankFiles = m_bankFiles;
    options.wavChannels = m_links.settings != nullptr ? (juce::uint32) m_links.settings->m_wavImportFormat : 3;
    if (m_worker.StartScan(paths, options))
        startTimer(chooserdlg::kPollMs);
}

void BrowserChooserDlg::ShowCount()
{
    if (m_progressLabel == nullptr)
        return;
    const int count = m_worker.CountFound() + (int) m_results.size();
    const auto text = m_scanType >= 0 && m_scanType <= 3
                          ? juce::String(chooserdlg::kCountFormats[m_scanType]).replace("%d", juce::String(count))
                          : juce::String();
    m_progressLabel->setText(text, juce::dontSendNotification);
}

void BrowserChooserDlg::timerCallback()
{
    ShowCount();
    if (m_worker.isThreadRunning())
    {
        m_progress.progressValue = 1.0;
        const auto source = m_worker.TakeProgressText();
        if (source.isNotEmpty())
        {
            m_progressText = source;
            m_progress.SetText(source);
        }
        return;
    }
    stopTimer();
    for (auto& record : m_worker.TakeFound())
        m_results.push_back(std::move(record));
    m_worker.TakeProgressText();
    ShowCount();
    m_progress.progressValue = 0.0;
    m_progressText = m_stoppedByUser ? "Scan Canceled." : "Scan Complete.";
    m_progress.SetText(m_progressText);
    EnableControls(true, true, true, true);
    AnnounceBrowser(m_progressText + " " + GetCountText());
    if (m_close != nullptr && m_close->isShowing())
        m_close->grabKeyboardFocus();
    const auto skipped = SkippedFilesText(m_worker.TakeSkipped());
    if (skipped.isNotEmpty() && m_links.prompts != nullptr)
        m_links.prompts->ShowMessage(app::UiPrompts::Icon::Warning, "Scan", skipped, this);
}

void BrowserChooserDlg::EnableControls(bool browse, bool cancel, bool close, bool checks)
{
    const std::pair<juce::Component*, bool> controls[] = { { m_browse.get(), browse },
                                                           { m_cancel.get(), cancel },
                                                           { m_close.get(), close },
                                                           { m_checkRecursive.get(), checks },
                                                           { m_checkBankFiles.get(), checks } };
    for (const auto& [control, enabled] : controls)
        if (control != nullptr)
            control->setEnabled(enabled);
}

void BrowserChooserDlg::Browse()
{
    if (m_links.prompts == nullptr)
        return;
    juce::String start;
    if (m_links.settings != nullptr)
    {
        app::EnsureExistingFolder(m_links.settings->m_mruDirImport);
        start = m_links.settings->m_mruDirImport;
    }
    juce::String title, description;
    ChooserTexts(m_scanType, title, description);
    juce::File chosen;
    if (!m_links.prompts->ChooseFile(app::UiPrompts::ChooserMode::ChooseFolder, description,
                                     juce::File::isAbsolutePath(start) ? juce::File(start) : juce::File(), {}, chosen))
        return;
    if (m_links.settings != nullptr)
        m_links.settings->m_mruDirImport = chosen.getFullPathName();
    m_results.clear();
    StartFolderScan({ chosen.getFullPathName() });
    if (m_cancel != nullptr && m_cancel->isShowing())
        m_cancel->grabKeyboardFocus();
}

// While the worker runs it is asked to end at its next file and the dialog stays; otherwise the dialog closes.
void BrowserChooserDlg::CancelOrStop()
{
    if (IsScanning())
    {
        m_worker.RequestStop();
        m_stoppedByUser = true;
        return;
    }
    Close(ScanCancelled);
}

void BrowserChooserDlg::CancelScan()
{
    stopTimer();
    m_worker.Discard();
    Close(ScanCancelled);
}

void BrowserChooserDlg::Close(ScanState state)
{
    setVisible(false);
    setWantsKeyboardFocus(false);
    if (state == ScanCancelled)
        m_results.clear();
    m_scanState = state;
    sendChangeMessage();
}

std::vector<std::unique_ptr<BROWSER_DATA>> BrowserChooserDlg::TakeResults()
{
    return std::move(m_results);
}

void BrowserChooserDlg::paint(juce::Graphics& g)
{
    g.fillAll(m_backgroundColour);
    g.setColour(m_panelColour);
    g.fillRoundedRectangle(m_panelBounds.toFloat(), m_panelCornerSize);
}

bool BrowserChooserDlg::keyPressed(const juce::KeyPress& key)
{
    if (key != juce::KeyPress::escapeKey)
        return false;
    CancelOrStop();
    return true;
}

void BrowserChooserDlg::focusGained(FocusChangeType)
{
    juce::Component* target = m_cancel.get();
    if (!m_worker.isThreadRunning())
    {
        if (m_close != nullptr && m_close->isEnabled())
            target = m_close.get();
        else if (m_browse != nullptr && m_browse->isEnabled())
            target = m_browse.get();
    }
    if (target != nullptr && target->isShowing())
        target->grabKeyboardFocus();
}

void BrowserChooserDlg::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    if (&widget == m_close.get())
        Close(ScanAccepted);
    else if (&widget == m_cancel.get())
        CancelOrStop();
    else if (&widget == m_browse.get())
        Browse();
}

void BrowserChooserDlg::buttonClicked(juce::Button* button)
{
    if (button == m_checkRecursive.get())
        m_recursive = button->getToggleState();
    else if (button == m_checkBankFiles.get())
        m_bankFiles = button->getToggleState();
}
}
