#include "report/Textbefehl.h"

#include <exception>

#include "layout/DC.h"
#include "report/BerichtScript.h"
#include "report/ReportFont.h"

int CTextbefehl::GetAlignment() const
{
    return TA_LEFT;
}

void CTextbefehl::Perform(CDC* dc, CBerichtScript& script)
{
    if (!dc)
        return;
    try
    {
        const int points = CBerichtScript::ToInt(EvaluateNumber(*size, script));
        CScopedReportFont font(*dc, MakeReportFont(*dc, "Helvetica", points, 400));
        try
        {
            dc->SetTextAlign(GetAlignment());
            dc->SetTextColor(color.Evaluate(script));
            dc->SetBkMode(BK_TRANSPARENT);
            const CString value = EvaluateText(*text, script);
            const int top = CBerichtScript::ToDevice(EvaluateNumber(*y, script));
            const int left = CBerichtScript::ToDevice(EvaluateNumber(*x, script));
            dc->DrawText(left, top, value);
        }
        catch (const std::exception&)
        {
            // A text that cannot be drawn leaves the rest of the page as it is.
        }
        dc->SetTextColor(0);
        dc->SetTextAlign(TA_LEFT);
    }
    catch (const std::exception&)
    {
        // The size could not be read: nothing is drawn.
    }
}
