#pragma once
// CBericht_Fetttext: a bold text.

#include "report/Bericht_Textdef.h"

class CBericht_Fetttext : public CBericht_Textdef
{
public:
    void WriteHtml(CHTML_Seite& page) override;
    void WriteHtmlCell(CHTML_Seite& page) override;
    // The plain text as inline HTML, framed as the kind asks.
    virtual void AppendInlineHtml(CString& html);
    void AppendPlainHtml(CString& html) override;
    void AppendLatex(CString& latex) override;
    bool IsBold() const override { return true; }
};
