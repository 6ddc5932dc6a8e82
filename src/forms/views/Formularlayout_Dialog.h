#pragma once
// CFormularlayout_Dialog: the editor view of a form layout: its name, and on the page "Schriftgrößen" of its tab
// control the font sizes of the reports printed with it. All layout views open on the page the layouts remember
// (CFormularlayout::GetRememberedPage); changing the page stores the view first.

#include "forms/Formularlayout.h"
#include "forms/views/FormFieldsView.h"

class wxNotebook;
class wxBookCtrlEvent;

class CFormularlayout_Dialog : public CFormFieldsView<CFormularlayout>
{
public:
    static constexpr int kBezeichnung = 5508;
    static constexpr int kPages = 5507;
    static constexpr int kSchriftgrose = 5505;
    static constexpr int kSchriftgroseUberschrift = 5503;
    static constexpr int kSchriftgroseTabelle = 5501;

    UINT GetTitleId() const override { return 10537; }
    void OnInitialUpdate() override;
    wxNotebook* GetPages() const { return m_pPages; }
    // Shows the controls of the selected page; stores the view first when the page changes.
    void OnPageChanged(int page);

protected:
    const std::vector<FormViewField>& Fields() const override;
    void CreateControls() override;
    void BuildRows(CVerticalLayout& root) override;

private:
    wxNotebook* m_pPages = nullptr;
};
