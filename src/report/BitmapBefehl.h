#pragma once
// CBitmapBefehl: BITMAP file (x, y)-(width, height); the picture stretched to the size at the point. A missing side
// follows from the picture's aspect ratio; a picture that cannot be read, or has no pixels, is skipped.

#include "report/Bericht_Steuerbefehl_Class.h"
#include "report/ScriptOperands.h"
#include "script/strings/StringAusdruck.h"

class CBitmapBefehl : public CBericht_Steuerbefehl_Class
{
public:
    std::unique_ptr<CStringAusdruck> file;
    std::unique_ptr<CZahlAusdruck> x;
    std::unique_ptr<CZahlAusdruck> y;
    std::unique_ptr<CZahlAusdruck> width;
    std::unique_ptr<CZahlAusdruck> height;

protected:
    void Perform(CDC* dc, CBerichtScript& script) override;
};
