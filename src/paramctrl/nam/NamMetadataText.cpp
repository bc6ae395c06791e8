#include "paramctrl/nam/NamMetadataText.h"
#include "paramctrl/nam/NamGearTypes.h"
#include "paramctrl/records/SkinKeys.h"
#include <cmath>

namespace paramctrl
{
namespace
{
const juce::Colour kCaptionColour { 0xFF00CCFF };

const char* const kFieldLabels =
    "Name:\nAuthor:\nGear Make:\nGear Model:\nGear Type:\nTone Type:\nTrainer:\nCalibrated:\nNote:\n";
constexpr int kFieldCount = 9;
constexpr float kWidestLineSpacing = 1.75f;
constexpr int kLabelGap = 8;

// The rows never wrap, so that each value stays beside its label; they are spaced to fill the height the skin
// gives without running past it.
void SetUpEditor(juce::TextEditor& editor, const NamTextKindProps& record)
{
    editor.setMultiLine(true, false);
    editor.setScrollbarsShown(false);
    editor.setReadOnly(true);
    editor.setCaretVisible(false);
    const auto border = editor.getBorder().getTopAndBottom() + 2 * editor.getTopIndent();
    // The editor's text ends with the last row's line and the empty one after its line break, both unspaced.
    const auto fontHeight = record.font.getHeight();
    const auto rowHeight =
        (static_cast<float>(record.bounds.getHeight() - border) - 2.0f * fontHeight) / static_cast<float>(kFieldCount);
    editor.setLineSpacing(juce::jlimit(1.0f, kWidestLineSpacing, std::floor(rowHeight) / fontHeight));
    editor.setMouseCursor(juce::MouseCursor::ParentCursor);
    editor.setColour(juce::TextEditor::outlineColourId, juce::Colour(0x00000000));
    editor.setColour(juce::TextEditor::focusedOutlineColourId, juce::Colour(0x00000000));
    editor.setColour(juce::TextEditor::highlightColourId, juce::Colour(0xFF000000));
    editor.setColour(juce::TextEditor::highlightedTextColourId, juce::Colour(0xFFFFFFFF));
    editor.setColour(juce::TextEditor::backgroundColourId, record.clrBackground);
    editor.setFont(record.font);
}

juce::String TextOf(const char* field)
{
    return LUM_NAM::NamTextToString(field);
}
}

NamMetadataText::NamMetadataText(const NamTextKindProps& record)
{
    SetUpEditor(labels, record);
    SetUpEditor(values, record);
    labels.setJustification(juce::Justification::topRight);
    values.setJustification(juce::Justification::topLeft);
    addAndMakeVisible(labels);
    addAndMakeVisible(values);

    setBounds(record.bounds);
    noteOnly = record.noteOnly;
    labelColour = record.clrTextLabel;
    const int w = record.bounds.getWidth();
    const int h = record.bounds.getHeight();
    // The label column is as wide as its widest label.
    juce::StringArray labelLines;
    labelLines.addLines(kFieldLabels);
    float widest = 0.0f;
    for (const auto& line : labelLines)
        widest = juce::jmax(widest, record.font.getStringWidthFloat(line));
    const int labelWidth = juce::jmin(w / 2, static_cast<int>(std::ceil(widest)) + labels.getLeftIndent()
                                                 + labels.getBorder().getLeftAndRight() + kLabelGap);
    labels.setColour(juce::TextEditor::textColourId, record.clrTextLabel);
    labels.applyColourToAllText(record.clrTextLabel);
    labels.setBounds(0, 0, labelWidth, h);
    values.setColour(juce::TextEditor::textColourId, record.clrTextValue);
    values.applyColourToAllText(record.clrTextValue);
    values.setBounds(labelWidth, 0, w - labelWidth, h);
    if (noteOnly)
    {
        labels.setVisible(false);
        values.setBounds(0, 0, w, h);
        values.setJustification(juce::Justification(record.textJustify));
    }
}

void NamMetadataText::ReadSkin(const skin::SkinManager* skin, const juce::XmlElement* widget, NamTextKindProps& record)
{
    record = NamTextKindProps();
    if (skin == nullptr || widget == nullptr)
        return;
    const SkinKeys keys(*skin, *widget);
    if (!keys.IsEmpty("bounds"))
        record.bounds = keys.IntRect("bounds");
    if (!keys.IsEmpty("clrBackground"))
        record.clrBackground = keys.Colour("clrBackground");
    if (!keys.IsEmpty("clrTextLabel"))
        record.clrTextLabel = keys.Colour("clrTextLabel");
    if (!keys.IsEmpty("clrTextValue"))
        record.clrTextValue = keys.Colour("clrTextValue");
    keys.Font("font", record.font);
    if (!keys.IsEmpty("fontSize"))
        record.font = record.font.withHeight(keys.Text("fontSize").getFloatValue());
    if (!keys.IsEmpty("noteOnly"))
        record.noteOnly = keys.Bool("noteOnly");
    if (!keys.IsEmpty("textJustify"))
        record.textJustify = keys.Justification("textJustify");
}

void NamMetadataText::SetMetadata(const LUM_NAM::NAM_METADATA& metadata)
{
    const auto caption = GetNamModelTypeCaption(TextOf(metadata.gearType));
    if (noteOnly)
    {
        values.clear();
        if (caption.isEmpty())
            return;
        const auto valueColour = values.findColour(juce::TextEditor::textColourId);
        values.moveCaretToEnd();
        values.setColour(juce::TextEditor::textColourId, labelColour);
        values.insertTextAtCaret("Note: ");
        values.setColour(juce::TextEditor::textColourId, valueColour);
        values.insertTextAtCaret(caption);
        return;
    }
    labels.setText(kFieldLabels, false);
    const auto name = TextOf(metadata.name);
    juce::String text;
    text << (name.isEmpty() ? fallbackName : name) << "\n";
    text << TextOf(metadata.modeledBy) << "\n"
         << TextOf(metadata.gearMake) << "\n"
         << TextOf(metadata.gearModel) << "\n"
         << GetNamGearTypeName(TextOf(metadata.gearType)) << "\n";
    for (const char* field : { metadata.toneType, metadata.trainer })
        text << TextOf(field) << "\n";
    text << (std::isnan(metadata.inputLevelDbu) ? "No" : "Yes") << "\n";
    values.setText(text, false);
    if (caption.isEmpty())
        return;
    const auto valueColour = values.findColour(juce::TextEditor::textColourId);
    values.moveCaretToEnd();
    values.setColour(juce::TextEditor::textColourId, kCaptionColour);
    values.insertTextAtCaret(caption + "\n");
    values.setColour(juce::TextEditor::textColourId, valueColour);
    // The caption was added at the end; the player reads from the model's name down.
    values.setCaretPosition(0);
}

std::unique_ptr<NamMetadataText> CreateNamMetadataText(const NamTextKindProps& record)
{
    return std::make_unique<NamMetadataText>(record);
}
}
