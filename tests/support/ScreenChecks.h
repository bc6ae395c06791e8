#pragma once
#include "blockeditor/EffectEditorContent.h"
#include "controls/LUMLabelComponent.h"
#include "controls/buttons/LUMPaintedButton.h"
#include "controls/dropdown/LUMPaintedDropDown.h"
#include "controls/knobs/LUMSliderComponent.h"
#include "controls/readout/KestrelReadout.h"
#include "support/ComponentChecks.h"
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace testsupport
{
// A fault a player sees on a screen: its kind ("overlap", "outside", "blank drop-down", "foreign control",
// "clipped label", ...), what shows it, and, when the check names them, the components it concerns (subject, the
// same in every run of the same screen: names and texts, no coordinates) and where the picture shows it (box).
struct ScreenFault
{
    juce::String kind;
    juce::String detail;
    juce::String subject = {};
    juce::Rectangle<int> box = {};

    juce::String Text() const { return kind + ": " + detail; }
    // What names the fault in the list of accepted findings: its kind and subject, else its kind and detail.
    juce::String Key() const { return kind + ": " + (subject.isNotEmpty() ? subject : detail); }
};

// The skin's parameter field (111, 85 to 1271, 405) with the strip above it where the page layouts put the
// bypass, kill-dry and ignore-scene buttons.
inline juce::Rectangle<int> PageArea()
{
    return { 111, 60, 1160, 345 };
}

inline juce::String Described(const juce::Component& component)
{
    return "\"" + component.getName() + "\" " + component.getBounds().toString();
}

// The shown controls of the editor's page.
inline std::vector<juce::Component*> ShownControls(const blockeditor::EffectEditorContent& editor)
{
    std::vector<juce::Component*> shown;
    for (auto* control : editor.GetParamControls())
        if (auto* component = dynamic_cast<juce::Component*>(control); component != nullptr && component->isVisible())
            shown.push_back(component);
    return shown;
}

// No shown control covers part of another, and each stands inside the page (pages that lay out a dialog or a
// panel excepted), compared where the editor shows them, whatever panel holds them.
inline std::vector<ScreenFault> LayoutFaults(const blockeditor::EffectEditorContent& editor, bool laysOutADialog)
{
    std::vector<ScreenFault> faults;
    const auto shown = ShownControls(editor);
    for (auto* component : shown)
        if (const auto area = AreaIn(editor, *component); !laysOutADialog && !PageArea().contains(area))
            faults.push_back({ "outside", Described(*component) + " leaves the page " + PageArea().toString(),
                               Named(*component) + " leaves the page", area });
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (const auto a = AreaIn(editor, *shown[i]), b = AreaIn(editor, *shown[j]); a.intersects(b))
                faults.push_back({ "overlap", Described(*shown[i]) + " covers " + Described(*shown[j]),
                                   Named(*shown[i]) + " covers " + Named(*shown[j]), a.getIntersection(b) });
    return faults;
}

// The shown drop-downs of any kind under root (parameter drop-downs, the header's, a dialog's) that show no text.
inline std::vector<ScreenFault> BlankDropDowns(juce::Component& root)
{
    std::vector<ScreenFault> faults;
    for (auto* component : SeenComponents(root))
    {
        juce::String text;
        if (auto* dropDown = dynamic_cast<LUMPaintedDropDown*>(component))
        {
            dropDown->GetChoiceText(text);
            // With no choice, the value label may show its placeholder ("No library entry").
            if (const auto* value = dropDown->GetValueLabel(); text.trim().isEmpty() && value != nullptr)
                text = value->getText().isNotEmpty() ? value->getText() : value->emptyText;
        }
        else if (auto* box = dynamic_cast<juce::ComboBox*>(component))
            text = box->getText().isNotEmpty() ? box->getText() : box->getTextWhenNothingSelected();
        else
            continue;
        if (text.trim().isEmpty())
            faults.push_back({ "blank drop-down", Described(*component), Named(*component), AreaIn(root, *component) });
    }
    return faults;
}

// Whether a text is a numbered name: words, then a number ("CC #0", "Scene 1").
inline bool IsNumberedName(const juce::String& text)
{
    const auto trimmed = text.trim();
    const auto number = trimmed.fromLastOccurrenceOf(" ", false, false).trimCharactersAtStart("#");
    const auto words = trimmed.upToLastOccurrenceOf(" ", false, false).trim();
    return number.isNotEmpty() && number.containsOnly("0123456789") && words.isNotEmpty()
           && words.containsAnyOf("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

// The text a row of a list shows: a drop-down's choice, a label's text, a button's caption.
inline juce::String RowTextOf(juce::Component& component)
{
    if (auto* dropDown = dynamic_cast<LUMPaintedDropDown*>(&component))
    {
        juce::String text;
        dropDown->GetChoiceText(text);
        return text.trim();
    }
    return ShownTextOf(component);
}

// The fewest rows alike that make a list.
constexpr int kListRows = 3;

// A numbered name shown the same on the rows of a list ("CC #0" on every row): rows stand for different things, so
// one number on each is a fallback, not what each holds. A list is a column of at least three shown components of
// one kind, at one place across and of one width where root shows them. A column of a table's headings ("Scene 1"
// over each row, "Scene 2" beside it) numbers its series across, not down: it is no list.
inline std::vector<ScreenFault> RepeatedNumberedNames(juce::Component& root)
{
    struct Shown
    {
        juce::Component* component;
        juce::String text;
        juce::Rectangle<int> area;
    };
    std::vector<Shown> numbered;
    // The rows by column, then by the text they show.
    std::map<juce::String, std::map<juce::String, std::vector<Shown>>> columns;
    for (auto* component : SeenComponents(root))
        // A row's own parts (a drop-down's value label) show its text again: the row is counted once.
        if (const auto text = RowTextOf(*component);
            IsNumberedName(text)
            && (component->getParentComponent() == nullptr || RowTextOf(*component->getParentComponent()) != text))
        {
            const Shown shown { component, text, AreaIn(root, *component) };
            numbered.push_back(shown);
            const auto key =
                ClassOf(*component) + " " + juce::String(shown.area.getX()) + " " + juce::String(shown.area.getWidth());
            columns[key][text].push_back(shown);
        }
    const auto seriesAcross = [&numbered](const Shown& row) {
        const auto word = row.text.upToLastOccurrenceOf(" ", false, false);
        return std::any_of(numbered.begin(), numbered.end(), [&](const Shown& other) {
            return other.text != row.text && other.area.getY() == row.area.getY()
                   && other.text.upToLastOccurrenceOf(" ", false, false) == word;
        });
    };
    std::vector<ScreenFault> faults;
    for (const auto& [key, column] : columns)
        for (const auto& [text, rows] : column)
            if (static_cast<int>(rows.size()) >= kListRows && !seriesAcross(rows.front()))
            {
                auto box = rows.front().area;
                for (const auto& row : rows)
                    box = box.getUnion(row.area);
                faults.push_back({ "repeated name",
                                   "\"" + text + "\" on " + juce::String(static_cast<int>(rows.size())) + " rows",
                                   "\"" + text + "\" on the rows of " + Named(*rows.front().component), box });
            }
    return faults;
}

inline void AddParameterIds(const effects::EditorControlList& controls, std::set<int>& ids)
{
    for (const auto& control : controls)
        ids.insert(control->parameterId);
}

inline std::set<int> ParameterIdsOf(const effects::EffectPage& page)
{
    std::set<int> ids;
    AddParameterIds(page.controls, ids);
    AddParameterIds(page.parameterControls, ids);
    AddParameterIds(page.mixerControls, ids);
    for (const auto& table : page.tables)
        AddParameterIds(table->controls, ids);
    return ids;
}

// The shown controls that another page of the variant lists and the page the editor names does not: the tab
// shows another page's controls.
inline std::vector<ScreenFault> ForeignControls(const blockeditor::EffectEditorContent& editor,
                                                const effects::EffectVariant& variant, const effects::EffectPage& page)
{
    auto listed = ParameterIdsOf(page);
    AddParameterIds(variant.controls, listed);
    std::set<int> others;
    for (const auto& other : variant.pages)
        if (other.get() != &page)
            for (const int id : ParameterIdsOf(*other))
                others.insert(id);
    std::vector<ScreenFault> faults;
    for (auto* control : editor.GetParamControls())
    {
        auto* component = dynamic_cast<juce::Component*>(control);
        if (component != nullptr && component->isVisible() && control->paramId != effects::kNoParameter
            && listed.count(control->paramId) == 0 && others.count(control->paramId) != 0)
            faults.push_back({ "foreign control",
                               "tab \"" + page.name + "\" shows " + Described(*component) + " of parameter "
                                   + juce::String(control->paramId),
                               Named(*component) + " of parameter " + juce::String(control->paramId),
                               AreaIn(editor, *component) });
    }
    return faults;
}

// The smallest font a label's text may be drawn at and still be read.
constexpr float kReadableFontHeight = 9.0f;

// The lines a label lays its text out on: the count an editor label sets, else as many lines of its font as its
// box holds (as JUCE's labels draw).
inline int LinesOf(const juce::Label& label, juce::Rectangle<int> area)
{
    if (const auto* painted = dynamic_cast<const LUMLabelComponent*>(&label);
        painted != nullptr && painted->maxLines >= 0)
        return painted->maxLines;
    return juce::jmax(1, static_cast<int>(static_cast<float>(area.getHeight()) / label.getFont().getHeight()));
}

// Whether the text, fitted into the area as JUCE fits a label's or a button's text, is drawn whole: the glyphs so
// laid out spell it, stay in the area (sideways, above and below) and are no smaller than a readable font.
inline bool DrawnWhole(const juce::Font& font, const juce::String& text, juce::Rectangle<float> area,
                       juce::Justification justification, int lines, float scale)
{
    juce::GlyphArrangement glyphs;
    glyphs.addFittedText(font, text, area.getX(), area.getY(), area.getWidth(), area.getHeight(), justification, lines,
                         scale);
    juce::String drawn;
    bool whole = true;
    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
    {
        const auto& glyph = glyphs.getGlyph(i);
        if (glyph.isWhitespace())
            continue;
        drawn << juce::String::charToString(glyph.getCharacter());
        whole = whole && glyph.getLeft() >= area.getX() - 0.5f && glyph.getRight() <= area.getRight() + 0.5f
                && glyph.getTop() >= area.getY() - 0.5f && glyph.getBottom() <= area.getBottom() + 0.5f
                && glyph.getBottom() - glyph.getTop() >= juce::jmin(kReadableFontHeight, font.getHeight()) - 0.01f;
    }
    return whole && drawn == text.removeCharacters(" \t\r\n");
}

// A label's text not drawn whole and readable in its box. The label fits its text as JUCE does: on one line
// squeezed down to its minimum horizontal scale (JUCE's default scale when it sets none), or, when it has more
// lines, split over them at a smaller font; a line that still does not fit ends in an ellipsis. The text is cut
// when the glyphs so laid out do not spell it whole, leave the box or are smaller than a readable font.
// textWidth is the text's width squeezed (its widest word's on more lines), boxWidth the box's.
inline bool IsClipped(const juce::Label& label, float& textWidth, int& boxWidth)
{
    const auto text = label.getText().trim();
    if (text.isEmpty() || !label.isShowing() || label.getWidth() <= 0)
        return false;
    const auto area = label.getBorderSize().subtractedFrom(label.getLocalBounds());
    const auto font = label.getFont();
    boxWidth = area.getWidth();
    const int lines = LinesOf(label, area);
    const float scale = label.getMinimumHorizontalScale() > 0.0f ? label.getMinimumHorizontalScale()
                                                                 : juce::Font::getDefaultMinimumHorizontalScaleFactor();
    textWidth = 0.0f;
    if (lines == 1)
        textWidth = font.getStringWidthFloat(text);
    else
        for (const auto& word : juce::StringArray::fromTokens(text, " ", ""))
            textWidth = juce::jmax(textWidth, font.getStringWidthFloat(word));
    textWidth *= scale;

    return !DrawnWhole(font, text, area.toFloat(), label.getJustificationType(), lines, scale);
}

// A painted button's caption not drawn whole and readable in the button, fitted as the button draws it: on its
// lines, squeezed down to JUCE's default minimum horizontal scale, in its caption box or inside its border.
inline bool IsClipped(const LUMPaintedButton& button, int& boxWidth)
{
    juce::String text;
    button.GetParamName(text);
    text = text.trim();
    if (text.isEmpty() || !button.isShowing() || button.getWidth() <= 0)
        return false;
    const auto area = button.captionBounds.isEmpty() ? button.getLocalBounds().toFloat().reduced(button.borderThickness)
                                                     : button.captionBounds.toFloat();
    boxWidth = juce::roundToInt(area.getWidth());
    return !DrawnWhole(button.captionFont.withHeight(button.captionFontSize), text, area,
                       juce::Justification(button.justification), button.captionMaxLines,
                       juce::Font::getDefaultMinimumHorizontalScaleFactor());
}

// A painted readout's value not drawn whole in its text box, fitted on one line as the readout draws it.
inline bool IsClipped(const KestrelReadout& readout)
{
    const auto text = readout.GetText().trim();
    if (text.isEmpty() || !readout.isShowing() || readout.textRect.isEmpty())
        return false;
    return !DrawnWhole(readout.font, text, readout.textRect.toFloat(), readout.justification, 1,
                       readout.minHorizontalScale);
}

// A slider's name not drawn whole and readable in its name box, fitted on two lines as the slider draws it: a name
// too long for a narrow slider is drawn in a font too small to read.
inline bool IsClipped(const LUMSliderComponent& slider)
{
    const auto text = slider.ShownName().trim();
    if (text.isEmpty() || !slider.isShowing() || slider.labelRect.isEmpty())
        return false;
    return !DrawnWhole(slider.labelFont.withHeight(slider.labelFontHeight), text, slider.labelRect.toFloat(),
                       juce::Justification(slider.labelJustification), 2, 1.0f);
}

// A text editor's text wider than its box on one line, or its rows lower than its box with no scroll bar to reach
// the rest.
inline bool IsClipped(const juce::TextEditor& editor)
{
    if (editor.getText().trim().isEmpty() || !editor.isShowing())
        return false;
    const int width = editor.getWidth() - editor.getBorder().getLeftAndRight() - editor.getLeftIndent();
    const int height = editor.getHeight() - editor.getBorder().getTopAndBottom();
    if (!editor.isMultiLine())
        return editor.getFont().getStringWidthFloat(editor.getText()) > static_cast<float>(width)
               || editor.getFont().getHeight() > static_cast<float>(editor.getHeight());
    return editor.getTextHeight() > height && !editor.areScrollbarsShown();
}

// Every text under the component not drawn whole in its box: labels, painted buttons' captions, painted readouts
// (a knob's value), sliders' names and text editors, each named where the picture of root shows it.
inline void AddCutTexts(juce::Component& root, juce::Component& under, std::vector<ScreenFault>& faults)
{
    for (auto* child : under.getChildren())
    {
        if (!child->isVisible())
            continue;
        const auto area = AreaIn(root, *child);
        if (auto* label = dynamic_cast<juce::Label*>(child))
        {
            float textWidth = 0.0f;
            int boxWidth = 0;
            if (IsClipped(*label, textWidth, boxWidth))
                faults.push_back({ "clipped label",
                                   "\"" + label->getText().trim() + "\" " + juce::String(textWidth, 1) + " px wide in "
                                       + juce::String(boxWidth) + " x " + juce::String(label->getHeight()) + " px",
                                   Named(*label), area });
        }
        else if (auto* button = dynamic_cast<LUMPaintedButton*>(child))
        {
            int boxWidth = 0;
            if (IsClipped(*button, boxWidth))
            {
                juce::String caption;
                button->GetParamName(caption);
                faults.push_back({ "clipped button",
                                   "\"" + caption.trim() + "\" cut in " + juce::String(boxWidth) + " px",
                                   Named(*button) + " \"" + caption.trim() + "\"", area });
            }
        }
        else if (auto* readout = dynamic_cast<KestrelReadout*>(child); readout != nullptr && IsClipped(*readout))
            faults.push_back({ "clipped value",
                               "\"" + readout->GetText().trim() + "\" cut in " + readout->textRect.toString(),
                               Named(*readout), area });
        else if (auto* slider = dynamic_cast<LUMSliderComponent*>(child); slider != nullptr && IsClipped(*slider))
            faults.push_back({ "clipped name",
                               "\"" + slider->ShownName().trim() + "\" cut in " + slider->labelRect.toString(),
                               Named(*slider) + " \"" + slider->ShownName().trim() + "\"", area });
        else if (auto* editor = dynamic_cast<juce::TextEditor*>(child); editor != nullptr && IsClipped(*editor))
            faults.push_back({ "clipped text",
                               "\"" + ShownTextOf(*editor) + "\" in " + juce::String(editor->getWidth()) + " x "
                                   + juce::String(editor->getHeight()) + " px",
                               Named(*editor), area });
        AddCutTexts(root, *child, faults);
    }
}

// Every text on the screen under the component whose text is not drawn whole in its box.
inline void AddClippedLabels(juce::Component& root, std::vector<ScreenFault>& faults)
{
    AddCutTexts(root, root, faults);
}

// The visible descendants of a component (itself excluded), to the given depth.
inline void AddShownDescendants(juce::Component& root, int depth, std::vector<juce::Component*>& found)
{
    if (depth == 0)
        return;
    for (auto* child : root.getChildren())
        if (child->isVisible())
        {
            found.push_back(child);
            AddShownDescendants(*child, depth - 1, found);
        }
}

// The brightness above which a pixel counts as light: JUCE's default white and light-grey fills, never the skin's
// dark surfaces.
constexpr float kLightBrightness = 0.8f;

// The smallest light patch a player notices on the dark skin: a check box's bead.
constexpr int kSmallestPatch = 8;

// Where a light look shows through the dark skin: a shown component at least 8 pixels each way (JUCE's white list
// box, a light selected row, a default check box) whose area, as the window draws it, is mostly light. Only the
// outermost such component is named.
inline std::vector<ScreenFault> LightPatches(juce::Component& window)
{
    std::vector<ScreenFault> faults;
    if (window.getWidth() <= 0 || window.getHeight() <= 0)
        return faults;
    const auto image = window.createComponentSnapshot(window.getLocalBounds(), true, 1.0f);
    std::vector<juce::Component*> shown;
    AddShownDescendants(window, 8, shown);
    std::set<juce::Component*> light;
    for (auto* component : shown)
    {
        const auto area = window.getLocalArea(component->getParentComponent(), component->getBounds())
                              .getIntersection(window.getLocalBounds());
        if (area.getWidth() < kSmallestPatch || area.getHeight() < kSmallestPatch)
            continue;
        const int step = juce::jlimit(1, 4, juce::jmin(area.getWidth(), area.getHeight()) / 4);
        int lightPixels = 0, pixels = 0;
        for (int y = area.getY(); y < area.getBottom(); y += step)
            for (int x = area.getX(); x < area.getRight(); x += step, ++pixels)
                if (image.getPixelAt(x, y).getPerceivedBrightness() > kLightBrightness)
                    ++lightPixels;
        if (lightPixels * 2 <= pixels)
            continue;
        light.insert(component);
        bool inLightParent = false;
        for (auto* parent = component->getParentComponent(); parent != nullptr && !inLightParent;
             parent = parent->getParentComponent())
            inLightParent = light.count(parent) != 0;
        if (!inLightParent)
            faults.push_back(
                { "light patch", Described(*component) + " is drawn light on the dark skin", Named(*component), area });
    }
    return faults;
}

// A control that closes the window: a button named, labelled or tipped "Close" or "×", or an "EXIT" caption.
inline bool IsCloseControl(juce::Component& component)
{
    const auto closing = [](const juce::String& text) {
        return text.containsIgnoreCase("close") || text.trim() == juce::String::fromUTF8("\xc3\x97")
               || text.trim().equalsIgnoreCase("exit");
    };
    if (auto* button = dynamic_cast<juce::Button*>(&component))
        return closing(button->getName()) || closing(button->getButtonText()) || closing(button->getTooltip());
    if (auto* label = dynamic_cast<const juce::Label*>(&component))
        return label->getText().trim().equalsIgnoreCase("exit");
    return false;
}

// A window or a dialog over the content lacks its title or its close control. A window on the desktop shows both
// in the skin's title bar; a dialog drawn over the content has a close control and a title on the same strip.
inline std::vector<ScreenFault> FrameFaults(juce::Component& window, bool onDesktop)
{
    std::vector<ScreenFault> faults;
    const auto name = "\"" + window.getName() + "\"";
    if (onDesktop)
    {
        auto* document = dynamic_cast<juce::DocumentWindow*>(&window);
        if (document == nullptr)
            faults.push_back({ "no title bar", name + " is no document window" });
        else if (document->isUsingNativeTitleBar() || document->getTitleBarHeight() <= 0)
            faults.push_back({ "no title bar", name + " has no skinned title bar" });
        else
        {
            if (document->getName().trim().isEmpty())
                faults.push_back({ "no title", "the title bar shows no title" });
            if (document->getCloseButton() == nullptr || !document->getCloseButton()->isVisible())
                faults.push_back({ "no close control", name + " has no close button" });
        }
        return faults;
    }
    std::vector<juce::Component*> shown;
    AddShownDescendants(window, 3, shown);
    juce::Component* close = nullptr;
    for (auto* component : shown)
        if (IsCloseControl(*component))
            close = component;
    if (close == nullptr)
    {
        faults.push_back({ "no close control", name + " offers no close control" });
        return faults;
    }
    const auto strip = window.getLocalArea(close->getParentComponent(), close->getBounds());
    const bool titled = std::any_of(shown.begin(), shown.end(), [&](juce::Component* component) {
        auto* label = dynamic_cast<juce::Label*>(component);
        if (label == nullptr || component == close || label->getText().trim().isEmpty())
            return false;
        const auto area = window.getLocalArea(component->getParentComponent(), component->getBounds());
        return area.getY() < strip.getBottom() && area.getBottom() > strip.getY();
    });
    if (!titled)
        faults.push_back({ "no title", name + " shows no title beside its close control" });
    return faults;
}
}
