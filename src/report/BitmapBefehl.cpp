/*
 * Draws a picture file for the BITMAP statement. The four number operands are evaluated and turned
 * into device units, and the file name is joined to the script's base folder. The picture's pixel
 * size fills in a side given as zero from its aspect ratio, then the picture is stretched into the
 * rectangle. Drawing happens only when Execute passes a device context.
 */
#include "report/BitmapBefehl.h"

#include <exception>

#include "foundation/files/PathJoin.h"
#include "layout/DC.h"
#include "report/BerichtScript.h"

void CBitmapBefehl::Perform(CDC* dc, CBerichtScript& script)
{
    // Evaluate passes no context; the operands are then not evaluated at all.
    if (!dc)
        return;
    try
    {
        const int left = CBerichtScript::ToDevice(EvaluateNumber(*x, script));
        const int top = CBerichtScript::ToDevice(EvaluateNumber(*y, script));
        // long long so the products below are formed in 64 bits.
        long long w = CBerichtScript::ToDevice(EvaluateNumber(*width, script));
        long long h = CBerichtScript::ToDevice(EvaluateNumber(*height, script));
        const CString path = BuildFilename(script.GetBaseFolder(), EvaluateText(*file, script));
        const CSize pixels = dc->GetImageSize(path);
        if (pixels.cx <= 0 || pixels.cy <= 0)
            return;
        // A 400×200 picture with height 100 gets width 400*100/200 = 200.
        if (w == 0)
            w = pixels.cx * h / pixels.cy;
        if (h == 0)
            h = pixels.cy * w / pixels.cx;
        // When both sides are given as zero, both stay zero and nothing is drawn.
        if (w == 0 || h == 0)
            return;
        // The corners are summed in double, so the addition cannot overflow int before ToInt.
        const double right = static_cast<double>(left) + static_cast<double>(w);
        const double bottom = static_cast<double>(top) + static_cast<double>(h);
        dc->DrawImage(path, CRect(left, top, CBerichtScript::ToInt(right), CBerichtScript::ToInt(bottom)));
    }
    catch (const std::exception&)
    {
        // A picture that cannot be drawn leaves the rest of the page as it is.
    }
}
