#pragma once
// CBericht_Form: the editor-view base that prints a report and shows it in the print preview. It does not own the
// report; a derived view answers GetReport with the report its entry holds at that moment, and every printing call
// asks for it again. Without a report nothing is printed. On the screen the view shows nothing of the report.

#include <wx/print.h>

#include "model/views/TreeFormView.h"
#include "platform/String.h"

class CBericht;

class CBericht_Form : public CTreeFormView
{
public:
    // Starts from the program's printer settings.
    CBericht_Form();

    virtual CBericht* GetReport() const { return m_report; }
    virtual void SetReport(CBericht* report) { m_report = report; }

    // The paper, orientation and resolution that printing and the preview start from.
    wxPrintData& GetPrintData() { return m_printData; }

    // A printout that asks this view for its report at every call; wx's printing owns it.
    wxPrintout* CreatePrintout();
    // Prints on the printer; with prompt the print dialog is shown first, and what the user chose there becomes the
    // program's printer settings. False when nothing was printed.
    bool Print(bool prompt);
    // Opens the print preview in a frame of its own (the preview's GetFrame); null when it cannot be made.
    wxPrintPreview* ShowPrintPreview();
    // Writes every page into a PDF file; false when there is no report or the file cannot be written.
    bool PrintToPdf(const CString& path);

private:
    CBericht* m_report = nullptr;
    wxPrintData m_printData;
};
