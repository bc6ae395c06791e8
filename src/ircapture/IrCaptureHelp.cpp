/*
 * Supplies the wizard's help: one function turns a help button's skin name into a topic number,
 * the other turns a topic into the text to show. ReadSkin uses the number both to recognise a help
 * button and as its index among the stored buttons. Nothing is kept between calls except the
 * constant name list. A new topic needs its button name at the matching place in that list and a
 * case in the switch.
 */
#include "ircapture/IrCaptureHelp.h"

namespace ircapture
{
namespace
{
// Puts an empty line between heading and body: "TEST" and "The Test..." give "TEST", a blank line,
// then the body. Keep the texts plain ASCII, as juce::String reads a char pointer as ASCII and not
// as UTF-8.
juce::String Message(const char* heading, const char* body)
{
    return juce::String(heading) + "\n\n" + body;
}
}

// Gives the position of the name, so "btnHelpMethod" is 0 and "btnHelpDelay" is 4; any other name
// gives -1, on which ReadSkin tries its next branch. The caller casts the number to HelpTopic, so
// inserting or moving a name without the same change in the enum would show the wrong text.
int HelpTopicOfButton(const juce::String& widgetName)
{
    // In the order of the topics.
    static const juce::StringArray names { "btnHelpMethod", "btnHelpType",    "btnHelpProcessing", "btnHelpDeconv",
                                           "btnHelpDelay",  "btnHelpDiagram", "btnHelpPlotFreq",   "btnHelpPlotTime",
                                           "btnHelpName",   "btnHelpTest",    "btnHelpCapture",    "btnHelpSave",
                                           "btnHelpExport" };
    return names.indexOf(widgetName);
}

// The capture method matters for the diagram topic alone; for the others any value will do.
juce::String HelpText(HelpTopic topic, int captureMethod)
{
    switch (topic)
    {
        case HelpTopic::Method:
            return Message("CAPTURE METHOD",
                           "There are two capture methods, and each needs at least one microphone and a mic preamp.\n"
                           "Mic Only needs a flat, full-range power amp (a solid-state, pro-audio amp).\n"
                           "Mic + DI needs a speaker-level DI box, but works with any power amp, even a guitar amp.");
        case HelpTopic::Type:
            return Message("IR TYPE",
                           "Chooses between Velvet and Standard IRs. Velvet IRs have the better spectral resolution "
                           "and are the usual choice.\nThe raw capture data can be saved to the computer and turned "
                           "into another type later with Corvane or Kelbrook.");
        case HelpTopic::Processing:
            return Message("IR PROCESSING",
                           "\"Minimum-Phase\" (the default) aligns the phase with other minimum-phase IRs; "
                           "\"Auto-Trim\" only trims the leading silence; \"None\" keeps the raw data.\nRaw data saved "
                           "to the computer can be processed again later.");
        case HelpTopic::Deconvolution:
            return Message("DECONVOLUTION",
                           "\"Conventional\" or \"Reverse Filter\". The conventional method is usually best; the "
                           "reverse filter does better when the signal-to-noise ratio of the capture system is poor.");
        case HelpTopic::Delay:
            return Message("DELAY COMPENSATION",
                           "Trims the leading silence caused by the latency of the equipment or the distance of the "
                           "microphone. Adjust it after a test sweep while watching the time graph. Latency up to "
                           "about 20 ms is compensated automatically.");
        case HelpTopic::Diagram:
            // Any value but 0 counts as Mic + DI, the same rule ShowValue uses to choose the
            // wiring diagram, so text and picture agree.
            if (captureMethod != 0)
                return Message("MIC + DI",
                               "Connect the microphone and preamp, a speaker-level DI box such as the Quillon Q-SINK, "
                               "and any power amp, or a guitar amp through its effects return or a clean front "
                               "input.\nIMPORTANT: Do not use a regular line level DI box or serious damage could "
                               "occur.");
            return Message("MIC ONLY",
                           "Connect the microphone and preamp, and a flat, full-range power amp rather than a guitar "
                           "power amp, which would colour the capture.");
        case HelpTopic::PlotFrequency:
            return Message("FREQUENCY PLOT",
                           "The frequency response of the most recent test or capture. Excessive high end may mean "
                           "that the capture is distorting: check the levels and try again.");
        case HelpTopic::PlotTime:
            // One text serves both time graphs, as ShowValue shows the normal or the
            // full-resolution one according to the IR type.
            return Message("TIME PLOT",
                           "The Time Domain graph helps to reveal latency in your capture setup and is useful when "
                           "adjusting Delay Compensation.");
        case HelpTopic::Name:
            // This is also the answer to Test or Capture with an empty name. The 31 repeats
            // kNameLength, which limits the field itself.
            return Message("IR NAME",
                           "Before you can test or capture an IR, you need to provide a NAME in this field (up to 31 "
                           "characters).");
        case HelpTopic::Test:
            return Message("TEST",
                           "The Test button runs a test sweep for checking the wiring and the levels. The Kestrel's "
                           "OUT 2 level knob (or OUT 4) sets the sweep level; Input 2 can be trimmed in the Kestrel's "
                           "SETUP: I/O : Input menu.");
        case HelpTopic::Capture:
            // The dialog relies on the same scratchpad rule: closing it has the scratchpads' cab
            // names read again.
            return Message("CAPTURE",
                           "With a name entered and the levels set, press Capture and wait. The last captured IR is "
                           "sent to the Kestrel's scratchpad 1 automatically, so a preset whose cab block uses "
                           "scratchpad 1 lets you audition it at once.");
        case HelpTopic::Save:
            // The user slots meant here are the rows ShowSaveSlotPicker lists.
            return Message("SAVE CAB TO KESTREL",
                           "Corvane can save a captured IR directly to any internal User Cab memory of the "
                           "Kestrel.");
        case HelpTopic::Export:
            // The two files match what ExportCapture writes; the player picks the .syx name and
            // the .ir file is put beside it.
            return Message("SAVE FILES TO COMPUTER",
                           "Saves a .SYX file of the cab, which can be sent to the Kestrel with Manage Cabs or Pakrun, "
                           "and a second .IR file of the raw capture data, for processing again or mixing with "
                           "Kelbrook, the companion utility.");
    }
    // Each case returns, so this is reached only by a value without a case, which gets an empty
    // text. With no default label, a compiler that checks enum switches can point out a topic that
    // was forgotten.
    return {};
}
}
