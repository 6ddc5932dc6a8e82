#include "forms/views/Formularlayout_Dialog.h"

#include <wx/notebook.h>
#include <wx/panel.h>

#include <algorithm>

#include "controls/ControlIds.h"
#include "controls/LayoutWindows.h"
#include "foundation/text/ResourceText.h"
#include "layout/GridLayout.h"
#include "layout/LayoutLayout.h"
#include "model/views/EditorViewList.h"
#include "platform/Exception.h"

namespace
{
constexpr UINT kStrFontSizesPage = 10529;
constexpr int kFontSizesPage = 0;
constexpr int kPagesHeight = 30;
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
    CFormFieldsView<CFormularlayout>::CreateControls();
    // Made at a size that holds its tabs: GTK complains about a notebook smaller than they are.
    m_pPages =
        new wxNotebook(this, WxIdFromControlId(kPages), wxDefaultPosition, wxSize(400, 60), 0, ControlIdName(kPages));
    m_pPages->AddPage(new wxPanel(m_pPages), wxString::FromUTF8(LoadStr(kStrFontSizesPage).GetString()));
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
    const int height = std::max(kPagesHeight, m_pPages->GetBestSize().GetHeight());
    root.AddItem(NewLayoutWnd(m_pPages, 200, 9999, height, height));
    auto* sizes = new CGridLayout;
    for (std::size_t i = 1; i < Fields().size(); ++i)
        AddFieldRow(*sizes, i);
    root.AddItem(new CLayoutLayout(sizes));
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
        for (wxWindow* control : {GetFieldControl(id), GetFieldLabel(id)})
        {
            if (control)
                control->Show(page == kFontSizesPage);
        }
    }
    CFormularlayout::SetRememberedPage(page);
    RecalcLayout();
}

REGISTER_EDITOR_VIEW(CFormularlayout_Dialog);
