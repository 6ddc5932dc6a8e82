#include "forms/views/Formularlayout_Dialog.h"

#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/settings.h>

#include <algorithm>
#include <initializer_list>

#include "controls/ControlIds.h"
#include "controls/LayoutWindows.h"
#include "controls/TransparentStatic.h"
#include "controls/WxDC.h"
#include "foundation/text/ResourceText.h"
#include "layout/GridLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutStretch.h"
#include "layout/StackedLayout.h"
#include "layout/VerticalLayout.h"
#include "model/views/EditorViewList.h"
#include "platform/Exception.h"

namespace
{
constexpr UINT kStrFontSizesPage = 10529;
constexpr int kFontSizesPage = 0;
// However small the view, the tab control reaches this far right and down in the view's content. What lies
// beyond the view's bottom is not scrolled to: the page's fields stand near its top.
constexpr int kPagesMinRight = 688;
constexpr int kPagesMinBottom = 352;
// The page's fields keep this distance from the edges of the page.
constexpr int kPagePadding = 8;

// The tab control with the fields of its page. The control stretches over the rest of the view, and at least to
// kPagesMinRight and kPagesMinBottom; the fields are the view's own and are laid over the page, the area that
// the toolkit leaves inside the tabs and the frame.
class CPagesItem : public CLayoutLayout
{
public:
    CPagesItem(CStackedLayout* stacked, wxNotebook* pages, wxScrolledWindow* view)
        : CLayoutLayout(stacked), m_pStacked(stacked), m_pPages(pages), m_pView(view)
    {
    }

    // The tab control shows even while its page shows no field.
    int IsVisible(CWnd*) override { return TRUE; }
    int GetMaxHeight(CWnd*) override { return kLayoutUnbounded; }
    int GetMaxWidth(CWnd*) override { return kLayoutUnbounded; }

    void Place(CWnd* window, int left, int top, int right, int bottom) override
    {
        // The toolkit adds the tabs above a page and a frame around it to the page's size.
        const wxSize page(100, 100);
        const wxSize added = m_pPages->CalcSizeFromPage(page) - page;
        const int frame = added.GetWidth() / 2;
        m_pStacked->SetPageInsetsLeftTop(frame + kPagePadding, added.GetHeight() - frame + kPagePadding);
        m_pStacked->SetPageInsetsRightBottom(frame + kPagePadding, frame + kPagePadding);
        const wxPoint least = m_pView->CalcScrolledPosition(wxPoint(kPagesMinRight, kPagesMinBottom));
        m_pStacked->Arrange(window, left, top, std::max(right, least.x), std::max(bottom, least.y));
    }

private:
    CStackedLayout* m_pStacked;
    wxNotebook* m_pPages;
    wxScrolledWindow* m_pView;
};
}  // namespace

const std::vector<FormViewField>& CFormularlayout_Dialog::Fields() const
{
    using F = FormViewFields<CFormularlayout>;
    using E = CFormularlayout;
    static const std::vector<FormViewField> fields = {
        F::Text(kBezeichnung, "Bezeichnung:", "CFormularlayout_BEZEICHNUNG", &E::GetBezeichnung, &E::SetBezeichnung,
                TRUE),
        F::Number(kSchriftgrose, "Schriftgröße:", "CFormularlayout_SCHRIFTGROSE", &E::GetSchriftgrose,
                  &E::SetSchriftgrose, 12.0),
        F::Number(kSchriftgroseUberschrift, "Schriftgröße Überschrift:", "CFormularlayout_SCHRIFTGROSE_UBERSCHRIFT",
                  &E::GetSchriftgroseUberschrift, &E::SetSchriftgroseUberschrift, 14.0),
        F::Number(kSchriftgroseTabelle, "Schriftgröße Tabelle:", "CFormularlayout_SCHRIFTGROSE_TABELLE",
                  &E::GetSchriftgroseTabelle, &E::SetSchriftgroseTabelle, 12.0),
    };
    return fields;
}

