#include "controls/WidgetSkinReader.h"
#include "onlineui/exchange/TulvarChange.h"

namespace onlineui::exchange
{
void TulvarChange::ApplySkin()
{
    const auto* section = m_links.skin != nullptr ? m_links.skin->FindSection("TulvarChangeDlg") : nullptr;
    if (section == nullptr)
        return;
    const controls::WidgetSkinReader in(m_links.skin, section);
    in.Colour("backgroundColor", m_backgroundColour);
    in.Drawable("backgroundTulvarChange", m_backgroundArt);
    in.Drawable("logoTulvarChange", m_logo);
    m_logoBounds = { in.Int("logoPositionX"), in.Int("logoPositionY"), in.Int("logoWidth"), in.Int("logoHeight") };
    if (const auto* header = section->getChildByAttribute("name", "searchHeader"))
    {
        const controls::WidgetSkinReader art(m_links.skin, header);
        art.Drawable("image", m_searchHeader);
        m_searchHeaderBounds = { art.Int("positionX"), art.Int("positionY"), art.Int("width"), art.Int("height") };
    }

    m_pager = controls::BuildPaginationFromWidget(m_links.skin, section->getChildByName("PaginationWidget"));
    if (m_pager != nullptr)
    {
        m_pager->setName("PaginationWidget");
        m_controls.addChildComponent(*m_pager);
    }

    m_splitter = controls::BuildWindowSplitterFromWidget(section->getChildByAttribute("name", "windowSplitter"));
    if (m_splitter == nullptr)
        return;
    m_splitter->setName("windowSplitter");
    m_splitter->SetPosition(false, m_splitter->defaultPosition);
    m_controls.addAndMakeVisible(*m_splitter);
}
}
