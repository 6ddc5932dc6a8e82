#pragma once
// CBarbefehl: BAR (x1, y1)-(x2, y2) RGB(red, green, blue); a rectangle filled and outlined in the colour.

#include "report/Bericht_Steuerbefehl_Class.h"
#include "report/ScriptOperands.h"

class CBarbefehl : public CBericht_Steuerbefehl_Class
{
public:
    std::unique_ptr<CZahlAusdruck> x1;
    std::unique_ptr<CZahlAusdruck> y1;
    std::unique_ptr<CZahlAusdruck> x2;
    std::unique_ptr<CZahlAusdruck> y2;
    CScriptColor color;

protected:
    void Perform(CDC* dc, CBerichtScript& script) override;
};
