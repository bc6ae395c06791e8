/*
 * Turns the skin's "TulvarChangeDlg" section into the dialog's layout. ApplySkin sizes the dialog,
 * then passes each Widget element to PlaceSkinWidget, which matches it by name: a control that is
 * already a member gets its bounds, while a label is created here and kept in m_labels. The pager
 * and the splitter follow from entries of their own. The tables and the details pane only have
 * their areas recorded here. SkinLabel finds the created labels again by name.
 */
#include "controls/LabelBuilder.h"
#include "app/GuardedXml.h"
#include "controls/WidgetSkinReader.h"
#include "onlineui/exchange/TulvarChange.h"

namespace onlineui::exchange
{
namespace
{
// The labels the skin makes; the ones that take clicks get the dialog as their mouse listener.
const char* const kLabelNames[] = { "labelSearchText",      "labelClearSearchText", "labelFilterText",
                                    "labelClearFilterText", "labelTabPresets",      "labelTabCabs",
                                    "labelTabNumPresets",   "labelTabNumCabs" };
// Tested only for names already found in kLabelNames, so a clickable label has to be in both
// lists.
const char* const kClickedLabels[] = { "labelSearchText", "labelClearSearchText", "labelFilterText",
                                       "labelClearFilterText" };

// Taking the array by reference lets the compiler deduce count; a plain pointer would lose the
// length.
template <size_t count>
bool Listed(const juce::String& name, const char* const (&names)[count])
{
    return std::any_of(std::begin(names), std::end(names), [&](const char* each) { return name == each; });
}
}

juce::Component* TulvarChange::PlacedBySkin(const juce::String& name)
{
    // Built on each call because it holds addresses of this dialog's members. Names must match
    // exactly, including case, although tags are matched without regard to case.
    const std::pair<const char*, juce::Component*> placed[] = {
        { "editSearchTerms", &m_searchEditor },
        { "labelSearchFields", &m_fieldButton },
        { "labelSearchSetups", &m_setupButton },
        { "labelSearchProducts", &m_productButton },
        { "helpSearch", &m_helpButton },
        { "btnSearch", &m_searchButton },
        { "labelTabOverlayPreset", &m_tabButtons[0] },
        { "labelTabOverlayCab", &m_tabButtons[1] },
        { "labelFilterResults", &m_filterCaption },
        { "editFilterTerms", &m_filterEditor },
        { "labelResultsPerPage", &m_perPageCaption },
        { "ddResultsPerPage", &m_perPage },
    };
    for (const auto& [skinName, component] : placed)
        if (name == skinName)
            return component;
    return nullptr;
}

LUMLabelComponent* TulvarChange::SkinLabel(const juce::String& name) const
{
    // The map keeps ownership; null means the skin had no such label, so callers have to check.
    const auto found = m_labels.find(name);
    return found != m_labels.end() ? found->second.get() : nullptr;
}

void TulvarChange::ApplySkin()
{
    // Runs before the section check, so the details pane is given the skin pointer even when it is
    // null or lacks this dialog's section.
    m_details.ApplySkin(m_links.skin);
    const auto* section = m_links.skin != nullptr ? m_links.skin->FindSection("TulvarChangeDlg") : nullptr;
    if (section == nullptr)
        return;
    const controls::WidgetSkinReader in(m_links.skin, section);
    juce::Rectangle<int> bounds;
    if (in.Rect("backgroudBounds", bounds) && !bounds.isEmpty())
        setSize(bounds.getWidth(), bounds.getHeight());
    m_backdrop.ReadSection(in);
    for (const auto* widget : app::ChildrenByTag(*section, "Widget", app::TagCase::ignored))
        PlaceSkinWidget(*widget);

    m_pager = controls::BuildPaginationFromWidget(m_links.skin,
                                                  app::ChildByTag(*section, "PaginationWidget", app::TagCase::ignored));
    // Added with addChildComponent, which leaves the visibility flag alone, unlike the splitter
    // below.
    if (m_pager != nullptr)
    {
        m_pager->setName("PaginationWidget");
        // The numbered page buttons by their place in the row, from 1; their captions follow the current page.
        for (int i = 0; i < m_pager->pageButtons.size(); ++i)
            m_pager->pageButtons[i]->setComponentID("exchange.page." + juce::String(i + 1));
        m_controls.addChildComponent(*m_pager);
    }

    // Found by its name attribute among the direct children, whatever its tag.
    m_splitter = controls::BuildWindowSplitterFromWidget(section->getChildByAttribute("name", "windowSplitter"));
    if (m_splitter == nullptr)
        return;
    m_splitter->setName("windowSplitter");
    m_splitter->SetPosition(false, m_splitter->defaultPosition);
    m_controls.addAndMakeVisible(*m_splitter);
}

void TulvarChange::PlaceSkinWidget(const juce::XmlElement& widget)
{
    const auto name = widget.getStringAttribute("name");
    const controls::WidgetSkinReader in(m_links.skin, &widget);
    if (auto* placed = PlacedBySkin(name))
    {
        placed->setBounds(in.BoundsOrPosition());
        placed->setComponentID("exchange." + name);
    }
    else if (name == "tableListBoxPresets" || name == "tableListBoxCabs")
    {
        // Both tables share one area, so the later of the two widgets in the skin sets it.
        m_tablesArea = in.BoundsOrPosition();
        auto& table = TableOf(name == "tableListBoxCabs" ? ItemKind::cab : ItemKind::preset);
        table.ApplySkin(m_links.skin, widget);
        table.setComponentID("exchange." + name);
    }
    else if (name == "detailsComponent")
        m_detailsArea = in.BoundsOrPosition();
    else if (m_backdrop.ReadWidget(name, in))
        return;
    else if (Listed(name, kLabelNames))
    {
        controls::LabelProps props;
        controls::ReadLabelProps(m_links.skin, &widget, props);
        auto label = controls::CreateLabel(props);
        label->setName(name);
        label->setBounds(props.bounds);
        // Labels that take no clicks let them through to whatever lies behind them.
        if (Listed(name, kClickedLabels))
            label->addMouseListener(this, false);
        else
            label->setInterceptsMouseClicks(false, false);
        if (name == "labelSearchText")
        {
            in.Colour("defaultTextColor", m_placeholderColour);
            in.Colour("fontColor", m_searchTypingColour);
            m_searchPlaceholder = in.Text("defaultText");
        }
        else if (name == "labelFilterText")
            in.Colour("fontColor", m_filterTypingColour);
        m_controls.addAndMakeVisible(*label);
        // The map owns the label while m_controls only refers to it. A repeated name replaces the
        // earlier label, whose destructor takes it out of m_controls.
        m_labels[name] = std::move(label);
    }
}
}
