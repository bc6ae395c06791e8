/*
 * Builds a page of MIDI port and control settings from the skin and carries out its clicks. Image
 * buttons report to buttonClicked, which opens a port menu or one of the four menus listed by
 * Choices(); the reset button reports through ParamValueChanged instead. Choosing and resetting
 * ports share one order: store the port names in the settings, send the open command, then let
 * ShowPortMarks read the engine's state. Widgets the skin lacks stay null and are skipped.
 */
#include "panels/preferences/PrefsGeneralContent.h"
#include "app/UiPrompts.h"
#include "app/AppCommandIds.h"
#include "app/NexoGlobalConfiguration.h"
#include "comm/engine/MidiProcessing.h"
#include "controls/ParamChangeCode.h"
#include "controls/buttons/ImageButtonBuilder.h"
#include "panels/preferences/ChoiceTables.h"
#include "panels/preferences/PageWidgets.h"
#include "panels/preferences/PreferencesDialog.h"
#include "skin/SkinWidgets.h"

namespace panels::preferences
{
namespace
{
// Serves as menu item, caption and stored port name alike. Because it is not empty, UpdateControls
// shows it as it stands and does not fall back to the "Select" caption.
const char* const kNoPort = "<< none >>";
}

PrefsGeneralContent::PrefsGeneralContent(const juce::String& name, PreferencesDialog* owner,
                                         const PreferencesLinks& links)
    : PreferencesCategory(name, owner), m_links(links)
{
    // Each skin name is paired with the address of the member that will own the button, so one
    // loop can build all eight.
    const std::pair<const char*, std::unique_ptr<LUMDrawableButton>*> imageButtons[] = {
        { "btnMidiIn", &m_midiIn },           { "btnMidiOut", &m_midiOut },
        { "MidiInCheck", &m_midiInCheck },    { "MidiOutCheck", &m_midiOutCheck },
        { "btnKnobControl", &m_knobControl }, { "btnKnobRing", &m_knobRing },
        { "btnMouseWheel", &m_mouseWheel },   { "btnParameterRefresh", &m_parameterRefresh },
    };
    const juce::StringArray labels { "labelPorts",      "labelMidiIn",           "labelMidiOut",
                                     "labelPortsNotes", "labelControls",         "labelKnobControl",
                                     "labelKnobNotes",  "labelKnobRing",         "labelKnobRingNotes",
                                     "labelMouseWheel", "labelParameterRefresh", "labelParameterRefreshNotes" };
    for (const auto* widget : skin::WidgetsOfSection(m_links.skin, "PreferencesGeneral"))
    {
        const auto widgetName = widget->getStringAttribute("name");
        if (labels.contains(widgetName))
        {
            if (auto* label = m_labels.add(BuildLabel(m_links.skin, *widget).release()))
                addAndMakeVisible(*label);
            continue;
        }
        if (widgetName == "btnResetPort")
        {
            // This button has another type than those in the table, so it is built on its own.
            m_resetPorts = BuildFocusButton(m_links.skin, *widget, this);
            if (m_resetPorts != nullptr)
                addAndMakeVisible(*m_resetPorts);
            continue;
        }
        for (const auto& [buttonName, field] : imageButtons)
            if (widgetName == buttonName)
            {
                *field = controls::BuildImageButtonFromWidget(m_links.skin, widget, widgetName, this, false);
                // The component id is the skin name with a prefix, so "btnMidiIn" becomes
                // "prefs.btnMidiIn". The two port marks are also made visible here and show the
                // real port state only after a call of ShowPortMarks.
                if (*field != nullptr)
                {
                    (*field)->setComponentID("prefs." + widgetName);
                    addAndMakeVisible(**field);
                }
            }
    }
}

PrefsGeneralContent::~PrefsGeneralContent()
{
    // The buttons and labels go while the page is still a complete component, as each one removes
    // itself from its parent.
    m_resetPorts.reset();
    m_parameterRefresh.reset();
    m_mouseWheel.reset();
    m_knobRing.reset();
    m_knobControl.reset();
    m_midiOutCheck.reset();
    m_midiInCheck.reset();
    m_midiOut.reset();
    m_midiIn.reset();
    m_labels.clear();
}

juce::Component* PrefsGeneralContent::FindWidget(const juce::String& name) const
{
    return FindNamedChild(*this, name);
}

app::UiPrompts& PrefsGeneralContent::Prompts() const
{
    // The prompts must be set before a menu is opened, since the method hands out a reference.
    jassert(m_links.prompts != nullptr);
    return *m_links.prompts;
}

std::vector<PrefsGeneralContent::Choice> PrefsGeneralContent::Choices() const
{
    using Settings = app::NexoGlobalConfiguration;
    // The last field is the code that Choose passes to the dialog. The refresh rate has 0 and
    // announces nothing; Choose applies it through the settings.
    return {
        { m_knobControl.get(), kKnobModeChoices, &Settings::m_knobTracking, PreferencesDialog::KnobModeChanged },
        { m_knobRing.get(), kRingBrightnessChoices, &Settings::m_knobContrast,
          PreferencesDialog::RingBrightnessChanged },
        { m_mouseWheel.get(), kMouseWheelChoices, &Settings::m_mouseScrolling, PreferencesDialog::MouseWheelChanged },
        { m_parameterRefresh.get(), kRefreshRateChoices, &Settings::m_globalRefreshRate, 0 },
    };
}

void PrefsGeneralContent::UpdateControls()
{
    auto* settings = m_links.settings;
    if (settings == nullptr)
        return;
    // An empty port name is replaced by an invitation to choose, in the caption only; the setting
    // stays empty.
    if (m_midiIn != nullptr)
        SetCaption(*m_midiIn, settings->m_midiIn.isNotEmpty() ? settings->m_midiIn : "Select an Input Port");
    if (m_midiOut != nullptr)
        SetCaption(*m_midiOut, settings->m_midiOut.isNotEmpty() ? settings->m_midiOut : "Select an Output Port");
    for (const auto& choice : Choices())
    {
        if (choice.button == nullptr)
            continue;
        // A value that yields no text leaves the caption unchanged.
        const auto text = app::GetIdText(choice.table, static_cast<juce::uint32>(settings->*choice.setting));
        if (text.isNotEmpty())
            SetCaption(*choice.button, text);
    }
}

void PrefsGeneralContent::EnableControls(bool enabled)
{
    // The port marks and the reset button are not in this list, so they keep their enablement.
    for (auto* button : { m_midiIn.get(), m_midiOut.get(), m_knobControl.get(), m_knobRing.get(), m_mouseWheel.get(),
                          m_parameterRefresh.get() })
        if (button != nullptr)
            button->setEnabled(enabled);
}

void PrefsGeneralContent::ApplyScale(bool apply)
{
    ApplyPageScale(*this, *this, apply);
}

void PrefsGeneralContent::buttonClicked(juce::Button* button)
{
    if (button == nullptr)
        return;
    // A missing button is null and cannot match, because a null argument was turned away above.
    // The two port methods are virtual, so a derived class can replace what a click does.
    if (button == m_midiIn.get())
        return ChooseInputPort();
    if (button == m_midiOut.get())
        return ChooseOutputPort();
    for (const auto& choice : Choices())
        if (choice.button != nullptr && button == choice.button)
            return Choose(choice);
}

void PrefsGeneralContent::Choose(const Choice& choice)
{
    if (m_links.settings == nullptr)
        return;
    // The menu blocks this method until it has an answer; id 0 leaves the setting alone and skips
    // the steps below.
    const auto id = RunChoiceMenu(Prompts(), *choice.button, choice.table);
    if (id == 0)
        return;
    m_links.settings->*choice.setting = static_cast<int>(id);
    // The new rate must be stored before this call, which takes no argument and so has to work
    // from the settings' own state.
    if (choice.setting == &app::NexoGlobalConfiguration::m_globalRefreshRate)
        m_links.settings->ApplyRefreshPeriods();
    // The dialog is told last, when the setting already holds the new value.
    if (choice.changedCode != 0 && m_owner != nullptr)
        m_owner->SetLockedState(choice.changedCode);
}

void PrefsGeneralContent::ChooseInputPort()
{
    ChoosePort(true);
}

void PrefsGeneralContent::ChooseOutputPort()
{
    ChoosePort(false);
}

void PrefsGeneralContent::ChoosePort(bool input)
{
    // Both directions share this method. The flag picks the button, the port list, the setting and
    // the command, and these must agree.
    auto* button = input ? m_midiIn.get() : m_midiOut.get();
    auto* engine = m_links.engine;
    if (button == nullptr || engine == nullptr)
        return;
    juce::Array<comm::MidiPortInfo> ports;
    if (input)
        engine->GetInputPorts(ports);
    else
        engine->GetOutputPorts(ports);
    juce::PopupMenu menu;
    // Item ids carry the choice: -1 stands for no port, and the port at index i gets i + 1. Index
    // 0 cannot be used as an id because a JUCE menu returns 0 when it is dismissed.
    menu.addItem(-1, kNoPort);
    menu.addSeparator();
    for (int i = 0; i < ports.size(); ++i)
        menu.addItem(i + 1, ports.getReference(i).displayName);

    const int chosen = Prompts().ShowMenu(menu, button);
    // With three ports, the results -1, 1, 2 and 3 pass; 0, 4 and -2 leave everything as it was.
    // The lookups below rely on this range.
    if (chosen == 0 || chosen > ports.size() || chosen < -1)
        return;
    // The menu and the caption use the port's displayName, while the setting takes its name.
    const auto caption = chosen == -1 ? juce::String(kNoPort) : ports.getReference(chosen - 1).displayName;
    const auto portName = chosen == -1 ? juce::String(kNoPort) : ports.getReference(chosen - 1).name;
    SetCaption(*button, caption);
    // The conditional yields the setting itself, not a copy, so the assignment writes to the
    // chosen member.
    if (m_links.settings != nullptr)
        (input ? m_links.settings->m_midiIn : m_links.settings->m_midiOut) = portName;
    // The command goes out for "no port" too, after the setting has been written.
    PerformCommand(m_links.commandTarget, input ? app::cmd::kMidiOpenInput : app::cmd::kMidiOpenOutput);
    ShowPortMarks();
}

void PrefsGeneralContent::ResetPorts()
{
    // Both names are restored before either command is sent. Without settings the commands still
    // go out.
    if (auto* settings = m_links.settings)
    {
        settings->m_midiIn = settings->m_defaultMidiIn;
        settings->m_midiOut = settings->m_defaultMidiOut;
    }
    // A port is reopened only if the page has its button.
    if (m_midiIn != nullptr)
        PerformCommand(m_links.commandTarget, app::cmd::kMidiOpenInput);
    if (m_midiOut != nullptr)
        PerformCommand(m_links.commandTarget, app::cmd::kMidiOpenOutput);
    ShowPortMarks();
    // The captions are read back from the settings; an empty default shows the "Select" text.
    UpdateControls();
}

void PrefsGeneralContent::ShowPortMarks()
{
    const auto* engine = m_links.engine;
    // The engine is tested first in the same expression, so a missing engine hides the mark and is
    // not called.
    if (m_midiInCheck != nullptr)
        m_midiInCheck->setVisible(engine != nullptr && engine->IsInputOpen());
    if (m_midiOutCheck != nullptr)
        m_midiOutCheck->setVisible(engine != nullptr && engine->IsOutputOpen());
}

void PrefsGeneralContent::ParamValueChanged(LUMEffectParam& widget, const ParamWireValue&)
{
    if (&widget == m_resetPorts.get())
        ResetPorts();
}
}
