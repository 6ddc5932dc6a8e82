#pragma once
// CBericht_Ueberschrift: a heading: bold, in the report's heading size, kept together with two lines that follow it.

#include "report/Bericht_Textdef.h"

class CBericht_Ueberschrift : public CBericht_Textdef
{
public:
    void WriteHtml(CHTML_Seite& page) override;
    void WriteHtmlCell(CHTML_Seite& page) override;
    // The plain text as inline HTML, framed as the kind asks.
    virtual void AppendInlineHtml(CString& html);
    void AppendRtf(CString& rtf) override;
    void AppendLatex(CString& latex) override;
    void AppendTextLines(CStringArray& lines, int unused) override;
    int GetEntryFontSize() const override;
    bool IsBold() const override { return true; }
    int GetKeepLines() const override { return 3; }
};
