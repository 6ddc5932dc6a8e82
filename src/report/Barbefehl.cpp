#include "report/Barbefehl.h"

#include <exception>

#include "layout/DC.h"
#include "report/BerichtScript.h"

void CBarbefehl::Perform(CDC* dc, CBerichtScript& script)
{
    if (!dc)
        return;
    const CPenSpec previousPen = dc->GetCurrentPen();
    const COLORREF previousBrush = dc->GetCurrentBrush();
    try
    {
        // The colour is read once for the pen and once for the brush.
        dc->SelectPen({color.Evaluate(script), 0});
        dc->SelectBrush(color.Evaluate(script));
        const int bottom = CBerichtScript::ToDevice(EvaluateNumber(*y2, script));
        const int right = CBerichtScript::ToDevice(EvaluateNumber(*x2, script));
        const int top = CBerichtScript::ToDevice(EvaluateNumber(*y1, script));
        const int left = CBerichtScript::ToDevice(EvaluateNumber(*x1, script));
        dc->DrawFilledRect(CRect(left, top, right, bottom));
    }
    catch (const std::exception&)
    {
        // A bar that cannot be drawn leaves the rest of the page as it is.
    }
    dc->SelectPen(previousPen);
    dc->SelectBrush(previousBrush);
}
