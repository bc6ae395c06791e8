#pragma once
#include <juce_graphics/juce_graphics.h>

// The browser's one dark palette: every browser component paints with these, one constant per role (several
// roles share a value). All are opaque; a translucent shade is derived where it is painted.
namespace t3b::colours
{
inline const juce::Colour background { 0xFF000000 };
inline const juce::Colour backgroundGlow { 0xFF26053A };
inline const juce::Colour footerFill { 0xFF2B2B2B };
inline const juce::Colour footerLine { 0xFF1A1A1A };
inline const juce::Colour tabFill { 0xFF262626 };
inline const juce::Colour tabText { 0xFFBDBDBD };
inline const juce::Colour tabTextActive { 0xFFF2F2F2 };
inline const juce::Colour navLinkText { 0xFFCFCFCF };
inline const juce::Colour tabActiveFill { 0xFF3A3A3A };
inline const juce::Colour optionsFill { 0xFF1F1F1F };
inline const juce::Colour navDivider { 0xFF2A2A2A };
inline const juce::Colour chipFill { 0xFF2C2C2C };
inline const juce::Colour chipFillHover { 0xFF353535 };
inline const juce::Colour chipText { 0xFFDDDDDD };
inline const juce::Colour chipBorderSelected { 0xFFCFCFCF };
inline const juce::Colour chipIcon { 0xFF141414 };
inline const juce::Colour textPrimary { 0xFFF2F2F2 };
inline const juce::Colour textSecondary { 0xFFBDBDBD };
inline const juce::Colour textMuted { 0xFF8A8A8A };
inline const juce::Colour accent { 0xFF0099CC };
inline const juce::Colour accentHover { 0xFF33B3E0 };
inline const juce::Colour panelFill { 0xFF191919 };
inline const juce::Colour panelBorder { 0xFF2A2A2A };
inline const juce::Colour rowDivider { 0xFF242424 };
inline const juce::Colour skeletonFill { 0xFF2A2A2A };
inline const juce::Colour artPlaceholder { 0xFF333333 };
inline const juce::Colour pillFill { 0xFF141414 };
inline const juce::Colour pillBorder { 0xFF3A3A3A };
inline const juce::Colour pillText { 0xFFE6E6E6 };
inline const juce::Colour pillFillHover { 0xFF1F1F1F };
inline const juce::Colour pillBorderHover { 0xFF555555 };
inline const juce::Colour infoFill { 0xFF0D1B2E };
inline const juce::Colour infoBorder { 0xFF24426A };
inline const juce::Colour infoText { 0xFFDBE8F7 };
inline const juce::Colour infoFillHover { 0xFF132640 };
inline const juce::Colour infoBorderHover { 0xFF2E5584 };
// A list row under the mouse or holding the keyboard focus (tone and creator rows).
inline const juce::Colour rowHover { 0xFF202020 };
// The search and filter fields while being edited, and their placeholder text.
inline const juce::Colour fieldOutlineEditing { 0xFF4A5056 };
inline const juce::Colour fieldPlaceholder { 0xFF8B9196 };
// The one-pixel outline of the control that holds the keyboard focus.
inline const juce::Colour focusRing { 0xFF7FB0FF };
// The asset page's own: the ticked check box, the models toolbar and box outline, a highlighted model row, and the
// model name box under the mouse and its active text.
inline const juce::Colour checkBoxMark { 0xFF3B82D6 };
inline const juce::Colour modelsBoxBorder { 0xFF2E2E2E };
inline const juce::Colour modelRowFill { 0xFF1C1C1C };
inline const juce::Colour nameBoxFill { 0xFF262626 };
inline const juce::Colour nameBoxTextActive { 0xFF8FB6E6 };
}
