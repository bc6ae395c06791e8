#pragma once
#include "comm/engine/ParamSetRequest.h"
#include "footctrl/editor/FunctionRows.h"
#include "footctrl/editor/RowMirror.h"
#include <array>
#include <functional>
#include <optional>
#include <utility>

class LUMLabelComponent;
class LUMPaintedDropDown;

namespace app
{
class UiPrompts;
}
namespace comm
{
class DeviceConversation;
}
namespace paramctrl
{
class ListPicker;
}
namespace skin
{
class SkinManager;
}

namespace footctrl
{
// The tap (true) or hold column of the function rows: what each row shows and the widgets showing it.
struct FunctionColumn
{
    LUMPaintedDropDown* category = nullptr;
    LUMPaintedDropDown* function = nullptr;
    LUMPaintedDropDown* display = nullptr;
    LUMLabelComponent* custom = nullptr;
    std::array<LUMPaintedDropDown*, fcparam::kValueCount> values {};
    FunctionRowsFill fill;
};

// One tap or hold function as copied, for either row to paste.
struct FunctionClipboard
{
    bool valid = false;
    int category = 0, function = 0, display = 0;
    juce::String custom;
    std::array<int, fcparam::kValueCount> values {};
};

// The tap and hold function rows of a switch editor kept in line with the values its RowMirror holds: the lists
// the tables offer for the connected firmware, the value rows the function labels, the channels of a block
// function and the custom label's field. The widgets belong to the editor. Message thread only.
class FunctionRowsView
{
public:
    FunctionRowsView(const RowMirror& rows, std::function<RowsContext()> context);

    FunctionColumn& Column(bool tap) { return m_columns[tap ? 0 : 1]; }
    const FunctionColumn& Column(bool tap) const { return m_columns[tap ? 0 : 1]; }
    // The shared list picker in which the preset rows are chosen (not owned; null: their own menu).
    void SetPresetPicker(paramctrl::ListPicker* picker) { m_presetPicker = picker; }

    // Both category lists offer these categories (ids 0 up), none chosen; no texts leave filled lists as they are.
    void FillCategoryLists(const juce::StringArray& categories);
    // Every row emptied and the value rows hidden: another switch is bound.
    void Clear();
    // Fills a column's function, display and value rows from the tables for its category and function.
    void FillColumn(bool tap);
    int ShownValueRows(bool tap) const;
    // Follows a reply the mirror took; true when a column was refilled (the editor then reads it all again).
    bool OnRowReply(const RowReplyInfo& reply);
    // The parameter of the bound switch a row widget stands for, with its column; -1 for another widget.
    std::pair<int, bool> ParameterOf(const LUMPaintedDropDown* dropDown) const;
    // What a row the player changed (code: the change it posted) asks of the bound switch: the choice, a step or a
    // reset of its parameter, and whether the set may merge with the next one; none for another widget or change.
    std::optional<std::pair<comm::ParamSetRequest, bool>> RowChangeRequest(const LUMPaintedDropDown* dropDown,
                                                                           juce::uint32 code) const;
    // The function clipboard: a column's values as last read.
    FunctionClipboard CopyFunction(bool tap) const;
    // Pastes a copy into a column of the bound switch through the editor's requests, unmerged: category,
    // function, display, the custom label's characters, then the six values. Without a copy it only warns (over
    // owner). Returns the parameter whose answer ends the paste, -1 when nothing was sent.
    int PasteFunction(bool tap, const FunctionClipboard& copied, comm::DeviceConversation& editor,
                      app::UiPrompts& prompts, juce::Component* owner) const;
    // Asks "Reset tap function for switch n?" (over owner); on OK has the device reset the column's category,
    // function, display and six values (the custom label stays).
    void ResetFunction(bool tap, comm::DeviceConversation& editor, app::UiPrompts& prompts,
                       juce::Component* owner) const;
    // A custom label as the values of its eleven character parameters: printable ASCII ("?" for any other
    // character), 0 after the end.
    std::vector<std::pair<int, int>> CustomLabelValues(bool tap, const juce::String& text) const;

private:
    std::vector<comm::ParamSetRequest> PasteRequests(bool tap, const FunctionClipboard& copied) const;
    std::vector<comm::ParamSetRequest> ResetRequests(bool tap) const;
    void ShowValueRows(bool tap);
    void LimitChannels(bool tap);

    const RowMirror& m_rows;
    std::function<RowsContext()> m_context;
    paramctrl::ListPicker* m_presetPicker = nullptr;
    std::array<FunctionColumn, 2> m_columns;
};

// A row of the skin: a caption part and a value part side by side, split at "captionWidth".
juce::XmlElement CaptionPartOf(const juce::XmlElement& entry);
juce::XmlElement ValuePartOf(const juce::XmlElement& entry);
// A drop-down row built from its skin entry (caption and value parts), placed at the entry's bounds; its preset
// lists open in the shared picker.
std::unique_ptr<LUMPaintedDropDown> MakeRowDropDown(const skin::SkinManager* skin, app::UiPrompts& prompts,
                                                    const juce::XmlElement& entry);
}
