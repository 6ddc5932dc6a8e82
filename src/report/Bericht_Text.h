#pragma once
// CBericht_Text: a plain text. Consecutive texts of one style class can share one HTML division (opens and closes div).

#include "report/Bericht_Textdef.h"

class CBericht_Text : public CBericht_Textdef
{
public:
    void WriteHtml(CHTML_Seite& page) override;
    void WriteHtmlCell(CHTML_Seite& page) override;
    // The plain text as inline HTML, framed as the kind asks.
    virtual void AppendInlineHtml(CString& html);
};
