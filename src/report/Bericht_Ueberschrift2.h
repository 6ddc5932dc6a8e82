#pragma once
// CBericht_Ueberschrift2: a second-level heading: bold, in the report's second heading size, kept together with the
// line that follows it.

#include "report/Bericht_Textdef.h"

class CBericht_Ueberschrift2 : public CBericht_Textdef
{
public:
    void WriteHtml(CHTML_Seite& page) override;
    // The plain text as inline HTML, framed as the kind asks.
    virtual void AppendInlineHtml(CString& html);
    void AppendPlainHtml(CString& html) override;
    void AppendRtf(CString& rtf) override;
    void AppendLatex(CString& latex) override;
    void AppendTextLines(CStringArray& lines, int unused) override;
    int GetEntryFontSize() const override;
    bool IsBold() const override { return true; }
    int GetKeepLines() const override { return 2; }
};
