#pragma once
// CBericht_Kleiner_Text: a text in the report's small font size.

#include "report/Bericht_Textdef.h"

class CBericht_Kleiner_Text : public CBericht_Textdef
{
public:
    void WriteHtml(CHTML_Seite& page) override;
    void WriteHtmlCell(CHTML_Seite& page) override;
    // The plain text as inline HTML, framed as the kind asks.
    virtual void AppendInlineHtml(CString& html);
    void AppendRtf(CString& rtf) override;
    void AppendLatex(CString& latex) override;
    int GetEntryFontSize() const override;
};
