/*
 * Draws one LINE statement: the width and both points are evaluated, a pen of the colour and width
 * is selected, the line is drawn, and the earlier pen is selected back.
 */
#include "report/Linienbefehl.h"

#include <exception>

#include "layout/DC.h"
#include "report/BerichtScript.h"

void CLinienbefehl::Perform(CDC* dc, CBerichtScript& script)
{
    if (!dc)
        return;
    // Every expression is evaluated before the pen changes; if one throws, previous still holds
    // the current pen.
    CPenSpec previous = dc->GetCurrentPen();
    try
    {
        const COLORREF rgb = color.Evaluate(script);
        const int penWidth = CBerichtScript::ToInt(EvaluateNumber(*width, script));
        const int top = CBerichtScript::ToDevice(EvaluateNumber(*y1, script));
        const int left = CBerichtScript::ToDevice(EvaluateNumber(*x1, script));
        const int bottom = CBerichtScript::ToDevice(EvaluateNumber(*y2, script));
        const int right = CBerichtScript::ToDevice(EvaluateNumber(*x2, script));
        previous = dc->SelectPen({rgb, penWidth});
        dc->DrawLine(left, top, right, bottom);
    }
    catch (const std::exception&)
    {
        // A line that cannot be drawn leaves the rest of the page as it is.
    }
    dc->SelectPen(previous);
}