void CFormularlayout_Dialog::CreateControls()
{
    // Made before the fields, so that the fields laid over its page stand in front of it. Made at a size that
    // holds its tabs: GTK complains about a notebook smaller than they are.
    m_pPages =
        new wxNotebook(this, WxIdFromControlId(kPages), wxDefaultPosition, wxSize(400, 60), 0, ControlIdName(kPages));
    auto* page = new wxPanel(m_pPages);
    // Left to the toolkit, the page shows the view's grey until the tab control is first clicked and the theme's page
    // colour after that. It gets the window colour from the start, and its labels, which paint their own ground,
    // paint the page's colour rather than the view's.
    page->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    m_pPages->AddPage(page, wxString::FromUTF8(LoadStr(kStrFontSizesPage).GetString()));
    CFormFieldsView<CFormularlayout>::CreateControls();
    for (int id : {kSchriftgrose, kSchriftgroseUberschrift, kSchriftgroseTabelle})
    {
        if (CTransparentStatic* label = GetFieldLabel(id))
            label->SetBackground(FromWxColour(page->GetBackgroundColour()));
    }
    // The keyboard still goes from the name to the tabs and on to the page's fields.
    m_pPages->MoveAfterInTabOrder(GetFieldControl(kBezeichnung));
    m_pPages->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED,
                   [this](wxBookCtrlEvent& event)
                   {
                       if (event.GetEventObject() == m_pPages)
                           OnPageChanged(event.GetSelection());
                   });
}

void CFormularlayout_Dialog::BuildRows(CVerticalLayout& root)
{
    auto* name = new CGridLayout;
    AddFieldRow(*name, 0);
    root.AddItem(new CLayoutLayout(name));
    auto* sizes = new CGridLayout;
    for (std::size_t i = 1; i < Fields().size(); ++i)
        AddFieldRow(*sizes, i);
    auto* page = new CVerticalLayout;
    page->AddItem(new CLayoutLayout(sizes));
    page->AddItem(new CLayoutStretch);
    auto* stacked = new CStackedLayout;
    stacked->SetFrameItem(NewLayoutWnd(m_pPages, 0, kLayoutUnbounded, 0, kLayoutUnbounded));
    stacked->AddPage(new CLayoutLayout(page));
    // Eight pixels from the view's bottom, as from its right edge.
    stacked->SetMargins(0, 0, 0, 8);
    root.AddItem(new CPagesItem(stacked, m_pPages, this));
}

void CFormularlayout_Dialog::OnInitialUpdate()
{
    if (IsInitialized())
        return;
    CFormFieldsView<CFormularlayout>::OnInitialUpdate();
    const int remembered = CFormularlayout::GetRememberedPage();
    if (remembered >= 0 && remembered < static_cast<int>(m_pPages->GetPageCount()))
        m_pPages->ChangeSelection(remembered);
    SetInitializing(TRUE);
    OnPageChanged(m_pPages->GetSelection());
    SetInitializing(FALSE);
}

void CFormularlayout_Dialog::OnPageChanged(int page)
{
    if (!IsInitializing())
    {
        if (page == CFormularlayout::GetRememberedPage())
            return;
        try
        {
            ExchangeData(TRUE);
        }
        catch (const CException&)
        {
            m_pPages->ChangeSelection(CFormularlayout::GetRememberedPage());
            return;
        }
    }
    for (int id : {kSchriftgrose, kSchriftgroseUberschrift, kSchriftgroseTabelle})
    {
        for (wxWindow* control : std::initializer_list<wxWindow*>{GetFieldControl(id), GetFieldLabel(id)})
        {
            if (control)
                control->Show(page == kFontSizesPage);
        }
    }
    CFormularlayout::SetRememberedPage(page);
    RecalcLayout();
}

REGISTER_EDITOR_VIEW(CFormularlayout_Dialog);
