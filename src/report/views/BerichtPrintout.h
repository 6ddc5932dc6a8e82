#pragma once
// CBerichtPrintout: prints a report page by page through wx's printing, on paper and in the print preview. The
// report is asked for at every printing call, so a view can hand over the report its entry holds at that moment;
// without a report nothing is printed.
//
// The page is laid out in the printer's pixels: the context is scaled so that the printer's page fits what is
// shown, and the report sees the printer's page size and resolution.

#include <functional>

#include <wx/print.h>

class CBericht;

class CBerichtPrintout : public wxPrintout
{
public:
    using ReportSource = std::function<CBericht*()>;

    CBerichtPrintout(ReportSource report, const wxString& title);

    // Counts the pages, which wx asks for before printing begins; without a printing context yet, text is
    // measured on a memory context at the printer's page size and resolution.
    void OnPreparePrinting() override;
    void OnBeginPrinting() override;
    void OnEndPrinting() override;
    void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) override;
    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;

    // The pages found when printing began.
    int GetPageCount() const { return m_pages; }

private:
    ReportSource m_report;
    int m_pages = 0;
    bool m_prepared = false;
};
