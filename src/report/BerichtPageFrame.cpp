// The page frame of a report: the first-page picture, header, footer and rules, or the page script.

#include "foundation/dates/DateFormat.h"
#include "foundation/numbers/NumberFormat.h"
#include "platform/OleDateTime.h"
#include "report/Bericht.h"

void CBericht::DrawPicture(CDC&) {}

void CBericht::DrawPageFrame(CDC&)
{
    SetPositionY(GetBorderTop() + GetHeightHeader() + GetSpaceBeneathHeader());
}

CString CBericht::ReplacePagePlaceholders(const CString& text) const
{
    CString out = text;
    out.Replace("[Seite]", IntToStr(m_currentPage));
    out.Replace("[Seiten]", IntToStr(m_maxPage));
    const CString today = DateToString(COleDateTime::GetCurrentTime());
    out.Replace("[Druckdatum]", today);
    out.Replace("[Datum]", today);
    return out;
}
