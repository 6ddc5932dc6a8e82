#pragma once
// CLinienbefehl: LINE width (x1, y1)-(x2, y2) RGB(red, green, blue); a solid line of the width in device units
// between the two points.

#include "report/Bericht_Steuerbefehl_Class.h"
#include "report/ScriptOperands.h"

class CLinienbefehl : public CBericht_Steuerbefehl_Class
{
public:
    std::unique_ptr<CZahlAusdruck> width;
    std::unique_ptr<CZahlAusdruck> x1;
    std::unique_ptr<CZahlAusdruck> y1;
    std::unique_ptr<CZahlAusdruck> x2;
    std::unique_ptr<CZahlAusdruck> y2;
    CScriptColor color;

protected:
    void Perform(CDC* dc, CBerichtScript& script) override;
};
